#pragma once

#include <QString>

struct SimState;

// The editor's numeric fields and yes/no fields, each named for the record field it edits.

// The numbers of the selected station, line, block post (network page) and train (timetable page).
enum class EditorNumber {
    StationLength,
    StationKind,
    StationMapX, // the station's two points on the network drawing
    StationMapY,
    StationMapX2,
    StationMapY2,
    LineLength,
    LineBlockKind,
    LineBlockEnd0, // the line's two block ends
    LineBlockEnd1,
    PostLocation, // the block post's place along its line
    PostMapX,     // the block post's two points on the network drawing
    PostMapY,
    PostMapX2,
    PostMapY2,
    TrainLength,
    TrainNumber,
    TrainSpeed,
    TrainDirection,
    PreparationTime, // in whole minutes
    Probability,     // 1 : N of a train that runs on demand
};

// The yes/no fields of the selected station and block post: whether its dispatcher or signalman is a man,
// and whether its name takes "ve" and "ze" in the messages.
enum class EditorFlag {
    StationDispatcherMale,
    StationUseVe,
    StationUseZe,
    PostUseVe,
    PostUseZe,
    PostSignalmanMale,
};

// The whole numbers a field takes: what its record and the timetable file hold.
struct EditorNumberRange {
    int minimum;
    int maximum;
};
EditorNumberRange RangeOf(EditorNumber field);

// Why the number cannot go into the selected record although it is within the field's range, as the
// control tells the user; empty when it can. A station's kind says whether the day simulates it with the
// built-in track and panels (0) or plays it as a neighbour (1): the station bound to the built-in track
// stays simulated, and a station without a track does not become simulated, but for station 1, which
// StoreEditorNumber binds to the built-in track again (BindToBuiltInTrack). A line's length, block kind
// and block ends and a block post's place are refused as LineEditRules says (a line the running day
// stands on, a line shorter than its trains or its post, a block end its panel does not have). A train
// that ends on the simulated station's track is shorter than the track it ends on there
// (EndTrackTooShort).
QString EditorNumberRefusal(const SimState& state, EditorNumber field, int value);

// Stores a number into the selected record; false when nothing is selected for it, the number is outside
// the field's range or EditorNumberRefusal refuses it.
bool StoreEditorNumber(SimState& state, EditorNumber field, int value);
// Stores a yes/no field into the selected record; false when nothing is selected for it.
bool StoreEditorFlag(SimState& state, EditorFlag field, bool set);
