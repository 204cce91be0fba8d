#pragma once

struct SimState;

// Ends every switch throw whose time has run out: the switch takes its new position and comes to rest,
// its signal-box leg lamps go dark and, while the signal box is shown, its legs are redrawn (lit by a
// held lamp test) and the held signal and route-lock levers are tried again. A switch at rest is never
// touched, whatever the clock says.
void CompleteSwitchThrows(SimState& state);
