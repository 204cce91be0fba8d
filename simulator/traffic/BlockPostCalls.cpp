// A block-post signalman on the telephone: what he answers to the messages on his line, the pick-up of
// a ringing telephone and his own arrival notices.

#include "common/TimeOfDay.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/traffic/BlockPostSteps.h"
#include "simulator/traffic/SimulatedCalls.h"

namespace {

constexpr std::uint8_t Understood = 1;    // "Rozumím"
constexpr std::uint8_t HoldTrains = 2;    // "Zadržte vlaky, trať obsazena!"
constexpr int StationCallOfTheLine = 100; // ActiveLink of a post that listens to a station call

QString trainNumber(const SimState& state, int train) {
    return QString::number(state.LiveTrains.valid(train) ? state.LiveTrains[train].TrainNumber : 0);
}

void addReply(TStation& s, int post, std::uint8_t reply) {
    // A line carries at most five posts, so the ten places never run out; a count at the end stays there.
    if (s.PostReplyCount >= PostReplyCapacity)
        return;
    ++s.PostReplyCount;
    s.PostReplies[s.PostReplyCount] = {reply, std::uint8_t(post)};
    s.PostRepliesChanged = 1;
}

void reply(TStation& s, std::uint8_t replyState, const QString& text) {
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
    if (S.ReplyState == 0)
        return false;
    if (p.MsgKind == OfferMessage) {
        if (S.ReplyState == 1) {
            const int side = p.SideStation[0] == p.EngagedBy ? 0 : p.SideStation[1] == p.EngagedBy ? 1 : -1;
            if (side < 0 || p.SegmentOccupied[std::size_t(side)] == 0) {
                addReply(S, post, Understood);
                p.Listening = 1;
            } else {
                addReply(S, post, HoldTrains);
            }
        } else {
            addReply(S, post, Understood);
        }
    } else if (S.ReplyState == 1) {
        addReply(S, post, Understood);
    }
    p.MessageDelivered = 1;
    return true;
}

// An arrival notice told to the post by the station the train ran to.
void arrivalNotice(SimState& state, TBlockPost& p) {
    p.MessageDelivered = 1;
    const int s = p.ActiveLink == StationCallOfTheLine ? 0 : otherEnd(state, p, p.ActiveLink);
    if (s == 0 || !state.LineRecords.valid(p.Line))
        return;
    TStation& S = state.StationRecords[s];
    TLine& line = state.LineRecords[p.Line];
    const int train = p.MsgTrain;
    const QString n = trainNumber(state, train);
    const int k = FindEntryOfTrain(train, S.Entries);
    const int side = s == line.EndStation[1] ? 1 : 0;
    if (k == 0 || S.Entries[k].AcceptanceGiven == NoTime) {
        reply(S, 2, QStringLiteral("Vlak %1 ještě nebyl přijat.").arg(n));
        return;
    }
    const TTimetableEntry& e = S.Entries[k];
    if (e.ArrivalNoticeGiven != NoTime) {
        reply(S, 2, QStringLiteral("Vlak %1 už byl odhlášen.").arg(n));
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
        reply(S, 2, QStringLiteral("Vlak %1 ještě neodjel.").arg(n));
        return;
    }
    reply(S, 1, QString());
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
    case OfferMessage:
    case DepartureNoticeMessage:
        return overheard(state, p, post);
    case ArrivalNoticeMessage:
        arrivalNotice(state, p);
        return true;
    default:
        return true;
    }
}

void TakeSegmentsForListenedOffer(SimState& state, int post) {
    TBlockPost& p = state.BlockPostRecords[post];
    if (p.ActiveLink == 0 || p.MessageDelivered == 0 || p.Listening != 2)
        return;
    p.Listening = 0;
    if (p.MsgKind != OfferMessage || !state.LineRecords.valid(p.Line))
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
    if (p.ReplyState == 0 && s != 0)
        return false;
    if (p.ReplyState == 1 && p.MsgKind == ArrivalNoticeMessage && s != 0 && state.LineRecords.valid(p.Line)) {
        TLine& line = state.LineRecords[p.Line];
        const int side = s != line.EndStation[0] ? 1 : 0;
        p.SegmentOccupied[std::size_t(side)] = 0;
        line.LastTrain[std::size_t(side)] = p.MsgTrain;
    }
    if (s != 0) {
        TStation& S = state.StationRecords[s];
        if (S.ActivePostLink != 0 && S.ActivePostLink <= PhoneLinkCapacity)
            S.PostLinks[S.ActivePostLink].State = 0;
        S.MsgKind = 0;
        S.CallCoolDown = CallCoolDownTicks;
        S.ActivePostLink = 0;
        S.CallActive = 0;
        S.MessageDelivered = 0;
        S.ReplyState = 0;
        S.PartnerAnswered = 0;
    }
    if (p.ActiveLink >= 1 && p.ActiveLink <= PhoneLinkCapacity)
        p.PhoneLinks[p.ActiveLink].State = 0;
    EndPostCall(p);
    p.PartnerAnswered = 0;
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
        p.Events.append({1, due, link, 0});
        p.AnswerPending = 1;
    };
    for (int j = 1; j <= p.PhoneLinkCount && j <= PhoneLinkCapacity; ++j)
        if (p.PhoneLinks[std::size_t(j)].State == 2 && p.AnswerPending == 0) {
            queue(j, 10);
            break;
        }
    if (p.Engaged == 2)
        queue(StationCallOfTheLine, 5);
}
