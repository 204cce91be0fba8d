/*
 * Bounds-checked lookups into SimState: an index outside the arrays gives nullptr or 0 instead of
 * reading past them.
 */
#include "simulator/app/DispatcherLookups.h"

#include "simulator/app/SimState.h"

TPanelSignalLamp* PanelSignalLampAt(SimState& state, int lamp) {
    if (!state.PanelSignalLamps.valid(lamp))
        return nullptr;
    return &state.PanelSignalLamps[lamp];
}

int BlockEndNeighbourStation(const SimState& state, int blockEnd) {
    if (!state.BlockEnds.valid(blockEnd))
        return 0;
    const int neighbour = state.BlockEnds[blockEnd].NeighbourStation;
    // A neighbour outside 1 to StationCount() is reported as 0, the same as a missing block end.
    return neighbour >= 1 && neighbour <= state.StationCount() ? neighbour : 0;
}
