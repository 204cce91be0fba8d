#pragma once

#include <QString>
#include <vector>

struct StationState;

// A switch lever of the signal box and the way a route needs it: 0 in its normal position, 1 turned.
struct SwitchLeverSetting {
    int lever = 0;
    int turned = 0;
};

// One route the signal box works, as a trainee looks it up: where it is chosen on the dispatcher panel,
// and which levers of the box make it. Lever numbers are the 1-based indexes of the box's lever arrays.
struct SignalBoxRouteRow {
    int releaseLever = 0;
    int startButton = 0;
    int list = 1; // the start button's end list the route is in; a two-list start takes one end of each
    int route = 0;
    int endButton = 0;
    QString place;      // the start's place on the dispatcher panel, as its "NR" label names it
    QString startLabel; // the start button's caption ("Odj.", "Vj.")
    QString endTrack;   // the track of the end button
    std::vector<SwitchLeverSetting> switchLevers; // in the order of the route's switches, each lever once
    int routeLockLever = 0;
    int routeSetLever = 0;
    int signalClearLever = 0;
};

// Every route of every start button that a release lever of the box names, in the order of the release
// levers and of the start button's lists. A switch without a lever, or an end without a route-lock lever,
// leaves 0 in the row (a fault of the station's data that the help's test reports).
std::vector<SignalBoxRouteRow> SignalBoxRouteRows(const StationState& station);

// The place letter of a start button: the text after "NR " of the label nearest to the emergency cancel
// button that covers the start; empty when none does.
QString StartButtonPlace(const StationState& station, int startButton);

// The caption of a start button: the nearest dispatcher label that names a departure or an entry.
QString StartButtonCaption(const StationState& station, int startButton);
