#include "simulator/traffic/EditedDay.h"

#include "simulator/app/SimState.h"
#include "simulator/network/CallRest.h"
#include "simulator/telephone/CallRecords.h"
#include "simulator/traffic/NeighbourCalls.h"
#include "simulator/traffic/TrainStep.h"

#include <algorithm>

namespace {

bool postOf(const TLine& line, int post) {
    for (int k = 1; k <= line.BlockPostCount && k <= LinePostCapacity; ++k)
        if (line.Posts[std::size_t(k)] == post)
            return true;
    return false;
}

bool onItsLine(const SimState& state, int post) {
    const TBlockPost& p = state.BlockPostRecords[post];
    return state.LineRecords.valid(p.Line) && postOf(state.LineRecords[p.Line], post);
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
        EndStationPostCall(st);
        ClearPostTallies(st);
        st.PostAcksUnseen = 0;
        st.CallClosing = TCallClosing::None;
    }
}

// The acknowledgements and replies of posts that are no longer on the line go.
void keepPostsOfTheLine(TStation& st, const TLine& line) {
    int acks = 0;
    for (int n = 1; n <= st.PostAckCount && n <= PostAckCapacity; ++n)
        if (postOf(line, st.PostAcks[std::size_t(n)].Post))
            st.PostAcks[std::size_t(++acks)] = st.PostAcks[std::size_t(n)];
    st.PostAckCount = std::uint8_t(acks);
    st.PostAcksUnseen = std::min(st.PostAcksUnseen, st.PostAckCount);
    int replies = 0;
    for (int n = 1; n <= st.PostReplyCount && n <= PostReplyCapacity; ++n)
        if (postOf(line, st.PostReplies[std::size_t(n)].Post))
            st.PostReplies[std::size_t(++replies)] = st.PostReplies[std::size_t(n)];
    st.PostReplyCount = std::uint8_t(replies);
}

// A station call over a line whose block posts the edits changed waits for every post of the line: it goes
// on with the line as it is now. The posts taken off it no longer count; before the message is said, the
// posts put on it join the call as those rung with it do; a neighbour's call that has said its message
// already, which those posts never heard, is hung up and placed again later.
void keepCallsWithTheirLinesPosts(SimState& state) {
    for (int S = 1; S <= state.StationCount(); ++S) {
        TStation& st = state.StationRecords[S];
        if (st.CallActive == 0 || st.ActiveLink < 1 || st.ActiveLink > st.PhoneLinkCount ||
            st.ActiveLink > PhoneLinkCapacity)
            continue;
        const int line = CallLineTowards(state, S, st.PhoneLinks[std::size_t(st.ActiveLink)].Other);
        if (!state.LineRecords.valid(line) || state.LineRecords[line].BlockKind != TBlockKind::TelephoneOnly)
            continue;
        const TLine& l = state.LineRecords[line];
        keepPostsOfTheLine(st, l);
        bool missing = false;
        for (int k = 1; k <= l.BlockPostCount && k <= LinePostCapacity; ++k) {
            if (!state.BlockPostRecords.valid(l.Posts[std::size_t(k)]))
                continue;
            TBlockPost& p = state.BlockPostRecords[l.Posts[std::size_t(k)]];
            if (p.Engaged != TEngaged::Free && p.EngagedBy == S)
                continue;
            if (st.MessageDelivered == 0 && p.Engaged == TEngaged::Free && p.ActiveLink == 0) {
                p.Engaged = TEngaged::StationCall;
                p.EngagedBy = S;
            } else {
                missing = true;
            }
        }
        if (!missing || S == state.CurrentStation)
            continue;
        HangUpStationCall(state, S);
        for (int k = 1; k <= l.BlockPostCount && k <= LinePostCapacity; ++k) {
            if (!state.BlockPostRecords.valid(l.Posts[std::size_t(k)]))
                continue;
            TBlockPost& p = state.BlockPostRecords[l.Posts[std::size_t(k)]];
            if (p.Engaged == TEngaged::Free || p.EngagedBy != S)
                continue;
            if (p.ActiveLink == StationCallLink)
                EndPostCall(p);
            p.Engaged = TEngaged::Free;
            p.EngagedBy = 0;
        }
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
    keepCallsWithTheirLinesPosts(state);
    keepTrainsOnTheirLines(state);
}

void StartEditorMode(SimState& state, const std::function<void()>& pauseDay) {
    state.EditorMode = true;
    state.PausedByEditor = !state.Paused;
    if (state.PausedByEditor)
        pauseDay();
    state.SelectedTrain = 1;
    state.SelectedStation = 0;
    state.SelectedLine = 0;
    state.SelectedBlockPost = 0;
}

void EndEditorMode(SimState& state, const std::function<void()>& resumeDay) {
    state.EditorMode = false;
    state.PickStationForPath = 0;
    EndWhatEditsTookAway(state);
    if (state.PausedByEditor && state.Paused)
        resumeDay();
    state.PausedByEditor = false;
}
