#include "simulator/panel/SignalBoxDrawing.h"

#include "simulator/model/SimState.h"

RecordArray<TIndicationElement>* SignalBoxElementArray(SimState&) {
    return nullptr;
}

const PanelLineList& SignalBoxLineList(const SimState&) {
    static const PanelLineList none;
    return none;
}

void DrawSignalBoxPanelElements(SimState&, bool) {}

void DrawSignalBoxButtons(SimState&) {}

void RefreshBlinkingSignalBoxLevers(SimState&) {}
