#pragma once

#include "simulator/app/SimState.h"

// Small reads of the call records shared by the telephone's steps. Indexes that name no record give an
// empty record to read and nothing to write.

const TStation& StationOrEmpty(const SimState& state, int index);
const TBlockPost& PostOrEmpty(const SimState& state, int index);

// The live train's number in decimal ("" for no train).
QString TrainNumberText(const SimState& state, int liveTrain);

// The entry of S's message train at the player's station, 0 when it has none.
int MessageEntry(const SimState& state);

// The line of `station`'s exit towards `other`, 0 when there is none.
int CallLineTowards(const SimState& state, int station, int other);

// The line of `station`'s exit towards `other` and its lock flag, the entry of the direction leading towards
// `station`.
struct ExitLineRef {
    TLine* line = nullptr;
    std::uint8_t* lockFlag = nullptr;
};
ExitLineRef ExitLineTowards(SimState& state, int station, int other);
