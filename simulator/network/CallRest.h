#pragma once

#include "simulator/network/LineRecords.h"

#include <cstdint>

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
