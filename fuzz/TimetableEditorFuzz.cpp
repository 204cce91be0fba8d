// The editor mode's operations in any order on the default timetable: every input is a sequence of the
// commands and field changes the two editor pages make (with any arguments, refused ones included),
// after which the timetable is saved ("Uložit JŘ"). What is saved must read back, save again to the
// same bytes and make its day, and that day must run at 50x from its morning to past midnight under the
// scripted dispatcher with its invariants kept after every tick (fuzz/DaySoak.cpp's rules).

#include "DefaultTimetableBuild.h"
#include "EditorOperations.h"
#include "FuzzCheck.h"
#include "day/SoakedDay.h"
#include "fakes/FakePorts.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/InstantiateTimetable.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Editor {
    SimState state;
    FakeWorld world;
    NetworkModel defaultNetwork;
    QString defaultName;
    double defaultStart = 0;

    Editor() {
        QString error;
        const QByteArray bytes = DefaultTimetableBytes(QStringLiteral(SIM_TIMETABLE_SOURCE_DIR), error);
        FuzzCheck(!bytes.isEmpty(), "the default timetable is built");
        BuildBuiltinStation(state);
        FinishStationStartUp(state);
        FuzzCheck(LoadTimetableBytes(state, world.ports, bytes, true) == TimetableLoadResult::Loaded,
                  "the default timetable loads");
        defaultNetwork = static_cast<const NetworkModel&>(state);
        defaultName = state.TimetableName;
        defaultStart = state.SimStartTime;
    }

    // The default timetable as loaded, the editor mode on with nothing chosen yet.
    void reset() {
        static_cast<NetworkModel&>(state) = defaultNetwork;
        state.TimetableName = defaultName;
        state.SimStartTime = defaultStart;
        state.EditorMode = true;
        state.SelectedStation = 1;
        state.SelectedLine = 1;
        state.SelectedBlockPost = 1;
        state.SelectedTrain = 1;
        world.dialogs.shown.clear();
        world.random.asked.clear();
    }
};

Editor& editor() {
    // Made once and kept for the whole run.
    static Editor* made = new Editor;
    return *made;
}

} // namespace

// The default timetable is built and loaded before the first input, outside the time each input has.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    editor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Editor& e = editor();
    e.reset();
    SimState& s = e.state;
    FuzzedDataProvider in(data, size);
    EditorOperations(in, s, e.world.ports);

    const QByteArray saved = WriteTimetable(s.TimetableName, s.SimStartTime, s, s);
    LoadedTimetable read;
    const TimetableReadResult result = ReadTimetable(saved, s, read);
    static const bool verbose = qEnvironmentVariableIntValue("SIM_FUZZ_VERBOSE") != 0;
    if (verbose)
        std::fprintf(stderr, "read result %d, %lld bytes\n", int(result),
                     static_cast<long long>(saved.size()));
    FuzzCheck(result == TimetableReadResult::Ok, "what the editor saves reads back");
    FuzzCheck(WriteTimetable(read.TimetableName, read.SimStartTime, read.Network, s) == saved,
              "what the editor saves reads back to the same bytes");
    try {
        MakeLiveDay(read.Network, e.world.random, true);
    } catch (const std::exception&) {
        FuzzCheck(false, "what the editor saves makes its day");
    }

    SoakInput input;
    input.seed = std::uint32_t(qHash(QByteArrayView(data, size)));
    SoakedDay day(saved, input);
    FuzzCheck(day.loaded(), "what the editor saves loads");
    if (const std::string broken = day.runUntil(SoakedDay::EndTime); !broken.empty()) {
        std::fprintf(stderr, "the saved day: %s: %s\n", day.where().c_str(), broken.c_str());
        std::abort();
    }
    return 0;
}
