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

// The minute number of a time: whole minutes of t × 1440, a fraction above 0.999 counting as the next
// (a time stored a hair below a full minute keeps its minute), so that a delay is the difference of
// two such values (10:15:40 against 10:12:00 gives 3).
long long MinuteNumber(double t);

bool ByteInList(int value, std::span<const std::uint8_t> list);
inline bool ByteInList(int value, std::initializer_list<std::uint8_t> list) {
    return ByteInList(value, std::span<const std::uint8_t>(list.begin(), list.size()));
}
