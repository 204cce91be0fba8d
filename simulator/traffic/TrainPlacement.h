#pragma once

#include "simulator/app/DayBoxes.h"
#include "simulator/app/Ports.h"

struct SimState;

// The answer to the occupied-track question ("Dotaz") the placement left for `question.train`, applied
// once the tick that asked has ended: "Počkat 2 minuty" (also the window closed) asks again two minutes
// on; another track of the group long enough for the train takes it there within two minutes; one shorter
// than the train is refused with its box, and the question comes again at the next tick. A train placed
// or gone meanwhile is left as it is.
void ApplyOccupiedTrackAnswer(SimState& state, Ports& ports, const DayBox& question,
                              const OccupiedTrackAnswer& answer);
