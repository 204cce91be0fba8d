#pragma once

#include "simulator/station/StationCodes.h"

#include <cstdint>

struct SimState;

// Single-element redraws that the panel operations share; each sets the canvas the drawer expects and
// draws only into the panel image (the caller shows it).

// A track section's dispatcher indication gets newState and is redrawn, when the dispatcher panel is
// shown, the section has an indication there and is not occupied (an occupied section keeps showing
// occupied). While the signal box is shown the next panel switch derives it instead.
void ShowSectionOnDispatcher(SimState& state, int trackSection, IndicationState newState);

// Signal symbol `lamp` of the dispatcher panel (gray pen, one pixel, solid brush).
void RedrawPanelSignalLamp(SimState& state, int lamp);

// Emergency-cancel counter `counter` (white on black, "Arial CE" size 7).
void RedrawCancelCounter(SimState& state, int counter);
