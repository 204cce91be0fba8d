#pragma once

#include <QImage>
#include <QSize>
#include <array>

struct SimState;

// The planned track-occupancy chart as the panel area shows it in place of the panel, and the layout of
// its last full drawing.
struct PlannedOccupancyChart {
    QImage PlanBitmap;
    QImage PlanBitmap2;           // the last full drawing, on which the time line moves
    QSize PlanAreaSize{700, 370}; // the panel area the chart is laid out in
    int PlanLayerCount = 1;
    int PlanStartMinute = 0;
    std::array<int, 3> PlanLabelWidth{}; // layers 1..2
    int PlanTitleHeight = 0;
    int PlanHeaderHeight = 0;
};

// The planned track-occupancy chart of CurrentStation in chart.PlanBitmap, laid out for the panel area
// PlanAreaSize: one row per track of the track list, 2 pixels per minute from the simulated time
// rounded down to ten minutes, a bar per stopping train from its planned arrival to its departure.
// With `full` false only the time line moves on the last full drawing (kept in PlanBitmap2).
void DrawPlannedOccupancy(const SimState& state, PlannedOccupancyChart& chart, bool full);
