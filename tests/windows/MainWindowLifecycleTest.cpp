/*
 * Drives the main window through start-up, its first tick, the start-up question, closing and
 * leaving the maximised state, and checks the state, menus, timers and settings file that each
 * step leaves. The tests use the fixture's fake dialogs and its run and config directories.
 * Start-up builds the station and starts the tick timer. The first tick's work waits until the
 * panel image has been painted. Closing stops the timers and releases the stations only once, and
 * waits while a tick or the start-up question is still running; the last test checks the centring
 * arithmetic of CentredGeometry on its own.
 */
#include "MainWindowFixture.h"
#include "simulator/app/MainCaption.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/windows/QuestionWindow.h"
#include "simulator/windows/TrafficLogWindow.h"
#include "simulator/windows/TrainListWindow.h"
#include "simulator/windows/WindowPlacement.h"

#include <QAction>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <functional>

namespace {

using Lifecycle = MainWindowFixture;

// Text of the error box that start-up shows when the default timetable cannot be opened; tests
// count how often it appears to tell whether a load was tried.
const QString OpenError = QStringLiteral("Chyba při otevírání souboru.");

// Dialogs whose question runs some work while it is "open", as the modal window lets ticks run.
class DialogsWithOpenQuestion : public FakeDialogs {
public:
    // Runs before the fake answer is returned, so a test can tick or close the window while the
    // question stands; left empty, the question behaves as the plain fake.
    std::function<void()> whileOpen;
    bool askQuestion(const QString& text, const QString& yes, const QString& no) override {
        if (whileOpen)
            whileOpen();
        return FakeDialogs::askQuestion(text, yes, no);
    }
};

} // namespace

TEST_F(Lifecycle, StartUpBuildsTheStationAndStartsTheTimer) {
    MainWindow& f = start();
    EXPECT_TRUE(f.StartedUp());
    EXPECT_TRUE(state.StationBuilt);
    EXPECT_TRUE(f.tickTimer->isActive());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Simulace železniční stanice Tarnovec - GVD 2000/2001"));
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(windows.mainWindow, &f);
    // Without the default timetable: its one error box, and the names of the designed start.
    EXPECT_EQ(world.dialogs.texts(), QStringList({OpenError}));
    EXPECT_EQ(state.TimetableName, QStringLiteral("GVD 1999/2000"));
    EXPECT_EQ(state.ActivePanel, StationPanel::SignalBox);
    EXPECT_EQ(state.StartDirectory, runDir.path());
    // Expected widths of all LogColumnCount traffic-log columns right after start-up.
    const std::array<int, LogColumnCount> columns{55,   91,   138,  179,  217,  248,  286,
                                                  316,  351,  391,  481,  1000, 1000, 1000,
                                                  1000, 1000, 1000, 1000, 1000, 1000, 1000};
    EXPECT_EQ(state.LogColumns, columns);
    // Defaults without a settings file, and start-up writes none.
    EXPECT_FALSE(state.Settings.InitialDelays);
    EXPECT_TRUE(state.Settings.SoundsOn);
    EXPECT_TRUE(QDir(config.path()).isEmpty());
}

TEST_F(Lifecycle, LoadedDefaultTimetableSetsTheCaption) {
    // A timetable written under the default file name in the run directory is loaded at start-up,
    // so no error box appears and its name reaches the caption.
    QFile file(runDir.filePath(QStringLiteral("GVD 2000-2001.sgv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteTimetable(QStringLiteral("GVD zkušební"), HoursMinutesSeconds(5, 0, 0), NetworkModel{},
                              LinkTables{}));
    file.close();
    MainWindow& f = start();
    EXPECT_TRUE(world.dialogs.shown.empty());
    EXPECT_EQ(state.TimetableName, QStringLiteral("GVD zkušební"));
    EXPECT_EQ(f.windowTitle(), MainCaption(state));
    EXPECT_TRUE(
        f.windowTitle().startsWith(QStringLiteral("Simulátor železniční stanice Tarnovec - GVD zkušební")));
}

TEST_F(Lifecycle, MissingButtonImageIsReportedAndNothingIsBuilt) {
    // Each image is moved aside for one start-up and moved back at the end of the iteration, so
    // the next iteration and later tests find the full set; state and shown dialogs are reset so
    // each start is judged alone.
    for (const char* missing : {"tlacitko_z_0_0.bmp", "tlacitko_or_4_2.bmp"}) {
        SCOPED_TRACE(missing);
        QFile::rename(runDir.filePath(QStringLiteral("BMP/") + QString::fromLatin1(missing)),
                      runDir.filePath(QStringLiteral("spare.bmp")));
        state = SimState();
        world.dialogs.shown.clear();
        MainWindow& f = start();
        EXPECT_FALSE(f.StartedUp());
        ASSERT_EQ(world.dialogs.shown.size(), 1u);
        EXPECT_EQ(world.dialogs.shown[0].kind, QStringLiteral("error"));
        EXPECT_TRUE(
            world.dialogs.shown[0].text.contains(QStringLiteral("BMP/") + QString::fromLatin1(missing)));
        EXPECT_FALSE(state.StationBuilt);
        EXPECT_FALSE(f.tickTimer->isActive());
        // A window whose start-up failed must not advance simulated time when ticked.
        f.Tick();
        EXPECT_EQ(state.SimTenths, 0);
        // The failed window is destroyed before the next start.
        form.reset();
        QFile::rename(runDir.filePath(QStringLiteral("spare.bmp")),
                      runDir.filePath(QStringLiteral("BMP/") + QString::fromLatin1(missing)));
    }
}

TEST_F(Lifecycle, FirstTickAfterThePanelImageExists) {
    MainWindow& f = start();
    tickByHand();
    // No panel image exists before showAndPaint, so this tick must leave the start-up work
    // pending.
    f.Tick();
    EXPECT_TRUE(state.FirstTick) << "no start-up work before the panel image exists";
    showAndPaint();
    ASSERT_FALSE(f.panelView().PanelBitmap.isNull());
    EXPECT_TRUE(state.PanelPainted);
    f.Tick();
    EXPECT_FALSE(state.FirstTick);
    // Events queued by the first tick are run before the results are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(state.ActivePanel, StationPanel::Dispatcher);
    EXPECT_TRUE(f.menu.dispatcherPanel->isChecked());
    // Two boxes: the open error from start-up, then the initial-delay question, whose answer here
    // leaves delays unchecked and writes no settings file.
    ASSERT_EQ(world.dialogs.shown.size(), 2u);
    EXPECT_EQ(world.dialogs.shown[1].kind, QStringLiteral("question"));
    EXPECT_EQ(world.dialogs.shown[1].text, InitialDelayQuestion);
    EXPECT_FALSE(f.menu.initialDelays->isChecked());
    EXPECT_TRUE(f.menu.sounds->isChecked());
    EXPECT_TRUE(QDir(config.path()).isEmpty());
}

TEST_F(Lifecycle, FirstTickCheckMarksFollowTheSettings) {
    const struct {
        const char* ini;
        bool asked;
        bool delaysChecked;
        bool soundsChecked;
    } cases[] = {
        {"[Nastaveni]\nZpozdeni=0\nZvuky=0\n", true, false, false},
        {"[Nastaveni]\nZpozdeni=0\nZvuky=1\n", true, false, true},
        {"[Nastaveni]\nZpozdeni=1\nZvuky=0\n", false, true, false},
    };
    // Each case writes its settings file and starts a new window, which form.reset destroys at the
    // end; the question is expected only for the cases whose delay menu item ends unchecked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        writeSettings(c.ini);
        state = SimState();
        world.dialogs.shown.clear();
        MainWindow& f = start();
        tickByHand();
        showAndPaint();
        f.Tick();
        QCoreApplication::processEvents();
        bool asked = false;
        for (const auto& shown : world.dialogs.shown)
            asked |= shown.kind == QStringLiteral("question");
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(f.menu.initialDelays->isChecked(), c.delaysChecked);
        EXPECT_EQ(f.menu.sounds->isChecked(), c.soundsChecked);
        form.reset();
    }
}

TEST_F(Lifecycle, YesToTheInitialDelayQuestionStoresItAndReloads) {
    // The queued answer true makes the fake say yes to the start-up question.
    world.dialogs.answers = {true};
    MainWindow& f = start();
    tickByHand();
    showAndPaint();
    f.Tick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(state.Settings.InitialDelays);
    EXPECT_TRUE(state.InitialDelayWanted);
    EXPECT_TRUE(f.menu.initialDelays->isChecked());
    // The yes is written to the settings file in the config directory as the string 1.
    QSettings ini(config.filePath(QStringLiteral("Simulator.ini")), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("Nastaveni/Zpozdeni")).toString(), QStringLiteral("1"));
    // The default timetable was tried again.
    EXPECT_EQ(world.dialogs.texts().count(OpenError), 2);
}

TEST_F(Lifecycle, OrdinaryTicksGoOnWhileTheStartUpQuestionIsOpen) {
    DialogsWithOpenQuestion dialogs;
    Ports ports{dialogs, world.files, world.random, world.clock, world.sound, world.help};
    MainWindow& f = start(ports);
    tickByHand();
    showAndPaint();
    // Records SimTenths inside the question: the two inner ticks must take it from 0 to 1 to 2
    // while the outer first tick is still waiting for the answer.
    std::int64_t tenthsWhileOpen = 0;
    dialogs.whileOpen = [&] {
        f.Tick();
        f.Tick();
        tenthsWhileOpen = state.SimTenths;
    };
    f.Tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(tenthsWhileOpen, 2);
    // The window is destroyed here while dialogs, which its ports refer to, is still alive.
    form.reset();
}

TEST_F(Lifecycle, ClosingStopsTheTimerAndReleasesOnce) {
    MainWindow& f = start();
    showAndPaint();
    // Gives the close something to release, so the count dropping to zero shows the release
    // happened.
    giveStations(3);
    f.close();
    EXPECT_TRUE(state.AppClosing);
    EXPECT_FALSE(f.tickTimer->isActive());
    EXPECT_FALSE(f.hotkeyTimer->isActive());
    EXPECT_EQ(state.StationCount(), 0);
    const auto tenths = state.SimTenths;
    // After closing, a tick no longer advances simulated time.
    f.Tick();
    EXPECT_EQ(state.SimTenths, tenths);
    // Neither a second close nor the window's end releases again.
    giveStations(5);
    f.close();
    form.reset();
    EXPECT_EQ(state.StationCount(), 5);
}

TEST_F(Lifecycle, CloseFromInsideATickReleasesWhenTheTickReturns) {
    MainWindow& f = start();
    giveStations(3);
    {
        // BusyScope marks a tick as running for its lifetime; quitting inside it only flags
        // closing, and the release waits until the scope ends.
        MainWindow::BusyScope tick(f);
        f.menu.quit->trigger();
        EXPECT_TRUE(state.AppClosing);
        EXPECT_EQ(state.StationCount(), 3) << "released under the running tick";
    }
    EXPECT_EQ(state.StationCount(), 0);
}

TEST_F(Lifecycle, CloseWhileTheStartUpQuestionIsOpen) {
    DialogsWithOpenQuestion dialogs;
    dialogs.answers = {true};
    Ports ports{dialogs, world.files, world.random, world.clock, world.sound, world.help};
    MainWindow& f = start(ports);
    tickByHand();
    showAndPaint();
    giveStations(3);
    // Closing from within the question must keep the stations while the question is open; they are
    // released only after the first tick returns.
    dialogs.whileOpen = [&] {
        f.close();
        EXPECT_EQ(state.StationCount(), 3);
    };
    f.Tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(state.StationCount(), 0);
    // The answer came too late: nothing was stored or loaded.
    EXPECT_FALSE(state.Settings.InitialDelays);
    EXPECT_TRUE(QDir(config.path()).isEmpty());
    // The window goes before dialogs, which its ports refer to.
    form.reset();
}

TEST_F(Lifecycle, StatisticsCommandsShowTheListWindows) {
    MainWindow& f = start();
    TrafficLogWindow trafficLog;
    TrainListWindow trainList;
    // The registry gets the local windows for the commands to show, and is cleared before they are
    // destroyed at the end of the test so it keeps no pointers to them.
    windows.trafficLogWindow = &trafficLog;
    windows.trainListWindow = &trainList;
    f.menu.trafficLog->trigger();
    EXPECT_TRUE(trafficLog.isVisible());
    f.menu.trainList->trigger();
    EXPECT_TRUE(trainList.isVisible());
    windows.trafficLogWindow = nullptr;
    windows.trainListWindow = nullptr;
}

// Un-maximised, the window has its designed size in the middle of the screen with its title bar on it,
// not the screen's size at its corner.
TEST_F(Lifecycle, UnmaximisedTheWindowTakesItsDesignedSizeCentred) {
    MainWindow& f = start();
    f.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.windowState() & Qt::WindowMaximized);
    // Leaving the maximised state must place the window at its designed 779 by 507 client size,
    // centred in the available area.
    f.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    const QRect screen = f.screen()->availableGeometry();
    const QRect frame = f.frameGeometry();
    EXPECT_EQ(f.size(), QSize(779, 507));
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y();
    // Left and right gaps may differ by one pixel when the free width is odd, for example 237
    // split as 118 and 119.
    EXPECT_LE(std::abs((frame.left() - screen.left()) - (screen.right() - frame.right())), 1);
    EXPECT_LE(std::abs((frame.top() - screen.top()) - (screen.bottom() - frame.bottom())), 1);

    // Maximised again.
    f.setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
}

TEST(WindowPlacement, CentredWithItsFrameAndNeverAboveTheScreen) {
    const QMargins frame(4, 30, 4, 4);
    // 1024 minus 779 minus the 8 pixels of side frame leaves 237, half rounded down is 118, and
    // the client starts 4 further right; vertically 768 - 507 - 34 = 227, half is 113, plus the
    // 30-pixel top frame.
    EXPECT_EQ(CentredGeometry(QRect(0, 0, 1024, 768), QSize(779, 507), frame),
              QRect(118 + 4, 113 + 30, 779, 507));
    // Without a frame, (1024 - 779) / 2 = 122.5 rounds down to 122, and (744 - 507) / 2 = 118.5
    // rounds down to 118 below the area's top at 24.
    EXPECT_EQ(CentredGeometry(QRect(0, 24, 1024, 744), QSize(779, 507), {}), QRect(122, 24 + 118, 779, 507));
    // Larger than the screen: the frame's top left at the free area's top left.
    EXPECT_EQ(CentredGeometry(QRect(0, 0, 640, 480), QSize(779, 507), frame), QRect(4, 30, 779, 507));
}
