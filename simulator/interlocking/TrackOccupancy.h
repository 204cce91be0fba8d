#pragma once

struct SimState;
struct TTrain;

// What a moving train does to the track circuits of the simulated station. A circuit is the run of
// sections and switches between two boundaries; the walks follow the switches' positions.

// The head entered the given element (a section or, with section 0, a switch): every element of its
// circuit ahead in `direction` is marked occupied and, for the station shown, indicated red.
void OccupyTrackChain(SimState& state, int section, int sw, int direction, int station);

// Clears the circuit of the given element, walking against `direction`: each element is freed and shown
// free, or white where a route (dispatcher panel) or a lever (signal box) still locks it. A circuit that
// another train is still in stays occupied.
void ReleaseTrackChain(SimState& state, int section, int sw, int direction, int station);

// Whether a running train of `station` is in the element's circuit: on the element, or on another element
// of its circuit (the walks that free circuits behind trains keep such elements occupied).
bool TrainInCircuitOf(const SimState& state, int section, int sw, int station);
// Whether switch `sw`, next ahead of the head of `self`, is occupied by another train. The head marked its
// own circuit occupied ahead of it as it entered it; a switch of that circuit is taken only when another
// train is in the circuit too. One beyond a boundary is taken whenever it is occupied.
bool SwitchAheadTakenByAnotherTrain(const SimState& state, const TTrain& self, int sw);

// A switch's legs and sections on the signal-box panel: blinking red while it throws, else red when
// occupied, white when locked, off when free.
void RefreshSwitchIndication(SimState& state, int sw);
