#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct StationState;

// A place of the dispatcher panel where routes start: a pair of start buttons, one captioned "Odj" and one
// "Vj.", with its group cancel "RC" and its emergency cancel "NR <place>". Both starts list the same
// routes; the direction of the start decides which way a train runs over them.
struct DispatcherPlace {
    QString name;           // the text after "NR " of its emergency cancel's label
    int departureStart = 0; // the start captioned "Odj" or "Odj."
    int entryStart = 0;     // the start captioned "Vj."
    int line = 0;           // the line beyond the place; 0 at a junction of two track groups
    // The tracks of the start's end lists 1 and 2, in list order; the second is empty for a one-list start.
    std::array<QStringList, 2> tracks;
    bool signalBox = false; // a release lever of the box names its starts: the box completes its routes
};

// One route of the dispatcher panel: where it starts and the end button that chooses it.
struct DispatcherRouteRow {
    std::size_t place = 0; // index into the places
    int list = 1;          // the start's end list the route is in; a two-list start takes one end of each
    int route = 0;
    int endButton = 0;
    QString endTrack;     // the track of the end button
    bool leftEnd = false; // the end button is at the track's left end (towards the western lines)
    // The caption of a second end button at the same end of the track (a route to it by another way),
    // as the panel labels it; empty for the track's own end button.
    QString variant;
};

// Every place of the panel, the lines' places first, each kind in the order of its name.
std::vector<DispatcherPlace> DispatcherPlaces(const StationState& station);

// Every route of every place, in the order of the places and of the start's lists.
std::vector<DispatcherRouteRow> DispatcherRouteRows(const StationState& station,
                                                    const std::vector<DispatcherPlace>& places);

// Whether start `start` runs a train from the tracks of its end list `list` (true) or onto them.
bool StartLeavesListTracks(const StationState& station, int start, int list);
