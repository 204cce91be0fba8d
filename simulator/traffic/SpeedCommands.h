#pragma once

struct SimState;

// The speeds of the menu "Simulace", in its order.
inline constexpr int SpeedFactors[] = {1, 2, 4, 8, 16, 50};

// A speed command. Normal speed takes effect at once, also during a call. An accelerated speed takes
// effect at once unless a telephone call holds the clock at normal speed; then it is only remembered
// (SelectedSpeed) and the telephone applies it when the call ends. Every change of SpeedFactor rebases
// BlinkOffset, so the blink keeps its half-second rhythm. The caption then is MainCaption(state).
void SelectSpeed(SimState& state, int factor);

// The state side of "Pauza": Paused set or cleared, and the looped sounds stopped or, on resuming with a
// group cancellation running on the dispatcher panel, its sound started again. The window stops the
// timer, disables the menus and hides the list windows.
void PauseSimulation(SimState& state);
void ResumeSimulation(SimState& state);
