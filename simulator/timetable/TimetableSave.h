#pragma once

struct SimState;
struct Ports;

// "Uložit JŘ": writes the loaded network and timetable to a file chosen in the save dialog. The old file
// is replaced only when the new one was written whole. Returns true when the file was written.
bool UloitJ1Click(const SimState& state, Ports& ports);
