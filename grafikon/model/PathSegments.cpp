#include "grafikon/model/PathSegments.h"

#include "grafikon/model/PathLabels.h"

#include <cmath>

namespace grafikon {

namespace {

// The time of day of a time, as a fraction of the day.
double DayFraction(double time) {
    return time - std::floor(time);
}

} // namespace

bool CrossesMidnight(int fromMinute, int toMinute) {
    return fromMinute - toMinute > MinutesPerDay / 2;
}

double KmAtMidnight(int fromMinute, double fromKm, int toMinute, double toKm) {
    const double before = MinutesPerDay - fromMinute;
    const double runs = before + toMinute;
    return fromKm + (toKm - fromKm) * before / runs;
}

double SegmentEndTime(double from, double to) {
    if (!CrossesMidnight(MinutesOfDay(from), MinutesOfDay(to)))
        return to;
    return from + DayFraction(to) - DayFraction(from) + 1.0;
}

} // namespace grafikon
