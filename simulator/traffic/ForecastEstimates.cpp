// Estimates of when the other trains on the forecast's line leave and arrive, and the overlap measures
// the forecast compares them by.

#include "simulator/app/SimState.h"
#include "simulator/network/ClockCompare.h"
#include "simulator/traffic/DepartureForecast.h"
#include "simulator/traffic/ForecastSteps.h"

#include <algorithm>
#include <cmath>

namespace {

bool isSet(double t) {
    return t != NoTime;
}

// The row of `train` in the station's timetable, or null when the station is invalid or has no row
// for the train.
const TTimetableEntry* entryAt(const SimState& state, int station, int train) {
    if (!state.StationRecords.valid(station))
        return nullptr;
    const TStation& s = state.StationRecords[station];
    const int k = FindEntryOfTrain(train, s.EntryCount(), s.Entries);
    return k != 0 ? &s.Entries[k] : nullptr;
}

const TTrain* trainOf(const SimState& state, const TTimetableEntry& e) {
    return state.LiveTrains.valid(e.Train) ? &state.LiveTrains[e.Train] : nullptr;
}

int delayOf(const SimState& state, const TTimetableEntry& e) {
    const TTrain* t = trainOf(state, e);
    return t != nullptr ? t->Delay : 0;
}

bool startsAt(const SimState& state, const TTimetableEntry& e, int station) {
    const TTrain* t = trainOf(state, e);
    return t != nullptr && t->StartStation == station;
}

// t, less `cut` when it is later than `floor`, but not below it.
double earlierNotBelow(double t, double cut, double floor) {
    // Example: t 10:05, cut 2 min and floor 10:04 give 10:04; t 10:03 stays 10:03.
    return t > floor ? std::max(t - cut, floor) : t;
}

// The departure from a row's station estimated from the departure notice or predicted departure its
// previous station gave: a notice that shows the train late (more than `lateAfter` past the previous
// departure) moves it, otherwise the plan holds.
double fromAnnounced(double said, const TTimetableEntry& x, double lateAfter) {
    // Example with lateAfter 2 min and a previous departure of 9:50: a notice at 9:51 keeps the
    // plan. A notice at 9:55 with an 8 min run gives 10:01, plus the dwell when the train stops
    // and does not pass through.
    if (said <= x.PrevDeparture + lateAfter)
        return x.PlanDeparture;
    double e = said + RunTime(x) - 2 * OneMinute;
    if (x.PassThrough == 0 && x.StopHere != 0)
        e += DwellTime(x);
    return e;
}

// Departure from F (the previous station of S's row j) of the same train, through its entry J at F.
double departureFromPrevious(const ForecastContext& c, int F, const TTimetableEntry& J) {
    const double now = c.now();
    // A train that starts at F leaves at its delayed plan. If that time has passed, it becomes now
    // + 4 min when E starts at S, or now + 3 min when E is passing and the line is unlocked;
    // otherwise the past time stays.
    if (startsAt(c.state, J, F)) {
        double e0 = ShiftedTime(0, delayOf(c.state, J), 0, J.PlanDeparture);
        if (TimeAfter(now, e0)) {
            if (!c.passing)
                e0 = now + 4 * OneMinute;
            else if (c.lineUnlocked(c.line))
                e0 = now + 3 * OneMinute;
        }
        return e0;
    }
    if (isSet(J.DepartureNoticeReceived))
        return fromAnnounced(J.DepartureNoticeReceived, J, 2 * OneMinute);
    if (isSet(J.NeighbourPredictedDeparture))
        return fromAnnounced(J.NeighbourPredictedDeparture, J, 3 * OneMinute);
    // With no word from F: once the delayed previous departure has come, the estimate is now + 3
    // min + run time. Before that, it is the delayed planned arrival plus any dwell, brought up to
    // 2 min closer to the plan.
    double e0 = 0;
    if (!SimTimeBefore(now, 0, J.DelayMinutes, 0, J.PrevDeparture)) {
        e0 = now + 3 * OneMinute + RunTime(J);
    } else {
        e0 = J.PlanArrival + J.DelayMinutes * OneMinute;
        if (J.StopHere != 0)
            e0 += DwellTime(J);
        e0 = earlierNotBelow(e0, 2 * OneMinute, J.PlanDeparture);
    }
    // Never earlier than the latest arrival at F of a train that F's own previous station has sent
    // towards it.
    const int back = J.FromStation;
    return std::max(e0, c.latestArrival(LineTowards(c.state, F, back), back, F));
}

// Departure from the station G before T of a train coming towards S, through its entry K at G.
double departureTwoBack(const ForecastContext& c, int G, const TTimetableEntry& K) {
    const double now = c.now();
    if (startsAt(c.state, K, G)) {
        const double e = ShiftedTime(0, delayOf(c.state, K), 0, K.PlanDeparture);
        return TimeAfter(now, e) && c.lineUnlocked(LineTowards(c.state, c.T, G)) ? now + 2 * OneMinute : e;
    }
    if (isSet(K.DepartureNoticeReceived))
        return K.DepartureNoticeReceived;
    if (isSet(K.NeighbourPredictedDeparture))
        return K.NeighbourPredictedDeparture;
    const double planned = ShiftedTime(0, K.DelayMinutes, 0, K.PrevDeparture);
    const double e =
        !SimTimeBefore(now, 0, K.DelayMinutes, 0, K.PrevDeparture) ? now + 2 * OneMinute : planned;
    const int back = K.FromStation;
    return std::max(e, c.latestArrival(LineTowards(c.state, G, back), back, G));
}

} // namespace

// Calls LatestArrivalOnLine and records the arguments and result in latestArrivals.
double ForecastContext::workOutLatestArrival(int line, int station, int toStation) const {
    const double latest = LatestArrivalOnLine(state, line, station, toStation);
    latestArrivals.push_back({line, station, toStation, latest});
    return latest;
}

// An invalid line counts as unlocked; a valid one is unlocked only when neither direction lock is
// set.
bool ForecastContext::lineUnlocked(int l) const {
    if (!state.LineRecords.valid(l))
        return true;
    const TLine& line = state.LineRecords[l];
    return line.DirectionLock[0] == 0 && line.DirectionLock[1] == 0;
}

// The run into the row's station: planned arrival less the previous station's departure.
double RunTime(const TTimetableEntry& x) {
    return x.PlanArrival - x.PrevDeparture;
}

// The run on to the next station: next arrival less the planned departure.
double NextRunTime(const TTimetableEntry& x) {
    return x.NextArrival - x.PlanDeparture;
}

double DwellTime(const TTimetableEntry& x) {
    return x.DwellSeconds * OneSecond;
}

// The line of the station's exit towards `other`, or 0 for an invalid station or when there is no
// such exit.
int LineTowards(const SimState& state, int station, int other) {
    if (!state.StationRecords.valid(station))
        return 0;
    const TStation& s = state.StationRecords[station];
    const int k = ExitTowards(s, other);
    return k != 0 ? s.ExitLine[std::size_t(k)] : 0;
}

// Sources are tried in order. A starting row uses its delayed plan, and a train already at S
// leaves now (30 s later if it has not arrived). Next come the notice and then the prediction;
// last is the estimate chained through the previous station. The result is never before the plan.
double SameDirectionDeparture(const ForecastContext& c, const TTimetableEntry& j) {
    const double now = c.now();
    const TTrain* train = trainOf(c.state, j);
    double e = j.PlanDeparture;
    if (j.FromStation == 0) {
        e = ShiftedTime(0, delayOf(c.state, j), 0, j.PlanDeparture);
    } else if (train != nullptr && train->HeadStation == c.S) {
        e = std::max(now + (isSet(j.ActualArrival) ? 0 : 30 * OneSecond), j.PlanDeparture);
    } else if (isSet(j.DepartureNoticeReceived)) {
        e = fromAnnounced(j.DepartureNoticeReceived, j, 2 * OneMinute);
    } else if (isSet(j.NeighbourPredictedDeparture)) {
        e = fromAnnounced(j.NeighbourPredictedDeparture, j, 3 * OneMinute);
    } else if (const TTimetableEntry* J = entryAt(c.state, j.FromStation, j.Train)) {
        e = departureFromPrevious(c, j.FromStation, *J) + RunTime(j);
        if (j.StopHere != 0)
            e += DwellTime(j);
        // A chained estimate past the plan loses 2 min, and is then held behind the latest train
        // the previous station sent towards S.
        if (e > j.PlanDeparture)
            e -= 2 * OneMinute;
        e = std::max(e, c.latestArrival(c.line, j.FromStation, c.S));
    }
    return std::max(e, j.PlanDeparture);
}

// When j has a notice or prediction, e is that time and a is e plus the run time, less 1 min but
// not below the planned arrival. Otherwise e is worked out through j's row at T, and if needed
// through its row at the station before T.
void OppositeDepartureArrival(const ForecastContext& c, const TTimetableEntry& j, double& e, double& a) {
    const double said = isSet(j.DepartureNoticeReceived)       ? j.DepartureNoticeReceived
                        : isSet(j.NeighbourPredictedDeparture) ? j.NeighbourPredictedDeparture
                                                               : NoTime;
    if (isSet(said)) {
        e = said;
        a = earlierNotBelow(said + RunTime(j), OneMinute, j.PlanArrival);
        return;
    }
    const double now = c.now();
    e = j.PrevDeparture;
    if (const TTimetableEntry* J = entryAt(c.state, c.T, j.Train)) {
        if (startsAt(c.state, *J, c.T)) {
            e = ShiftedTime(0, delayOf(c.state, *J), 0, J->PlanDeparture);
            if (TimeAfter(now, e) && c.lineUnlocked(c.line))
                e = now + 2 * OneMinute;
        } else {
            double from = NoTime;
            if (isSet(J->DepartureNoticeReceived)) {
                from = J->DepartureNoticeReceived;
            } else if (isSet(J->NeighbourPredictedDeparture)) {
                from = J->NeighbourPredictedDeparture;
            } else {
                const int G = J->FromStation;
                if (const TTimetableEntry* K = entryAt(c.state, G, j.Train)) {
                    from =
                        earlierNotBelow(departureTwoBack(c, G, *K) + RunTime(*K), OneMinute, K->PlanArrival);
                    if (K->StopHere != 0)
                        from += DwellTime(*K);
                    from = std::max(from, c.latestArrival(LineTowards(c.state, c.T, G), G, c.T));
                }
            }
            if (isSet(from)) {
                e = earlierNotBelow(from + RunTime(*J), OneMinute, J->PlanArrival);
                if (J->StopHere != 0)
                    e += DwellTime(*J);
            }
        }
    }
    // e is held behind both the latest train T sent to S and j's previous departure; a follows one
    // run time later.
    e = std::max({e, c.latestArrival(c.line, c.T, c.S), j.PrevDeparture});
    a = e + RunTime(j);
}

// Example: runs 10:00 to 10:10 and 10:04 to 10:14 give 6 min (B − C); runs that do not overlap
// give 0.
int OverlapMinutes(double A, double B, double C, double D) {
    if ((B > C && C >= A) || (D > A && A >= C))
        return int(std::nearbyint((B - C) * 1440.0));
    return 0;
}

// P and Q are two departures, and t is the line's spacing for this side divided by 1440. Example:
// with t 5 min and P 10:00, Q 10:03 gives 2 min and Q 10:06 gives 0.
int LineOverlapMinutes(const SimState& state, int line, int side, double P, double Q) {
    const double t = state.LineRecords.valid(line)
                         ? state.LineRecords[line].RunMinutes[std::size_t(side % 2)] / 1440.0
                         : 0.0;
    if ((P + t > Q && Q >= P) || (Q + t > P && P >= Q))
        return int(std::nearbyint((P + t - Q) * 1440.0));
    return 0;
}

// Example: B 10:10, C 10:04 and D after A give 6; B not after C gives 0.
int GapMinutes(double A, double B, double C, double D) {
    if (B > C && D > A)
        return int(std::nearbyint((B - C) * 1440.0));
    return 0;
}

// Looks at the station's rows towards toStation that have their own predicted departure. Each
// arrives at its actual or predicted departure plus the next run, less 2 min when that is past the
// planned next arrival, but not below it. The latest arrival wins, and the result is 0 when there
// is none.
double LatestArrivalOnLine(const SimState& state, int line, int station, int toStation) {
    if (!state.LineRecords.valid(line) || !state.StationRecords.valid(station))
        return 0;
    const TLine& l = state.LineRecords[line];
    if (l.BlockKind == TBlockKind::TelephoneOnly && l.BlockPostCount == 0 && l.DirectionLock[0] == 0 &&
        l.DirectionLock[1] == 0)
        return 0;
    double latest = 0;
    const TStation& s = state.StationRecords[station];
    for (int k = 1; k <= s.EntryCount(); ++k) {
        const TTimetableEntry& x = s.Entries[k];
        if (x.ToStation != toStation || !isSet(x.OwnPredictedDeparture))
            continue;
        const double start = isSet(x.ActualDeparture) ? x.ActualDeparture : x.OwnPredictedDeparture;
        double v = start + NextRunTime(x);
        if (v > x.NextArrival)
            v = std::max(v - 2 * OneMinute, x.NextArrival);
        latest = std::max(latest, v);
    }
    return latest;
}
