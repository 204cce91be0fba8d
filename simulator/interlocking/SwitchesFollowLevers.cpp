/*
 * Makes switches follow their levers. Each pass over the levers finds switches that disagree with
 * their lever. When every switch of that lever is unoccupied, unlocked and at rest, the pass
 * starts their throws. A throw stores its finish time as a fraction of a day in simulated time and
 * makes the leg lamps blink. Starting a throw on a switch that is already moving flips its
 * position and mirrors the time it has run.
 */
#include "simulator/interlocking/SwitchesFollowLevers.h"

#include "simulator/app/SimState.h"
#include "simulator/interlocking/ShownIndications.h"

namespace {

constexpr double MillisecondsPerDay = 86400000.0;

// 2 s plus 300 to 499 ms, as a fraction of a day.
double throwDuration(RandomPort& random) {
    return (2000.0 + 300.0 + random.Random(200)) / MillisecondsPerDay;
}

bool freeAndAtRest(const TSwitch& w) {
    return w.Occupied == 0 && w.RouteLocked == 0 && w.LeverLocked == 0 && SwitchAtRest(w);
}

// A switch a train ran through stays as the train left it: only its own lever brings it back.
bool agrees(const SimState& state, int w, int turned, int invert) {
    return w == 0 || state.Switches[w].RunThrough != 0 ||
           state.Switches[w].Position == (turned ^ (invert != 0 ? 1 : 0));
}

} // namespace

void StartSwitchThrow(SimState& state, RandomPort& random, int index) {
    TSwitch& w = state.Switches[index];
    const double duration = throwDuration(random);
    if (w.ThrowDoneTime.has_value()) {
        // Example: with 0.8 s still to run and a new duration of 2.4 s, the throw now ends 1.6 s
        // from now.
        w.ThrowDoneTime = state.SimTime + duration - (*w.ThrowDoneTime - state.SimTime);
        w.Position = w.Position == 0 ? 1 : 0;
    } else {
        // Only a fresh throw raises the count; a reversed throw was already counted.
        ++state.MovingSwitchCount;
        w.ThrowDoneTime = state.SimTime + duration;
    }
    for (const std::uint8_t leg : w.LegElement)
        SetSignalBoxElement(state, leg, IndicationState::Blinking);
}

void SwitchesFollowLevers(SimState& state, RandomPort& random) {
    for (int k = 1; k <= state.SwitchLevers.count(); ++k) {
        const TSwitchLever& lever = state.SwitchLevers[k];
        if (lever.OutOfUse != 0 || !state.Switches.valid(lever.SwitchA))
            continue;
        const int a = lever.SwitchA;
        const int b = state.Switches.valid(lever.SwitchB) ? lever.SwitchB : 0;
        const bool aAgrees = agrees(state, a, lever.Turned, lever.InvertA);
        const bool bAgrees = agrees(state, b, lever.Turned, lever.InvertB);
        if (aAgrees && bAgrees)
            continue;
        // Both switches of a paired lever wait for each other, so they start together.
        if (!freeAndAtRest(state.Switches[a]) || (b != 0 && !freeAndAtRest(state.Switches[b])))
            continue;
        if (!aAgrees)
            StartSwitchThrow(state, random, a);
        if (!bAgrees)
            StartSwitchThrow(state, random, b);
    }
}
