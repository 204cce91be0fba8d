// The departure forecast of a neighbour dispatcher: when its train could leave, and whether another
// train on the same line should go first.

#include "simulator/traffic/DepartureForecast.h"

#include "simulator/app/SimState.h"
#include "simulator/network/ClockCompare.h"
#include "simulator/network/RandomPort.h"
#include "simulator/network/TrainRecords.h"
#include "simulator/traffic/ForecastSteps.h"

#include <algorithm>

namespace {

// The most scan cycles the departure loop in ForecastDeparture runs before it gives up and checks
// again 30 s later; each Moved verdict uses one cycle.
constexpr int CycleLimit = 100;

// Clear means no conflict with the train looked at. Wait means NextCheckTime has been set and the
// caller must stop. Moved means d was changed and the scan starts again.
enum class Verdict { Clear, Wait, Moved };

// Gives 0 for a row whose train is not live or whose kind is outside 1..TrainKindCount; every
// KindPriority entry in use is 5 or more, so such a row counts as the most important.
int priorityOf(const SimState& state, const TTimetableEntry& e) {
    if (!state.LiveTrains.valid(e.Train))
        return 0;
    const int kind = state.LiveTrains[e.Train].Kind;
    return kind >= 1 && kind <= TrainKindCount ? KindPriority[std::size_t(kind)] : 0;
}

// One forecast for row k of `station`. d is the candidate departure and E is the row whose
// NextCheckTime the waiting verdicts set. moveTo sets d to the other train's time, but never
// beyond E.PlanDeparture.
struct Forecast {
    ForecastContext c;
    RandomPort& random;
    TStation& station;
    int k;
    TTimetableEntry& E;
    int side; // S's exit side onto the line
    double d = 0;

    double now() const { return c.now(); }
    double draw() { return random.RandomReal(); }

    Verdict waitUntil(double t) {
        E.NextCheckTime = t;
        return Verdict::Wait;
    }
    Verdict retrySoon() { return waitUntil(now() + 10 * OneSecond); }
    // The departure is more than five minutes away: ask again 3 to 5 minutes before it.
    Verdict waitForDeparture() { return waitUntil(d - (3 + 2 * draw()) * OneMinute); }

    // Whether the train moves: a passing train not yet late lets the other go first and takes its later
    // slot.
    bool moveApplies(double measure, double span, int pj, int pe) const {
        // Example with a span of 20 min: the move applies once the measure is over 3 min, or at
        // once when j ranks more than 3 points higher. It never applies to a train starting at S
        // (passing false), nor once d has reached the plan.
        return c.passing && d < E.PlanDeparture && (measure > 0.15 * span || pj < pe - 3);
    }
    Verdict moveTo(double t) {
        d = std::min(t, E.PlanDeparture);
        if (!SimTimeBefore(now(), 0, -5, 0, d))
            return Verdict::Moved;
        return waitForDeparture();
    }

    Verdict sameDirection(const TTimetableEntry& j, double arrTo);
    Verdict opposite(const TTimetableEntry& j, double arrTo);
    Verdict cycle();
};

Verdict Forecast::sameDirection(const TTimetableEntry& j, double arrTo) {
    // e is j's estimated departure from S and jArr its arrival at the next station. ov measures
    // how the two runs overlap: by the line's minimum train spacing when the line has block posts,
    // otherwise by the runs themselves.
    const double e = SameDirectionDeparture(c, j);
    const double jArr = e + NextRunTime(j);
    const TLine& line = c.state.LineRecords[c.line];
    const int ov = line.BlockPostCount != 0 ? LineOverlapMinutes(c.state, c.line, side, d, e)
                                            : OverlapMinutes(d, arrTo, e, jArr);
    if (ov == 0)
        return Verdict::Clear;
    // span is the shorter of the two run times, in minutes; the thresholds below compare ov with
    // random fractions of it.
    const double span = std::min(arrTo - d, jArr - e) * 1440.0;
    const int pj = priorityOf(c.state, j);
    const int pe = priorityOf(c.state, E);
    const auto waitBehind = [&] { return waitUntil(e - (ov + 0.5) * OneMinute); };
    if (moveApplies(ov, span, pj, pe))
        return moveTo(jArr);
    // Example: with e at 10:00 and ov at 4, waitBehind sets E's next check to 9:55:30.
    if (pj < pe - 3)
        return waitBehind();
    if (pj < pe) {
        if ((0.2 + 0.1 * draw()) * span < ov)
            return retrySoon();
        return ov < 0 ? waitBehind() : Verdict::Clear;
    }
    // With equal priority the branch is chosen first by SpeedLate, then by how late each train is
    // against its plan; when E is passing, equal lateness counts as j being less late.
    if (pj == pe) {
        const int own = E.SpeedLate;
        const int other = j.SpeedLate;
        if (own < other) {
            if ((0.7 + 0.1 * draw()) * span < ov)
                return retrySoon();
            return ov < 0 ? waitBehind() : Verdict::Clear;
        }
        if (own == other) {
            const double otherLate = e - j.PlanDeparture;
            const double ownLate = d - E.PlanDeparture;
            const bool lessLate = c.passing ? otherLate <= ownLate : otherLate < ownLate;
            if (lessLate) {
                const double limit = -(0.8 + 0.1 * draw()) * span;
                return limit < ov && ov < 0 ? retrySoon() : Verdict::Clear;
            }
            if ((0.8 + 0.1 * draw()) * span < ov)
                return retrySoon();
            return ov < 0 ? waitBehind() : Verdict::Clear;
        }
        const double limit = -(0.7 + 0.1 * draw()) * span;
        return limit < ov && ov < 0 ? retrySoon() : Verdict::Clear;
    }
    // When j ranks less than 3 points lower, only a small negative ov (within 0.2 to 0.3 of span)
    // makes E retry; j ranking lower by more than that never holds E back.
    if (pj < pe + 3) {
        const double limit = -(0.2 + 0.1 * draw()) * span;
        if (limit < ov && ov < 0)
            return retrySoon();
    }
    return Verdict::Clear;
}

// Checks an opposing train j that runs from T to S. e and a are its departure from T and its
// arrival at S. gap is arrTo − e, and it is positive only when j leaves T before E gets there and
// j arrives after now.
Verdict Forecast::opposite(const TTimetableEntry& j, double arrTo) {
    double e = 0;
    double a = 0;
    OppositeDepartureArrival(c, j, e, a);
    const int gap = GapMinutes(now(), arrTo, e, a);
    if (gap <= 0)
        return Verdict::Clear;
    const double span = std::min(arrTo - d, a - e) * 1440.0;
    // before: minutes from E's departure until j reaches S.
    const double before = (a - d) * 1440.0;
    const int pj = priorityOf(c.state, j);
    const int pe = priorityOf(c.state, E);
    // j already has its acceptance, so E waits until one minute before j arrives at S.
    if (j.AcceptanceGiven != NoTime)
        return waitUntil(a - OneMinute);
    if (moveApplies(gap, span, pj, pe))
        return moveTo(a);
    if (pj < pe - 3)
        return waitUntil(a - OneMinute);
    if (pj < pe) {
        // Looked at again in the next scan.
        if ((0.2 + 0.2 * draw()) * span < gap)
            return waitUntil(now() - 10 * OneSecond);
        return Verdict::Clear;
    }
    if (pj == pe) {
        const int own = E.SpeedLate;
        const int other = j.SpeedLate;
        if (own < other)
            return (0.8 + 0.1 * draw()) * span < gap ? retrySoon() : Verdict::Clear;
        if (own == other) {
            if (e - j.PlanDeparture <= d - E.PlanDeparture)
                return before < (0.9 + 0.1 * draw()) * span ? retrySoon() : Verdict::Clear;
            return (0.9 + 0.1 * draw()) * span < gap ? retrySoon() : Verdict::Clear;
        }
        const double f = (c.passing ? 0.8 : 0.9) + 0.1 * draw();
        return before < f * span ? retrySoon() : Verdict::Clear;
    }
    if (pj < pe + 3 && before < (0.2 + 0.2 * draw()) * span)
        return retrySoon();
    return Verdict::Clear;
}

// One look at every other train that S handles on the same line, in row order.
Verdict Forecast::cycle() {
    const double arrTo = d + NextRunTime(E);
    for (int j = 1; j <= station.EntryCount(); ++j) {
        if (j == k)
            continue;
        const TTimetableEntry& row = station.Entries[j];
        // Only rows that are accepted and have not departed count. A row heading to T without an
        // arrival notice is checked as same-direction; a row coming from T that has not arrived is
        // checked as opposing. The first verdict that is not Clear ends the scan.
        if (row.Accepted == 0 || row.ActualDeparture != NoTime)
            continue;
        Verdict v = Verdict::Clear;
        if (row.ToStation == c.T && row.ArrivalNoticeReceived == NoTime)
            v = sameDirection(row, arrTo);
        else if (row.FromStation == c.T && row.ActualArrival == NoTime)
            v = opposite(row, arrTo);
        if (v != Verdict::Clear)
            return v;
    }
    return Verdict::Clear;
}

} // namespace

// Has two paths. A train starting at S (FromStation 0) is scanned once. A train coming from a
// neighbour gets d from its departure notice, its stop and its plan, and is then rescanned until
// Clear, Wait or the cycle limit.
double ForecastDeparture(SimState& state, RandomPort& random, int S, int k, int x, bool& ready) {
    ++state.ForecastCalls;
    ready = false;
    TStation& station = state.StationRecords[S];
    TTimetableEntry& E = station.Entries[k];
    const int T = x >= 1 && x <= station.ExitCount ? station.ExitStation[std::size_t(x)] : 0;
    const int line = x >= 1 && x <= station.ExitCount ? station.ExitLine[std::size_t(x)] : 0;
    if (!state.LineRecords.valid(line) || !state.LiveTrains.valid(E.Train))
        return 0;
    const TTrain& train = state.LiveTrains[E.Train];
    Forecast f{{state, S, T, line, E.FromStation != 0}, random, station, k, E,
               station.ExitSide[std::size_t(x)] % 2};
    const double now = state.SimTime;
    if (E.FromStation == 0) {
        // A starting train still well ahead of its delayed planned departure is only rescheduled,
        // to r seconds before that departure.
        const int r = random.Random(150) + 150; // seconds
        if (TimePlusAfter(0, train.Delay - 5, 0, E.PlanDeparture, E.NextCheckTime) &&
            SimTimeBefore(now, 0, train.Delay, r, E.PlanDeparture)) {
            E.NextCheckTime = ShiftedTime(0, train.Delay, -r, E.PlanDeparture);
            return 0;
        }
        f.d = ShiftedTime(0, train.Delay, 0, E.PlanDeparture);
        if (SimTimeBefore(now, 0, -5, 0, f.d)) {
            f.waitForDeparture();
            return 0;
        }
        // A delayed plan that has already passed becomes now + 30 s.
        if (f.d < now)
            f.d = now + 30 * OneSecond;
        ++state.ForecastSteps;
        ready = f.cycle() == Verdict::Clear;
        return f.d;
    }
    if (E.ToStation == 0)
        return 0;
    // Without a departure notice, and with the train not at S, the next check is the neighbour's
    // predicted departure plus the run time less 3 min; with no usable prediction it is one run
    // time from now.
    if (E.DepartureNoticeReceived == NoTime && train.HeadStation != S) {
        const double npd = E.NeighbourPredictedDeparture;
        E.NextCheckTime = npd == NoTime || npd <= now ? now + RunTime(E) : npd + RunTime(E) - 3 * OneMinute;
        return 0;
    }
    if (train.HeadStation == S) {
        f.d = now + (E.ActualArrival == NoTime ? 30 * OneSecond : 0);
    } else {
        // Example: a notice at 10:00 with a 6 min run gives 10:06. With a plan of 10:04, d becomes
        // 10:05: one minute earlier, but not before the plan.
        f.d = E.DepartureNoticeReceived + RunTime(E);
        if (f.d > E.PlanDeparture)
            f.d = std::max(f.d - OneMinute, E.PlanDeparture);
    }
    if (E.StopHere != 0) {
        if (E.ActualArrival == NoTime)
            f.d += DwellTime(E);
        else
            f.d = std::max(f.d, E.ActualArrival + DwellTime(E));
    }
    // Stopping kinds that do not pass through never leave before the plan.
    if (E.PassThrough == 0 && ByteInList(train.Kind, StoppingKinds))
        f.d = std::max(f.d, E.PlanDeparture);
    if (SimTimeBefore(now, 0, -5, 0, f.d)) {
        f.waitForDeparture();
        return 0;
    }
    for (int counter = 1;; ++counter) {
        ++state.ForecastSteps;
        if (counter > CycleLimit) {
            E.NextCheckTime = now + 30 * OneSecond;
            return 0;
        }
        const Verdict v = f.cycle();
        if (v == Verdict::Clear) {
            ready = true;
            return f.d;
        }
        if (v == Verdict::Wait)
            return 0;
    }
}
