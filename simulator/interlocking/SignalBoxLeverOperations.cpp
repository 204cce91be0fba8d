#include "simulator/interlocking/SignalBoxLeverOperations.h"

#include "simulator/app/SimState.h"
#include "simulator/interlocking/SwitchesFollowLevers.h"

namespace {

bool switchFree(const TSwitch& w) {
    return w.Occupied == 0 && w.RouteLocked == 0 && w.LeverLocked == 0;
}

} // namespace

bool TurnSwitchLever(SimState& state, RandomPort& random, int k) {
    TSwitchLever& lever = state.SwitchLevers[k];
    lever.Turned = lever.Turned == 0 ? 1 : 0;
    const int a = state.Switches.valid(lever.SwitchA) ? lever.SwitchA : 0;
    const int b = state.Switches.valid(lever.SwitchB) ? lever.SwitchB : 0;
    // The lever stays turned over a locked or occupied switch; the switches follow it once free.
    if ((a != 0 && !switchFree(state.Switches[a])) || (b != 0 && !switchFree(state.Switches[b])))
        return true;
    if (a != 0)
        StartSwitchThrow(state, random, a);
    if (b != 0)
        StartSwitchThrow(state, random, b);
    return false;
}
