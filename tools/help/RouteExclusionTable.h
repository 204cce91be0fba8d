#pragma once

#include "DispatcherRouteTable.h"

#include <QString>
#include <set>
#include <vector>

struct StationState;

// One way to choose a route of the dispatcher panel: a start of a place ("Odj" or "Vj.") and one end
// button of the start's lists. The two starts of a place list the same routes, but a route chosen with
// the entry start holds the end's track too, so each start's choice is a row of its own.
struct RouteChoiceRow {
    std::size_t place = 0; // index into the places
    int start = 0;
    int list = 1;
    int route = 0;
    int endButton = 0;
    QString endTrack;
    QString variant; // as the dispatcher table names a second end button at the same end of a track
};

// The track a route holds once set, and the track it needs free before it can be set: sections and
// switches, and its end button, which a set route keeps lit.
struct RouteTrack {
    std::set<int> sections;
    std::set<int> switches;
    std::set<int> endButtons;
};

// Every route of every place chosen with either start, in the order of the dispatcher table's rows, the
// departure start first.
std::vector<RouteChoiceRow> RouteChoiceRows(const StationState& station,
                                            const std::vector<DispatcherPlace>& places,
                                            const std::vector<DispatcherRouteRow>& rows);

// What the route of a choice locks when it is set: the end's track when the end lies against the start's
// direction, and the track walked from the end to the start's boundary with the route's switches lying as
// the route needs them; a boundary switch that the walk faces is left to the start's other routes.
RouteTrack TrackHeld(const StationState& station, const RouteChoiceRow& choice);

// What must not be locked by another route for the choice to be set: its switches (with the switches
// coupled to them where the dispatcher panel places them itself), the end's track and the track walked,
// except a boundary switch that the walk faces; and its end button.
RouteTrack TrackNeeded(const StationState& station, const RouteChoiceRow& choice, bool signalBox);

// For every choice, the choices of the other places whose set route keeps it from being set, in the order
// of the choices. A place holds one route at a time, so the choices of its own place are not listed.
std::vector<std::vector<std::size_t>> RouteExclusions(const StationState& station,
                                                      const std::vector<DispatcherPlace>& places,
                                                      const std::vector<RouteChoiceRow>& choices);
