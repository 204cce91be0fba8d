#pragma once

struct NetworkModel;

// The station of the timetable that the day plays with the built-in track (kind 0, simulated), whose
// trains the help page's tables list; 0 when it has none.
int SimulatedStationOf(const NetworkModel& timetable);
