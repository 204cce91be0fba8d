/*
 * Builds the main menu bar from a table of rows, stores each created QAction in its MainWindowMenu
 * field and connects it to a MainWindow handler. Each row is a Command: an item with the member it
 * fills and the slot it triggers, a separator, or the marker where the SpeedMenuItems entries are
 * inserted in order. The MainWindowMenu fields start null and only CreateMenu fills them, so it
 * must run before anything reads them. After the loop it puts the panel items and the speed items
 * into exclusive check groups and sets their starting marks.
 */
#include "simulator/windows/MainWindowMenu.h"

#include "simulator/traffic/SpeedCommands.h"
#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// CreateMenu writes speedItems[k] for each SpeedMenuItems entry, so the array needs exactly one
// slot per entry.
static_assert(std::size(SpeedMenuItems) == std::tuple_size_v<decltype(MainWindowMenu::speedItems)>);

// True only when entry k of SpeedMenuItems has the factor SpeedFactors[k] for each k, and the two
// lists have the same length.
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

// field points at the MainWindowMenu member that receives the action. handler is the argument-less
// MainWindow slot for triggered, or null when the row is connected by hand after the loop.
// shortcut is optional and may be null.
struct Command {
    Row row;
    QAction* MainWindowMenu::*field;
    const char* name;
    const char* caption;
    const char* shortcut;
    void (MainWindow::*handler)();
};

// Marker rows carry only their Row kind; CreateMenu reads no other member of them.
constexpr Command separator{Row::Separator, nullptr, nullptr, nullptr, nullptr, nullptr};
constexpr Command speeds{Row::Speeds, nullptr, nullptr, nullptr, nullptr, nullptr};

// Appends an item with a caption decoded as UTF-8, so accented captions display correctly, and an
// object name read as Latin-1.
QAction* newAction(QMenu* menu, const char* name, const char* caption) {
    auto* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

// Search by position: item k belongs to SpeedMenuItems[k]. A factor that is not in the list gives
// nullptr.
QAction* MainWindowMenu::SpeedItem(int factor) const {
    for (std::size_t k = 0; k < std::size(SpeedMenuItems); ++k)
        if (SpeedMenuItems[k].factor == factor)
            return speedItems[k];
    return nullptr;
}

void MainWindow::CreateMenu() {
    MainWindowMenu& m = menu;
    m.bar = menuBar();
    m.bar->setObjectName(MainMenuComponents::Bar);
    using M = MainWindowMenu;
    using W = MainWindow;
    const struct {
        const char* caption;
        std::vector<Command> commands;
    } menus[] = {
        {"Soubor",
         {
             {Row::Command, &M::exportGraph, MainMenuComponents::ExportGraph, "Export grafikonu...", nullptr,
              &W::ExportGraph},
             {Row::Command, &M::exportAcceptanceTimes, MainMenuComponents::ExportAcceptanceTimes,
              "Export časů přijetí a odhlášek...", nullptr, &W::ExportAcceptanceTimes},
             separator,
             {Row::Command, &M::quit, MainMenuComponents::Quit, "Konec", nullptr, &W::Quit},
         }},
        {"Simulace",
         {
             {Row::Command, &M::dispatcherPanel, MainMenuComponents::DispatcherPanel, "Dispoziční výpravčí",
              nullptr, &W::ShowDispatcherPanel},
             {Row::Command, &M::signalBox, MainMenuComponents::SignalBox, "Stavědlo č. 3", nullptr,
              &W::ShowSignalBox},
             separator,
             {Row::Command, &M::pause, MainMenuComponents::Pause, "Pauza", "Ctrl+P", &W::TogglePause},
             separator,
             speeds,
             separator,
             {Row::Command, &M::initialDelays, MainMenuComponents::InitialDelays, "Počáteční zpoždění ...",
              nullptr, &W::AskInitialDelays},
             {Row::Command, &M::sounds, MainMenuComponents::Sounds, "Zvuky", nullptr, &W::AskSounds},
         }},
        {"Statistika",
         {
             {Row::Command, &M::trafficLog, MainMenuComponents::TrafficLog, "Dopravní deník...", "Ctrl+D",
              &W::ShowTrafficLogWindow},
             {Row::Command, &M::trainList, MainMenuComponents::TrainList, "Seznam vlaků...", "Ctrl+V",
              &W::ShowTrainListWindow},
         }},
        {"Editor JŘ",
         {
             {Row::Command, &M::editTimetable, MainMenuComponents::EditTimetable, "Editovat JŘ", nullptr,
              &W::ToggleEditorMode},
             separator,
             {Row::Command, &M::saveTimetable, MainMenuComponents::SaveTimetable, "Uložit JŘ", nullptr,
              &W::SaveTimetable},
             {Row::Command, &M::loadTimetable, MainMenuComponents::LoadTimetable, "Načíst JŘ", nullptr,
              nullptr},
         }},
        {"Nápověda",
         {
             {Row::Command, &M::helpContents, MainMenuComponents::HelpContents, "&Obsah", "F1", &W::OpenHelp},
             separator,
             {Row::Command, &M::about, MainMenuComponents::About, "O aplikaci", nullptr, &W::ShowAboutBox},
         }},
    };
    for (const auto& entry : menus) {
        QMenu* pulldown = m.bar->addMenu(QString::fromUtf8(entry.caption));
        for (const Command& command : entry.commands) {
            if (command.row == Row::Separator) {
                pulldown->addSeparator();
            } else if (command.row == Row::Speeds) {
                // Each lambda captures its own factor, so triggering item k calls SpeedCommand
                // with SpeedMenuItems[k].factor.
                for (std::size_t k = 0; k < std::size(SpeedMenuItems); ++k) {
                    const SpeedMenuItem& speed = SpeedMenuItems[k];
                    m.speedItems[k] = newAction(pulldown, speed.name, speed.caption);
                    connect(m.speedItems[k], &QAction::triggered, this,
                            [this, factor = speed.factor] { SpeedCommand(factor); });
                }
            } else {
                QAction* action = newAction(pulldown, command.name, command.caption);
                if (command.shortcut)
                    action->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut)));
                // Stores the action through the member pointer; for example, the Pauza row fills
                // m.pause.
                m.*command.field = action;
                if (command.handler)
                    connect(action, &QAction::triggered, this, command.handler);
            }
        }
    }
    // LoadTimetable takes an argument, so the table's handler slot cannot hold it; it is connected
    // here with true instead.
    connect(m.loadTimetable, &QAction::triggered, this, [this] { LoadTimetable(true); });

    // A QActionGroup is exclusive by default, so checking one panel item unchecks the other.
    m.panelGroup = new QActionGroup(this);
    for (QAction* item : {m.dispatcherPanel, m.signalBox}) {
        item->setCheckable(true);
        m.panelGroup->addAction(item);
    }
    m.signalBox->setChecked(true);
    m.speedGroup = new QActionGroup(this);
    for (QAction* item : m.speedItems) {
        item->setCheckable(true);
        m.speedGroup->addAction(item);
    }
    // Relies on factor 1 being in SpeedMenuItems, because SpeedItem returns nullptr for any factor
    // the list does not contain.
    m.SpeedItem(1)->setChecked(true);
    // Pauza is not in a group, so its check mark is independent of the speed items.
    m.pause->setCheckable(true);
    // Both check marks start cleared; the first tick sets them from the settings.
    m.initialDelays->setCheckable(true);
    m.sounds->setCheckable(true);
    // Saving and reading a timetable are for the editor mode only.
    m.saveTimetable->setEnabled(false);
    m.loadTimetable->setEnabled(false);
}
