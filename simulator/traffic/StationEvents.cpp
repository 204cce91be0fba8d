/*
 * Runs a station's queued events. RunStationEvents skips each event that is not yet due, wraps a
 * copy of each due one in a StationEventCall, and lets carryOut pick the handler for its code. It
 * then applies the returned EventOutcome to the queue entry at the same position: Remove takes the
 * entry out, Wait moves its due time to now plus the outcome's wait, and Keep leaves it unchanged.
 * The file also holds the two checks that handlers use to learn whether their station is the shown
 * one.
 */
#include "simulator/traffic/StationEvents.h"

#include "common/TimeOfDay.h"
#include "simulator/app/SimState.h"
#include "simulator/network/ClockCompare.h"
#include "simulator/traffic/StationEventHandlers.h"

namespace {

EventOutcome carryOut(StationEventCall& call) {
    switch (call.event.Code) {
    case StationEventCode::PickUpStationPhone:
        return PickUpStationPhone(call);
    case StationEventCode::GrantLineBlockConsent:
        return GrantLineBlockConsent(call);
    case StationEventCode::ReturnLineBlockConsent:
        return ReturnLineBlockConsent(call);
    case StationEventCode::ClearExitSignal:
        return ClearExitSignal(call);
    case StationEventCode::AllowOnwardDeparture:
        return AllowOnwardDeparture(call);
    case StationEventCode::BoxSignalBackToStop:
        return BoxSignalBackToStop(call);
    case StationEventCode::PanelSignalBackToStop:
        return PanelSignalBackToStop(call);
    case StationEventCode::StartStandingTrain:
        return StartStandingTrain(call);
    case StationEventCode::ReportArrivalByLineBlock:
        return ReportArrivalByLineBlock(call);
    case StationEventCode::GiveArrivalNoticeByPhone:
        return GiveArrivalNoticeByPhone(call);
    case StationEventCode::DispatchFromPlatform:
        return DispatchFromPlatform(call);
    case StationEventCode::PickUpPostPhone:
        return PickUpPostPhone(call);
    case StationEventCode::GiveDepartureNotice:
        return GiveDepartureNotice(call);
    case StationEventCode::TakeOutEndedTrain:
        return TakeOutEndedTrain(call);
    default:
        // A code without a handler stays where it is.
        return EventOutcome::keep();
    }
}

} // namespace

// Turns seconds into the day fraction that RunStationEvents adds to SimTime, so waitSeconds(30)
// puts the due time 30 * OneSecond past now.
EventOutcome EventOutcome::waitSeconds(int seconds) {
    return {Action::Wait, seconds * OneSecond};
}

bool StationShown(const SimState& state, int station) {
    return state.CurrentStation == station;
}

bool StationShownOnPanel1(const SimState& state, int station) {
    return StationShown(state, station) && state.ActivePanel == StationPanel::Dispatcher;
}

void RunStationEvents(SimState& state, Ports& ports, TickHost& host, int station) {
    if (!state.StationRecords.valid(station))
        return;
    // The scan advances after every event, also after a removal: the event that moves into the freed
    // place is looked at in the next tick. A full queue drains the same way, half its due events a tick.
    for (int k = 1; k <= state.StationRecords[station].Events.count(); ++k) {
        const TStationEvent event = state.StationRecords[station].Events[k];
        if (IsFuture(state.SimTime, event.DueTime))
            continue;
        StationEventCall call{state, ports, host, station, event};
        // Counts every handler run, including runs that end in Wait or Keep.
        ++state.EventsCarriedOut;
        const EventOutcome outcome = carryOut(call);
        // The queue is fetched again after the handler, which was given the whole state. A Keep
        // leaves the due time in the past, so the event runs again on the next tick.
        auto& queue = state.StationRecords[station].Events;
        if (outcome.action == EventOutcome::Action::Remove)
            queue.removeAt(k);
        else if (outcome.action == EventOutcome::Action::Wait)
            queue[k].DueTime = state.SimTime + outcome.wait;
    }
}
