#pragma once

#include "simulator/station/PanelElements.h"

struct SimState;

// What the shared panel drawing needs of the signal-box panel.

// Its indication elements.
RecordArray<TIndicationElement>* SignalBoxElementArray(SimState& state);
// Its track drawing.
const PanelLineList& SignalBoxLineList(const SimState& state);
// Steps 1 to 10 of its full repaint, after the track lines: levers only while withButtons.
void DrawSignalBoxPanelElements(SimState& state, bool withButtons);
// The levers drawn after its background has been captured.
void DrawSignalBoxButtons(SimState& state);
// Its share of the blink refresh: release and route-lock levers that blink.
void RefreshBlinkingSignalBoxLevers(SimState& state);
