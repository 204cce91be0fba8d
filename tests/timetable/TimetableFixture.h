#pragma once

#include "simulator/app/SimState.h"

// A state whose built-in station is a small stand-in registered in the link tables (sections,
// switches, routes, one dispatcher panel and two signal boxes), with a rich network and timetable:
// every record kind, every optional list, every creation type and full-length Czech texts.
struct TimetableFixture {
    TimetableFixture();
    SimState state;

    // Opaque panel tables: only their addresses are used.
    alignas(16) char panelStorage[3][16]{};
    TDispatcherPanel* dispatcherPanel() { return reinterpret_cast<TDispatcherPanel*>(panelStorage[0]); }
    TSignalBoxPanel* signalBox(int k) { return reinterpret_cast<TSignalBoxPanel*>(panelStorage[k]); }
};
