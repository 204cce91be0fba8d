#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include "simulator/station/SignalBoxModel.h"

#include <cstdint>

struct SimState;
struct PanelView;

// Draws station signal number signal of the signal-box panel: a gray body and head with its present
// lamps in the order green stripe (diagonal symbols only), white, red, green, yellow, from the signal's
// point outward. Nothing while the signal-box panel is not shown, for a number outside the array, or for
// an orientation other than 2 to 6. Leaves the pen gray and 1 wide.
void DrawSignal(PanelView& view, const SimState& state, int signal);
// What it shows (see PanelDrawables.h): the state of each of its five lamps.
std::uint32_t StationSignalLook(const SimState& state, const TSignal& signal);
