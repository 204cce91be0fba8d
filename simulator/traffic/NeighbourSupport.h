#pragma once

#include <cstdint>

struct SimState;
struct TStation;
struct TLine;
struct TBlockEnd;
struct TTimetableEntry;

// The line through exit `k` of station `S`; nullptr when k names no exit or the exit no line.
TLine* ExitLineOf(SimState& state, int S, int k);

// Every row of `station` that waits for a next check and has no acceptance yet is looked at again now.
void ReexamineWaitingRows(TStation& station, double simTime);

// Block end `index` of `station`'s dispatcher panel; nullptr for a station without a panel (every
// neighbour) or index 0.
TBlockEnd* StationBlockEnd(SimState& state, int station, int index);

// Station S's entry of live train `train`, and its position; nullptr / 0 when S holds none.
TTimetableEntry* EntryOfTrain(SimState& state, int S, int train);

// Whether station `S` is in a call (it answered one or placed one).
bool InCall(const TStation& station);
