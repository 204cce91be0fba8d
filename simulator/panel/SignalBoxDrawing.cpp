#include "simulator/panel/SignalBoxDrawing.h"

#include "simulator/app/SimState.h"

RecordArray<TIndicationElement>* SignalBoxElementArray(SimState& state) {
    return &state.SignalBoxElements;
}

const PanelLineList& SignalBoxLineList(const SimState& state) {
    return state.SignalBoxLines;
}
