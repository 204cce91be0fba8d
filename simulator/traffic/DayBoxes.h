#pragma once

#include "simulator/app/DayBoxes.h"

#include <QString>

struct SimState;
struct Ports;
class TickHost;

// What a step of the tick tells or asks the user. The step leaves its box in state.DayBoxes and goes
// on; the box opens once the tick has ended (OpenDayBoxes), so that no box's event loop, and nothing
// the user does in it, runs in the middle of a tick.

// A plain message; the day goes on once it is read.
void LeaveMessageBox(SimState& state, const QString& text);
// An error box.
void LeaveErrorBox(SimState& state, const QString& text);
// The occupied-track question ("Dotaz") for `train`, whose start track is taken: its text and the
// tracks of the train's group that may be chosen instead.
void LeaveOccupiedTrackQuestion(SimState& state, int train, const QString& text, std::vector<int> tracks);
// The game is over: nothing more runs in the day, and the window closes once the box has been read.
void LeaveGameOverBox(SimState& state, const QString& text);

// Opens the boxes the ticks left, one after another in the order they were left, each answer applied
// before the next box opens; the boxes stay left, and the day waits, until each has been answered.
// Nothing happens while one is open already (a box's own event loop runs the window's timers). The
// game-over box closes the main window after it.
void OpenDayBoxes(SimState& state, Ports& ports, TickHost& host);
