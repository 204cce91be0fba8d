#include "simulator/traffic/TickSteps.h"

// Originating trains are placed here once their placement lands.
void ConsiderPlacingTrain(SimState&, Ports&, TickHost&, int) {}
