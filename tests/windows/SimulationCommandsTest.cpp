/*
 * Drives the main window's commands the way the idle loop and timer do. These are pause, the speed
 * menu, keyboard and joystick hotkeys polled by ReadHotkeys, and a tick that fails. Keys are
 * synthetic QKeyEvents sent synchronously, and the joystick and clock are the fixture's fakes.
 * Each test calls ReadHotkeys by hand after setting up keys or buttons, so a pass sees exactly the
 * input prepared before it.
 */
#include "MainWindowFixture.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/windows/AboutBox.h"
#include "simulator/windows/TrafficLogWindow.h"
#include "simulator/windows/TrainListWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

namespace {

using SimulationCommands = MainWindowFixture;

// A digit key carries its character as text and any other key carries none; for example, Key_5
// carries "5", which is what the line edit later shows. sendEvent delivers at once, so the key
// state is set before the next line.
void sendKey(QObject* receiver, QEvent::Type type, int key,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QString text = key >= Qt::Key_0 && key <= Qt::Key_9 ? QString(QChar(key)) : QString();
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(receiver, &event);
}

// Press followed by release, so the key is no longer held on the next pass.
void tapKey(QObject* receiver, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    sendKey(receiver, QEvent::KeyPress, key, modifiers);
    sendKey(receiver, QEvent::KeyRelease, key, modifiers);
}

// The expected window title: base caption, timetable name and the speed text, joined by " - ".
QString caption(const SimState& state, const char* speedText) {
    return state.BaseCaption + QStringLiteral(" - ") + state.TimetableName + QStringLiteral(" - ") +
           QString::fromUtf8(speedText);
}

// The components by their names of the window design, as the design's texts refer to them.
QString label(const MainWindow& f, const char* name) {
    // Looks a label up by its object name from the design.
    return f.Component<QLabel>(QString::fromLatin1(name))->text();
}

// Dialogs whose error box runs some work while it is "open", as a modal box lets the timer go on.
class DialogsWithOpenError : public FakeDialogs {
public:
    std::function<void()> whileOpen;
    // whileOpen runs before the base records the box, so work done there happens while the box
    // counts as open. A box raised from inside it is recorded ahead of the outer one.
    void showError(const QString& text) override {
        if (whileOpen)
            whileOpen();
        FakeDialogs::showError(text);
    }
};

// The list windows are registered so pause can hide them, and unregistered at the end because they
// live on this test's stack.
TEST_F(SimulationCommands, PauseStopsTheClockAndDisablesTheCommands) {
    MainWindow& f = start();
    TrafficLogWindow trafficLog;
    TrainListWindow trainList;
    windows.trafficLogWindow = &trafficLog;
    windows.trainListWindow = &trainList;
    trafficLog.show();
    trainList.show();
    // Speed 4 is chosen first, so resuming must restore factor 4 and its caption, not normal
    // speed.
    f.menu.SpeedItem(4)->trigger();
    // Every item pause must disable; the pause item itself stays enabled so the user can resume.
    const QList<QAction*> stopped{f.menu.dispatcherPanel, f.menu.trainList,     f.menu.trafficLog,
                                  f.menu.SpeedItem(1),    f.menu.SpeedItem(2),  f.menu.SpeedItem(4),
                                  f.menu.SpeedItem(8),    f.menu.SpeedItem(16), f.menu.SpeedItem(50),
                                  f.menu.signalBox};

    f.menu.pause->trigger();
    EXPECT_TRUE(state.Paused);
    EXPECT_FALSE(f.tickTimer->isActive());
    for (const QAction* item : stopped)
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_TRUE(f.menu.pause->isEnabled());
    EXPECT_TRUE(f.menu.pause->isChecked());
    EXPECT_FALSE(trafficLog.isVisible());
    EXPECT_FALSE(trainList.isVisible());
    EXPECT_FALSE(f.timetablePage->directionFilter->isEnabled());
    EXPECT_EQ(f.windowTitle(), caption(state, "Pauza"));

    f.menu.pause->trigger();
    EXPECT_FALSE(state.Paused);
    EXPECT_TRUE(f.tickTimer->isActive());
    for (const QAction* item : stopped)
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_FALSE(f.menu.pause->isChecked());
    EXPECT_TRUE(f.timetablePage->directionFilter->isEnabled());
    EXPECT_FALSE(trafficLog.isVisible()) << "the list windows stay hidden until asked for";
    EXPECT_EQ(f.windowTitle(), caption(state, "4x zrychlená"));
    EXPECT_EQ(state.SpeedFactor, 4);
    windows.trafficLogWindow = nullptr;
    windows.trainListWindow = nullptr;
}

// A step that fails at every tick (here the movement of a train on a switch that does not exist) is told
// once: the simulation pauses before the box opens, so the timer firing behind the box runs no tick, and
// the user may save the timetable and leave.
TEST_F(SimulationCommands, ATickFailingAtEveryTickPausesTheSimulationAndIsToldOnce) {
    copyDefaultTimetable();
    DialogsWithOpenError dialogs;
    Ports ports{dialogs, world.files, world.random, world.clock, world.sound, world.help};
    MainWindow& f = start(ports);
    int broken = 0;
    // Takes the first live train that has an entry for station 1, and stops searching once one is
    // found.
    for (int k = 1; k <= state.LiveTrainCount() && broken == 0; ++k)
        if (FindStationEntry(state, k, 1) != 0)
            broken = k;
    ASSERT_NE(broken, 0);
    tickByHand();
    // The train is put active on station 1 on switch 1000000, which the station does not have, so
    // every tick's movement of it fails.
    TTrain& t = state.LiveTrains[broken];
    t.Active = 1;
    t.HeadStation = t.RearStation = 1;
    t.HeadSection = 0;
    t.HeadSwitch = 1000000;
    t.OnPlannedTrack = 0;
    int ticksBehindTheBox = 0;
    bool boxOpen = false;
    // Stands in for the timer firing ten times while the error box is open. The boxOpen guard
    // keeps a second box from running ten more ticks recursively.
    dialogs.whileOpen = [&] {
        if (boxOpen)
            return; // a box over the box: counted, not run again
        boxOpen = true;
        for (int k = 0; k < 10; ++k, ++ticksBehindTheBox)
            f.Tick();
    };
    f.Tick();
    // All ten ticks ran, yet only one box was shown, which means the ticks behind the box did
    // nothing once the simulation paused.
    EXPECT_EQ(ticksBehindTheBox, 10);
    EXPECT_EQ(dialogs.shown.size(), 1u) << dialogs.texts().join(u'|').toStdString();
    EXPECT_TRUE(state.Paused);
    EXPECT_FALSE(f.tickTimer->isActive());
    EXPECT_TRUE(f.menu.pause->isChecked());
    EXPECT_EQ(f.windowTitle(), caption(state, "Pauza"));
}

TEST_F(SimulationCommands, SpeedMenuSetsTheSpeedItsCheckMarkAndTheCaption) {
    MainWindow& f = start();
    const auto item = [&f](const char* name) { return f.Component<QAction>(QString::fromLatin1(name)); };
    // Each item is found by its design name. N64xzrychlen1 sets factor 50 and is captioned "50x
    // zrychlená". The last case, Normln1, leaves normal speed for the check that follows.
    const struct {
        QAction* item;
        int factor;
        const char* text;
    } cases[] = {
        {item("N2xzrychlen1"), 2, "2x zrychlená"},    {item("N4xzrychlen1"), 4, "4x zrychlená"},
        {item("N8xzrychlen1"), 8, "8x zrychlená"},    {item("N16xZrychlen1"), 16, "16x zrychlená"},
        {item("N64xzrychlen1"), 50, "50x zrychlená"}, {item("Normln1"), 1, "Normální rychlost"},
    };
    for (const auto& c : cases) {
        c.item->trigger();
        EXPECT_EQ(state.SpeedFactor, c.factor);
        EXPECT_TRUE(c.item->isChecked());
        EXPECT_EQ(f.windowTitle(), caption(state, c.text));
    }
    // During a call the chosen speed waits for its end.
    state.SelectedSpeed = 16;
    f.menu.SpeedItem(8)->trigger();
    EXPECT_EQ(state.SpeedFactor, 1);
    EXPECT_EQ(f.windowTitle(), caption(state, "8x zrychlená (zpomaleno při telefonování)"));
}

TEST_F(SimulationCommands, HotkeysRunOneCommandAPass) {
    MainWindow& f = start();
    tickByHand();
    // Digit 6 selects factor 50.
    tapKey(&f, Qt::Key_6);
    f.ReadHotkeys();
    EXPECT_EQ(state.SpeedFactor, 50);
    EXPECT_TRUE(f.menu.SpeedItem(50)->isChecked());
    EXPECT_EQ(f.windowTitle(), caption(state, "50x zrychlená"));

    // Two keys held: the first of the table, again on every pass until it is let go.
    sendKey(&f, QEvent::KeyPress, Qt::Key_3);
    sendKey(&f, QEvent::KeyPress, Qt::Key_2);
    // With 3 and 2 both held, 2 wins and sets factor 2.
    f.ReadHotkeys();
    EXPECT_EQ(state.SpeedFactor, 2);
    // The factor is overwritten with 7, so a second pass that sets 2 again proves the held key
    // acts on every pass.
    state.SpeedFactor = state.SelectedSpeed = 7;
    f.ReadHotkeys();
    EXPECT_EQ(state.SpeedFactor, 2);
    sendKey(&f, QEvent::KeyRelease, Qt::Key_2);
    f.ReadHotkeys();
    // Once 2 is released, the still-held 3 sets factor 4.
    EXPECT_EQ(state.SpeedFactor, 4);
    sendKey(&f, QEvent::KeyRelease, Qt::Key_3);

    // Keypad 0 switches to the dispatcher panel, while the plain digits change speed.
    tapKey(&f, Qt::Key_0, Qt::KeypadModifier);
    f.ReadHotkeys();
    EXPECT_EQ(state.ActivePanel, StationPanel::Dispatcher);
    EXPECT_TRUE(f.menu.dispatcherPanel->isChecked());
}

TEST_F(SimulationCommands, HotkeysRestWhilePaused) {
    MainWindow& f = start();
    // Paused, digit 6 leaves the factor at 1 and the title stays on Pauza.
    f.menu.pause->trigger();
    tapKey(&f, Qt::Key_6);
    f.ReadHotkeys();
    EXPECT_EQ(state.SpeedFactor, 1);
    EXPECT_EQ(f.windowTitle(), caption(state, "Pauza"));
}

TEST_F(SimulationCommands, HotkeysRestWhileAModalWindowIsOpen) {
    MainWindow& f = start();
    tickByHand();
    // A key held down from before the box opened, keys pressed in the box, a panel key: none acts.
    sendKey(&f, QEvent::KeyPress, Qt::Key_4);
    AboutBox box(&f);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    tapKey(&box, Qt::Key_6);
    tapKey(&box, Qt::Key_3, Qt::KeypadModifier);
    for (int pass = 0; pass < 3; ++pass)
        f.ReadHotkeys();
    EXPECT_EQ(state.SpeedFactor, 1);
    EXPECT_TRUE(f.menu.SpeedItem(1)->isChecked());
    // The signal box panel is still active, so keypad 3 sent to the box did not switch panels
    // either.
    EXPECT_EQ(state.ActivePanel, StationPanel::SignalBox);
    sendKey(&f, QEvent::KeyRelease, Qt::Key_4);

    // Once the box is closed the keys work again, and nothing pressed meanwhile comes late.
    box.close();
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    // A pass with no new key proves nothing pressed while the box was open is applied now.
    f.ReadHotkeys();
    EXPECT_EQ(state.SpeedFactor, 1);
    tapKey(&f, Qt::Key_3);
    // Digit 3 works again and gives factor 4.
    f.ReadHotkeys();
    EXPECT_EQ(state.SpeedFactor, 4);
}

// The main window shown and active, as when the user works in it.
void activate(MainWindow& form) {
    // Showing the form alone does not make it active; setActiveWindow plus processEvents makes
    // activeWindow report it before the joystick is read.
    form.show();
    QApplication::setActiveWindow(&form);
    QCoreApplication::processEvents();
}

TEST_F(SimulationCommands, JoystickButtonsRunTheCommandsOfTheirInputStates) {
    MainWindow& f = start();
    tickByHand();
    activate(f);
    ASSERT_EQ(QApplication::activeWindow(), &f);
    // Button 14 gives factor 50 and button 15 the dispatcher panel.
    world.joystick.tap(14);
    f.ReadHotkeys();
    EXPECT_EQ(state.SpeedFactor, 50);
    EXPECT_TRUE(f.menu.SpeedItem(50)->isChecked());
    EXPECT_EQ(f.windowTitle(), caption(state, "50x zrychlená"));

    world.joystick.tap(15);
    f.ReadHotkeys();
    EXPECT_EQ(state.ActivePanel, StationPanel::Dispatcher);

    // Buttons without an input state of the table, and the keys' own numbers, do nothing.
    for (const int button : {0, 1, 5, 16, 17, 19})
        world.joystick.tap(button);
    f.ReadHotkeys();
    EXPECT_EQ(state.SpeedFactor, 50);
    EXPECT_EQ(state.ActivePanel, StationPanel::Dispatcher);

    // A button held repeats its command on every pass, like a key.
    world.joystick.queued = {{18, true}};
    f.ReadHotkeys();
    EXPECT_EQ(state.ActivePanel, StationPanel::SignalBox);
    f.menu.dispatcherPanel->trigger();
    f.ReadHotkeys();
    EXPECT_EQ(state.ActivePanel, StationPanel::SignalBox);
    world.joystick.queued = {{18, false}};
}

TEST_F(SimulationCommands, JoystickRestsWhileTheApplicationIsInactiveOrAModalWindowIsOpen) {
    MainWindow& f = start();
    tickByHand();
    ASSERT_EQ(QApplication::activeWindow(), nullptr) << "another application's window is active";
    // Button 12 is pressed while no window of the application is active. The pass after activation
    // leaves factor 1, so the press was dropped, not deferred.
    world.joystick.tap(12);
    f.ReadHotkeys();
    activate(f);
    f.ReadHotkeys();
    EXPECT_EQ(state.SpeedFactor, 1) << "a press while another application was active comes never";

    AboutBox box(&f);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    world.joystick.tap(11);
    // Button 13 stays held across the box and after it closes, and never acts.
    world.joystick.queued.push_back({13, true});
    for (int pass = 0; pass < 3; ++pass)
        f.ReadHotkeys();
    EXPECT_EQ(state.SpeedFactor, 1);
    box.close();
    f.ReadHotkeys();
    EXPECT_EQ(state.SpeedFactor, 1) << "a button held from behind the box does not act";
    world.joystick.queued = {{13, false}};

    // With the window active and no box open, button 12 gives factor 8.
    world.joystick.tap(12);
    f.ReadHotkeys();
    EXPECT_EQ(state.SpeedFactor, 8);
}

TEST_F(SimulationCommands, DigitsTypedIntoAnEditorFieldAreText) {
    MainWindow& f = start();
    tickByHand();
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* spin = new QSpinBox(&window);
    spin->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    // Each field must own focus before the tap, otherwise the key would not be typed into it.
    for (QWidget* field : {static_cast<QWidget*>(edit), static_cast<QWidget*>(spin)}) {
        field->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), field);
        tapKey(field, Qt::Key_5);
        f.ReadHotkeys();
        // A digit typed into an editor field changes nothing.
        EXPECT_EQ(state.SpeedFactor, 1) << field->metaObject()->className();
    }
    EXPECT_EQ(edit->text(), QStringLiteral("5")) << "the key reached the field";
    window.setFocus();
    QCoreApplication::processEvents();
    // The same digit on a window with no editor focused gives factor 16.
    tapKey(&window, Qt::Key_5);
    f.ReadHotkeys();
    EXPECT_EQ(state.SpeedFactor, 16);
}

TEST_F(SimulationCommands, IdleLoopShowsItsFrameRate) {
    MainWindow& f = start();
    // The clock moves 20 ms per pass from 0 to 1000 inclusive: 51 passes, which are 50 frames in
    // one second, shown by Label7 as "50".
    for (world.clock.ms = 0; world.clock.ms <= 1000; world.clock.ms += 20)
        f.ReadHotkeys();
    EXPECT_EQ(label(f, "Label7"), QStringLiteral("50"));
}

TEST_F(SimulationCommands, TickWritesTheTopBar) {
    MainWindow& f = start();
    tickByHand();
    f.menu.SpeedItem(50)->trigger();
    // At factor 50, ten ticks each a tenth of a real second apart advance 10 × 0.1 s × 50 = 50 s,
    // or 500 tenths. This is why the seconds in Label1 read 50.
    for (int k = 0; k < 10; ++k) {
        world.clock.now += OneSecond / 10;
        f.Tick();
    }
    EXPECT_EQ(state.SimTenths, 500);
    EXPECT_EQ(label(f, "Label1"), QStringLiteral(" 4:16:50"));
    EXPECT_EQ(label(f, "Label2"), QStringLiteral(".0"));
    EXPECT_EQ(label(f, "Label3"), QStringLiteral("100%"));
    EXPECT_EQ(label(f, "Label4"), QStringLiteral("0"));
}

TEST_F(SimulationCommands, NoTickRunsOnTheDayTheFirstTickReplaces) {
    DialogsWithOpenError dialogs;
    dialogs.answers = {true};
    Ports ports{dialogs, world.files, world.random, world.clock, world.sound, world.help};
    MainWindow& f = start(ports);
    tickByHand();
    showAndPaint();
    std::int64_t tenthsWhileOpen = -1;
    // The first tick only posts its work; the work runs in the processEvents below.
    f.Tick(); // the first tick posts its work
    const std::int64_t before = state.SimTenths;
    // Records the time that a tick started from inside the error box leaves. If it differs from
    // before, that tick ran while the posted work was still busy.
    dialogs.whileOpen = [&] {
        f.Tick();
        tenthsWhileOpen = state.SimTenths;
    };
    QCoreApplication::processEvents();
    EXPECT_TRUE(state.Settings.InitialDelays);
    EXPECT_EQ(tenthsWhileOpen, before) << "a tick ran while the default timetable was being reloaded";
    EXPECT_FALSE(state.TickBusy);
    // With the work done and TickBusy cleared, one tick advances exactly one tenth.
    f.Tick();
    EXPECT_EQ(state.SimTenths, before + 1);
}

} // namespace
