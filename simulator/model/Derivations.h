#pragma once

struct SimState;

// Derived working state of the built-in station, recomputed at start-up, after a timetable load and on
// a panel switch.
void RefreshSectionIndications(SimState& state);
void InitSwitchWorkingFields(SimState& state);
void SetSwitchesFromLevers(SimState& state);
void FindLineEntrySections(SimState& state);
