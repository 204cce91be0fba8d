#pragma once

struct NetworkModel;

// For each line end at a station of the simulated kind, the station's track section that leads onto the
// line. Derived after a timetable load, with the station's other derivations.
void FindLineEntrySections(NetworkModel& network);
