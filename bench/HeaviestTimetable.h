#pragma once

#include <QByteArray>
#include <deque>

struct LinkTables;

// The heaviest timetable file the reader accepts, as a timetable of a working day: 255 neighbour
// stations in a row, joined by 255 lines (two of them side by side) with a block post on each, every
// station's list full with 1000 entries, 2500 trains. 255 of them run every day, the most a day takes:
// they all leave at once, each from its own station (two from the first), for the last station, calling at
// every station on the way, one station a minute. The other 2245 run on demand (an even chance each) and
// fill the lists.
QByteArray HeaviestTimetable(const LinkTables& links);

// The draws that leave every train running on demand out of the day, in the order the day is made.
std::deque<int> NoTrainOnDemand();
