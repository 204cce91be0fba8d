/*
 * Measures how fast ticks arrive in real time over the last one or two intervals, kept in
 * TickIntervals[1] and [2]. Times are fractions of a day.
 */
#include "simulator/traffic/SpeedMeter.h"

#include "simulator/app/SimState.h"

#include <cmath>

std::optional<QString> MeasureTickRate(SimState& state, double now) {
    ++state.TickCount;
    state.TickIntervalSum = 0;
    double ticks = 1.0;
    if (state.TickCount == 1) {
        state.TickIntervals[1] = now - state.LastRealTime;
        // The interval is in days, and multiplying by 86400 turns it into seconds.
        state.TickIntervalSum = state.TickIntervals[1] * 86400.0;
    } else {
        state.TickIntervals[1] = state.TickIntervals[2];
        state.TickIntervals[2] = now - state.LastRealTime;
        // For example, two intervals of 0.1 s sum to 0.2 s, and 2 / 0.2 × 10 gives 100 percent.
        state.TickIntervalSum = (state.TickIntervals[1] + state.TickIntervals[2]) * 86400.0;
        ticks = 2.0;
    }
    state.LastRealTime = now;
    if (state.TickIntervalSum == 0)
        return std::nullopt;
    // Halves round to the even neighbour; a huge rate from a tiny interval is still a finite number.
    const double percent = std::nearbyint(ticks / state.TickIntervalSum * 10.0);
    if (!std::isfinite(percent))
        return std::nullopt;
    return QString::number(percent, 'f', 0) + u'%';
}
