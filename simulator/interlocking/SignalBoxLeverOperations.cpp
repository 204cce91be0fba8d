#include "simulator/interlocking/SignalBoxLeverOperations.h"

#include "simulator/app/SimState.h"
#include "simulator/interlocking/SwitchesFollowLevers.h"
#include "simulator/station/Derivations.h"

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
    // A switch a train ran through is met by its lever: turned to where the switch lies, it takes it back
    // without a throw; turned away from it, it throws it as any switch.
    const auto turn = [&](int w, std::uint8_t invert) {
        TSwitch& sw = state.Switches[w];
        const bool met = sw.RunThrough != 0 && sw.Position == LeverAskedPosition(lever, invert);
        sw.RunThrough = 0;
        if (!met)
            StartSwitchThrow(state, random, w);
    };
    if (a != 0)
        turn(a, lever.InvertA);
    if (b != 0)
        turn(b, lever.InvertB);
    return false;
}
