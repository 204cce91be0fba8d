/*
 * Tracks whether banded drawings pay and how many drawings rest after a loss.
 */
#include "grafikon/drawing/BandPayoff.h"

#include <algorithm>

namespace grafikon {

void BandPayoff::drawn(std::int64_t wallNs, std::int64_t bandsCpuNs) {
    if (wallNs * 8 < bandsCpuNs * 7) {
        rest_ = 0;
        restLeft_ = 0;
        return;
    }
    // A first loss rests 4 drawings (0 doubled clamps up to 4), later losses 8, 16, up to 64.
    rest_ = std::clamp(rest_ * 2, FirstRest, LongestRest);
    restLeft_ = rest_;
}

bool BandPayoff::pays() {
    if (restLeft_ == 0)
        return true;
    --restLeft_;
    return false;
}

} // namespace grafikon
