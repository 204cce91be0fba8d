#pragma once

// Times of day are fractions of a day. A time field holding exactly NoTime has no time set;
// it compares as later than every real time.
inline constexpr double NoTime = 1.0;
inline constexpr double OneHour = 1.0 / 24.0;
inline constexpr double OneMinute = 1.0 / 1440.0;
inline constexpr double OneSecond = 1.0 / 86400.0;

inline constexpr double HoursMinutesSeconds(int h, int m, int s) {
    return h * OneHour + m * OneMinute + s * OneSecond;
}
