#pragma once

struct SimState;

// The planned track-occupancy chart of CurrentStation in PlanBitmap, laid out for the panel area
// PlanAreaSize: one row per track of the track list, 2 pixels per minute from the simulated time
// rounded down to ten minutes, a bar per stopping train from its planned arrival to its departure.
// With `full` false only the time line moves on the last full drawing (kept in PlanBitmap2).
void DrawPlannedOccupancy(SimState& state, bool full);
