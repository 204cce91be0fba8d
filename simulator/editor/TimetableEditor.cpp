/*
 * Reads and writes the selected train's timetable fields for the editor's route grid and controls.
 * Times are day fractions shown as masked "hh:mm:ss" texts, and typedTime parses such texts for
 * both EditTextToTime and ApplyRouteGridEdit while tolerating untyped places. RouteWalk lists the
 * train's calls by following ToStation links from its start, and grid row numbers index that list.
 * Every Set function except SetTrainEditorTime returns false when no train is selected.
 */
#include "simulator/editor/TimetableEditor.h"

#include "common/CodePage1250.h"
#include "simulator/app/SimState.h"
#include "simulator/timetable/TimetableFile.h"

#include <cmath>

namespace {

// The text for NoTime, used both for showing it and for accepting it as typed.
const QString NoTimeText = QStringLiteral("99:99:99");
// Shown as the arrival of a passing call.
const QString PassingText = QStringLiteral("__:__:__");

// The places of an edit text as the masked field shows it: "hh:mm:ss", a place not typed shown as "_"
// or a blank. Shorter texts are taken as ending in places not typed.
constexpr int EditTextLength = 8;

// Two places of a part: a number when its digits follow any blank places and none is missing at its
// end ("_5" is 5, "5_" half typed). `blank` is what two blank places give; none when they are refused.
std::optional<int> part(QStringView places, std::optional<int> blank) {
    // "_5" reaches this function as " 5", so the blank is skipped and 5 is returned; "  " returns
    // blank.
    qsizetype first = 0;
    while (first < places.size() && places[first] == u' ')
        ++first;
    if (first == places.size())
        return blank;
    int value = 0;
    for (qsizetype k = first; k < places.size(); ++k) {
        if (places[k] < u'0' || places[k] > u'9')
            return std::nullopt;
        value = value * 10 + (places[k].unicode() - u'0');
    }
    return value;
}

// A typed time as the day counts it; PastTheDay for whole parts that reach the next day, which no
// timetable file holds.
struct TypedTime {
    enum { Time, NotATime, PastTheDay } kind = NotATime;
    double time = 0;
};

TypedTime typedTime(const QString& text, bool alwaysSeconds) {
    // This text is matched before parsing, since 99 hours would otherwise parse to a time past the
    // day.
    if (text == NoTimeText)
        return {TypedTime::Time, NoTime};
    if (text.size() > EditTextLength)
        return {};
    // Padding to eight places and mapping "_" to blanks lets half-typed texts reach part(). "7:30"
    // has no colon at place 2 and is refused, while "_7:30:__" gives 7 h 30 min with seconds of 0
    // unless alwaysSeconds is set.
    QString places = text.leftJustified(EditTextLength, u' ');
    places.replace(u'_', u' ');
    if (places[2] != u':' || places[5] != u':')
        return {};
    // A blank first place of the hours counts as 0.
    if (places[0] == u' ')
        places[0] = u'0';
    const QStringView all(places);
    const auto h = part(all.mid(0, 2), std::nullopt);
    const auto m = part(all.mid(3, 2), std::nullopt);
    const auto s = part(all.mid(6, 2), alwaysSeconds ? std::nullopt : std::optional<int>(0));
    if (!h || !m || !s)
        return {};
    // Parts are not range-checked. "23:99:00" gives 23/24 + 99/1440 ≈ 1.027 and "24:00:00" gives
    // exactly 1.0, so both are past the day.
    const double time = *h / 24.0 + *m / 1440.0 + *s / 86400.0;
    return {time < 1.0 ? TypedTime::Time : TypedTime::PastTheDay, time};
}

// Also true for an empty text. Such a cell clears the arrival or departure in ApplyRouteGridEdit.
bool emptyCell(const QString& text) {
    for (QChar c : text)
        if (c != u'_' && c != u' ' && c != u':')
            return false;
    return true;
}

TTrain* selectedTrain(SimState& state) {
    return state.TimetableTrains.valid(state.SelectedTrain) ? &state.TimetableTrains[state.SelectedTrain]
                                                            : nullptr;
}

} // namespace

QString TrainLabel(const TTrain& train) {
    // A kind above TrainKindCount gives an empty name, so the label starts with the blank.
    const QString kind = train.Kind <= TrainKindCount ? TrainKindNames[train.Kind] : QString();
    return kind + u' ' + QString::number(train.TrainNumber);
}

QString TimeToEditText(double time) {
    if (time == NoTime)
        return NoTimeText;
    // The time is rounded to whole seconds, and hours are not wrapped: 1.25 gives "30:00:00".
    const long long total = std::llround(time * 86400.0);
    const long long hours = total / 3600;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg((total / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

std::optional<double> EditTextToTime(const QString& text, bool alwaysSeconds) {
    const TypedTime typed = typedTime(text, alwaysSeconds);
    // A time past the day is refused here just like a malformed one.
    if (typed.kind != TypedTime::Time)
        return std::nullopt;
    return typed.time;
}

QString StoreTimetableName(SimState& state, const QString& name) {
    QString refusal = Cp1250Refusal(name);
    // The name is stored, cut to TimetableNameCapacity, only when Cp1250Refusal returns nothing.
    // The refusal text goes back to the caller either way.
    if (refusal.isEmpty())
        state.TimetableName = name.left(TimetableNameCapacity);
    return refusal;
}

std::vector<RouteRow> RouteWalk(const NetworkModel& network, int train) {
    std::vector<RouteRow> rows;
    if (!network.TimetableTrains.valid(train))
        return rows;
    const TTrain& t = network.TimetableTrains[train];
    // A train whose start equals its end gets no rows.
    if (t.StartStation == t.EndStation)
        return rows;
    int station = t.StartStation;
    // MaxStations bounds the walk in case the links form a ring. The walk also stops at a station
    // without the train's entry and after the end station.
    while (network.StationRecords.valid(station) && rows.size() < std::size_t(MaxStations)) {
        const int entry = FindEditorEntry(network, train, station);
        if (entry == 0)
            break;
        rows.push_back({station, entry});
        if (station == t.EndStation)
            break;
        station = network.StationRecords[station].PlanEntries[entry].ToStation;
    }
    return rows;
}

QStringList RouteRowTexts(const NetworkModel& network, const RouteRow& row) {
    const TStation& s = network.StationRecords[row.station];
    const TTimetableEntry& e = s.PlanEntries[row.entry];
    return {s.ZkracenyNazev, e.PassThrough != 0 ? PassingText : TimeToEditText(e.PlanArrival),
            TimeToEditText(e.PlanDeparture), QString::number(e.DwellSeconds)};
}

GridEdit ApplyRouteGridEdit(SimState& state, int column, int row, const QString& text) {
    // Grid rows are 1-based positions in a fresh route walk, so each row maps to the current plan
    // entry.
    const std::vector<RouteRow> rows = RouteWalk(state, state.SelectedTrain);
    if (row < 1 || row > int(rows.size()))
        return GridEdit::Unchanged;
    const RouteRow& r = rows[std::size_t(row - 1)];
    TTimetableEntry& e = state.StationRecords[r.station].PlanEntries[r.entry];
    // Column 3 holds the dwell in seconds. A text that is not an integer changes nothing, a value
    // outside 0..MaxDwellSeconds is reported, and StopHere follows whether the dwell is non-zero.
    if (column == 3) {
        bool ok = false;
        const int dwell = text.trimmed().toInt(&ok);
        if (!ok)
            return GridEdit::Unchanged;
        if (dwell < 0 || dwell > MaxDwellSeconds)
            return GridEdit::DwellPastTheDay;
        e.DwellSeconds = dwell;
        e.StopHere = dwell != 0 ? 1 : 0;
        return GridEdit::Stored;
    }
    if (column != 1 && column != 2)
        return GridEdit::Unchanged;
    if (emptyCell(text)) {
        // Clearing the arrival makes the call a passing one, with the arrival set to the departure
        // and no dwell. Clearing the departure sets NoTime and ends passing.
        if (column == 1) {
            e.PassThrough = 1;
            e.PlanArrival = e.PlanDeparture;
            e.DwellSeconds = 0;
            e.StopHere = 0;
        } else {
            e.PlanDeparture = NoTime;
            e.PassThrough = 0;
        }
        return GridEdit::Stored;
    }
    // Seconds may be left blank here and count as 0.
    const TypedTime typed = typedTime(text, false);
    if (typed.kind != TypedTime::Time)
        return typed.kind == TypedTime::PastTheDay ? GridEdit::TimePastTheDay : GridEdit::Unchanged;
    const double raw = typed.time;
    if (column == 1) {
        e.PlanArrival = raw;
        e.PassThrough = 0;
    } else {
        e.PlanDeparture = raw;
        // While the call is passing, arrival and departure are kept equal.
        if (e.PassThrough != 0)
            e.PlanArrival = raw;
    }
    return GridEdit::Stored;
}

bool SetTrainKind(SimState& state, int kind) {
    TTrain* t = selectedTrain(state);
    if (t == nullptr || kind < 1 || kind > TrainKindCount)
        return false;
    t->Kind = std::uint8_t(kind);
    return true;
}

bool SetTrainCreationType(SimState& state, TCreationType type) {
    TTrain* t = selectedTrain(state);
    // Values above Continuing in the enum's order are refused.
    if (t == nullptr || type > TCreationType::Continuing)
        return false;
    t->CreationType = type;
    return true;
}

bool SetTrainContinuation(SimState& state, int continuesAs) {
    TTrain* t = selectedTrain(state);
    // Any number from 0 up to the count of timetable trains is accepted.
    if (t == nullptr || continuesAs < 0 || continuesAs > state.TimetableTrainCount())
        return false;
    t->ContinuesAs = continuesAs;
    return true;
}

bool SetTrainStartTrack(SimState& state, int section) {
    TTrain* t = selectedTrain(state);
    if (t == nullptr || section < 1)
        return false;
    // Head and rear are both placed on the one section.
    t->HeadSection = section;
    t->RearSection = section;
    return true;
}

bool SetTrainOnDemand(SimState& state, bool onDemand) {
    TTrain* t = selectedTrain(state);
    if (t == nullptr)
        return false;
    t->RunsOnDemand = onDemand ? 1 : 0;
    return true;
}

bool SetTrainRunDays(SimState& state, int runDays) {
    TTrain* t = selectedTrain(state);
    if (t == nullptr)
        return false;
    t->RunDays = runDays;
    return true;
}

double TrainEditorTime(const TTrain& train, TCreationType creationType) {
    // Any type but Placed reads CancelTime.
    return creationType == TCreationType::Placed ? train.PlaceTime : train.CancelTime;
}

bool SetTrainEditorTime(SimState& state, TCreationType creationType, const QString& text) {
    TTrain* t = selectedTrain(state);
    // With no train selected, nothing is stored and no refusal is reported.
    if (t == nullptr)
        return true;
    // Seconds must be typed here.
    const auto time = EditTextToTime(text, true);
    if (!time)
        return false;
    (creationType == TCreationType::Placed ? t->PlaceTime : t->CancelTime) = *time;
    return true;
}
