#include "simulator/traffic/TickSteps.h"

// The block-post signalmen act here once their area lands.
void RunBlockPosts(SimState&, Ports&, TickHost&) {}
