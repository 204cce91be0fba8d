#pragma once

#include "simulator/network/RecordCodes.h"

#include <QString>
#include <array>

struct SimState;

// One cell of an owner-drawn row: its text, or a dash, and whether it is bold.
struct ListCell {
    QString text;
    bool dash = false;
    bool bold = false;
};

// A traffic-log row: the arrival side above, the departure side below, 11 columns each.
struct TrafficLogRow {
    std::array<ListCell, 11> upper;
    std::array<ListCell, 11> lower;
};

// A timetable-list row: the state mark (the entry's RowState) and columns 1..13 (0 unused).
struct TimetableRow {
    TRowState mark = TRowState::None;
    std::array<ListCell, 14> columns;
};

// A track-list row: the track's name, its length and what occupies it.
struct TrackRow {
    QString name;
    QString length;
    QString occupation;
};

// A time as the lists write it: its time text without the leading blank.
QString ListTimeText(double time);

// The rows of live entry `entry` of `station`; empty rows when the entry does not exist.
TrafficLogRow TrafficLogRowTexts(const SimState& state, int station, int entry);
// `withTrack`: the main list shows the train's track in column 13, the train-list window does not.
TimetableRow TimetableRowTexts(const SimState& state, int station, int entry, bool withTrack);
TrackRow TrackRowTexts(const SimState& state, int section);

// Whether `entry` names a live entry of `station`.
bool LiveEntryExists(const SimState& state, int station, int entry);
