#pragma once

#include <cstdint>

struct StationState;
struct TSwitchLever;

// Derived working state of the built-in station, recomputed at start-up, after a timetable load and on
// a panel switch.

// Indication states of the shown panel from the track's occupancy and lock flags, and the binding of
// track sections and switches to that panel's indication sections and elements. Draws nothing.
void RefreshSectionIndications(StationState& state);
// Each switch's way-ordered links and working copies of its bindings and branch lengths.
void InitSwitchWorkingFields(StationState& state);
// Every switch a lever works lies where its lever asks, at once.
void SetSwitchesFromLevers(StationState& state);
// With the signal-box panel shown: its release and route-lock levers repeat the dispatcher panel's route
// start and end buttons.
void MirrorDispatcherStates(StationState& state);

// The position a switch lever asks of a switch it works with the given invert flag.
std::uint8_t LeverAskedPosition(const TSwitchLever& lever, std::uint8_t invert);
