#pragma once

#include "simulator/station/PanelElements.h"

struct SimState;

// Element number element of the panel shown: a track stroke from (X1, Y1) to (X2, Y2) at the current pen
// width, or a lamp of radius 3 around (X1, Y1), in the colour of its state and the blink phase.
void DrawIndicationElement(SimState& state, int element);

// Sets every element of section (0: none) by its kind for newState, then the section's state. With redraw
// each element is drawn at pen width 2 right after it is set (the arrays must be the shown panel's) and
// the pen is left gray, 1 wide. Works over either panel's arrays; element numbers outside the array are
// skipped.
void SetSectionIndication(SimState& state, int section, IndicationState newState, bool redraw,
                          RecordArray<TIndicationSection>& sections,
                          RecordArray<TIndicationElement>& elements);

// The dispatcher panel's signal symbols; nothing while another panel is shown. The single one draws with
// the caller's pen and skips a number that names no symbol.
void DrawPanelSignalLamps(SimState& state);
void DrawPanelSignalLamp(SimState& state, int lamp);

// Redraws what blinks on the panel shown (called when BlinkPhase has toggled) and shows the panel. With the
// dispatcher panel shown (and sounds on) it starts the looped route-cancellation sound while a group
// cancel button blinks, and stops and rewinds it once none does.
void RefreshBlinkingElements(SimState& state);

// Whether a group cancel button blinks, which the route-cancellation sound follows.
bool AnyGroupCancelBlinking(const SimState& state);
