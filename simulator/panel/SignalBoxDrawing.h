#pragma once

#include "simulator/station/PanelElements.h"

struct SimState;

// What the shared panel drawing needs of the signal-box panel.

// Its indication elements.
RecordArray<TIndicationElement>* SignalBoxElementArray(SimState& state);
// Its track drawing.
const PanelLineList& SignalBoxLineList(const SimState& state);
// The elements of its full repaint that follow the track lines: indications, dots, signals, the switch
// levers, the lamp test button, release lamps and labels; the other levers only while withButtons.
void DrawSignalBoxPanelElements(SimState& state, bool withButtons);
// The levers drawn after its background has been captured.
void DrawSignalBoxButtons(SimState& state);
// Its share of the blink refresh: release and route-lock levers that blink.
void RefreshBlinkingSignalBoxLevers(SimState& state);
