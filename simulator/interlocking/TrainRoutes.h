#pragma once

#include <cstdint>

struct SimState;

// The route a train runs in: found when its head reaches a route's start or end, handed from the head
// to the rear, and entered (or released at once where the signal box has no release lever for it) when
// the rear has passed into it. Button numbers are the simulated station's dispatcher panel's.

// The first start button of `direction` whose boundary is `section` (not 0) or `sw` (not 0); 0 none.
int FindStartButtonAt(const SimState& state, int section, int sw, int direction);
// The first lit start button that lists `endButton` for a set route (list 1, else list 2); 0 none.
int FindStartButtonOfSetRoute(const SimState& state, int endButton);
// The first end button at `section` with `direction`; `second` gets the next such one (0 none).
int FindEndButtonsAt(const SimState& state, int section, int direction, int& second);
// The first release lever of the station's signal boxes for `startButton`, with its box in `box`;
// 0 and box 0 when none.
int FindReleaseLever(const SimState& state, int startButton, int station, int& box);

// After the head moved: records the route whose start or end the head has reached.
void AttachTrainToRoute(SimState& state, int train);
// After the rear entered a new section or switch: frees the circuit behind it and enters the route
// the rear has passed into.
void ReleaseBehindTrainRear(SimState& state, int train);
// The rear has entered `route` (and with a second list `route2`, 0 none) of its start button.
void TrainOccupiesRoute(SimState& state, int train, int station, int route, int route2);
