#include "MainWindowFixture.h"
#include "common/GuardedApplication.h"

#include <QAction>
#include <QShortcutEvent>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

const QString ViewerFailure = QStringLiteral("Prohlížeč nápovědy nelze spustit.");

// A help viewer that fails by throwing, as no port is meant to: the exception escapes the menu command.
class ThrowingHelp : public HelpPort {
public:
    int asked = 0;
    bool openHelp(const QString&) override {
        ++asked;
        throw std::runtime_error(ViewerFailure.toStdString());
    }
};

// What the application's shortcut map sends to the menu item whose keys were pressed.
void pressShortcut(QAction* item) {
    QShortcutEvent event(item->shortcut(), 0);
    QCoreApplication::sendEvent(item, &event);
}

// The same for a command whose handler throws. Qt's libraries unwind without running their destructors,
// so what their frames held stays allocated (GuardedApplication.h says so); the leak checker is told not
// to count what is allocated meanwhile.
void pressFailingShortcut(QAction* item) {
#if defined(__SANITIZE_ADDRESS__)
    const __lsan::ScopedDisabler unwoundQtFrames;
#endif
    pressShortcut(item);
}

// The main window over a help viewer that throws, the program's net reporting into the fake error box as
// main.cpp plugs in the real one.
class HandlerErrors : public MainWindowFixture {
protected:
    ThrowingHelp help;
    Ports ports{world.dialogs, world.files, world.random, world.clock, world.sound, help};
    const ErrorReportScope errorBox{[this](const QString& message) { world.dialogs.showError(message); }};
};

} // namespace

TEST_F(HandlerErrors, AMenuCommandWhoseLogicThrowsShowsTheErrorBoxAndTheWindowGoesOn) {
    MainWindow& f = start(ports);
    tickByHand();
    world.dialogs.shown.clear(); // the start-up's own box: no default timetable here

    pressFailingShortcut(f.menu.helpContents); // F1
    EXPECT_EQ(help.asked, 1);
    ASSERT_EQ(world.dialogs.shown.size(), 1u);
    EXPECT_EQ(world.dialogs.shown[0].kind, QStringLiteral("error"));
    EXPECT_EQ(world.dialogs.shown[0].text, ViewerFailure);

    // The window goes on: the next command and the tick work, and the same failure is reported again.
    pressShortcut(f.menu.pause); // Ctrl+P
    EXPECT_TRUE(state.Paused);
    pressShortcut(f.menu.pause);
    EXPECT_FALSE(state.Paused);
    const int tenths = state.SimTenths;
    f.Tick();
    EXPECT_GT(state.SimTenths, tenths);
    pressFailingShortcut(f.menu.helpContents);
    EXPECT_EQ(help.asked, 2);
    EXPECT_EQ(world.dialogs.shown.size(), 2u);
}
