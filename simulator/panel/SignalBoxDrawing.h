#pragma once

#include "simulator/station/PanelElements.h"

struct SimState;

// What the shared panel drawing needs of the signal-box panel.

// Its indication elements.
RecordArray<TIndicationElement>* SignalBoxElementArray(SimState& state);
// Its track drawing.
const PanelLineList& SignalBoxLineList(const SimState& state);
