// The Simulator program: creates the eight windows in their order and runs the message loop.

#include "common/GuardedApplication.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StdRandom.h"
#include "simulator/app/SystemClock.h"
#include "simulator/windows/AboutBox.h"
#include "simulator/windows/CzechTranslation.h"
#include "simulator/windows/IncomingCallWindow.h"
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
    GuardedApplication application(argc, argv);
    InstallCzechQtTranslation(application);
    auto state = std::make_unique<SimState>();
    SimWindows windows;
    QtDialogs dialogs(windows);
    QtFileChooser files(windows);
    StdRandom random(StdRandom::ClockSeed());
    SystemClock clock;
    QtSoundPort sound;
    QtHelp help;
    Ports ports{dialogs, files, random, clock, sound, help};
    // What a window's handler lets escape ends in the program's error box.
    const ErrorReportScope errorBox([&dialogs](const QString& message) { dialogs.showError(message); });

    // The program's files lie beside it, wherever it was started from.
    MainWindow form1(*state, ports, windows, QCoreApplication::applicationDirPath());
    if (!form1.StartedUp())
        return 1; // a button image is missing: nothing was built, the error has been shown
    IncomingCallWindow form2;
    form2.setState(state.get());
    windows.Form2 = &form2;
    OutgoingCallWindow form3;
    form3.setContext(state.get(), &ports);
    windows.Form3 = &form3;
    TrafficLogWindow form4;
    form4.setState(state.get());
    windows.Form4 = &form4;
    TrainListWindow form5;
    form5.setState(state.get());
    windows.Form5 = &form5;
    AboutBox form6;
    windows.Form6 = &form6;
    QuestionWindow form7;
    windows.Form7 = &form7;
    OccupiedTrackQuestion form8;
    windows.Form8 = &form8;

    // The backend may find a fault in a sound only after the start has accepted it: sounds off, quietly.
    sound.setLateFailureHandler([&] {
        SoundsFailedLate(*state, ports);
        form1.Zvuky1->setChecked(state->Settings.SoundsOn);
    });

    form1.show();
    const int result = application.exec();
    sound.setLateFailureHandler({});
    sound.finishLoading(2000);
    windows = SimWindows{};
    return result;
}

} // namespace

int main(int argc, char** argv) {
    return ProgramMain(argc, argv);
}
