#pragma once

#include "grafikon/drawing/DiagramDrawingGuard.h"

#include <cstdint>

namespace grafikon {

// Whether the bands a drawing chooses have paid lately. A machine busy with other work runs the helpers
// late, or stops one in the middle of its band while the drawing thread waits for it, and the bands then
// cost more than the drawing would take on its own. A drawing in bands whose time from first band to last
// is not under 7/8 of the processor time its bands took in all (about what drawing them one after another
// takes) lost; the drawings after a loss are drawn whole on the drawing thread, for twice as many drawings
// as after the loss before, from FirstRest up to LongestRest, and a drawing in bands that pays ends the
// resting. So a busy machine tries the helpers once in a while, and a quiet one always has them.
class BandPayoff {
public:
    static constexpr int FirstRest = 4;
    static constexpr int LongestRest = 64;

    // A drawing had its bands drawn beside helpers in `wallNs` nanoseconds, `bandsCpuNs` of processor
    // time in all.
    void drawn(std::int64_t wallNs, std::int64_t bandsCpuNs);
    // Whether the next drawing that chooses its bands may have more than one; a drawing that may not is
    // counted off the rest.
    bool pays();

private:
    int rest_ = 0;     // how many drawings the last loss rested for
    int restLeft_ = 0; // of which not yet drawn
};

} // namespace grafikon
