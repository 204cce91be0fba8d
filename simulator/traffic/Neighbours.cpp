#include "simulator/traffic/TickSteps.h"

// The neighbour dispatchers act here once their area lands.
void RunStations(SimState&, Ports&, TickHost&) {}
