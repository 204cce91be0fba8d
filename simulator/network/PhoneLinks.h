#pragma once

#include "simulator/network/RecordCodes.h"

#include <array>
#include <cstdint>

// A telephone connection of a station or a block post.
struct TPhoneLink {
    TLinkState State = TLinkState::Idle;
    int Other = 0; // a station, or a block post in TStation::PostLinks
};

inline constexpr int PhoneLinkCapacity = 10;
using PhoneLinkList = std::array<TPhoneLink, PhoneLinkCapacity + 1>; // 1..count

// A block post's reply to a station's offer.
struct TPostReply {
    TPostReplyState State = TPostReplyState::None;
    std::uint8_t Post = 0;
};

// A block post that has joined the station's current call.
struct TPostAck {
    TPostAckKind Kind = TPostAckKind::None;
    int Post = 0;
};

// Writes link count + 1 and returns the new count. A full list raises RecordIndexError.
int AddPair(TLinkState State, int Other, int count, PhoneLinkList& links);

// The first of links 1..count whose Other is `other`; 0 when there is none.
int FindPhoneLink(const PhoneLinkList& links, int count, int other);
