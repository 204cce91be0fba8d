#pragma once

#include <cstdint>

class RandomPort;
struct SimState;

// The lever operations of the signal box that a click on its panel starts (SignalBoxLeverOperations.cpp,
// SignalLevers.cpp, RouteLevers.cpp). ClearSignalByLever and LockRouteByLever, which the tick also
// retries, are in HeldLevers.h.

// Turns switch lever `lever` and throws its switches; true when the turn found one of them occupied or
// locked, which ends the scan of switch levers for the click.
bool TurnSwitchLever(SimState& state, RandomPort& random, int lever);
// Puts the signal of signal lever `lever` back to stop and unlocks its stretch.
void StopSignalByLever(SimState& state, RandomPort& random, std::uint8_t lever);
// Sets the locked route of route-set lever `lever`.
void SetRouteByLever(SimState& state, std::uint8_t lever);
// Clears the main signal of the set route of signal-clear lever `lever`.
void ClearSignalForRoute(SimState& state, std::uint8_t lever);
// Releases the entered route of release lever `lever`.
void ReleaseRouteByLever(SimState& state, std::uint8_t lever);
