#pragma once

struct SimState;
struct TPanelSignalLamp;

// Signal symbol number lamp of the dispatcher panel, or nullptr when no such symbol was built (signals of
// the signal box name some symbols beyond the panel's array).
TPanelSignalLamp* PanelSignalLampAt(SimState& state, int lamp);

// The station at the other end of block end blockEnd's line, or 0 when the loaded network has no such
// station (no timetable, or a network smaller than the built panel assumes).
int BlockEndNeighbourStation(const SimState& state, int blockEnd);
