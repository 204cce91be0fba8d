#pragma once

#include <QString>

struct NetworkModel;
struct SimState;

// The simulated station is station 1 of every timetable: the panels, the telephone keys and the lists
// are its, and the day plays it with the built-in track only while it is of kind 0.
inline constexpr int SimulatedStationNumber = 1;

// For a timetable whose station 1 is not of kind 0 (an earlier editor could save the simulated station
// as a neighbour, which drops its track and track groups from the file), or is of kind 0 without the
// built-in track (that neighbour set back to kind 0 and saved): the box that names the station and its
// kind and says how to mend it. No train of such a day runs. Empty for any other timetable.
QString SimulatedStationKindProblem(const NetworkModel& network);

// Whether `station` is of kind 0 but bound to no track: "Typ st." 0 stored on it binds it, if it can be.
bool SimulatedWithoutTrack(const NetworkModel& network, int station);

// The default timetable as the program was built with it, for a program whose default timetable file
// binds no station to the built-in track: present where the program links sim_built_in_timetable.
inline const QString BuiltInTimetableCopy = QStringLiteral(":/tarnovec/GVD 2000-2001.sgv");

// "Typ st." 0 for station `station` without a track, of kind 1 or already of kind 0: whether it may become
// the simulated station again. It must be station 1, no station may hold the built-in track, and the default
// timetable (the file beside the program, else the copy built into it) must bind a station to it, whose
// binding and track groups it takes.
bool CanBindToBuiltInTrack(const SimState& state, int station);

// Makes station `station` the simulated station with the built-in track: kind 0, its dispatcher panel,
// signal boxes, track sections, switches and routes, and the track groups, as the default timetable has
// them; its length, which kind 0 does not keep, becomes 0, and the lines that meet it find their entry
// sections on its track. False, with nothing changed, when CanBindToBuiltInTrack refuses.
bool BindToBuiltInTrack(SimState& state, int station);
