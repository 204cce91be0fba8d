#pragma once

#include <cstdint>

struct SimState;

// The signal-box lever operations that a completed switch throw tries again while their lever is held.
// Clears the signal of signal lever `lever` when the way to it is free.
void ClearSignalByLever(SimState& state, std::uint8_t lever);
// Locks the route of route-lock lever `lever` when its switches lie right.
void LockRouteByLever(SimState& state, std::uint8_t lever);
