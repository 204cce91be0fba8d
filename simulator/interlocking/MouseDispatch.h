#pragma once

#include <Qt>

class RandomPort;
struct SimState;

// A mouse button pressed on the panel image at (x, y), in image pixels: what a click does to the elements
// of the panel shown that it reaches (PanelHitsAt: route choice, cancellations, line block, levers, lamp
// test). A paused simulation and the editor view ignore panel clicks (the editor's station pick is the
// editor's own).
void PanelMouseDown(SimState& state, RandomPort& random, Qt::MouseButton button, int x, int y);

// The mouse button released: every pressed button and lever springs back, the lamp test ends with the left
// button, the held levers are let go and the panel is shown. Works whatever the pause or editor state.
void PanelMouseUp(SimState& state, Qt::MouseButton button);
