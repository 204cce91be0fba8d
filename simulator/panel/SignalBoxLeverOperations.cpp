/*
 * Lever operations that leave the state as it is: TurnSwitchLever reports false and the others
 * return at once.
 */
#include "simulator/panel/SignalBoxLeverOperations.h"

bool TurnSwitchLever(SimState&, RandomPort&, int) {
    return false;
}
void StopSignalByLever(SimState&, RandomPort&, std::uint8_t) {}
void SetRouteByLever(SimState&, std::uint8_t) {}
void ClearSignalForRoute(SimState&, std::uint8_t) {}
void ReleaseRouteByLever(SimState&, std::uint8_t) {}
