#pragma once

#include "simulator/network/RecordCodes.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct SimState;
struct NetworkModel;
struct TTrain;
struct TTimetableEntry;

// The timetable editor's operations on the loaded timetable trains and their plan entries.

// "Os 1234": the train's kind abbreviation and number, as the train lists show it.
QString TrainLabel(const TTrain& train);

// A time as the editor shows it: "99:99:99" for no time, hours past 23 for the next day.
QString TimeToEditText(double time);
// The time of an edit text "hh:mm:ss" as the masked field shows it ("_" or a blank for a place not
// typed); "99:99:99" is no time. A blank first place of the hours counts as 0; without `alwaysSeconds`
// two blank seconds count as 0. No result when a part is not a whole number of its places (half typed,
// "04:3_:__"), or when the time is not within one day (hours of 24 and more).
std::optional<double> EditTextToTime(const QString& text, bool alwaysSeconds);

// One row of the route grid: the station and the train's plan entry there.
struct RouteRow {
    int station = 0;
    int entry = 0;
};
// The train's route from its starting station to its destination, as far as its entries lead.
std::vector<RouteRow> RouteWalk(const NetworkModel& network, int train);
// The four cells of a route row: short name, arrival ("__:__:__" when passing), departure, dwell.
QStringList RouteRowTexts(const NetworkModel& network, const RouteRow& row);

// What an edit of the route grid did.
enum class GridEdit {
    Stored,
    Unchanged,       // the text was not a number or time: the cell shows its stored value again
    TimePastTheDay,  // hours of 24 and more: refused with "Chybný čas"
    DwellPastTheDay, // a dwell below 0 s or beyond a day: refused with "Chybná doba pobytu"
};
// Applies the final text of route-grid cell (column 1..3, row 1..) of the selected train.
GridEdit ApplyRouteGridEdit(SimState& state, int column, int row, const QString& text);

// "Název GVD:": the timetable's name, its first 255 characters. A name with characters the file cannot
// hold is refused: the name stays as it was and the message naming them is returned; empty when stored.
QString StoreTimetableName(SimState& state, const QString& name);

// Train fields chosen from lists and boxes.
bool SetTrainKind(SimState& state, int kind);
bool SetTrainCreationType(SimState& state, TCreationType type);
bool SetTrainContinuation(SimState& state, int continuesAs);
bool SetTrainStartTrack(SimState& state, int section);
bool SetTrainOnDemand(SimState& state, bool onDemand);
bool SetTrainRunDays(SimState& state, int runDays);
// The start or cancel time typed for the train's creation type; false ("Chybný čas") when it is not a
// time.
bool SetTrainEditorTime(SimState& state, TCreationType creationType, const QString& text);
// The time that the creation type shows: PlaceTime for a placed train, else CancelTime.
double TrainEditorTime(const TTrain& train, TCreationType creationType);
