#pragma once

#include "simulator/network/CallRest.h"

#include <cstdint>
#include <optional>

struct SimState;

// Steps of the telephone calls that the simulated dispatchers and signalmen place, shared by the
// neighbours' own calls, their station events and the block posts.

// Station `station`'s lock flag of the line reached through its exit `exit`: the line's DirectionLock
// entry of the direction that leads towards the station. nullptr when the exit or its line does not
// exist, so that no lookup that found nothing is used as an index.
std::uint8_t* LineEndLock(SimState& state, int station, int exit);

// Station `caller` rings station `callee` with a message of `kind` about live train `train`: the
// callee's link rings, the caller's link calls and becomes its ActiveLink, CallActive is set.
// `messageTime` is said with the message; without it (an arrival notice) MsgTime stays as it is.
// Returns false, changing nothing, when either side has no telephone link to the other.
bool RingStation(SimState& state, int caller, int callee, TMessageKind kind, int train,
                 std::optional<double> messageTime);

// The same towards block post `post`, over the caller's PostLinks and ActivePostLink.
bool RingBlockPost(SimState& state, int caller, int post, TMessageKind kind, int train);
