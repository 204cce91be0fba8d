// The editor mode entered in the middle of a running default day: the day runs as the day's soak runs it
// (the first bytes of the input, as fuzz/DaySoak.cpp reads them) up to the end of its first stretch and
// until no call dialog is open; then "Editovat JŘ" pauses it, the rest of the input is a sequence of the
// editor's operations on the loaded records (as both editor pages make them), and leaving the editor mode
// resumes the day, which runs on at 50x to past midnight. An input that goes on after its operations may
// save the edited timetable and read it again (the day restarts on it) and stays in the editor mode a
// second time later in the day. After every tick the day's invariants must hold and no tick may report an
// error; the day's end keeps the rules of the day's soak (SoakedDay::runToTheEnd).

#include "DefaultTimetable.h"
#include "EditorOperations.h"
#include "FuzzCheck.h"
#include "FuzzRun.h"
#include "day/SoakedDay.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/traffic/EditedDay.h"
#include "simulator/traffic/SpeedCommands.h"

#include <QFile>
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The bytes of the day's input; the rest are the edits.
constexpr std::size_t DayBytes = 12;

[[noreturn]] void broken(const SoakedDay& day, const char* when, const std::string& rule) {
    std::fprintf(stderr, "edited day: %s, %s: %s\n", day.where().c_str(), when, rule.c_str());
    std::abort();
}

// The editor mode entered and left as the main window does it (StartEditorMode, EndEditorMode), the
// edits between; the day's selections are set for the first operations. When the input goes on, the
// edited timetable may be saved ("Uložit JŘ") and read again ("Načíst JŘ"): the day restarts on it.
void editInTheMiddle(SoakedDay& day, FuzzedDataProvider& in) {
    SimState& s = day.s;
    StartEditorMode(s, [&s] { PauseSimulation(s); });
    s.SelectedStation = 1;
    s.SelectedLine = 1;
    s.SelectedBlockPost = 1;
    EditorOperations(in, s, day.ports);
    bool reloaded = false;
    if (in.remaining_bytes() > 0 && in.ConsumeBool()) {
        const QString path = s.StartDirectory + QStringLiteral("/upraveny.sgv");
        QFile file(path);
        FuzzCheck(file.open(QIODevice::WriteOnly), "the edited timetable is written");
        file.write(WriteTimetable(s.TimetableName, s.SimStartTime, s, s));
        file.close();
        day.world.files.openAnswer = path;
        reloaded = LoadTimetable(s, day.ports, true);
        FuzzCheck(reloaded, "the edited timetable reads back");
    }
    EndEditorMode(s, [&s] { ResumeSimulation(s); });
    if (reloaded)
        day.restartDay();
    day.editsMade();
}

// Ticks until the call dialogs are closed (the menu is out of reach while one is open) and at least
// `ticks` have passed; false when the game ended meanwhile.
bool runBeforeEditing(SoakedDay& day, int ticks, const char* when) {
    const auto dialogOpen = [&] { return day.s.IncomingCall.Open || day.s.OutgoingCall.Open; };
    while ((day.ticks < ticks || dialogOpen()) && !day.s.AppClosing)
        if (const std::string rule = day.tick(); !rule.empty())
            broken(day, when, rule);
    return !day.s.AppClosing;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzTarget();
    DefaultTimetable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InputTimer timer(data, size);
    const std::size_t dayBytes = std::min(size, DayBytes);
    const SoakInput input = ReadSoakInput(data, dayBytes);
    SoakedDay day(DefaultTimetable(), input);
    FuzzCheck(day.loaded(), "the default timetable loads");
    FuzzedDataProvider in(data + dayBytes, size - dayBytes);
    // The first stay in the editor mode after the first stretch, a second one later in the day when the
    // input goes on.
    for (int stay = 0; stay < 2 && (stay == 0 || in.remaining_bytes() > 0); ++stay) {
        const int before = stay == 0 ? input.firstTicks : day.ticks + in.ConsumeIntegralInRange(1, 3000);
        if (!runBeforeEditing(day, before, "before the edits"))
            break;
        editInTheMiddle(day, in);
        day.world.dialogs.shown.clear(); // the editor's refusals
    }
    if (const std::string rule = day.runToTheEnd(); !rule.empty())
        broken(day, "after the edits", rule);
    std::fprintf(stderr, "edited day: %s, %s, %d switches run through, %d restarts; %s\n",
                 day.where().c_str(), day.s.AppClosing ? "ended by a game over" : "whole day",
                 day.runThroughs, day.restartsMade, day.nearestToTheBounds().c_str());
    return 0;
}
