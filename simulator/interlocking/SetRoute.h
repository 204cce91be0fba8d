#pragma once

#include <cstdint>
#include <vector>

struct SimState;

// Sets the route chosen with start SelectingStart and end button `e` (and, for a start with two end
// lists, FirstChosenEnd): places its switches, checks its track, locks it, lights its buttons steadily and
// clears its signal. A start that a release lever of the signal box works is left Chosen for the levers;
// a failed check leaves the route Chosen and changes nothing, the switches included. A route
// ending against the start's direction on an occupied section is set but its signal stays at stop.
// Draws the changed elements; the caller shows the panel.
void SetRoute(SimState& state, int e);

// The steps of SetRoute for one end, shared with the signal box's route levers.
struct PlacedSwitch {
    int Index = 0;
    std::uint8_t OldPosition = 0;
};
// Whether every switch of route r and its coupled partner is free (not occupied, not locked).
bool RouteSwitchesFree(const SimState& state, int r);
// Puts the switches of route r (each with its coupled partner, inverted where so coupled) where the route
// needs them, recording each switch's previous position in placed.
void PlaceRouteSwitches(SimState& state, int r, std::vector<PlacedSwitch>& placed);
void RestoreSwitches(SimState& state, const std::vector<PlacedSwitch>& placed);
// Placed switches come to rest where they are: a throw still running would later move them under the
// locked route.
void EndThrowsOfPlacedSwitches(SimState& state, const std::vector<PlacedSwitch>& placed);
// Checks the track from end button e through the route to start s's boundary; endOccupied is set when
// an end against s's direction lies on an occupied section. False when the route may not be set. A
// boundary section occupied only by the head of a train held at the route's signal at its very start
// (the entry signals stand there) counts as free.
bool CheckRouteTrack(const SimState& state, int s, int e, bool& endOccupied);
// Locks the track from end button e to start s's boundary and marks the route of (s, e) Set.
void LockRouteTrack(SimState& state, int s, int e);
// Clears the signal of the route of s with ends e and f: its dispatcher lamp and every signal-box signal
// that repeats it.
void ClearRouteSignal(SimState& state, int s, int e, int f);
