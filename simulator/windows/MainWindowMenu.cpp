#include "simulator/windows/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

struct Command {
    QAction* MainWindowMenu::*field; // nullptr: a separator
    const char* name;
    const char* caption;
    const char* shortcut;
    void (MainWindow::*handler)();
};

QAction* addCommand(MainWindow& form, QMenu* menu, const Command& command) {
    if (!command.field) {
        menu->addSeparator();
        return nullptr;
    }
    auto* action = menu->addAction(QString::fromUtf8(command.caption));
    action->setObjectName(QString::fromLatin1(command.name));
    if (command.shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut)));
    form.*command.field = action;
    if (command.handler)
        QObject::connect(action, &QAction::triggered, &form, command.handler);
    return action;
}

} // namespace

void MainWindow::CreateMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    using M = MainWindowMenu;
    const struct {
        const char* caption;
        std::vector<Command> commands;
    } menus[] = {
        {"Soubor",
         {
             {&M::Exportgrafikonu1, "Exportgrafikonu1", "Export grafikonu...", nullptr,
              &MainWindow::Exportgrafikonu1Click},
             {&M::Exportaspijetaodhlek1, "Exportaspijetaodhlek1", "Export časů přijetí a odhlášek...",
              nullptr, &MainWindow::Exportaspijetaodhlek1Click},
             {nullptr, nullptr, nullptr, nullptr, nullptr},
             {&M::Konec1, "Konec1", "Konec", nullptr, &MainWindow::Konec1Click},
         }},
        {"Simulace",
         {
             {&M::Dispozinvprav1, "Dispozinvprav1", "Dispoziční výpravčí", nullptr,
              &MainWindow::Dispozinvprav1Click},
             {&M::Stavdlo31, "Stavdlo31", "Stavědlo č. 3", nullptr, &MainWindow::Stavdlo31Click},
             {nullptr, nullptr, nullptr, nullptr, nullptr},
             {&M::Pauza1, "Pauza1", "Pauza", "Ctrl+P", &MainWindow::Pauza1Click},
             {nullptr, nullptr, nullptr, nullptr, nullptr},
             {&M::Normln1, "Normln1", "Normální", nullptr, &MainWindow::Normln1Click},
             {&M::N2xzrychlen1, "N2xzrychlen1", "2x zrychlená", nullptr, &MainWindow::N2xzrychlen1Click},
             {&M::N4xzrychlen1, "N4xzrychlen1", "4x zrychlená", nullptr, &MainWindow::N4xzrychlen1Click},
             {&M::N8xzrychlen1, "N8xzrychlen1", "8x zrychlená", nullptr, &MainWindow::N8xzrychlen1Click},
             {&M::N16xZrychlen1, "N16xZrychlen1", "16x zrychlená", nullptr, &MainWindow::N16xZrychlen1Click},
             {&M::N64xzrychlen1, "N64xzrychlen1", "50x zrychlená", nullptr, &MainWindow::N64xzrychlen1Click},
             {nullptr, nullptr, nullptr, nullptr, nullptr},
             {&M::Potenzpodn1, "Potenzpodn1", "Počáteční zpoždění ...", nullptr,
              &MainWindow::Potenzpodn1Click},
             {&M::Zvuky1, "Zvuky1", "Zvuky", nullptr, &MainWindow::Zvuky1Click},
         }},
        {"Statistika",
         {
             {&M::Dopravndenk1, "Dopravndenk1", "Dopravní deník...", "Ctrl+D",
              &MainWindow::Dopravndenk1Click},
             {&M::Seznamvlak1, "Seznamvlak1", "Seznam vlaků...", "Ctrl+V", &MainWindow::Seznamvlak1Click},
         }},
        {"Editor JŘ",
         {
             {&M::EditovatJ1, "EditovatJ1", "Editovat JŘ", nullptr, &MainWindow::EditovatJ1Click},
             {nullptr, nullptr, nullptr, nullptr, nullptr},
             {&M::UloitJ1, "UloitJ1", "Uložit JŘ", nullptr, &MainWindow::UloitJ1Click},
             {&M::NastJ1, "NastJ1", "Načíst JŘ", nullptr, nullptr},
         }},
        {"Nápověda",
         {
             {&M::Obsah1, "Obsah1", "&Obsah", "F1", &MainWindow::Obsah1Click},
             {nullptr, nullptr, nullptr, nullptr, nullptr},
             {&M::Oaplikaci1, "Oaplikaci1", "O aplikaci", nullptr, &MainWindow::Oaplikaci1Click},
         }},
    };
    for (const auto& menu : menus) {
        QMenu* pulldown = MainMenu1->addMenu(QString::fromUtf8(menu.caption));
        for (const Command& command : menu.commands)
            addCommand(*this, pulldown, command);
    }
    connect(NastJ1, &QAction::triggered, this, [this] { NastJ1Click(true); });

    PanelGroup = new QActionGroup(this);
    for (QAction* item : {Dispozinvprav1, Stavdlo31}) {
        item->setCheckable(true);
        PanelGroup->addAction(item);
    }
    Stavdlo31->setChecked(true);
    SpeedGroup = new QActionGroup(this);
    for (QAction* item : {Normln1, N2xzrychlen1, N4xzrychlen1, N8xzrychlen1, N16xZrychlen1, N64xzrychlen1}) {
        item->setCheckable(true);
        SpeedGroup->addAction(item);
    }
    Normln1->setChecked(true);
    Pauza1->setCheckable(true);
    // Both check marks start cleared; the first tick sets them from the settings.
    Potenzpodn1->setCheckable(true);
    Zvuky1->setCheckable(true);
    // Saving and reading a timetable are for the editor mode only.
    UloitJ1->setEnabled(false);
    NastJ1->setEnabled(false);
}
