#pragma once

struct SimState;
struct Ports;

// "Uložit JŘ": writes the loaded network and timetable to a file chosen in the save dialog, which offers
// the timetable's own file. The old file is replaced only when the new one was written whole; the file
// written is the timetable's file from then on. Returns true when the file was written.
bool SaveTimetable(SimState& state, Ports& ports);
