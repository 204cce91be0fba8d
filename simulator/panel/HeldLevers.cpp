#include "simulator/panel/HeldLevers.h"

// The route lock of the signal box acts here once it lands; ClearSignalByLever is in SignalLevers.cpp.
void LockRouteByLever(SimState&, std::uint8_t) {}
