#pragma once

#include <cstdint>

struct SimState;
struct TStation;
struct TLine;
struct TBlockEnd;
struct TTimetableEntry;

// Whole minutes of a time of day, as delays are counted: the minutes truncated, a fraction of a minute
// above 0.999 counting as the next one. A delay is the difference of two such values.
int WholeMinutes(double t);

// The line through exit `k` of station `S`; nullptr when k names no exit or the exit no line.
TLine* ExitLineOf(SimState& state, int S, int k);

// Station S's own lock flag of the line through its exit k: the direction lock of the direction that leads
// towards S. Each end station of a line keeps only its own entry. nullptr when there is no such line.
std::uint8_t* LineEndLock(SimState& state, int S, int k);

// Every row of `station` that waits for a next check and has no acceptance yet is looked at again now.
void ReexamineWaitingRows(TStation& station, double simTime);

// Block end `index` of `station`'s dispatcher panel; nullptr for a station without a panel (every
// neighbour) or index 0.
TBlockEnd* StationBlockEnd(SimState& state, int station, int index);

// Station S's entry of live train `train`, and its position; nullptr / 0 when S holds none.
TTimetableEntry* EntryOfTrain(SimState& state, int S, int train);

// Whether station `S` is in a call (it answered one or placed one).
bool InCall(const TStation& station);
