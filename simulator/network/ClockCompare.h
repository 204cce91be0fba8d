#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

// Strict comparisons of the simulated clock with times shifted by (possibly negative) hours, minutes and
// seconds; an event whose due time equals the clock is due.
bool SimTimeBefore(double simTime, int h, int m, int s, double t);
bool IsFuture(double simTime, double t);
bool TimeAfter(double a, double b);
bool TimePlusAfter(int h, int m, int s, double t, double limit);

bool ByteInList(int value, std::span<const std::uint8_t> list);
inline bool ByteInList(int value, std::initializer_list<std::uint8_t> list) {
    return ByteInList(value, std::span<const std::uint8_t>(list.begin(), list.size()));
}
