/*
 * Times are day fractions. MinuteNumber scales a time to minutes and truncates it, and the
 * comparisons are strict on plain doubles, with every shift going through ShiftedTime so that
 * equal offsets round alike.
 */
#include "simulator/network/ClockCompare.h"

#include <cmath>

long long MinuteNumber(double t) {
    double minutes = t * 1440.0;
    // For example, 614.9995 minutes becomes 615.0995 and truncates to 615, while 614.5 stays 614.
    if (minutes - std::floor(minutes) > 0.999)
        minutes += 0.1;
    return static_cast<long long>(std::trunc(minutes));
}

bool IsFuture(double simTime, double t) {
    return simTime < t;
}

double ShiftedTime(int h, int m, int s, double t) {
    return t + h / 24.0 + m / 1440.0 + s / 86400.0;
}

bool SimTimeBefore(double simTime, int h, int m, int s, double t) {
    return simTime < ShiftedTime(h, m, s, t);
}

bool TimeAfter(double a, double b) {
    return a > b;
}

bool TimePlusAfter(int h, int m, int s, double t, double limit) {
    return limit < ShiftedTime(h, m, s, t);
}
