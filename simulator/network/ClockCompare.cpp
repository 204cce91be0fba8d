#include "simulator/network/ClockCompare.h"

#include <cmath>

long long MinuteNumber(double t) {
    double minutes = t * 1440.0;
    if (minutes - std::floor(minutes) > 0.999)
        minutes += 0.1;
    return static_cast<long long>(std::trunc(minutes));
}

bool IsFuture(double simTime, double t) {
    return simTime < t;
}

bool ByteInList(int value, std::span<const std::uint8_t> list) {
    for (std::uint8_t entry : list)
        if (entry == value)
            return true;
    return false;
}
