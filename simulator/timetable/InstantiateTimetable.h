#pragma once

struct SimState;
struct Ports;
class TimetableWindowsHost;

// Turns the loaded timetable into the running day: the built-in station back at rest, on-demand trains
// drawn in timetable order, live entry lists with translated connections, live trains with their
// initial delays, the lines' last trains, the derived station data and the clock at the start time.
// `interactive` is true for a file the user chose (the editor's lists are refilled, the caption set).
void InstantiateTimetable(SimState& state, Ports& ports, bool interactive, TimetableWindowsHost* host);

// The live train whose entry at `station` has the latest planned arrival from `other` or planned
// departure towards it (the first of equal times); 0 when there is none.
int FindLastTrainTowards(const SimState& state, int station, int other);

// Frees the network, the timetable and the trains; every count becomes 0.
void FreeTimetableData(SimState& state);
