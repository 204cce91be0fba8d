#include "simulator/traffic/StationEvents.h"

// The station events are carried out here once the neighbours land.
void RunStationEvents(SimState&, Ports&, TickHost&, int) {}
