// The Simulator program: creates the eight windows in their order and runs the message loop.

#include "common/CzechTranslation.h"
#include "common/GuardedApplication.h"
#include "common/ProgramIcon.h"
#include "common/SafeSave.h"
#include "common/StartDirectory.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StdRandom.h"
#include "simulator/app/SystemClock.h"
#include "simulator/windows/AboutBox.h"
#include "simulator/windows/IncomingCallWindow.h"
#include "simulator/windows/LinuxJoystick.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/OccupiedTrackQuestion.h"
#include "simulator/windows/OutgoingCallWindow.h"
#include "simulator/windows/QtPorts.h"
#include "simulator/windows/QtSoundPort.h"
#include "simulator/windows/QuestionWindow.h"
#include "simulator/windows/SimWindows.h"
#include "simulator/windows/TrafficLogWindow.h"
#include "simulator/windows/TrainListWindow.h"

#include <memory>

namespace {

int ProgramMain(int argc, char** argv) {
    LetWritesBeyondTheFileSizeLimitFail();
    GuardedApplication application(argc, argv);
    InstallCzechQtTranslation(application);
    auto state = std::make_unique<SimState>();
    SimWindows windows;
    QtDialogs dialogs(windows);
    // The program's files lie beside it or in its installation, wherever it was started from.
    const QString startDirectory = FindStartDirectory(QCoreApplication::applicationDirPath());
    QtFileChooser files(windows, {startDirectory, QCoreApplication::applicationDirPath()});
    StdRandom random(StdRandom::ClockSeed());
    SystemClock clock;
    QtSoundPort sound;
    QtHelp help;
    LinuxJoystick joystick;
    Ports ports{dialogs, files, random, clock, sound, help, &joystick};
    // What a window's handler lets escape ends in the program's error box.
    const ErrorReportScope errorBox([&dialogs](const QString& message) { dialogs.showError(message); });

    QGuiApplication::setDesktopFileName(SimulatorDesktopId);
    QApplication::setWindowIcon(ProgramWindowIcon(startDirectory, SimulatorDesktopId));
    MainWindow mainWindow(*state, ports, windows, startDirectory);
    if (!mainWindow.StartedUp())
        return 1; // a button image is missing: nothing was built, the error has been shown
    IncomingCallWindow incomingCall;
    incomingCall.setState(state.get());
    windows.incomingCallWindow = &incomingCall;
    OutgoingCallWindow outgoingCall;
    outgoingCall.setContext(state.get(), &ports);
    windows.outgoingCallWindow = &outgoingCall;
    TrafficLogWindow trafficLog;
    trafficLog.setState(state.get());
    windows.trafficLogWindow = &trafficLog;
    TrainListWindow trainList;
    trainList.setState(state.get());
    windows.trainListWindow = &trainList;
    AboutBox aboutBox;
    windows.aboutBox = &aboutBox;
    QuestionWindow question;
    windows.questionWindow = &question;
    OccupiedTrackQuestion occupiedTrack;
    windows.occupiedTrackQuestion = &occupiedTrack;

    mainWindow.show();
    const int result = application.exec();
    // The main window took the sound port's late faults; none is told while the program ends.
    sound.setLateFailureHandler({});
    sound.finishLoading(2000);
    windows = SimWindows{};
    return result;
}

} // namespace

int main(int argc, char** argv) {
    return ProgramMain(argc, argv);
}
