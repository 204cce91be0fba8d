// Every window of the simulator fits a screen of 1024 x 768 pixels with all its buttons, opened as the
// program opens it (the test program runs on such a screen).

#include "MainWindowFixture.h"
#include "fakes/ScreenFit.h"
#include "simulator/windows/AboutBox.h"
#include "simulator/windows/IncomingCallWindow.h"
#include "simulator/windows/OccupiedTrackQuestion.h"
#include "simulator/windows/OutgoingCallWindow.h"
#include "simulator/windows/QtPorts.h"
#include "simulator/windows/QuestionWindow.h"
#include "simulator/windows/TrafficLogWindow.h"
#include "simulator/windows/TrainListWindow.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace {

using WindowSizes = MainWindowFixture;

// Shows the window, waits until it is laid out and tells what of it lies off the screen.
std::string ShownOffTheScreen(QWidget& window) {
    window.show();
    QCoreApplication::processEvents();
    std::string off = OffTheScreen(window);
    window.hide();
    return off;
}

} // namespace

TEST_F(WindowSizes, TheScreenIsTheSmallestTheWindowsMustFit) {
    EXPECT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1024, 768));
}

TEST_F(WindowSizes, EverySimulatorWindowFitsTheScreen) {
    copyDefaultTimetable();
    MainWindow& f = start();
    tickByHand();
    f.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.isMaximized());
    // Every page of the lower page control, the editor's included.
    f.menu.editTimetable->trigger();
    for (int page = 0; page < f.pages->count(); ++page) {
        f.pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
        EXPECT_EQ(OffTheScreen(f), "") << f.pages->tabText(page).toStdString();
    }
    f.menu.editTimetable->trigger();

    IncomingCallWindow incomingCall;
    incomingCall.setState(&state);
    OutgoingCallWindow outgoingCall;
    outgoingCall.setContext(&state, &world.ports);
    TrafficLogWindow trafficLog;
    trafficLog.setState(&state);
    TrainListWindow trainList;
    trainList.setState(&state);
    AboutBox aboutBox;
    QuestionWindow question;
    question.Prepare(QStringLiteral("Chcete použít počáteční zpoždění vlaků?"), QStringLiteral("Ano"),
                     QStringLiteral("Ne"), true);
    OccupiedTrackQuestion occupiedTrack;
    QWidget* const secondary[] = {&incomingCall, &outgoingCall, &trafficLog,   &trainList,
                                  &aboutBox,     &question,     &occupiedTrack};
    for (QWidget* window : secondary)
        EXPECT_EQ(ShownOffTheScreen(*window), "") << window->objectName().toStdString();

    // The program's message box, with the longest text it shows.
    SimWindows boxWindows;
    boxWindows.mainWindow = &f;
    QtDialogs dialogs(boxWindows);
    std::string boxOff = "no box";
    QTimer::singleShot(0, [&boxOff] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        boxOff = OffTheScreen(*box);
        box->close();
    });
    dialogs.showError(QStringLiteral("Tyto znaky nelze do souboru uložit: 中 文\nNapište text bez nich."));
    EXPECT_EQ(boxOff, "");
}
