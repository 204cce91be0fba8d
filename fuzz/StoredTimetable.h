#pragma once

#include "simulator/timetable/TimetableFile.h"

#include <string>

// The first field a timetable file holds in which what was read from a file differs from what was
// written into it ("station 3 entry 7 PlanArrival" and the like); empty when every field that the file
// holds came back as it was. Fields the file holds only for some records (a placed train's start track,
// the panels of the simulated station, a line block's ends, the post matrices of a line with posts) are
// compared where it holds them.
std::string FirstStoredDifference(const QString& name, double start, const NetworkModel& written,
                                  const LoadedTimetable& read);
