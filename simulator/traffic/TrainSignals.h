#pragma once

#include <cstdint>

struct SimState;
struct TTrain;

// The signals that hold trains: station signals of the signal boxes (kinds 0 and 2, looked up by their
// section and direction) and the dispatcher panel's signal symbols.

// The first such signal in box `box` of `station`; 0 when none.
int FindSignalInBox(const SimState& state, int station, int box, int section, int direction);
// The same over every signal box of the displayed station, box after box; `box` gets the box (0 none).
int FindBoxSignal(const SimState& state, int section, int direction, std::uint8_t& box);

// The train's holding signal: its station signal (StopSignal of StopSignalBox) or, without one, its
// dispatcher symbol (StopLamp). Shows proceed when the signal's yellow or green lamp is lit, or the
// symbol is lit. `exists` tells whether the train has a holding signal at all.
bool HoldingSignalShowsProceed(const SimState& state, const TTrain& train);
bool HasHoldingSignal(const SimState& state, const TTrain& train);
// Metres between the holding signal and the end of its section (0 without a signal).
int HoldingSignalStopDistance(const SimState& state, const TTrain& train);

// Finds the holding signal of the head's new section (StopSignal with StopSignalBox, else StopLamp).
void FindHoldingSignal(SimState& state, TTrain& train, int section);
