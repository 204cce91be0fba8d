#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct StationState;
struct NetworkModel;

// What a train does at the simulated station, as its entry there has it.
enum class StationCall {
    Starts, // starts there, standing on a track of its group
    Ends,   // comes in and ends there
    Stops,  // comes in, stops and goes on
    Passes, // runs through without stopping ("pr")
};

// The trains of one kind that use a track group the same way: from the same station, to the same
// station, with the same call.
struct TrackGroupTrains {
    QString kind; // "Os", as the timetable list names it
    QString from; // the abbreviation of the station it comes from ("Jř"); empty when it starts
    QString to;   // the abbreviation of the station it goes to; empty when it ends
    StationCall call = StationCall::Stops;
    QStringList numbers;     // in the order of their times at the station
    std::vector<int> trains; // their timetable indexes, in the same order
};

// One track group of the simulated station and the timetable's trains whose entry there names it.
struct TrackGroupTableRow {
    int group = 0;
    std::vector<int> sections; // the group's tracks: track-section numbers, in row order
    QStringList tracks;        // their names
    std::vector<TrackGroupTrains> trains;
};

// The track groups of the timetable's simulated station (its station of kind 0), in their order, each
// with the timetable's trains that use it, by kind, direction and call, in the order of each first train's
// time. A group no train names is listed with no trains.
std::vector<TrackGroupTableRow> TrackGroupTableRows(const StationState& station,
                                                    const NetworkModel& timetable);
