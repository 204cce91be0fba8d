#pragma once

struct SimState;

// What the pause does with the effect sounds; called only while sounds are on.
// Stops the ringing and the route-cancellation sound where they play.
void StopLoopedSoundsForPause(SimState& state);
// Starts the looped route-cancellation sound again.
void StartRouteCancelSound(SimState& state);
