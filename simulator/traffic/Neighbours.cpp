// The neighbour dispatchers' pass of the tick: each station in index order answers, calls, and runs its
// event queue.

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/traffic/NeighbourSteps.h"
#include "simulator/traffic/NeighbourSupport.h"
#include "simulator/traffic/StationEvents.h"
#include "simulator/traffic/TickSteps.h"

namespace {

// Station S's telephone rings on the first ringing link of `links`: a pick-up event of `code` is queued,
// one at a time.
void answerRinging(SimState& state, Ports& ports, int S, const PhoneLinkList& links, int count,
                   StationEventCode code) {
    TStation& station = state.StationRecords[S];
    if (InCall(station) || station.AnswerPending != 0)
        return;
    for (int link = 1; link <= count && link <= PhoneLinkCapacity; ++link) {
        if (links[std::size_t(link)].State != TLinkState::Ringing)
            continue;
        const double due = state.SimTime + (ports.random.Random(10) + 2) * OneSecond;
        AddStationEvent(state, code, link, 0, S, due);
        station.AnswerPending = 1;
        return;
    }
}

// S is idle or its call is over: it looks for calls of its own, answers a ringing telephone and runs its
// queue.
void goOnIdle(SimState& state, Ports& ports, TickHost& host, int S) {
    TStation& station = state.StationRecords[S];
    if (!InCall(station))
        ScanTimetable(state, ports, S);
    answerRinging(state, ports, S, station.PhoneLinks, station.PhoneLinkCount,
                  StationEventCode::PickUpStationPhone);
    answerRinging(state, ports, S, station.PostLinks, station.PostLinkCount,
                  StationEventCode::PickUpPostPhone);
    RunStationEvents(state, ports, host, S);
}

// S is not the caller: a waiting message is judged, else S goes on as idle.
void beingCalled(SimState& state, Ports& ports, TickHost& host, int S) {
    TStation& station = state.StationRecords[S];
    const bool messageWaiting = (station.ActiveLink != 0 && station.MessageDelivered == 0) ||
                                station.CallClosing == TCallClosing::PostsConfirmed;
    if (messageWaiting) {
        if (station.MsgKind != TMessageKind::None)
            EvaluateMessage(state, ports, host, S);
        return;
    }
    if (station.ActivePostLink != 0 && station.MessageDelivered == 0) {
        if (station.MsgKind == TMessageKind::None)
            return;
        if (station.MsgKind == TMessageKind::ArrivalNotice) {
            EvaluatePostArrivalNotice(state, host, S);
            return;
        }
    }
    goOnIdle(state, ports, host, S);
}

} // namespace

void RunStations(SimState& state, Ports& ports, TickHost& host) {
    for (int S = 1; S <= state.StationCount(); ++S) {
        TStation& station = state.StationRecords[S];
        if (station.StationKind == TStationKind::Simulated) {
            RunStationEvents(state, ports, host, S);
        } else if (station.CallCoolDown > 0) {
            --station.CallCoolDown;
        } else if (station.CallActive != 0) {
            if (RunOwnCall(state, ports, host, S) == OwnCallStep::GoOnIdle)
                goOnIdle(state, ports, host, S);
        } else {
            beingCalled(state, ports, host, S);
        }
    }
}
