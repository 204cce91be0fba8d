#pragma once

#include <QString>
#include <optional>

struct SimState;

// Counts a tick at real time of day `now` and returns the achieved tick rate in percent of ten ticks a
// second ("100%" at the nominal rate), over the last interval on the first tick and the last two later.
// Nothing when the measured intervals add up to 0.
std::optional<QString> MeasureTickRate(SimState& state, double now);
