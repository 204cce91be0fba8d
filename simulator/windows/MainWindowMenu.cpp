#include "simulator/windows/MainWindowMenu.h"

#include "simulator/traffic/SpeedCommands.h"
#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

static_assert(std::size(SpeedMenuItems) == std::tuple_size_v<decltype(MainWindowMenu::SpeedItems)>);

constexpr bool speedsAsTheHotkeys() {
    for (std::size_t k = 0; k < std::size(SpeedMenuItems); ++k)
        if (SpeedMenuItems[k].factor != SpeedFactors[k])
            return false;
    return std::size(SpeedMenuItems) == std::size(SpeedFactors);
}
// The hotkeys "1" to "6" stand for the items in the menu's order.
static_assert(speedsAsTheHotkeys());

// A row of a menu: a command, a separator, or the speed items.
enum class Row { Command, Separator, Speeds };

struct Command {
    Row row;
    QAction* MainWindowMenu::*field;
    const char* name;
    const char* caption;
    const char* shortcut;
    void (MainWindow::*handler)();
};

constexpr Command separator{Row::Separator, nullptr, nullptr, nullptr, nullptr, nullptr};
constexpr Command speeds{Row::Speeds, nullptr, nullptr, nullptr, nullptr, nullptr};

QAction* newAction(QMenu* menu, const char* name, const char* caption) {
    auto* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

QAction* MainWindowMenu::SpeedItem(int factor) const {
    for (std::size_t k = 0; k < std::size(SpeedMenuItems); ++k)
        if (SpeedMenuItems[k].factor == factor)
            return SpeedItems[k];
    return nullptr;
}

void MainWindow::CreateMenu() {
    MainWindowMenu& m = menu;
    m.MainMenu1 = menuBar();
    m.MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    using M = MainWindowMenu;
    using W = MainWindow;
    const struct {
        const char* caption;
        std::vector<Command> commands;
    } menus[] = {
        {"Soubor",
         {
             {Row::Command, &M::Exportgrafikonu1, "Exportgrafikonu1", "Export grafikonu...", nullptr,
              &W::Exportgrafikonu1Click},
             {Row::Command, &M::Exportaspijetaodhlek1, "Exportaspijetaodhlek1",
              "Export časů přijetí a odhlášek...", nullptr, &W::Exportaspijetaodhlek1Click},
             separator,
             {Row::Command, &M::Konec1, "Konec1", "Konec", nullptr, &W::Konec1Click},
         }},
        {"Simulace",
         {
             {Row::Command, &M::Dispozinvprav1, "Dispozinvprav1", "Dispoziční výpravčí", nullptr,
              &W::ShowDispatcherPanel},
             {Row::Command, &M::Stavdlo31, "Stavdlo31", "Stavědlo č. 3", nullptr, &W::ShowSignalBox},
             separator,
             {Row::Command, &M::Pauza1, "Pauza1", "Pauza", "Ctrl+P", &W::Pauza1Click},
             separator,
             speeds,
             separator,
             {Row::Command, &M::Potenzpodn1, "Potenzpodn1", "Počáteční zpoždění ...", nullptr,
              &W::AskInitialDelays},
             {Row::Command, &M::Zvuky1, "Zvuky1", "Zvuky", nullptr, &W::AskSounds},
         }},
        {"Statistika",
         {
             {Row::Command, &M::Dopravndenk1, "Dopravndenk1", "Dopravní deník...", "Ctrl+D",
              &W::Dopravndenk1Click},
             {Row::Command, &M::Seznamvlak1, "Seznamvlak1", "Seznam vlaků...", "Ctrl+V",
              &W::Seznamvlak1Click},
         }},
        {"Editor JŘ",
         {
             {Row::Command, &M::EditovatJ1, "EditovatJ1", "Editovat JŘ", nullptr, &W::EditovatJ1Click},
             separator,
             {Row::Command, &M::UloitJ1, "UloitJ1", "Uložit JŘ", nullptr, &W::SaveTimetable},
             {Row::Command, &M::NastJ1, "NastJ1", "Načíst JŘ", nullptr, nullptr},
         }},
        {"Nápověda",
         {
             {Row::Command, &M::Obsah1, "Obsah1", "&Obsah", "F1", &W::OpenHelp},
             separator,
             {Row::Command, &M::Oaplikaci1, "Oaplikaci1", "O aplikaci", nullptr, &W::Oaplikaci1Click},
         }},
    };
    for (const auto& entry : menus) {
        QMenu* pulldown = m.MainMenu1->addMenu(QString::fromUtf8(entry.caption));
        for (const Command& command : entry.commands) {
            if (command.row == Row::Separator) {
                pulldown->addSeparator();
            } else if (command.row == Row::Speeds) {
                for (std::size_t k = 0; k < std::size(SpeedMenuItems); ++k) {
                    const SpeedMenuItem& speed = SpeedMenuItems[k];
                    m.SpeedItems[k] = newAction(pulldown, speed.name, speed.caption);
                    connect(m.SpeedItems[k], &QAction::triggered, this,
                            [this, factor = speed.factor] { SpeedCommand(factor); });
                }
            } else {
                QAction* action = newAction(pulldown, command.name, command.caption);
                if (command.shortcut)
                    action->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut)));
                m.*command.field = action;
                if (command.handler)
                    connect(action, &QAction::triggered, this, command.handler);
            }
        }
    }
    connect(m.NastJ1, &QAction::triggered, this, [this] { LoadTimetable(true); });

    m.PanelGroup = new QActionGroup(this);
    for (QAction* item : {m.Dispozinvprav1, m.Stavdlo31}) {
        item->setCheckable(true);
        m.PanelGroup->addAction(item);
    }
    m.Stavdlo31->setChecked(true);
    m.SpeedGroup = new QActionGroup(this);
    for (QAction* item : m.SpeedItems) {
        item->setCheckable(true);
        m.SpeedGroup->addAction(item);
    }
    m.SpeedItem(1)->setChecked(true);
    m.Pauza1->setCheckable(true);
    // Both check marks start cleared; the first tick sets them from the settings.
    m.Potenzpodn1->setCheckable(true);
    m.Zvuky1->setCheckable(true);
    // Saving and reading a timetable are for the editor mode only.
    m.UloitJ1->setEnabled(false);
    m.NastJ1->setEnabled(false);
}
