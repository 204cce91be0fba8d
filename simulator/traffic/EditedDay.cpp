#include "simulator/traffic/EditedDay.h"

#include "simulator/app/SimState.h"
#include "simulator/network/CallRest.h"
#include "simulator/traffic/TrainStep.h"

#include <algorithm>

namespace {

bool onItsLine(const SimState& state, int post) {
    const TBlockPost& p = state.BlockPostRecords[post];
    if (!state.LineRecords.valid(p.Line))
        return false;
    const TLine& line = state.LineRecords[p.Line];
    for (int k = 1; k <= line.BlockPostCount && k <= LinePostCapacity; ++k)
        if (line.Posts[std::size_t(k)] == post)
            return true;
    return false;
}

// A block post taken off its line has no links left: it leaves whatever call it was in or joined, and
// nothing it had queued for that call runs.
void restPostsOffTheirLines(SimState& state) {
    for (int k = 1; k <= state.BlockPostCount(); ++k) {
        if (onItsLine(state, k))
            continue;
        TBlockPost& p = state.BlockPostRecords[k];
        EndPostCall(p);
        p.Engaged = TEngaged::Free;
        p.EngagedBy = 0;
        p.Listening = TListening::Idle;
        p.AnswerPending = 0;
        p.PartnerAnswered = 0;
        while (p.Events.count() > 0)
            p.Events.removeAt(1);
    }
}

// Whether post link j of station S still leads to the post it was busy with: a post on its line whose
// own link back to S is busy too, or is the link of its call.
bool postLinkHolds(const SimState& state, int S, int j) {
    const TStation& st = state.StationRecords[S];
    if (j < 1 || j > st.PostLinkCount || j > PhoneLinkCapacity)
        return false;
    const int post = st.PostLinks[std::size_t(j)].Other;
    if (!state.BlockPostRecords.valid(post) || !onItsLine(state, post))
        return false;
    const TBlockPost& p = state.BlockPostRecords[post];
    const int back = FindPhoneLink(p.PhoneLinks, p.PhoneLinkCount, S);
    return back != 0 && (p.PhoneLinks[std::size_t(back)].State != TLinkState::Idle || p.ActiveLink == back);
}

// A station's calls with block posts whose post the edits took away end: its ringing links go quiet and
// a call of its own with such a post ends as a hung-up call does, with the rest after a call.
void endPostCallsWithoutTheirPost(SimState& state) {
    for (int S = 1; S <= state.StationCount(); ++S) {
        TStation& st = state.StationRecords[S];
        for (int j = 1; j <= st.PostLinkCount && j <= PhoneLinkCapacity; ++j)
            if (st.PostLinks[std::size_t(j)].State != TLinkState::Idle && j != st.ActivePostLink &&
                !postLinkHolds(state, S, j))
                st.PostLinks[std::size_t(j)].State = TLinkState::Idle;
        if (st.ActivePostLink == 0 || postLinkHolds(state, S, st.ActivePostLink))
            continue;
        if (st.ActivePostLink <= PhoneLinkCapacity)
            st.PostLinks[std::size_t(st.ActivePostLink)].State = TLinkState::Idle;
        st.ActivePostLink = 0;
        st.CallActive = 0;
        st.MsgKind = TMessageKind::None;
        st.MessageDelivered = 0;
        st.ReplyState = TReplyState::None;
        st.PartnerAnswered = 0;
        st.PostAckCount = 0;
        st.PostAcksUnseen = 0;
        st.PostReplyCount = 0;
        st.CallClosing = TCallClosing::None;
        st.CallCoolDown = CallCoolDownTicks;
    }
}

// A train's next block post, when the edits took it off the train's line or moved it: the first post of
// the line as it is now at or beyond `pos`.
void nextPostAnew(const SimState& state, int line, int direction, int pos, int& post, int& postPos) {
    if (postPos < 0)
        return;
    int current = 0;
    int currentPos = -1;
    NextPostAfter(state, line, direction, postPos - 1, current, currentPos);
    if (current == post && currentPos == postPos)
        return;
    NextPostAfter(state, line, direction, pos - 1, post, postPos);
}

// Trains on a line the edits shortened stay on it, at its new end at the farthest; their next block
// posts are those of the line as it is now.
void keepTrainsOnTheirLines(SimState& state) {
    for (int k = 1; k <= state.LiveTrainCount(); ++k) {
        TTrain& t = state.LiveTrains[k];
        if (t.Active == 0)
            continue;
        if (t.HeadStation == 0 && state.LineRecords.valid(t.HeadLine)) {
            t.HeadLinePos = std::min(t.HeadLinePos, state.LineRecords[t.HeadLine].Length);
            nextPostAnew(state, t.HeadLine, t.HeadDir, t.HeadLinePos, t.HeadNextPost, t.HeadNextPostPos);
        }
        if (t.RearStation == 0 && state.LineRecords.valid(t.RearLine)) {
            t.RearLinePos = std::min(t.RearLinePos, state.LineRecords[t.RearLine].Length);
            nextPostAnew(state, t.RearLine, t.RearDir, t.RearLinePos, t.RearNextPost, t.RearNextPostPos);
        }
    }
}

} // namespace

void EndWhatEditsTookAway(SimState& state) {
    restPostsOffTheirLines(state);
    endPostCallsWithoutTheirPost(state);
    keepTrainsOnTheirLines(state);
}
