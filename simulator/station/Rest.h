#pragma once

struct StationState;

// Returns the built-in station to rest, as every successful timetable load does.
void ResetTrackToRest(StationState& state);           // section and switch flags cleared, every route free
void ResetDispatcherPanelToRest(StationState& state); // buttons, counters, block ends, lamps
void ResetSignalBoxToRest(StationState& state); // levers' states, lamp pairs, signals at stop, throws ended
