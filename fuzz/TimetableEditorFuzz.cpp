// The editor mode's operations in any order on a timetable opened from a file: every input picks one of
// the files (the default timetable under each version the reader takes, and a large one) and is a
// sequence of the commands and field changes the two editor pages make (with any arguments, refused ones
// included), after which the network view is drawn and the timetable saved ("Uložit JŘ"). What is saved
// must read back with every field the file holds as the operations left it, save again to the same
// bytes and make its day; the day of a default timetable so edited must then run at 50x from its morning
// to past midnight under the scripted dispatcher with its invariants kept after every tick
// (fuzz/DaySoak.cpp's rules).

#include "DefaultTimetableBuild.h"
#include "EditorOperations.h"
#include "FuzzCheck.h"
#include "FuzzRun.h"
#include "OffscreenGui.h"
#include "StoredTimetable.h"
#include "day/SoakedDay.h"
#include "fakes/FakePorts.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/panel/PanelView.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/InstantiateTimetable.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The files opened: the default timetable as version 00.00 and 00.01 writes it, then the large one.
constexpr std::size_t LargeFile = 2;

// The default timetable written with the version `version` in its header, as older files carry it.
QByteArray WithVersion(QByteArray bytes, const char* version) {
    const qsizetype at = bytes.indexOf(QByteArrayLiteral("v.00.01"));
    FuzzCheck(at >= 0, "the header names its version");
    bytes.replace(at + 2, 5, version);
    return bytes;
}

// A dice on which a train on demand never comes up: every draw is 1.
class NoDemand : public RandomPort {
public:
    int Random(int n) override { return n > 1 ? 1 : 0; }
};

// Copies of the default timetable's trains (with numbers of their own, their entries and connections),
// each on demand, as many as the lists take up to `most`: a large timetable whose day, drawn with
// NoDemand, is still the default's.
void AddResting(NetworkModel& network, int most) {
    const int trains = network.TimetableTrainCount();
    int entries = 1;
    for (int s = 1; s <= network.StationCount(); ++s)
        entries = std::max(entries, network.StationRecords[s].PlanEntryCount());
    const int copies =
        std::min({most, MaxTimetableTrains / std::max(trains, 1) - 1, EntryListCapacity / entries - 1});
    for (int copy = 1; copy <= copies; ++copy) {
        const int offset = copy * trains;
        for (int t = 1; t <= trains; ++t) {
            TTrain train = network.TimetableTrains[t];
            train.TrainNumber += 100000 * copy;
            train.RunsOnDemand = 1;
            train.Probability = 200;
            if (train.ContinuesAs != 0)
                train.ContinuesAs += offset;
            network.TimetableTrains.add(train);
        }
        for (int s = 1; s <= network.StationCount(); ++s) {
            EntryList& entries = network.StationRecords[s].PlanEntries;
            const int before = entries.count();
            std::vector<int> copied(std::size_t(before) + 1, 0);
            for (int k = 1; k <= before; ++k)
                if (entries[k].Train >= 1 && entries[k].Train <= trains) {
                    TTimetableEntry entry = entries[k];
                    entry.Train += offset;
                    entry.TrainNumber += 100000 * copy;
                    copied[std::size_t(k)] = entries.add(entry);
                }
            // A copy's connections lead to the copies of the entries the original's lead to.
            for (int k = 1; k <= before; ++k) {
                if (copied[std::size_t(k)] == 0)
                    continue;
                TTimetableEntry& entry = entries[copied[std::size_t(k)]];
                int kept = 0;
                for (int c = 1; c <= entry.ExtraCount; ++c) {
                    const int to = entry.Extras[std::size_t(c)].Entry;
                    if (to >= 1 && to <= before && copied[std::size_t(to)] != 0) {
                        entry.Extras[std::size_t(++kept)] = entry.Extras[std::size_t(c)];
                        entry.Extras[std::size_t(kept)].Entry = copied[std::size_t(to)];
                    }
                }
                entry.ExtraCount = std::uint8_t(kept);
            }
        }
    }
}

// The files the editor opens, built once.
struct Files {
    std::vector<QByteArray> bytes;

    Files() {
        QString error;
        const QByteArray built = DefaultTimetableBytes(QStringLiteral(SIM_TIMETABLE_SOURCE_DIR), error);
        FuzzCheck(!built.isEmpty(), "the default timetable is built");
        for (const char* version : {"00.00", "00.01"})
            bytes.push_back(WithVersion(built, version));
        SimState state;
        FakeWorld world;
        BuildBuiltinStation(state);
        FinishStationStartUp(state);
        FuzzCheck(LoadTimetableBytes(state, world.ports, built, false) == TimetableLoadResult::Loaded,
                  "the default timetable opens");
        AddResting(state, 6);
        bytes.push_back(WriteTimetable(state.TimetableName, state.SimStartTime, state, state));
        FuzzCheck(bytes.size() == LargeFile + 1, "the large file is the last");
    }
};

const Files& files() {
    static const Files* made = new Files;
    return *made;
}

// A timetable as the editor finds it after opening its file: the editor mode on, nothing chosen yet. Made
// afresh for every input, so that an input does the same alone as in a run.
struct Editor {
    std::unique_ptr<SimState> owned = std::make_unique<SimState>();
    SimState& state = *owned;
    PanelView view;
    FakeWorld world;
    NoDemand dice;
    Ports ports{world.dialogs, world.files, dice, world.clock, world.sound, world.help, &world.joystick};

    explicit Editor(const QByteArray& file) {
        BuildBuiltinStation(state);
        FinishStationStartUp(state);
        FuzzCheck(LoadTimetableBytes(state, ports, file, true) == TimetableLoadResult::Loaded,
                  "the timetable opens");
        state.EditorMode = true;
        state.SelectedStation = 1;
        state.SelectedLine = 1;
        state.SelectedBlockPost = 1;
        state.SelectedTrain = 1;
        world.dialogs.shown.clear();
    }
};

} // namespace

// The files are built and opened before the first input, outside the time each input has.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzTarget();
    StartOffscreenGuiApplication(); // the network view writes the stations' names
    files();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InputTimer timer(data, size);
    FuzzedDataProvider in(data, size);
    const std::size_t file = in.ConsumeIntegralInRange<std::size_t>(0, files().bytes.size() - 1);
    Editor e(files().bytes[file]);
    SimState& s = e.state;
    EditorOperations(in, s, e.ports);
    RepaintActivePanel(e.view, s);

    const QByteArray saved = WriteTimetable(s.TimetableName, s.SimStartTime, s, s);
    LoadedTimetable read;
    const TimetableReadResult result = ReadTimetable(saved, s, read);
    static const bool verbose = qEnvironmentVariableIntValue("SIM_FUZZ_VERBOSE") != 0;
    if (verbose)
        std::fprintf(stderr, "read result %d, %lld bytes\n", int(result),
                     static_cast<long long>(saved.size()));
    FuzzCheck(result == TimetableReadResult::Ok, "what the editor saves reads back");
    const std::string difference = FirstStoredDifference(s.TimetableName, s.SimStartTime, s, read);
    if (!difference.empty())
        std::fprintf(stderr, "read back differently: %s\n", difference.c_str());
    FuzzCheck(difference.empty(), "what the editor saves reads back as the operations left it");
    FuzzCheck(WriteTimetable(read.TimetableName, read.SimStartTime, read.Network, s) == saved,
              "what the editor saves reads back to the same bytes");
    try {
        MakeLiveDay(read.Network, e.dice, true);
    } catch (const TooManyLiveTrains&) {
        // More running trains than the day takes: the load refuses the day with its message.
    } catch (const std::exception&) {
        FuzzCheck(false, "what the editor saves makes its day");
    }

    // The large file's copies are the default's trains again on demand: its day would only cost more.
    if (file == LargeFile)
        return 0;
    SoakInput input;
    input.seed = std::uint32_t(qHash(QByteArrayView(data, size)));
    SoakedDay day(saved, input);
    FuzzCheck(day.loaded(), "what the editor saves loads");
    if (const std::string broken = day.runUntil(SoakedDay::EndTime); !broken.empty()) {
        std::fprintf(stderr, "the saved day: %s: %s\n", day.where().c_str(), broken.c_str());
        std::abort();
    }
    if (verbose)
        std::fprintf(stderr, "the saved day: %s; %s\n", day.where().c_str(),
                     day.nearestToTheBounds().c_str());
    return 0;
}
