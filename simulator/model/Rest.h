#pragma once

struct SimState;

// Returns the built-in station to rest, as every successful timetable load does.
void ResetTrackToRest(SimState& state);           // section and switch flags cleared, every route free
void ResetDispatcherPanelToRest(SimState& state); // buttons, counters, block ends, lamps
void ResetSignalBoxToRest(SimState& state);       // levers' states, lamp pairs, signals at stop, throws ended
