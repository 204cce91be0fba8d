#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct StationState;
struct NetworkModel;

// A train that the timetable puts onto a track of its simulated station at a time of the day ("S poč.
// poz."), there to start.
struct PlacedTrainRow {
    int train = 0;        // its timetable index
    QString name;         // kind and number, as the timetable list names it: "Os 6502"
    int section = 0;      // its start track: a track-section number
    QString track;        // the track's name
    double placeTime = 0; // when it is put there
    double departure = 0; // its planned departure from the station
    QString to;           // the abbreviation of the station it goes to
    int probability = 0;  // 1:probability when it runs only on some days, else 0
    QStringList before;   // the names of the trains of the rows above it put onto the same track
};

// The timetable's placed trains at its simulated station (its station of kind 0), in the timetable's
// order of trains, which is the order in which a tick puts the trains due onto their tracks.
std::vector<PlacedTrainRow> PlacedTrainRows(const StationState& station, const NetworkModel& timetable);
