/*
 * Checks and stores the numbers and yes/no flags that the editor's controls set on the selected
 * station, line, block post and train in SimState. StoreEditorNumber first bounds a value by the
 * NumberRanges table through RangeOf. It then asks EditorNumberRefusal, which defers to
 * LineEditRules, EndTrackTooShort and the station-kind rules. Only after both checks does it hand
 * the value to one of four store functions, chosen by where the field sits in EditorNumber. The
 * store functions and StoreEditorFlag return false when the selection names no record within its
 * array's count.
 */
#include "simulator/editor/EditorFields.h"

#include "simulator/app/SimState.h"
#include "simulator/editor/LineEditRules.h"
#include "simulator/timetable/InstantiateTimetable.h"
#include "simulator/timetable/SimulatedStation.h"
#include "simulator/timetable/TimetableFile.h"

#include <climits>

namespace {

struct NumberRange {
    EditorNumber field;
    EditorNumberRange range;
};
constexpr EditorNumberRange Metres{0, MaxMetres};
constexpr EditorNumberRange Map{MinMapCoordinate, MaxMapCoordinate};
constexpr EditorNumberRange YesNo{0, 1};
// One row per EditorNumber, holding the values its record field can take: YesNo fields store one
// byte of 0 or 1, block ends a digit 0..9, and preparation time at most 1439 minutes. A field with
// no row gets {0, 0} from RangeOf.
constexpr NumberRange NumberRanges[] = {
    {EditorNumber::StationLength, Metres},
    {EditorNumber::StationKind, YesNo},
    {EditorNumber::StationMapX, Map},
    {EditorNumber::StationMapY, Map},
    {EditorNumber::StationMapX2, Map},
    {EditorNumber::StationMapY2, Map},
    {EditorNumber::LineLength, Metres},
    {EditorNumber::LineBlockKind, YesNo},
    {EditorNumber::LineBlockEnd0, {0, 9}},
    {EditorNumber::LineBlockEnd1, {0, 9}},
    {EditorNumber::PostLocation, Metres},
    {EditorNumber::PostMapX, Map},
    {EditorNumber::PostMapY, Map},
    {EditorNumber::PostMapX2, Map},
    {EditorNumber::PostMapY2, Map},
    {EditorNumber::TrainLength, Metres},
    {EditorNumber::TrainNumber, {0, INT_MAX}},
    {EditorNumber::TrainSpeed, {0, 255}},
    {EditorNumber::TrainDirection, YesNo},
    {EditorNumber::PreparationTime, {0, 24 * 60 - 1}}, // within the day
    {EditorNumber::Probability, {1, 255}},             // 1 : N in one byte
};

// Keeps the low 8 bits for byte-sized record fields. Every field stored through it has a range
// within 0..255, so in-range values pass unchanged.
std::uint8_t byte(int value) {
    return std::uint8_t(value & 0xFF);
}

// The default branch takes StationMapY2, the last station field, because StoreEditorNumber routes
// only station fields here.
bool storeStation(SimState& state, EditorNumber field, int value) {
    if (!state.StationRecords.valid(state.SelectedStation))
        return false;
    TStation& s = state.StationRecords[state.SelectedStation];
    switch (field) {
    case EditorNumber::StationLength:
        s.Length = value;
        break;
    case EditorNumber::StationKind:
        // Station 1 without a track, of either kind, becomes the simulated station again with the
        // built-in track.
        if (TStationKind(byte(value)) == TStationKind::Simulated && s.TrackSections == nullptr)
            return BindToBuiltInTrack(state, state.SelectedStation);
        // Any other kind change was already allowed by EditorNumberRefusal, so the kind is stored
        // as given.
        s.StationKind = TStationKind(byte(value));
        break;
    case EditorNumber::StationMapX:
        s.MapPos.setX(value);
        break;
    case EditorNumber::StationMapY:
        s.MapPos.setY(value);
        break;
    case EditorNumber::StationMapX2:
        s.MapPos2.setX(value);
        break;
    default:
        s.MapPos2.setY(value);
        break;
    }
    return true;
}

// The default branch is LineBlockEnd1; block ends are stored as bytes 0..9.
bool storeLine(SimState& state, EditorNumber field, int value) {
    if (!state.LineRecords.valid(state.SelectedLine))
        return false;
    TLine& l = state.LineRecords[state.SelectedLine];
    switch (field) {
    case EditorNumber::LineLength:
        l.Length = value;
        break;
    case EditorNumber::LineBlockKind:
        l.BlockKind = TBlockKind(byte(value));
        break;
    case EditorNumber::LineBlockEnd0:
        l.BlockEndIndex[0] = byte(value);
        break;
    default:
        l.BlockEndIndex[1] = byte(value);
        break;
    }
    return true;
}

bool storePost(SimState& state, EditorNumber field, int value) {
    if (!state.BlockPostRecords.valid(state.SelectedBlockPost))
        return false;
    TBlockPost& p = state.BlockPostRecords[state.SelectedBlockPost];
    switch (field) {
    case EditorNumber::PostLocation:
        p.Location = value;
        break;
    case EditorNumber::PostMapX:
        p.MapPos.setX(value);
        break;
    case EditorNumber::PostMapY:
        p.MapPos.setY(value);
        break;
    case EditorNumber::PostMapX2:
        p.MapPos2.setX(value);
        break;
    default:
        p.MapPos2.setY(value);
        break;
    }
    return true;
}

bool storeTrain(SimState& state, EditorNumber field, int value) {
    if (!state.TimetableTrains.valid(state.SelectedTrain))
        return false;
    TTrain& t = state.TimetableTrains[state.SelectedTrain];
    switch (field) {
    case EditorNumber::TrainLength:
        t.TrainLength = value;
        break;
    case EditorNumber::TrainNumber:
        t.TrainNumber = value;
        break;
    case EditorNumber::TrainSpeed:
        t.BaseSpeed = byte(value);
        break;
    case EditorNumber::TrainDirection:
        // One direction field sets both the head and the rear direction, so they never differ
        // after an edit.
        t.HeadDir = byte(value);
        t.RearDir = byte(value);
        break;
    case EditorNumber::PreparationTime:
        // PrepTime is kept as a fraction of a day: 90 minutes becomes 90 / 1440 = 0.0625.
        t.PrepTime = value / 1440.0;
        break;
    default:
        t.Probability = byte(value);
        break;
    }
    return true;
}

} // namespace

// A linear search of the table. A field with no row gets {0, 0}, which admits only the value 0.
EditorNumberRange RangeOf(EditorNumber field) {
    for (const NumberRange& row : NumberRanges)
        if (row.field == field)
            return row.range;
    return {0, 0};
}

QString EditorNumberRefusal(const SimState& state, EditorNumber field, int value) {
    // The length check runs only while a valid train is selected. A nonzero result from
    // EndTrackTooShort is used as an index into the end station's track sections.
    if (field == EditorNumber::TrainLength && state.TimetableTrains.valid(state.SelectedTrain)) {
        const int track = EndTrackTooShort(state, state.SelectedTrain, value);
        if (track == 0)
            return {};
        // Reads that track from the end station's TrackSections to quote its name and length in
        // the refusal.
        const TTrackSection& t = (*state.StationRecords[state.TimetableTrains[state.SelectedTrain].EndStation]
                                       .TrackSections)[track];
        return QStringLiteral("Vlak by se nevešel na kolej %1 (%2 m), na které může končit.")
            .arg(t.Name)
            .arg(t.Length);
    }
    // Line and block-post fields defer to LineEditRules with the selected line or post. Every
    // other field falls through to the station-kind check below.
    switch (field) {
    case EditorNumber::LineLength:
        return LineLengthRefusal(state, state.SelectedLine, value);
    case EditorNumber::LineBlockKind:
        return LineBlockKindRefusal(state, state.SelectedLine, value);
    case EditorNumber::LineBlockEnd0:
        return LineBlockEndRefusal(state, state.SelectedLine, 0, value);
    case EditorNumber::LineBlockEnd1:
        return LineBlockEndRefusal(state, state.SelectedLine, 1, value);
    case EditorNumber::PostLocation:
        return PostLocationRefusal(state, state.SelectedBlockPost, value);
    default:
        break;
    }
    // Only StationKind of a valid selected station is checked further; the remaining fields are
    // accepted here.
    if (field != EditorNumber::StationKind || !state.StationRecords.valid(state.SelectedStation))
        return {};
    const TStation& s = state.StationRecords[state.SelectedStation];
    const TStationKind kind = TStationKind(byte(value));
    // A station that has track sections may only stay simulated.
    if (s.TrackSections != nullptr && kind != TStationKind::Simulated)
        return QStringLiteral("Stanice %1 je simulovaná stanice s kolejištěm a panely simulátoru, její typ "
                              "nelze změnit.")
            .arg(s.Nazev);
    // A station without a track may become simulated only when CanBindToBuiltInTrack allows it;
    // storeStation then binds it instead of storing the kind.
    if (s.TrackSections == nullptr && kind == TStationKind::Simulated &&
        !CanBindToBuiltInTrack(state, state.SelectedStation))
        return QStringLiteral("Stanice %1 nemá kolejiště simulátoru, a proto nemůže být simulovanou stanicí "
                              "(typ 0).")
            .arg(s.Nazev);
    return {};
}

bool StoreEditorNumber(SimState& state, EditorNumber field, int value) {
    const EditorNumberRange range = RangeOf(field);
    if (value < range.minimum || value > range.maximum || !EditorNumberRefusal(state, field, value).isEmpty())
        return false;
    // Routing relies on the order of EditorNumber: station fields up to StationMapY2, then line
    // fields up to LineBlockEnd1, then post fields up to PostMapY2, and every later field belongs
    // to a train. A field inserted out of place lands in another function's default branch.
    if (field <= EditorNumber::StationMapY2)
        return storeStation(state, field, value);
    if (field <= EditorNumber::LineBlockEnd1)
        return storeLine(state, field, value);
    if (field <= EditorNumber::PostMapY2)
        return storePost(state, field, value);
    return storeTrain(state, field, value);
}

// Flags up to StationUseZe belong to the station and the rest to the block post. The conditional
// picks the byte field that gets 0 or 1, and its last choice (UseZe, HlaskarMale) catches every
// remaining flag.
bool StoreEditorFlag(SimState& state, EditorFlag field, bool set) {
    const std::uint8_t flag = set ? 1 : 0;
    if (field <= EditorFlag::StationUseZe) {
        if (!state.StationRecords.valid(state.SelectedStation))
            return false;
        TStation& s = state.StationRecords[state.SelectedStation];
        (field == EditorFlag::StationDispatcherMale ? s.VypravciMale
         : field == EditorFlag::StationUseVe        ? s.UseVe
                                                    : s.UseZe) = flag;
        return true;
    }
    if (!state.BlockPostRecords.valid(state.SelectedBlockPost))
        return false;
    TBlockPost& p = state.BlockPostRecords[state.SelectedBlockPost];
    (field == EditorFlag::PostUseVe   ? p.UseVe
     : field == EditorFlag::PostUseZe ? p.UseZe
                                      : p.HlaskarMale) = flag;
    return true;
}
