#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

// What every fuzz target does alike, so that a run is the same on every machine and tells what its
// inputs cost.

// Before the first input: Qt's hashing made the same in every process (its seed is drawn at random
// otherwise, and with it the order of hashed containers and the comparisons the fuzzer learns from).
void StartFuzzTarget();

// Times one input, from its making to its end; when the run ends, the slowest input of the run is told
// on standard error ("slowest input: 0.321 s, 35793 bytes, sha1 ...", the name libFuzzer gives a new
// input), so that fuzz/check.sh can show what each target's inputs take.
class InputTimer {
public:
    InputTimer(const std::uint8_t* data, std::size_t size);
    ~InputTimer();
    InputTimer(const InputTimer&) = delete;
    InputTimer& operator=(const InputTimer&) = delete;

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::chrono::steady_clock::time_point start_;
};
