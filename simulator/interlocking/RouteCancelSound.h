#pragma once

struct SimState;

// Whether a group cancel button blinks, which the route-cancellation sound follows.
bool AnyGroupCancelBlinking(const SimState& state);

// At each blink of the dispatcher panel: with sounds on, the looped route-cancellation sound starts while
// a group cancel button blinks, and stops, rewound, once none does. Nothing while another panel is shown
// (the switch to the signal box stops it).
void FollowRouteCancelSound(SimState& state);
