#include "simulator/traffic/TimetableRowStates.h"

#include "simulator/app/SimState.h"
#include "simulator/network/ClockCompare.h"

namespace {

// A row falls due this many minutes before its time.
constexpr int DueAheadMinutes = 5;

bool trainIsSomewhere(const SimState& state, int train) {
    if (!state.LiveTrains.valid(train))
        return false;
    const TTrain& t = state.LiveTrains[train];
    return t.HeadStation != 0 || t.HeadLine != 0;
}

// The "no time" marker is tested for itself: the simulated clock passes 1.0 at midnight, and an entry
// without a planned departure must not fall due then.
bool rowDue(const SimState& state, const TTimetableEntry& e) {
    const double delay = e.DelayMinutes / 1440.0;
    const bool hasArrival = e.PlanArrival != NoTime;
    const bool arrived = e.ActualArrival != NoTime;
    if (e.PlanDeparture != NoTime &&
        !SimTimeBefore(state.SimTime, 0, -DueAheadMinutes, 0, e.PlanDeparture + delay) &&
        (!hasArrival || arrived))
        return true;
    return hasArrival && !arrived && e.DepartureNoticeReceived != NoTime &&
           !SimTimeBefore(state.SimTime, 0, -DueAheadMinutes, 0, e.PlanArrival + delay);
}

} // namespace

bool MarkDueTimetableRows(SimState& state) {
    state.TimetableChanged = false;
    if (!state.HasCurrentStation())
        return false;
    TStation& station = state.StationRecords[state.CurrentStation];
    for (int k = 1; k <= station.EntryCount(); ++k) {
        TTimetableEntry& e = station.Entries[k];
        if (e.RowState != TRowState::None || e.Finished != 0 || !trainIsSomewhere(state, e.Train))
            continue;
        if (rowDue(state, e)) {
            e.RowState = TRowState::Due;
            state.TimetableChanged = true;
        }
    }
    return state.TimetableChanged;
}
