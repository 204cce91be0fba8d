/*
 * Applies the speed menu and the pause command to the simulation state. SelectedSpeed holds the
 * chosen speed and SpeedFactor the running one. Pausing and resuming stop or restart the looped
 * sounds before Paused is set or cleared.
 */
#include "simulator/traffic/SpeedCommands.h"

#include "simulator/app/SimState.h"
#include "simulator/interlocking/RouteCancelSound.h"

namespace {

void setSpeedFactor(SimState& state, int factor) {
    state.SpeedFactor = factor;
    // The offset is SimTenths modulo five times the factor. For example, factor 4 at 123 tenths
    // gives 123 % 20 = 3.
    state.BlinkOffset = Byte(state.SimTenths % (5 * factor));
}

} // namespace

void SelectSpeed(SimState& state, int factor) {
    if (factor == 1) {
        state.SelectedSpeed = 1;
        setSpeedFactor(state, 1);
        return;
    }
    // If the chosen and running speeds already differ, the clock is held at normal speed, so the
    // new factor is only stored.
    const bool callHoldsClock = state.SelectedSpeed != state.SpeedFactor;
    state.SelectedSpeed = factor;
    if (!callHoldsClock)
        setSpeedFactor(state, factor);
}

void PauseSimulation(SimState& state) {
    if (state.Settings.SoundsOn) {
        if (state.RingSound && state.RingSound->isPlaying())
            StopSound(state, state.RingSound);
        if (state.RouteCancelSound && state.RouteCancelSound->isPlaying())
            StopSound(state, state.RouteCancelSound);
    }
    state.Paused = true;
}

void ResumeSimulation(SimState& state) {
    if (state.ActivePanel == StationPanel::Dispatcher && state.Settings.SoundsOn &&
        AnyGroupCancelBlinking(state))
        StartLoopedSound(state, state.RouteCancelSound);
    state.Paused = false;
}
