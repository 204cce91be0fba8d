#pragma once

#include <array>
#include <cstdint>

// A telephone connection of a station or a block post: 0 idle, 1 this side calls (or the player has
// selected the key), 2 the other side calls and it rings here.
struct TPhoneLink {
    std::uint8_t State = 0;
    int Other = 0; // a station, or a block post in TStation::PostLinks
};

inline constexpr int PhoneLinkCapacity = 10;
using PhoneLinkList = std::array<TPhoneLink, PhoneLinkCapacity + 1>; // 1..count

// A block post's reply to a station's offer: 1 "Rozumím", 2 "Zadržte vlaky, trať obsazena!".
struct TPostReply {
    std::uint8_t State = 0;
    std::uint8_t Post = 0;
};

// A block post that has joined the station's current call.
struct TPostAck {
    std::uint8_t Kind = 0;
    int Post = 0;
};

// Writes link count + 1 and returns the new count. A full list raises RecordIndexError.
int AddPair(std::uint8_t State, int Other, int count, PhoneLinkList& links);

// The first of links 1..count whose Other is `other`; 0 when there is none.
int FindPhoneLink(const PhoneLinkList& links, int count, int other);
