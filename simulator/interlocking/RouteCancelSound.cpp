/*
 * Keeps the looped route-cancellation sound in step with the dispatcher panel's group cancel
 * buttons: it starts while any of them blinks and stops, rewound, once none does.
 */
#include "simulator/interlocking/RouteCancelSound.h"

#include "simulator/app/SimState.h"
#include "simulator/app/Sounds.h"

bool AnyGroupCancelBlinking(const SimState& state) {
    for (int i = 1; i <= state.GroupCancelButtons.count(); ++i)
        if (state.GroupCancelButtons[i].State == GroupCancelState::Blinking)
            return true;
    return false;
}

void FollowRouteCancelSound(SimState& state) {
    if (state.ActivePanel != StationPanel::Dispatcher)
        return;
    // A missing sound object counts as not playing.
    const bool playing = state.RouteCancelSound && state.RouteCancelSound->isPlaying();
    const bool blinking = AnyGroupCancelBlinking(state);
    if (blinking && !playing)
        StartLoopedSound(state, state.RouteCancelSound);
    else if (!blinking && playing)
        StopAndRewindSound(state, state.RouteCancelSound);
}
