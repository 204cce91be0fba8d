#pragma once

// Whether t lies after the simulated clock; an event whose due time equals the clock is due.
bool IsFuture(double simTime, double t);

// The day's rules compare the clock and other times with a time shifted by whole hours, minutes and
// seconds: `t` + h/24 + m/1440 + s/86400, the three terms added in this order (an offset may be
// negative). Every such comparison makes the shifted time alike, so that a limit falls on the same last
// bit wherever it is met. Every comparison is strict.
double ShiftedTime(int h, int m, int s, double t);
// Whether the clock is before `t` shifted by h:m:s.
bool SimTimeBefore(double simTime, int h, int m, int s, double t);
// Whether a lies after b.
bool TimeAfter(double a, double b);
// Whether `limit` lies before `t` shifted by h:m:s.
bool TimePlusAfter(int h, int m, int s, double t, double limit);

// The minute number of a time: whole minutes of t × 1440, a fraction above 0.999 counting as the next
// (a time stored a hair below a full minute keeps its minute), so that a delay is the difference of
// two such values (10:15:40 against 10:12:00 gives 3).
long long MinuteNumber(double t);
