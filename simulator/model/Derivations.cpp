/*
 * Defines the four derivation steps of the built-in station's working state, each taking the whole
 * state.
 */
#include "simulator/model/Derivations.h"

#include "simulator/model/SimState.h"

void RefreshSectionIndications(SimState&) {}
void InitSwitchWorkingFields(SimState&) {}
void SetSwitchesFromLevers(SimState&) {}
void FindLineEntrySections(SimState&) {}
