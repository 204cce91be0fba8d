#pragma once

class RandomPort;
struct SimState;

// Starts the throw of switch w, or reverses the throw that runs: the switch then takes about as long to
// go back as it had moved. A throw lasts 2.3 to 2.5 s of simulated time. Its leg lamps blink; they are
// drawn when drawLegs is set and the signal-box panel is shown.
void StartSwitchThrow(SimState& state, RandomPort& random, int w, bool drawLegs);

// Brings every switch that disagrees with its lever (not out of use) back to the lever's position, once all
// switches of that lever are free and at rest; a lever whose switches are not is left for a later call.
// Draws leg lamps only while the signal-box panel is shown and does not show the panel.
void SwitchesFollowLevers(SimState& state, RandomPort& random);
