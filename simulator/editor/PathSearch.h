#pragma once

struct SimState;
struct Ports;
struct TStation;

// Where the search starts looking and how long a way may be at most (metres, exclusive).
inline constexpr int PathSearchNoWay = 9655350;
inline constexpr int BranchStackCapacity = 1000;

// Removes plan entry `index` of the station: the last entry moves into the gap. Connections of the same
// list follow the moved entry to its new position; connections to the removed entry are dropped.
void DeleteTimetableEntry(TStation& station, int index);

// The station pick of the editor: changes the route of the selected train so that it starts at
// `station`, cutting calls off when the train already calls there, else prepending the shortest way
// found (each complete way is reported in a message box, "Nelze najít vhodnou trasu" when none).
// Returns true when the train is to be shown anew.
bool AddTrainPathToStation(SimState& state, Ports& ports, int station);

// The station whose dot lies within two pixels of (x, y) both ways, the lowest number first; 0 when none.
int StationAtMapPoint(const SimState& state, int x, int y);

// A press on the network view while a pick is pending: when it hits a station the pick ends (the path
// is changed and PickStationForPath cleared) and true is returned.
bool PickStationForPath(SimState& state, Ports& ports, int x, int y);

// Refills TrainPathLines from the selected train's route, which the network view marks.
void MarkEditorTrainPath(SimState& state);
