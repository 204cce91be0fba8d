// The editor mode entered in the middle of a running default day: the day runs as the day's soak runs it
// (the first bytes of the input, as fuzz/DaySoak.cpp reads them) up to the end of its first stretch and
// until no call dialog is open; then "Editovat JŘ" pauses it, the rest of the input is a sequence of the
// editor's operations on the loaded records (as both editor pages make them), and leaving the editor mode
// resumes the day, which runs on at 50x to past midnight. After every tick the day's invariants must hold and
// no tick may report an error.

#include "DefaultTimetable.h"
#include "EditorOperations.h"
#include "FuzzCheck.h"
#include "FuzzRun.h"
#include "day/SoakedDay.h"
#include "simulator/traffic/EditedDay.h"
#include "simulator/traffic/SpeedCommands.h"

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

// What entering and leaving the editor mode do to the state (MainWindow::EnterEditorMode and
// LeaveEditorMode): the day paused, the editor's selections, and on leaving, the day resumed once what
// the edits took away has ended.
void editInTheMiddle(SoakedDay& day, FuzzedDataProvider& in) {
    SimState& s = day.s;
    s.EditorMode = true;
    PauseSimulation(s);
    s.SelectedTrain = 1;
    s.SelectedStation = 1;
    s.SelectedLine = 1;
    s.SelectedBlockPost = 1;
    EditorOperations(in, s, day.ports);
    s.EditorMode = false;
    s.PickStationForPath = 0;
    EndWhatEditsTookAway(s);
    ResumeSimulation(s);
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
    // The call dialogs are modal: "Editovat JŘ" is out of reach while one is open.
    const auto dialogOpen = [&] { return day.s.IncomingCall.Open || day.s.OutgoingCall.Open; };
    while ((day.ticks < input.firstTicks || dialogOpen()) && !day.s.AppClosing)
        if (const std::string rule = day.tick(); !rule.empty())
            broken(day, "before the edits", rule);
    if (day.s.AppClosing)
        return 0;
    FuzzedDataProvider in(data + dayBytes, size - dayBytes);
    editInTheMiddle(day, in);
    day.world.dialogs.shown.clear(); // the editor's refusals
    if (const std::string rule = day.runUntil(SoakedDay::EndTime); !rule.empty())
        broken(day, "after the edits", rule);
    return 0;
}
