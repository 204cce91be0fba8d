#include "simulator/telephone/TelephoneKeys.h"

#include "simulator/app/SimState.h"
#include "simulator/telephone/AnswerCalls.h"
#include "simulator/telephone/CallRecords.h"
#include "simulator/telephone/OutgoingCall.h"

namespace {

TStation& own(SimState& state) {
    return state.StationRecords[state.CurrentStation];
}

// What a key does first, shared by the line and block-post keys: it selects or frees its link, or finds
// a ringing call to answer. The lamps of links beyond the panel's keys are the telephone display's; a key
// beyond the station's links does nothing.
enum class KeyStep { Nothing, Answer };
KeyStep keyStep(SimState& state, PhoneLinkList& links, int count, int n, bool* lamps, int lampCount) {
    if (state.Paused || !state.HasCurrentStation() || n < 1 || n > count || n > PhoneLinkCapacity)
        return KeyStep::Nothing;
    TStation& s = own(state);
    if (s.CallActive != 0)
        return KeyStep::Nothing;
    TPhoneLink& link = links[std::size_t(n)];
    const int red = 2 * n - 1;
    switch (link.State) {
    case TLinkState::Idle:
        link.State = TLinkState::Calling;
        if (red <= lampCount)
            lamps[red] = true;
        return KeyStep::Nothing;
    case TLinkState::Calling:
        link.State = TLinkState::Idle;
        if (red <= lampCount)
            lamps[red] = false;
        return KeyStep::Nothing;
    case TLinkState::Ringing:
        // A call already answered stays up until its caller hangs up; a second one answered meanwhile
        // would lose its message when the first caller clears the station's call fields.
        if (s.ActiveLink != 0 || s.ActivePostLink != 0)
            return KeyStep::Nothing;
        return KeyStep::Answer;
    default:
        return KeyStep::Nothing;
    }
}

bool postsFree(const SimState& state, const TLine& line) {
    for (int p = 1; p <= line.BlockPostCount; ++p) {
        if (!state.BlockPostRecords.valid(line.Posts[std::size_t(p)]))
            return false;
        const TBlockPost& post = state.BlockPostRecords[line.Posts[std::size_t(p)]];
        if (post.Engaged != TEngaged::Free || post.PhoneLinks[1].State != TLinkState::Idle ||
            post.PhoneLinks[2].State != TLinkState::Idle)
            return false;
    }
    return true;
}

} // namespace

bool PressLineKey(SimState& state, int n) {
    if (!state.HasCurrentStation())
        return false;
    TStation& s = own(state);
    if (keyStep(state, s.PhoneLinks, s.PhoneLinkCount, n, state.Phone.LineKeyLamps.data(), 10) !=
        KeyStep::Answer)
        return false;
    return AnswerStationCall(state, n);
}

bool PressPostKey(SimState& state, int n) {
    if (!state.HasCurrentStation())
        return false;
    TStation& s = own(state);
    if (keyStep(state, s.PostLinks, s.PostLinkCount, n, state.Phone.PostKeyLamps.data(), 6) !=
        KeyStep::Answer)
        return false;
    return AnswerPostCall(state, n);
}

bool PressRingKey(SimState& state) {
    if (state.Paused || !state.HasCurrentStation())
        return false;
    TStation& s = own(state);
    // A block post's call answered a moment ago is still up until the post hangs up, which clears the
    // station's call fields: a call placed meanwhile would lose them.
    if (s.ActiveLink != 0 || s.ActivePostLink != 0 || s.CallActive != 0)
        return false;
    int selected = 0;
    int j = 0;
    int p = 0;
    for (int k = 1; k <= s.PhoneLinkCount && k <= PhoneLinkCapacity; ++k)
        if (s.PhoneLinks[std::size_t(k)].State == TLinkState::Calling) {
            ++selected;
            j = k;
        }
    for (int k = 1; k <= s.PostLinkCount && k <= PhoneLinkCapacity; ++k)
        if (s.PostLinks[std::size_t(k)].State == TLinkState::Calling) {
            ++selected;
            p = k;
        }
    if (selected != 1)
        return false;
    if (p != 0) {
        const int postIndex = s.PostLinks[std::size_t(p)].Other;
        if (!state.BlockPostRecords.valid(postIndex))
            return false;
        TBlockPost& post = state.BlockPostRecords[postIndex];
        const int i = FindPhoneLink(post.PhoneLinks, post.PhoneLinkCount, state.CurrentStation);
        // A post without a link back cannot be rung.
        if (i == 0 || post.PhoneLinks[std::size_t(i)].State != TLinkState::Idle ||
            post.Engaged != TEngaged::Free)
            return false;
        post.PhoneLinks[std::size_t(i)].State = TLinkState::Ringing;
        s.ActivePostLink = std::uint8_t(p);
    } else {
        const int farIndex = s.PhoneLinks[std::size_t(j)].Other;
        if (!state.StationRecords.valid(farIndex))
            return false;
        TStation& far = state.StationRecords[farIndex];
        const int i = FindPhoneLink(far.PhoneLinks, far.PhoneLinkCount, state.CurrentStation);
        if (i == 0 || far.PhoneLinks[std::size_t(i)].State != TLinkState::Idle)
            return false;
        if (const int lineIndex = CallLineTowards(state, state.CurrentStation, farIndex)) {
            const TLine& line = state.LineRecords[lineIndex];
            if (!postsFree(state, line))
                return false;
            for (int k = 1; k <= line.BlockPostCount; ++k) {
                TBlockPost& post = state.BlockPostRecords[line.Posts[std::size_t(k)]];
                post.Engaged = TEngaged::StationCall;
                post.EngagedBy = state.CurrentStation;
            }
        }
        far.PhoneLinks[std::size_t(i)].State = TLinkState::Ringing;
        s.ActiveLink = std::uint8_t(j);
    }
    s.CallActive = 1;
    s.MessageDelivered = 0;
    s.PartnerAnswered = 0;
    state.Phone.RingKeyDown = true;
    return true;
}

bool LiftHandset(SimState& state) {
    if (!state.HasCurrentStation())
        return false;
    TStation& s = own(state);
    if ((s.ActiveLink == 0 && s.ActivePostLink == 0) || s.PartnerAnswered == 0) {
        state.Phone.HandsetLifted = false;
        return false;
    }
    state.Phone.HandsetLifted = true;
    if (state.Paused)
        return false;
    return PrepareOutgoingCall(state);
}
