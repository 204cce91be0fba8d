// A block-post signalman on the telephone: what he answers to the messages on his line, the pick-up of
// a ringing telephone and his own arrival notices.

#include "common/TimeOfDay.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/network/CallRest.h"
#include "simulator/traffic/BlockPostSteps.h"
#include "simulator/traffic/SimulatedCalls.h"

namespace {

QString trainNumber(const SimState& state, int train) {
    return QString::number(state.LiveTrains.valid(train) ? state.LiveTrains[train].TrainNumber : 0);
}

void addReply(TStation& s, int post, TPostReplyState reply) {
    // A line carries at most five posts, so the ten places never run out; a count at the end stays there.
    if (s.PostReplyCount >= PostReplyCapacity)
        return;
    ++s.PostReplyCount;
    s.PostReplies[s.PostReplyCount] = {reply, std::uint8_t(post)};
    s.PostRepliesChanged = 1;
}

void reply(TStation& s, TReplyState replyState, const QString& text) {
    s.ReplyState = replyState;
    s.ReplyText = text.left(ReplyTextCapacity);
}

// The station at the other end of the post's link `link`, 0 when there is none.
int otherEnd(const SimState& state, const TBlockPost& p, int link) {
    if (link < 1 || link > p.PhoneLinkCount || link > PhoneLinkCapacity)
        return 0;
    const int s = p.PhoneLinks[std::size_t(link)].Other;
    return state.StationRecords.valid(s) ? s : 0;
}

// An offer or departure notice overheard from EngagedBy: the post replies once the callee has answered.
bool overheard(SimState& state, TBlockPost& p, int post) {
    if (!state.StationRecords.valid(p.EngagedBy)) {
        p.MessageDelivered = 1;
        return true;
    }
    TStation& S = state.StationRecords[p.EngagedBy];
    if (S.ReplyState == TReplyState::None)
        return false;
    if (p.MsgKind == TMessageKind::Offer) {
        if (S.ReplyState == TReplyState::Accepted) {
            const int side = p.SideStation[0] == p.EngagedBy ? 0 : p.SideStation[1] == p.EngagedBy ? 1 : -1;
            if (side < 0 || p.SegmentOccupied[std::size_t(side)] == 0) {
                addReply(S, post, TPostReplyState::Understood);
                p.Listening = TListening::Understood;
            } else {
                addReply(S, post, TPostReplyState::HoldTrains);
            }
        } else {
            addReply(S, post, TPostReplyState::Understood);
        }
    } else if (S.ReplyState == TReplyState::Accepted) {
        addReply(S, post, TPostReplyState::Understood);
    }
    p.MessageDelivered = 1;
    return true;
}

// An arrival notice told to the post by the station the train ran to.
void arrivalNotice(SimState& state, TBlockPost& p) {
    p.MessageDelivered = 1;
    const int s = p.ActiveLink == StationCallLink ? 0 : otherEnd(state, p, p.ActiveLink);
    if (s == 0 || !state.LineRecords.valid(p.Line))
        return;
    TStation& S = state.StationRecords[s];
    TLine& line = state.LineRecords[p.Line];
    const int train = p.MsgTrain;
    const QString n = trainNumber(state, train);
    const int k = FindEntryOfTrain(train, S.Entries);
    const int side = s == line.EndStation[1] ? 1 : 0;
    if (k == 0 || S.Entries[k].AcceptanceGiven == NoTime) {
        reply(S, TReplyState::Refused, QStringLiteral("Vlak %1 ještě nebyl přijat.").arg(n));
        return;
    }
    const TTimetableEntry& e = S.Entries[k];
    if (e.ArrivalNoticeGiven != NoTime) {
        reply(S, TReplyState::Refused, QStringLiteral("Vlak %1 už byl odhlášen.").arg(n));
        return;
    }
    bool notLeft = p.SignalClear[std::size_t(side)] != 0;
    if (!notLeft && line.AcceptedTrain == train) {
        for (int j = 1; j <= S.EntryCount() && !notLeft; ++j) {
            const TTimetableEntry& o = S.Entries[j];
            notLeft = j != k && o.Accepted != 0 && o.FromStation == e.FromStation &&
                      o.AcceptanceGiven != NoTime && o.ArrivalNoticeGiven == NoTime;
        }
    }
    if (notLeft) {
        reply(S, TReplyState::Refused, QStringLiteral("Vlak %1 ještě neodjel.").arg(n));
        return;
    }
    reply(S, TReplyState::Accepted, QString());
    p.SegmentOccupied[std::size_t(side)] = 0;
    if (line.AcceptedTrain != 0 && line.AcceptedTrain != train) {
        // Another train is accepted onto the line behind this one (a line that never had a train accepted
        // has none to clear the signal for).
        p.SegmentOccupied[std::size_t(side)] = 1;
        p.SignalClear[std::size_t(side)] = 1;
    }
    line.LastTrain[std::size_t(side)] = std::uint8_t(train);
}

} // namespace

bool EvaluatePostMessage(SimState& state, int post) {
    TBlockPost& p = state.BlockPostRecords[post];
    if (p.ActiveLink == 0 || p.MessageDelivered != 0)
        return true;
    switch (p.MsgKind) {
    case TMessageKind::Offer:
    case TMessageKind::DepartureNotice:
        return overheard(state, p, post);
    case TMessageKind::ArrivalNotice:
        arrivalNotice(state, p);
        return true;
    default:
        return true;
    }
}

void TakeSegmentsForListenedOffer(SimState& state, int post) {
    TBlockPost& p = state.BlockPostRecords[post];
    if (p.ActiveLink == 0 || p.MessageDelivered == 0 || p.Listening != TListening::OfferAccepted)
        return;
    p.Listening = TListening::Idle;
    if (p.MsgKind != TMessageKind::Offer || !state.LineRecords.valid(p.Line))
        return;
    const int side = state.LineRecords[p.Line].EndStation[0] == p.EngagedBy ? 1 : 0;
    p.SegmentOccupied[std::size_t(1 - side)] = 1;
    if (p.SegmentOccupied[std::size_t(side)] == 0) {
        p.SegmentOccupied[std::size_t(side)] = 1;
        p.SignalClear[std::size_t(side)] = 1;
    }
}

bool RunOwnPostCall(SimState& state, int post) {
    TBlockPost& p = state.BlockPostRecords[post];
    if (p.PartnerAnswered == 0)
        return false;
    const int s = otherEnd(state, p, p.ActiveLink);
    if (p.MessageDelivered == 0) {
        if (s != 0) {
            TStation& S = state.StationRecords[s];
            S.MsgTrain = p.MsgTrain;
            S.MsgTime = p.MsgTime;
            S.MsgKind = p.MsgKind;
        }
        p.MessageDelivered = 1;
        return false;
    }
    // The called station answers into the post's own reply.
    if (p.ReplyState == TReplyState::None && s != 0)
        return false;
    if (p.ReplyState == TReplyState::Accepted && p.MsgKind == TMessageKind::ArrivalNotice && s != 0 &&
        state.LineRecords.valid(p.Line)) {
        TLine& line = state.LineRecords[p.Line];
        const int side = s != line.EndStation[0] ? 1 : 0;
        p.SegmentOccupied[std::size_t(side)] = 0;
        line.LastTrain[std::size_t(side)] = p.MsgTrain;
    }
    // A report refused while the station has not yet had the train's arrival notice (a post near the
    // station is passed within the minute the station waits after the departure) is made again half a
    // minute later: the segment behind the train would otherwise stay occupied for good.
    if (p.ReplyState == TReplyState::Refused && p.MsgKind == TMessageKind::ArrivalNotice && s != 0 &&
        !p.Events.full()) {
        const TStation& S = state.StationRecords[s];
        const int k = FindEntryOfTrain(p.MsgTrain, S.Entries);
        if (k != 0 && S.Entries[k].ArrivalNoticeReceived == NoTime)
            AddBlockPostEvent(state, BlockPostEventCode::ReportPassedTrain, s, p.MsgTrain, post,
                              state.SimTime + 30 * OneSecond);
    }
    if (s != 0) {
        TStation& S = state.StationRecords[s];
        if (S.ActivePostLink != 0 && S.ActivePostLink <= PhoneLinkCapacity)
            S.PostLinks[S.ActivePostLink].State = TLinkState::Idle;
        EndStationPostCall(S);
    }
    if (p.ActiveLink >= 1 && p.ActiveLink <= PhoneLinkCapacity)
        p.PhoneLinks[p.ActiveLink].State = TLinkState::Idle;
    HangUpPost(p);
    return true;
}

void QueuePostPickUp(SimState& state, Ports& ports, int post) {
    TBlockPost& p = state.BlockPostRecords[post];
    if (p.ActiveLink != 0)
        return;
    // A full queue takes no pick-up: the telephone goes on ringing and the pick-up is queued in a later
    // tick, once the queue has room; nothing is drawn meanwhile.
    const auto queue = [&](int link, int spread) {
        if (p.AnswerPending != 0 || p.Events.full())
            return;
        const double due = state.SimTime + (ports.random.Random(spread) + 2) * OneSecond;
        p.Events.append({BlockPostEventCode::PickUpPhone, due, link, 0});
        p.AnswerPending = 1;
    };
    for (int j = 1; j <= p.PhoneLinkCount && j <= PhoneLinkCapacity; ++j)
        if (p.PhoneLinks[std::size_t(j)].State == TLinkState::Ringing && p.AnswerPending == 0) {
            queue(j, 10);
            break;
        }
    if (p.Engaged == TEngaged::StationCall)
        queue(StationCallLink, 5);
}
