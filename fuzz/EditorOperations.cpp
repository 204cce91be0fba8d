/*
 * Turns a fuzz input into a run of editor edits on one SimState. EditorOperations repeats
 * EditorOperation until MaxEditorOperations is reached or the input runs out, and each step spends
 * one bool to pick the network page or the timetable page and then a number from 0 to 9 to pick
 * the edit. The helpers above them draw record numbers, field values and texts, and some of these
 * fall outside what the editor expects. One `stationsAdded` counter runs through the whole loop,
 * so the cap on added stations holds for the input as a whole.
 */
#include "EditorOperations.h"

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/editor/EditorFields.h"
#include "simulator/editor/NetworkEditor.h"
#include "simulator/editor/PathSearch.h"
#include "simulator/editor/TimetableEditor.h"
#include "simulator/timetable/TimetableFile.h"

#include <algorithm>

namespace {

// A record number as the lists give them, now and then one beyond or before them.
int recordNumber(FuzzedDataProvider& in, int count) {
    // With count 3 this gives any of -1 to 4, so numbers just past either end of the list come up
    // as well as those inside it.
    return in.ConsumeIntegralInRange(-1, count + 1);
}

// What a field's number may be: mostly within its range, sometimes anything.
int fieldNumber(FuzzedDataProvider& in, EditorNumber field) {
    // A single bool decides, so about half of the values ignore RangeOf.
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
    // These places skip 2 and 5, so the colons stay where the mask puts them.
    for (const int place : {0, 1, 3, 4, 6, 7})
        text[place] = QLatin1Char(Keys[in.ConsumeIntegralInRange<std::size_t>(0, sizeof Keys - 2)]);
    return text;
}

// A ";"-separated text of `fields` fields as an edit of the network page holds it.
QString fieldsText(FuzzedDataProvider& in, int fields) {
    QStringList parts;
    // With 6 fields this makes 5 to 7 parts, so a text can be one field short or one field long.
    const int count = in.ConsumeIntegralInRange(fields - 1, fields + 1);
    for (int k = 0; k < count; ++k)
        parts << (in.ConsumeBool() ? QString::number(in.ConsumeIntegral<int>())
                                   : QString::fromUtf8(in.ConsumeRandomLengthString(48)));
    return parts.join(u';');
}

void networkOperation(FuzzedDataProvider& in, SimState& s, int& stationsAdded) {
    switch (in.ConsumeIntegralInRange(0, 9)) {
    case 0:
        // std::max keeps the range valid when there are no stations: the selection then becomes 1
        // even though no record 1 exists.
        s.SelectedStation = in.ConsumeIntegralInRange(1, std::max(1, s.StationCount()));
        break;
    case 1:
        s.SelectedLine = in.ConsumeIntegralInRange(1, std::max(1, s.LineCount()));
        break;
    case 2:
        s.SelectedBlockPost = in.ConsumeIntegralInRange(1, std::max(1, s.BlockPostCount()));
        break;
    case 3: {
        // Any number from 0 up to PostMapY2 is cast to a field, so every field up to that value
        // can be drawn.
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
        // With StopCount 0 the draw still gives 1, and the check below skips the store. Stops are
        // indexed from 1 here.
        const int stop = in.ConsumeIntegralInRange(1, std::max(1, int(line.StopCount)));
        if (stop <= line.StopCount)
            StoreStopText(line.Stops[std::size_t(stop)], fieldsText(in, 4));
        break;
    }
    case 7:
        if (stationsAdded >= MaxStationsAdded)
            break;
        // A result number of 0 means nothing was added, so only a real station is selected and
        // counted against MaxStationsAdded.
        if (const EditorResult added =
                AddEditorStation(s, s.SelectedStation, in.ConsumeIntegralInRange(0, 1));
            added.number != 0) {
            s.SelectedStation = added.number;
            ++stationsAdded;
        }
        break;
    case 8:
        AddEditorStop(s, s.SelectedLine);
        // The stop is added first on the selected line. A new block post then becomes the
        // selection only when the next bool says so.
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
        // Run days take any 9-bit value, from 0 to 511.
        SetTrainRunDays(s, in.ConsumeIntegralInRange(0, 511));
        break;
    case 6:
        SetTrainEditorTime(s, TCreationType(in.ConsumeIntegralInRange(0, 2)), timeText(in));
        break;
    case 7: {
        const int column = in.ConsumeIntegralInRange(0, 4);
        // Rows are counted from the selected train's route walk, so this can pick a row one before
        // or one after that route.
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

void EditorOperation(FuzzedDataProvider& in, SimState& s, Ports& ports, int& stationsAdded) {
    if (in.ConsumeBool())
        networkOperation(in, s, stationsAdded);
    else
        timetableOperation(in, s, ports);
}

void EditorOperations(FuzzedDataProvider& in, SimState& s, Ports& ports) {
    int stationsAdded = 0;
    // Once the provider has no bytes left it only returns defaults, so the loop stops there
    // instead of running the rest of its 64 steps on them.
    for (int k = 0; k < MaxEditorOperations && in.remaining_bytes() > 0; ++k)
        EditorOperation(in, s, ports, stationsAdded);
}
