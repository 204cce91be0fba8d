// The editor mode's operations in any order on the default timetable: every input is a sequence of the
// commands and field changes the two editor pages make (with any arguments, refused ones included),
// after which the timetable is saved ("Uložit JŘ"). What is saved must read back, save again to the
// same bytes and make its day.

#include "DefaultTimetableBuild.h"
#include "FuzzCheck.h"
#include "fakes/FakePorts.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/editor/EditorFields.h"
#include "simulator/editor/NetworkEditor.h"
#include "simulator/editor/PathSearch.h"
#include "simulator/editor/TimetableEditor.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/InstantiateTimetable.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>

namespace {

// Operations per input at the most: a long afternoon's editing in a few hundred bytes. Stations added
// are fewer: each comes with room for 1000 entries, which an input must make within its second.
constexpr int MaxOperations = 64;
constexpr int MaxStationsAdded = 2;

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
        s.TimetableName = QString::fromUtf8(in.ConsumeRandomLengthString(300)).left(TimetableNameCapacity);
        break;
    }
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
    int stationsAdded = 0;
    for (int k = 0; k < MaxOperations && in.remaining_bytes() > 0; ++k) {
        if (in.ConsumeBool())
            networkOperation(in, s, stationsAdded);
        else
            timetableOperation(in, s, e.world.ports);
    }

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
    return 0;
}
