#pragma once

#include "simulator/app/Ports.h"

#include <cstdint>
#include <random>

// The one random generator of a run: a Mersenne twister, seeded from the clock by the program and with a
// fixed seed by tests.
class StdRandom : public RandomPort {
public:
    explicit StdRandom(std::uint32_t seed) : engine_(seed) {}
    // A seed taken from the system clock.
    static std::uint32_t ClockSeed();

    // 0 .. n-1; Random(0) and a negative n give 0.
    int Random(int n) override;

private:
    std::mt19937 engine_;
};
