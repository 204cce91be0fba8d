#pragma once

// The random number generator's port, here because train creation draws delays with it; Ports.h
// gathers it with the other ports.
class RandomPort {
public:
    virtual ~RandomPort() = default;
    // 0 .. n-1; Random(0) (and a negative n) gives 0.
    virtual int Random(int n) = 0;
};
