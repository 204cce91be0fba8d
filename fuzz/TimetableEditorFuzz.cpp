// The editor mode's operations in any order on a timetable opened from a file: every input picks one of
// the files (the default timetable under each version the reader takes, and a large one) and is a
// sequence of the commands and field changes the two editor pages make (with any arguments, refused ones
// included), after which the network view is drawn and the timetable saved ("Uložit JŘ"). What is saved
// must read back with every field the file holds as the operations left it, save again to the same
// bytes and make its day.

#include "DefaultTimetableBuild.h"
#include "FuzzCheck.h"
#include "OffscreenGui.h"
#include "StoredTimetable.h"
#include "fakes/FakePorts.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/editor/EditorFields.h"
#include "simulator/editor/NetworkEditor.h"
#include "simulator/editor/PathSearch.h"
#include "simulator/editor/TimetableEditor.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/InstantiateTimetable.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Operations per input at the most: a long afternoon's editing in a few hundred bytes. Stations added
// are fewer: each comes with room for 1000 entries, which an input must make within its second.
constexpr int MaxOperations = 64;
constexpr int MaxStationsAdded = 2;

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

// A timetable as the editor finds it after opening its file.
struct Opened {
    NetworkModel network;
    QString name;
    double start = 0;
};

struct Editor {
    SimState state;
    FakeWorld world;
    NoDemand dice;
    Ports ports{world.dialogs, world.files, dice, world.clock, world.sound, world.help, &world.joystick};
    std::vector<Opened> files;

    Editor() {
        QString error;
        const QByteArray bytes = DefaultTimetableBytes(QStringLiteral(SIM_TIMETABLE_SOURCE_DIR), error);
        FuzzCheck(!bytes.isEmpty(), "the default timetable is built");
        BuildBuiltinStation(state);
        FinishStationStartUp(state);
        for (const char* version : {"00.00", "00.01"})
            open(WithVersion(bytes, version));
        AddResting(state, 6);
        open(WriteTimetable(state.TimetableName, state.SimStartTime, state, state));
        state.PanelBitmap = QImage(PanelImageWidth, PanelImageHeight, QImage::Format_RGB32);
    }

    void open(const QByteArray& bytes) {
        FuzzCheck(LoadTimetableBytes(state, ports, bytes, true) == TimetableLoadResult::Loaded,
                  "the timetable opens");
        files.push_back({static_cast<const NetworkModel&>(state), state.TimetableName, state.SimStartTime});
    }

    // The file as opened, the editor mode on with nothing chosen yet.
    void reset(const Opened& file) {
        static_cast<NetworkModel&>(state) = file.network;
        state.TimetableName = file.name;
        state.SimStartTime = file.start;
        state.EditorMode = true;
        state.SelectedStation = 1;
        state.SelectedLine = 1;
        state.SelectedBlockPost = 1;
        state.SelectedTrain = 1;
        world.dialogs.shown.clear();
    }
};

Editor& editor() {
    // Made once and kept for the whole run.
    static Editor* made = new Editor;
    return *made;
}

// A record number as the lists give them, now and then one beyond or before them.
int recordNumber(FuzzedDataProvider& in, int count) {
    return in.ConsumeIntegralInRange(-1, count + 1);
}

// What a field's number may be: mostly within its range, sometimes anything.
int fieldNumber(FuzzedDataProvider& in, EditorNumber field) {
    if (in.ConsumeBool())
        return in.ConsumeIntegral<int>();
    const EditorNumberRange range = RangeOf(field);
    return in.ConsumeIntegralInRange(range.minimum, range.maximum);
}

// The text of a masked time field: keys typed into "__:__:__" at their places, or any text.
QString timeText(FuzzedDataProvider& in) {
    if (in.ConsumeBool())
        return QString::fromUtf8(in.ConsumeRandomLengthString(12));
    static const char Keys[] = "0123456789_ ";
    QString text = QStringLiteral("__:__:__");
    for (const int place : {0, 1, 3, 4, 6, 7})
        text[place] = QLatin1Char(Keys[in.ConsumeIntegralInRange<std::size_t>(0, sizeof Keys - 2)]);
    return text;
}

// A ";"-separated text of `fields` fields as an edit of the network page holds it.
QString fieldsText(FuzzedDataProvider& in, int fields) {
    QStringList parts;
    const int count = in.ConsumeIntegralInRange(fields - 1, fields + 1);
    for (int k = 0; k < count; ++k)
        parts << (in.ConsumeBool() ? QString::number(in.ConsumeIntegral<int>())
                                   : QString::fromUtf8(in.ConsumeRandomLengthString(48)));
    return parts.join(u';');
}

void networkOperation(FuzzedDataProvider& in, SimState& s, int& stationsAdded) {
    switch (in.ConsumeIntegralInRange(0, 9)) {
    case 0:
        s.SelectedStation = in.ConsumeIntegralInRange(1, std::max(1, s.StationCount()));
        break;
    case 1:
        s.SelectedLine = in.ConsumeIntegralInRange(1, std::max(1, s.LineCount()));
        break;
    case 2:
        s.SelectedBlockPost = in.ConsumeIntegralInRange(1, std::max(1, s.BlockPostCount()));
        break;
    case 3: {
        const auto field = EditorNumber(in.ConsumeIntegralInRange(0, int(EditorNumber::PostMapY2)));
        StoreEditorNumber(s, field, fieldNumber(in, field));
        break;
    }
    case 4:
        StoreEditorFlag(s, EditorFlag(in.ConsumeIntegralInRange(0, int(EditorFlag::PostSignalmanMale))),
                        in.ConsumeBool());
        break;
    case 5:
        if (s.StationRecords.valid(s.SelectedStation))
            StoreStationText(s.StationRecords[s.SelectedStation], fieldsText(in, 6));
        if (s.BlockPostRecords.valid(s.SelectedBlockPost))
            StoreBlockPostText(s.BlockPostRecords[s.SelectedBlockPost], fieldsText(in, 6));
        break;
    case 6: {
        if (!s.LineRecords.valid(s.SelectedLine))
            break;
        TLine& line = s.LineRecords[s.SelectedLine];
        const int stop = in.ConsumeIntegralInRange(1, std::max(1, int(line.StopCount)));
        if (stop <= line.StopCount)
            StoreStopText(line.Stops[std::size_t(stop)], fieldsText(in, 4));
        break;
    }
    case 7:
        if (stationsAdded >= MaxStationsAdded)
            break;
        ++stationsAdded;
        if (const EditorResult added =
                AddEditorStation(s, s.SelectedStation, in.ConsumeIntegralInRange(0, 1));
            added.number != 0)
            s.SelectedStation = added.number;
        break;
    case 8:
        AddEditorStop(s, s.SelectedLine);
        if (const EditorResult added = AddEditorBlockPost(s); added.number != 0 && in.ConsumeBool())
            s.SelectedBlockPost = added.number;
        break;
    default:
        if (in.ConsumeBool())
            AssignBlockPostToLine(s, s.SelectedBlockPost, s.SelectedLine);
        else
            RemoveBlockPostFromLine(s, s.SelectedLine, recordNumber(in, LinePostCapacity));
        break;
    }
}

void timetableOperation(FuzzedDataProvider& in, SimState& s, Ports& ports) {
    switch (in.ConsumeIntegralInRange(0, 9)) {
    case 0:
        s.SelectedTrain = in.ConsumeIntegralInRange(1, std::max(1, s.TimetableTrainCount()));
        break;
    case 1: {
        const auto field = EditorNumber(
            in.ConsumeIntegralInRange(int(EditorNumber::TrainLength), int(EditorNumber::Probability)));
        StoreEditorNumber(s, field, fieldNumber(in, field));
        break;
    }
    case 2:
        SetTrainKind(s, recordNumber(in, TrainKindCount));
        SetTrainContinuation(s, recordNumber(in, s.TimetableTrainCount()));
        break;
    case 3:
        SetTrainCreationType(s, TCreationType(in.ConsumeIntegralInRange(0, 3)));
        break;
    case 4:
        SetTrainStartTrack(s, recordNumber(in, s.TrackSections.count()));
        break;
    case 5:
        SetTrainOnDemand(s, in.ConsumeBool());
        SetTrainRunDays(s, in.ConsumeIntegralInRange(0, 511));
        break;
    case 6:
        SetTrainEditorTime(s, TCreationType(in.ConsumeIntegralInRange(0, 2)), timeText(in));
        break;
    case 7: {
        const int column = in.ConsumeIntegralInRange(0, 4);
        const int row = recordNumber(in, int(RouteWalk(s, s.SelectedTrain).size()));
        ApplyRouteGridEdit(s, column, row,
                           column == 3 ? QString::number(in.ConsumeIntegralInRange(-10, 100000))
                                       : timeText(in));
        break;
    }
    case 8:
        AddTrainPathToStation(s, ports, recordNumber(in, s.StationCount()));
        break;
    default:
        StoreTimetableName(s, QString::fromUtf8(in.ConsumeRandomLengthString(300)));
        break;
    }
}

} // namespace

// The default timetable is built and loaded before the first input, outside the time each input has.
// The files are built and opened before the first input, outside the time each input has.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartOffscreenGuiApplication(); // the network view writes the stations' names
    editor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Editor& e = editor();
    FuzzedDataProvider in(data, size);
    e.reset(e.files[in.ConsumeIntegralInRange<std::size_t>(0, e.files.size() - 1)]);
    SimState& s = e.state;
    int stationsAdded = 0;
    for (int k = 0; k < MaxOperations && in.remaining_bytes() > 0; ++k) {
        if (in.ConsumeBool())
            networkOperation(in, s, stationsAdded);
        else
            timetableOperation(in, s, e.ports);
    }
    RepaintActivePanel(s);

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
    return 0;
}
