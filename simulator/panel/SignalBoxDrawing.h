#pragma once

#include "simulator/panel/PanelViewGuard.h"
#include "simulator/station/PanelElements.h"

struct SimState;

// What the shared panel drawing needs of the signal-box panel.

// Its indication elements.
const RecordArray<TIndicationElement>& SignalBoxElementArray(const SimState& state);
// Its track drawing.
const PanelLineList& SignalBoxLineList(const SimState& state);
