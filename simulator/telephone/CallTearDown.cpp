#include "simulator/telephone/CallTearDown.h"

#include "simulator/network/CallRest.h"
#include "simulator/telephone/CallRecords.h"
#include "simulator/telephone/TelephoneHost.h"

namespace {

bool isSet(double time) {
    return time != NoTime;
}

// The rows of the timetable list after an arrival or departure notice given by the player.
void updateListRows(SimState& state, TelephoneHost& host) {
    const TStation& s = state.StationRecords[state.CurrentStation];
    if ((s.MsgKind != TMessageKind::ArrivalNotice && s.MsgKind != TMessageKind::DepartureNotice) ||
        !state.LiveTrains.valid(s.MsgTrain))
        return;
    const int entry = MessageEntry(state);
    if (entry == 0)
        return;
    const TTrain& train = state.LiveTrains[s.MsgTrain];
    const TTimetableEntry& e = s.Entries[entry];
    const bool away = train.HeadStation != state.CurrentStation && train.RearStation != state.CurrentStation;
    bool remove = false;
    if (s.MsgKind == TMessageKind::ArrivalNotice) {
        if (train.EndStation == state.CurrentStation) {
            remove = e.RowState == TRowState::Departed;
        } else if (away) {
            if (isSet(e.ArrivalNoticeReceived)) {
                remove = true;
            } else {
                const int next = FindStationEntry(state, s.MsgTrain, e.ToStation);
                remove = next != 0 &&
                         isSet(state.StationRecords[e.ToStation].Entries[next].DepartureNoticeReceived);
            }
        }
    } else {
        remove = away && (e.FromStation == 0 || isSet(e.ArrivalNoticeGiven));
    }
    if (remove)
        host.RemoveListRows(entry);
}

// A post the call engaged that has not picked up yet: its pending pick-up of this call is dropped, so it
// does not join a call that no longer exists, and the message it overheard goes with the call (unless it
// is in a call of its own), so that its next call does not take that message for its own.
void releaseWaitingPost(TBlockPost& post) {
    post.Engaged = TEngaged::Free;
    post.EngagedBy = 0;
    if (post.ActiveLink == 0) {
        post.MsgKind = TMessageKind::None;
        post.MessageDelivered = 0;
        post.Listening = TListening::Idle;
    }
    for (int k = post.EventCount(); k >= 1; --k)
        if (post.Events[k].Code == BlockPostEventCode::PickUpPhone &&
            post.Events[k].Param1 == StationCallLink) {
            post.Events.removeAt(k);
            post.AnswerPending = 0;
        }
}

// The posts of the line towards `far` that this call engaged: those that joined it rest, the others are
// released, also on a line with a line block where no message involves them.
void releasePosts(SimState& state, int far) {
    const int lineIndex = CallLineTowards(state, state.CurrentStation, far);
    if (lineIndex == 0)
        return;
    const TLine& line = state.LineRecords[lineIndex];
    for (int p = 1; p <= line.BlockPostCount; ++p) {
        if (!state.BlockPostRecords.valid(line.Posts[std::size_t(p)]))
            continue;
        TBlockPost& post = state.BlockPostRecords[line.Posts[std::size_t(p)]];
        if (post.ActiveLink == StationCallLink)
            LeaveStationCall(post);
        else if (post.Engaged != TEngaged::Free && post.EngagedBy == state.CurrentStation)
            releaseWaitingPost(post);
    }
}

// The player's station leaves its call whichever link it used, with everything the telephone counted in it.
void restOwnStation(TStation& s) {
    EndStationCall(s);
    s.ActivePostLink = 0;
    ClearPostTallies(s);
    s.PostAcksUnseen = 0;
    s.PostRepliesChanged = 0;
    s.CallClosing = TCallClosing::None;
}

void tearDownStationCall(SimState& state, TelephoneHost& host) {
    TStation& s = state.StationRecords[state.CurrentStation];
    const int farIndex = s.PhoneLinks[std::size_t(s.ActiveLink)].Other;
    if (state.StationRecords.valid(farIndex)) {
        TStation& far = state.StationRecords[farIndex];
        const int link = far.ActiveLink != 0
                             ? far.ActiveLink
                             : FindPhoneLink(far.PhoneLinks, far.PhoneLinkCount, state.CurrentStation);
        if (link >= 1 && link <= PhoneLinkCapacity)
            far.PhoneLinks[std::size_t(link)].State = TLinkState::Idle;
        LeaveCall(far);
        far.ActiveLink = 0;
        far.CallClosing = TCallClosing::None;
    }
    s.PhoneLinks[std::size_t(s.ActiveLink)].State = TLinkState::Idle;
    updateListRows(state, host);
    restOwnStation(s);
    releasePosts(state, farIndex);
}

void tearDownPostCall(SimState& state, TelephoneHost& host) {
    TStation& s = state.StationRecords[state.CurrentStation];
    const int postIndex = s.PostLinks[std::size_t(s.ActivePostLink)].Other;
    if (state.BlockPostRecords.valid(postIndex)) {
        TBlockPost& post = state.BlockPostRecords[postIndex];
        const int link = post.ActiveLink >= 1 && post.ActiveLink <= PhoneLinkCapacity
                             ? post.ActiveLink
                             : FindPhoneLink(post.PhoneLinks, post.PhoneLinkCount, state.CurrentStation);
        if (link >= 1 && link <= PhoneLinkCapacity)
            post.PhoneLinks[std::size_t(link)].State = TLinkState::Idle;
        EndPostCall(post);
    }
    s.PostLinks[std::size_t(s.ActivePostLink)].State = TLinkState::Idle;
    updateListRows(state, host);
    restOwnStation(s);
}

} // namespace

void TearDownOwnCall(SimState& state, TelephoneHost& host) {
    TStation& s = state.StationRecords[state.CurrentStation];
    if (s.ActiveLink != 0)
        tearDownStationCall(state, host);
    else if (s.ActivePostLink != 0)
        tearDownPostCall(state, host);
}
