#include "simulator/panel/HeldLevers.h"

// The lever operations of the signal box act here once they land.
void ClearSignalByLever(SimState&, std::uint8_t) {}
void LockRouteByLever(SimState&, std::uint8_t) {}
