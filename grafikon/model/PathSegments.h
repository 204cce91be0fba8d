#pragma once

namespace grafikon {

inline constexpr int MinutesPerDay = 1440;

// A train runs forward in time. A segment of its path whose end falls earlier in the day than its start
// by more than half a day runs across midnight: it leaves before 24:00 and arrives after 0:00, and is
// drawn up to 24:00 and on from 0:00. One that ends earlier by less is drawn back as it stands, where a
// time typed wrong shows.
bool CrossesMidnight(int fromMinute, int toMinute);

// The kilometre at which a segment across midnight meets it: its minutes counted on into the next day,
// the kilometres run in the same proportion as the minutes before midnight.
double KmAtMidnight(int fromMinute, double fromKm, int toMinute, double toKm);

// The time a segment from `from` to `to` ends at, counted on from its start: a segment across midnight
// ends the next day, as many days and fractions of one after its start as it runs; any other ends at
// `to`.
double SegmentEndTime(double from, double to);

} // namespace grafikon
