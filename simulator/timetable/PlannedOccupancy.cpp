#include "simulator/timetable/PlannedOccupancy.h"

// The chart is drawn here once the planned track occupancy lands.
void DrawPlannedOccupancy(SimState&, bool) {}
