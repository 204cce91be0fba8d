#pragma once

// The random number generator's port, here because train creation draws delays with it; Ports.h
// gathers it with the other ports.
class RandomPort {
public:
    virtual ~RandomPort() = default;
    // 0 .. n-1; Random(0) (and a negative n) gives 0.
    virtual int Random(int n) = 0;

    // A real in [0, 1), drawn as one whole number of RealSteps, so that the one generator serves both
    // kinds of draw in the order they are made.
    static constexpr int RealSteps = 1 << 24;
    double RandomReal() { return Random(RealSteps) / double(RealSteps); }
};
