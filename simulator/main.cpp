// The Simulator program: creates the eight windows in their order and runs the message loop.

#include "simulator/model/QtPorts.h"
#include "simulator/model/QtSoundPort.h"
#include "simulator/model/SimState.h"
#include "simulator/model/SimWindows.h"
#include "simulator/model/StdRandom.h"
#include "simulator/model/SystemClock.h"
#include "simulator/model/TForm1.h"
#include "simulator/timetable/TForm4.h"
#include "simulator/timetable/TForm5.h"
#include "simulator/timetable/TForm6.h"
#include "simulator/timetable/TForm7.h"
#include "simulator/timetable/TForm8.h"
#include "simulator/traffic/TForm2.h"
#include "simulator/traffic/TForm3.h"

#include <QApplication>
#include <memory>

namespace {

int ProgramMain(int argc, char** argv) {
    QApplication application(argc, argv);
    auto state = std::make_unique<SimState>();
    SimWindows windows;
    QtDialogs dialogs(windows);
    QtFileChooser files(windows);
    StdRandom random(StdRandom::ClockSeed());
    SystemClock clock;
    QtSoundPort sound;
    QtHelp help;
    Ports ports{dialogs, files, random, clock, sound, help};

    TForm1 form1(*state, ports, windows);
    if (!form1.StartedUp())
        return 1; // a button image is missing: nothing was built, the error has been shown
    TForm2 form2;
    windows.Form2 = &form2;
    TForm3 form3;
    windows.Form3 = &form3;
    TForm4 form4;
    windows.Form4 = &form4;
    TForm5 form5;
    windows.Form5 = &form5;
    TForm6 form6;
    windows.Form6 = &form6;
    TForm7 form7;
    windows.Form7 = &form7;
    TForm8 form8;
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
