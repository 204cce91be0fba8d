#include "simulator/panel/SignalBoxDrawing.h"

#include "simulator/model/SimState.h"

RecordArray<TIndicationElement>* SignalBoxElementArray(SimState& state) {
    return &state.SignalBoxElements;
}

const PanelLineList& SignalBoxLineList(const SimState& state) {
    return state.SignalBoxLines;
}

void DrawSignalBoxPanelElements(SimState&, bool) {}

void DrawSignalBoxButtons(SimState&) {}

void RefreshBlinkingSignalBoxLevers(SimState&) {}
