// The block-post signalmen: one turn per post and tick, with the post's event queue.

#include "common/TimeOfDay.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/network/ClockCompare.h"
#include "simulator/traffic/BlockPostSteps.h"
#include "simulator/traffic/DayBoxes.h"
#include "simulator/traffic/SimulatedCalls.h"
#include "simulator/traffic/Tick.h"
#include "simulator/traffic/TickSteps.h"

namespace {

inline const QString GameOverText =
    QStringLiteral("Vlak odjel bez přijetí. Tak a teď si pár měsíců ani neškrtneš!");

enum class EventResult { Remove, Stay, GameOver };

// The signalman picks up; while he is in another call he tries again 10 s later.
EventResult pickUp(SimState& state, int post, TBlockPostEvent& event) {
    TBlockPost& p = state.BlockPostRecords[post];
    if (p.ActiveLink != 0) {
        event.DueTime = state.SimTime + 10 * OneSecond;
        return EventResult::Stay;
    }
    int s = 0;
    if (event.Param1 == StationCallLink)
        s = p.Engaged != TEngaged::Free ? p.EngagedBy : 0;
    else if (event.Param1 >= 1 && event.Param1 <= p.PhoneLinkCount && event.Param1 <= PhoneLinkCapacity)
        s = p.PhoneLinks[std::size_t(event.Param1)].Other;
    p.AnswerPending = 0;
    // Nobody left to answer (the call was given up): the pick-up goes.
    if (!state.StationRecords.valid(s))
        return EventResult::Remove;
    TStation& S = state.StationRecords[s];
    if (S.PostAckCount < PostAckCapacity) {
        ++S.PostAckCount;
        S.PostAcks[S.PostAckCount] = {TPostAckKind::PickedUp, post};
    }
    ++S.PostAcksUnseen;
    p.ActiveLink = std::uint8_t(event.Param1);
    // A station rung directly speaks only once the post has answered: nothing heard before is its message.
    if (event.Param1 != StationCallLink) {
        p.MsgKind = TMessageKind::None;
        p.MessageDelivered = 0;
        p.ReplyState = TReplyState::None;
    }
    return EventResult::Remove;
}

// A train has passed the post; its station is told, unless nobody had accepted it.
EventResult reportPassedTrain(SimState& state, int post, TBlockPostEvent& event) {
    TBlockPost& p = state.BlockPostRecords[post];
    const int s = event.Param1;
    const int t = event.Param2;
    if (!state.StationRecords.valid(s))
        return EventResult::Remove;
    TStation& S = state.StationRecords[s];
    const int k = FindEntryOfTrain(t, S.Entries);
    if (k == 0)
        return EventResult::Remove;
    if (S.Entries[k].AcceptanceReceived == NoTime)
        return EventResult::GameOver;
    const int stationLink = FindPhoneLink(S.PostLinks, S.PostLinkCount, post);
    const int postLink = FindPhoneLink(p.PhoneLinks, p.PhoneLinkCount, s);
    // Without links both ways the post cannot call the station at all.
    if (stationLink == 0 || postLink == 0)
        return EventResult::Remove;
    // The post also waits while it is in another call, which its links alone do not show.
    if (S.PostLinks[std::size_t(stationLink)].State != TLinkState::Idle || p.Engaged != TEngaged::Free ||
        p.ActiveLink != 0) {
        event.DueTime = state.SimTime + 10 * OneSecond;
        return EventResult::Stay;
    }
    S.PostLinks[std::size_t(stationLink)].State = TLinkState::Ringing;
    p.MsgTrain = std::uint8_t(t);
    p.MsgKind = TMessageKind::ArrivalNotice;
    p.PhoneLinks[std::size_t(postLink)].State = TLinkState::Calling;
    p.ActiveLink = std::uint8_t(postLink);
    p.InCall = 1;
    return EventResult::Remove;
}

// The post's due events: each event present at the start is looked at once; a removal moves the later
// ones down. False when the game is over.
bool runPostEvents(SimState& state, int post) {
    const int present = state.BlockPostRecords[post].Events.count();
    int k = 1;
    for (int n = 0; n < present && k <= state.BlockPostRecords[post].Events.count(); ++n) {
        auto& queue = state.BlockPostRecords[post].Events;
        TBlockPostEvent& event = queue[k];
        if (IsFuture(state.SimTime, event.DueTime)) {
            ++k;
            continue;
        }
        ++state.EventsCarriedOut;
        EventResult result = EventResult::Stay;
        if (event.Code == BlockPostEventCode::PickUpPhone)
            result = pickUp(state, post, event);
        else if (event.Code == BlockPostEventCode::ReportPassedTrain)
            result = reportPassedTrain(state, post, event);
        if (result == EventResult::GameOver) {
            LeaveGameOverBox(state, GameOverText);
            return false;
        }
        if (result == EventResult::Remove)
            queue.removeAt(k);
        else
            ++k;
    }
    return true;
}

} // namespace

void RunBlockPosts(SimState& state, Ports& ports) {
    for (int post = 1; post <= state.BlockPostCount(); ++post) {
        TBlockPost& p = state.BlockPostRecords[post];
        if (p.Line == 0)
            continue;
        if (p.CallCoolDown != 0)
            --p.CallCoolDown;
        if (p.InCall == 0) {
            if (!EvaluatePostMessage(state, post))
                continue;
            TakeSegmentsForListenedOffer(state, post);
        } else if (!RunOwnPostCall(state, post)) {
            continue;
        }
        QueuePostPickUp(state, ports, post);
        if (!runPostEvents(state, post))
            return;
    }
}
