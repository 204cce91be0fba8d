#include "simulator/traffic/SpeedCommands.h"

#include "simulator/model/SimState.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/traffic/PauseSounds.h"

namespace {

void setSpeedFactor(SimState& state, int factor) {
    state.SpeedFactor = factor;
    state.BlinkOffset = Byte(state.SimTenths % (5 * factor));
}

} // namespace

void SelectSpeed(SimState& state, int factor) {
    if (factor == 1) {
        state.SelectedSpeed = 1;
        setSpeedFactor(state, 1);
        return;
    }
    const bool callHoldsClock = state.SelectedSpeed != state.SpeedFactor;
    state.SelectedSpeed = factor;
    if (!callHoldsClock)
        setSpeedFactor(state, factor);
}

void PauseSimulation(SimState& state) {
    if (state.Settings.SoundsOn)
        StopLoopedSoundsForPause(state);
    state.Paused = true;
}

void ResumeSimulation(SimState& state) {
    if (state.ActivePanel == 1 && state.Settings.SoundsOn && AnyGroupCancelBlinking(state))
        StartRouteCancelSound(state);
    state.Paused = false;
}
