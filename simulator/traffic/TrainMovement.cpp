#include "simulator/traffic/TickSteps.h"

// Trains move here once the train movement lands.
void MoveTrain(SimState&, Ports&, TickHost&, int) {}
