#pragma once

#include "simulator/model/RecordArray.h"

#include <QString>

// The network, timetable and trains that a timetable file brings.
struct NetworkModel {
    int StationCount = 0;
    int LineCount = 0;
    int BlockPostCount = 0;
    int TimetableTrainCount = 0;
    int LiveTrainCount = 0;
};
