#pragma once

#include "simulator/base/RecordArray.h"
#include "simulator/network/LineRecords.h"
#include "simulator/network/StationRecords.h"
#include "simulator/network/TimetableEntries.h"
#include "simulator/network/TrainRecords.h"

// Limits of one loaded network and timetable. Several records hold station, line, block-post and live
// train numbers in one byte, so each array has room for exactly as many records as can be numbered.
inline constexpr int MaxStations = 255;
inline constexpr int MaxLines = 255;
inline constexpr int MaxBlockPosts = 255;
inline constexpr int MaxTimetableTrains = 2500;
inline constexpr int MaxLiveTrains = 255;

// The network, timetable and trains that a timetable file brings. Every array is absent (capacity 0)
// until a timetable with such records is read.
struct NetworkModel {
    RecordArray<TStation> StationRecords;
    RecordArray<TLine> LineRecords;
    RecordArray<TBlockPost> BlockPostRecords;
    RecordArray<TTrain> TimetableTrains;
    RecordArray<TTrain> LiveTrains;
    RecordArray<int> LiveTrainIndex; // timetable train k -> its live train, 0 when it does not run

    int StationCount() const { return StationRecords.count(); }
    int LineCount() const { return LineRecords.count(); }
    int BlockPostCount() const { return BlockPostRecords.count(); }
    int TimetableTrainCount() const { return TimetableTrains.count(); }
    int LiveTrainCount() const { return LiveTrains.count(); }
};
