#pragma once

class RandomPort;
struct SimState;

// Starts the throw of switch w, or reverses the throw that runs: the switch then takes about as long to
// go back as it had moved. A throw lasts 2.3 to 2.5 s of simulated time. Its leg lamps blink.
void StartSwitchThrow(SimState& state, RandomPort& random, int w);

// Brings every switch that disagrees with its lever (not out of use) back to the lever's position, once all
// switches of that lever are free and at rest; a lever whose switches are not is left for a later call.
void SwitchesFollowLevers(SimState& state, RandomPort& random);
