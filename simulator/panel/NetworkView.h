#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include <QPoint>

struct SimState;
struct PanelView;

// The network map that the panel area shows in the editor mode.

// The point `distance` pixels from (x1, y1) towards (x2, y2); none when the two points coincide.
bool PointTowards(int x1, int y1, int x2, int y2, int distance, QPoint& point);

// Whether `line` is one of the selected train's path lines (before the first 0 of TrainPathLines).
bool IsLineInTrainPath(const SimState& state, int line);

// Draws the network with the editor's selection into the panel image (which must exist).
void DrawNetworkView(PanelView& view, const SimState& state);
