#include "simulator/traffic/TickSteps.h"

// The telephone display is brought up to date here once the telephone lands.
void UpdateTelephone(SimState&, Ports&, TickHost&) {}
