#pragma once

#include <cstdint>
#include <span>

// Whether t lies after the simulated clock; an event whose due time equals the clock is due.
bool IsFuture(double simTime, double t);

// The minute number of a time: whole minutes of t × 1440, a fraction above 0.999 counting as the next
// (a time stored a hair below a full minute keeps its minute), so that a delay is the difference of
// two such values (10:15:40 against 10:12:00 gives 3).
long long MinuteNumber(double t);

bool ByteInList(int value, std::span<const std::uint8_t> list);
