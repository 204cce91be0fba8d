/*
 * Draws uniform numbers 0..n-1 for the RandomPort from a Mersenne twister.
 */
#include "simulator/app/StdRandom.h"

#include <chrono>

std::uint32_t StdRandom::ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // XOR folds the high 32 bits into the low ones, so both halves of the count affect the seed.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

int StdRandom::Random(int n) {
    if (n <= 0)
        return 0;
    std::uniform_int_distribution<int> draw(0, n - 1);
    return draw(engine_);
}
