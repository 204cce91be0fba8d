#pragma once

struct SimState;

// The planned track-occupancy chart, drawn by the tick once a simulated minute while it is shown;
// tenthMinute is true every tenth minute.
void DrawPlannedOccupancy(SimState& state, bool tenthMinute);
