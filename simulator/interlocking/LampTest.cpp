/*
 * Lights and darkens the leg lamps of free switches at rest for the signal-box lamp test. Both
 * entry points mark the test button first, then make one pass over the switches that differs only
 * in the indication state set.
 */
#include "simulator/interlocking/LampTest.h"

#include "simulator/app/SimState.h"
#include "simulator/interlocking/ShownIndications.h"

namespace {

// Only a switch that nothing occupies or locks and that is at rest takes part; any other switch is
// skipped and keeps its indications.
bool freeAndAtRest(const TSwitch& w) {
    return w.Occupied == 0 && w.RouteLocked == 0 && w.LeverLocked == 0 && SwitchAtRest(w);
}

// Every free switch at rest shows (Route) or hides (Off) the leg of its position.
void showPositions(SimState& state, IndicationState newState) {
    for (int k = 1; k <= state.Switches.count(); ++k) {
        const TSwitch& w = state.Switches[k];
        if (!freeAndAtRest(w))
            continue;
        // Position 0 takes leg 0 and any other position leg 1; the indication section copies sit
        // one place further on (leg + 1), so position 0 uses section copy 1 and leg element 0.
        const std::size_t leg = w.Position == 0 ? 0 : 1;
        SetSignalBoxElement(state, w.LegElementCopy[leg], newState);
        SetSignalBoxSection(state, w.IndicationSectionCopy[leg + 1], newState);
    }
}

} // namespace

void StartLampTest(SimState& state) {
    state.LampTestButton.Pressed = PressVariant::Left;
    showPositions(state, IndicationState::Route);
}

void EndLampTest(SimState& state) {
    state.LampTestButton.Pressed = PressVariant::Released;
    showPositions(state, IndicationState::Off);
}
