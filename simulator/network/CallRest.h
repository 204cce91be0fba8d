#pragma once

#include "simulator/network/LineRecords.h"
#include "simulator/network/StationRecords.h"

#include <cstdint>

// The ends of a call: each kind of end clears the same fields wherever a call ends, whoever ends it.

// Ticks a station or a block post rests after a call.
inline constexpr std::uint8_t CallCoolDownTicks = 3;

// Block post `post` leaves the call it was in and rests; each caller clears what its own call set beyond
// this.
inline void EndPostCall(TBlockPost& post) {
    post.MsgKind = TMessageKind::None;
    post.CallCoolDown = CallCoolDownTicks;
    post.ActiveLink = 0;
    post.InCall = 0;
    post.MessageDelivered = 0;
    post.ReplyState = TReplyState::None;
}

// Block post `post` ends a call with a simulated station over its own telephone: it leaves the call, and
// the answer its partner gave goes too.
inline void HangUpPost(TBlockPost& post) {
    EndPostCall(post);
    post.PartnerAnswered = 0;
}

// Block post `post` leaves a station's call that it joined on its line: free for the next one, it rests.
inline void LeaveStationCall(TBlockPost& post) {
    post.Engaged = TEngaged::Free;
    EndPostCall(post);
}

// Station `s` leaves the call it was in and rests: the message, the call, its delivery and the reply go.
// Each kind of call clears its link beyond this.
inline void LeaveCall(TStation& s) {
    s.MsgKind = TMessageKind::None;
    s.CallCoolDown = CallCoolDownTicks;
    s.CallActive = 0;
    s.MessageDelivered = 0;
    s.ReplyState = TReplyState::None;
}

// Station `s` ends a call over a line's telephone, or over a block post's telephone: it leaves the call,
// and its link and the partner's answer go.
inline void EndStationCall(TStation& s) {
    LeaveCall(s);
    s.ActiveLink = 0;
    s.PartnerAnswered = 0;
}
inline void EndStationPostCall(TStation& s) {
    LeaveCall(s);
    s.ActivePostLink = 0;
    s.PartnerAnswered = 0;
}

// The acknowledgements and replies of block posts that station `s` counted in its call go.
inline void ClearPostTallies(TStation& s) {
    s.PostAckCount = 0;
    s.PostReplyCount = 0;
}
