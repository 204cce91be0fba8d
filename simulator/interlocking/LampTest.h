#pragma once

struct SimState;

// The lamp test of the signal box: while its button is held, every switch that is free (not occupied, not
// locked) and at rest shows its position on its leg lamp and leg indication; releasing the button puts
// those lamps out again for the switches that are still free and at rest.
void StartLampTest(SimState& state);
void EndLampTest(SimState& state);
