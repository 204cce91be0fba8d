/*
 * Builds the text cells of the traffic-log, timetable and track list rows from the live simulation
 * state, ready for the list drawing code. Each builder first checks its indices and returns an
 * empty row when they name nothing. Times are day fractions, with NoTime marking a missing one;
 * they become list text through ListTimeText, and differences become whole minutes. dashWhen turns
 * empty cells into dashes and never replaces text that is already there.
 */
#include "simulator/reports/ListRows.h"

#include "common/TextUtils.h"
#include "simulator/app/SimState.h"
#include "simulator/network/ClockCompare.h"
#include "simulator/reports/TextExports.h"

#include <cmath>

namespace {

bool isSet(double time) {
    return time != NoTime;
}

QString kindName(const TTrain& train) {
    // Kind indexes TrainKindNames directly; a kind above TrainKindCount gives an empty name.
    return train.Kind <= TrainKindCount ? TrainKindNames[train.Kind] : QString();
}

// Minutes between two planned times, rounded; empty when either is missing.
QString minutesBetween(double from, double to) {
    if (!isSet(from) || !isSet(to))
        return QString();
    // Times count in days, so a day holds 1440 minutes. For example, 12:00 to 12:10 is 0.5 to
    // about 0.50694; the difference times 1440 is about 10.0, written "10".
    return QString::number(static_cast<long long>(std::nearbyint((to - from) * 1440.0)));
}

// The log's difference of an actual from a planned time in whole minutes, counted over the full values
// so that a time past midnight compares with a plan before it; a dash when there is none.
ListCell difference(double actual, double planned) {
    // Equal minutes give an empty cell with a dash. Otherwise the cell holds the sign and the
    // size: 10:07 against a plan of 10:00 gives "+7", and 9:58 gives "-2".
    const long long a = MinuteNumber(actual);
    const long long p = MinuteNumber(planned);
    if (a == p)
        return {QString(), true};
    return {(a > p ? u'+' : u'-') + QString::number(a > p ? a - p : p - a)};
}

ListCell timeCell(double time) {
    return {isSet(time) ? ListTimeText(time) : QString()};
}

ListCell dashWhen(bool condition, ListCell cell) {
    // A cell with text keeps it; only an empty cell under the condition becomes a dash.
    if (cell.text.isEmpty() && condition)
        cell.dash = true;
    return cell;
}

const TTrain* liveTrain(const SimState& state, int train) {
    return state.LiveTrains.valid(train) ? &state.LiveTrains[train] : nullptr;
}

QString stationAbbreviation(const SimState& state, int station) {
    return state.StationRecords.valid(station) ? state.StationRecords[station].Zkratka : QString();
}

QString sectionName(const TStation& station, int section) {
    // Sections number from 1 to count. Anything outside that range, or a station without a section
    // list, gives no name.
    if (station.TrackSections == nullptr || section < 1 || section > station.TrackSections->count())
        return QString();
    return (*station.TrackSections)[section].Name;
}

} // namespace

QString ListTimeText(double time) {
    return TimeToText(false, time).trimmed();
}

bool LiveEntryExists(const SimState& state, int station, int entry) {
    return state.StationRecords.valid(station) && state.StationRecords[station].Entries.valid(entry);
}

TrafficLogRow TrafficLogRowTexts(const SimState& state, int station, int entry) {
    TrafficLogRow row;
    if (!LiveEntryExists(state, station, entry))
        return row;
    const TTimetableEntry& e = state.StationRecords[station].Entries[entry];
    const TTrain* train = liveTrain(state, e.Train);
    // noArr means no planned arrival and no passing through, so every arrival-side cell without
    // text shows a dash. noDep does the same for the departure side, judged on the planned
    // departure alone. arrivalSide and departureSide decide whether the log track is written on
    // that half.
    const bool noArr = e.PlanArrival == NoTime && e.PassThrough == 0;
    const bool noDep = e.PlanDeparture == NoTime;
    const bool arrivalSide = e.PassThrough == 1 || isSet(e.PlanArrival);
    const bool departureSide = e.PassThrough == 1 || isSet(e.PlanDeparture);
    const bool givenHidden = e.AcceptanceGivenHidden == 1;
    const bool receivedHidden = e.AcceptanceReceivedHidden == 1;

    auto& up = row.upper;
    up[0] = {train ? kindName(*train) : QString()};
    // A hidden acceptance shows only a dash, whatever time is recorded.
    up[1] = dashWhen(givenHidden || noArr, givenHidden ? ListCell{} : timeCell(e.AcceptanceGiven));
    up[2] = dashWhen(noArr, timeCell(e.NeighbourPredictedDeparture));
    up[4] = dashWhen(noArr, timeCell(e.DepartureNoticeReceived));
    up[5] = dashWhen(noArr, {e.LogTrack != 0 && arrivalSide ? QString::number(e.LogTrack) : QString()});
    ListCell arrival = timeCell(e.ActualArrival);
    // A train that has departed with no recorded arrival, on a side that has an arrival, is
    // written as "pr".
    if (arrival.text.isEmpty() && arrivalSide && isSet(e.ActualDeparture))
        arrival.text = QStringLiteral("pr");
    up[6] = dashWhen(noArr, arrival);
    // The difference needs both the actual and the planned time. Without either, the cell is a
    // dash when there is no arrival side and blank otherwise.
    up[7] = isSet(e.ActualArrival) && isSet(e.PlanArrival) ? difference(e.ActualArrival, e.PlanArrival)
                                                           : dashWhen(noArr, {});
    up[8] = {train ? QString::number(train->TrainLength) : QString()};
    up[9] = dashWhen(givenHidden || noArr, givenHidden ? ListCell{} : timeCell(e.ArrivalNoticeGiven));

    auto& low = row.lower;
    low[0] = {QString::number(e.TrainNumber)};
    low[1] = dashWhen(receivedHidden || noDep, receivedHidden ? ListCell{} : timeCell(e.AcceptanceReceived));
    low[2] = dashWhen(noDep, timeCell(e.OwnPredictedDeparture));
    low[5] = dashWhen(noDep, {e.LogTrack != 0 && departureSide ? QString::number(e.LogTrack) : QString()});
    low[6] = dashWhen(noDep, timeCell(e.ActualDeparture));
    low[7] = isSet(e.ActualDeparture) && isSet(e.PlanDeparture)
                 ? difference(e.ActualDeparture, e.PlanDeparture)
                 : dashWhen(noDep, {});
    low[9] =
        dashWhen(receivedHidden || noDep, receivedHidden ? ListCell{} : timeCell(e.ArrivalNoticeReceived));
    return row;
}

TimetableRow TimetableRowTexts(const SimState& state, int station, int entry, bool withTrack) {
    TimetableRow row;
    if (!LiveEntryExists(state, station, entry))
        return row;
    const TStation& s = state.StationRecords[station];
    const TTimetableEntry& e = s.Entries[entry];
    const TTrain* train = liveTrain(state, e.Train);
    auto& c = row.columns;
    row.mark = e.RowState;

    // The cell holds the kind name, a space and the number. With no live train the name is empty,
    // so the cell begins with the space.
    c[1] = {(train ? kindName(*train) : QString()) + u' ' + QString::number(e.TrainNumber)};
    if (isSet(e.PrevDeparture)) {
        c[2].text = ListTimeText(e.PrevDeparture);
        // A negative delay's number carries its own minus sign, so only a positive one needs the
        // "+": 10:15 with delay 5 gives "10:15+5", and with -3 gives "10:15-3".
        if (e.DelayMinutes > 0)
            c[2].text += u'+' + QString::number(e.DelayMinutes);
        else if (e.DelayMinutes < 0)
            c[2].text += QString::number(e.DelayMinutes);
    }
    if (e.FromStation != 0)
        c[3].text = minutesBetween(e.PrevDeparture, e.PlanArrival);
    if (e.PassThrough == 1)
        c[4].text = QStringLiteral("pr");
    else if (isSet(e.PlanArrival))
        c[4].text = ListTimeText(e.PlanArrival);
    if (e.PassThrough == 0)
        c[5].text = minutesBetween(e.PlanArrival, e.PlanDeparture);
    if (isSet(e.PlanDeparture)) {
        c[6].text = ListTimeText(e.PlanDeparture);
        // The delay is added to the departure only for a train with no previous station, one that
        // begins here.
        if (e.DelayMinutes > 0 && e.FromStation == 0)
            c[6].text += u'+' + QString::number(e.DelayMinutes);
    }
    if (e.ToStation != 0)
        c[7].text = minutesBetween(e.PlanDeparture, e.NextArrival);
    if (e.FromStation > 0)
        c[8].text = stationAbbreviation(state, e.FromStation);
    if (e.DesignatedTrack != 0)
        c[9].text = QString::number(e.DesignatedTrack);
    if (e.ToStation > 0)
        c[10].text = stationAbbreviation(state, e.ToStation);
    if (train) {
        c[11].text = QString::number(train->TrainLength);
        c[12].text = QString::number(train->Weight);
        if (withTrack && train->Active != 0) {
            // The head section wins when the head stands in this station; the rear section is the
            // fallback.
            if (train->HeadSection != 0 && train->HeadStation == station)
                c[13].text = sectionName(s, train->HeadSection);
            else if (train->RearSection != 0 && train->RearStation == station)
                c[13].text = sectionName(s, train->RearSection);
        }
    }
    // Arrival, dwell, departure, designated track and current section are drawn bold.
    for (int bold : {4, 5, 6, 9, 13})
        c[std::size_t(bold)].bold = true;
    return row;
}

TrackRow TrackRowTexts(const SimState& state, int section) {
    TrackRow row;
    if (!state.HasCurrentStation())
        return row;
    const TStation& s = state.StationRecords[state.CurrentStation];
    if (s.TrackSections == nullptr || section < 1 || section > s.TrackSections->count())
        return row;
    const TTrackSection& track = (*s.TrackSections)[section];
    row.name = track.Name;
    row.length = QString::number(track.Length);
    // A free track reads "Volná" without searching the trains.
    if (track.Occupied == 0) {
        row.occupation = QStringLiteral("Volná");
        return row;
    }
    // The occupation is named by the first live train whose head is in the current station and
    // whose head or rear section is this one. When no train matches, the occupation stays empty.
    for (int t = 1; t <= state.LiveTrainCount(); ++t) {
        const TTrain& train = state.LiveTrains[t];
        if (train.HeadStation == state.CurrentStation &&
            (train.HeadSection == section || train.RearSection == section)) {
            row.occupation = kindName(train) + u' ' + QString::number(train.TrainNumber);
            break;
        }
    }
    return row;
}
