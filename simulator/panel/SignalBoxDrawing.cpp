/*
 * Gives the shared panel drawing the signal box's indication elements and track lines, taken
 * straight from the state.
 */
#include "simulator/panel/SignalBoxDrawing.h"

#include "simulator/app/SimState.h"

const RecordArray<TIndicationElement>& SignalBoxElementArray(const SimState& state) {
    return state.SignalBoxElements;
}

const PanelLineList& SignalBoxLineList(const SimState& state) {
    return state.SignalBoxLines;
}
