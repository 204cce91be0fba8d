#pragma once

#include <cstdint>

struct SimState;
struct Ports;
struct TTrain;
struct TTimetableEntry;
class TickHost;

// One train's movement step, shared by the line, neighbour and station parts of the movement.
struct TrainStep {
    SimState& state;
    Ports& ports;
    TickHost& host;
    int train;
    int d = 0;              // metres the head advances in this pass; a stop shortens it
    bool crossed = false;   // a boundary was crossed: another pass follows
    bool ended = false;     // the train's step ends at once
    bool headWaits = false; // the head waits (for dispatch, at a signal); the rear still catches up with it

    TTrain& t();
};

// Metres the train has run since its last step (half to even, the fraction carried).
int TrainDistanceStep(SimState& state, int train);

// The train's entry at `station`, or nullptr when there is none (a station the train does not call at,
// which the step treats as a fault of the timetable).
TTimetableEntry* EntryAt(SimState& state, int train, int station);
int EntryIndexAt(const SimState& state, int train, int station);

// The train that continues one ending at `station`: its ContinuesAs when that names a continuing train
// ("Pokrač.") that starts there and has not yet come into the day; 0 otherwise. A timetable may name a
// train already running, placed on another track or taken over by another train: the ending train then
// ends as one that continues as no train, and the other keeps its own run and its track.
int ContinuationWaitingAt(const SimState& state, const TTrain& ending, int station);

// Stops the train where it is because `station` holds no entry of it, with a plain message; the
// simulation goes on.
void StopTrainWithoutEntry(TrainStep& step, int station);

// The direction in which a train leaving `station` runs on `line`: from the exit onto that line, else
// from the line's end that is the station.
std::uint8_t LeavingDirection(const SimState& state, int station, int line);

// The first block post ahead of a train that starts on `line` in `direction`, and its run position
// (-1 none); the next post after the one at `passedPos`.
void FirstPostAhead(const SimState& state, int line, int direction, int& post, int& pos);
void NextPostAfter(const SimState& state, int line, int direction, int passedPos, int& post, int& pos);

// The departure speed rule, applied when the rear leaves a station onto a line.
void ApplyDepartureSpeed(TTrain& train, const TTimetableEntry& entry, double simTime);

// Adds the entry's row to the traffic log of the displayed station (or repaints the log).
void LogEntryRow(SimState& state, TickHost& host, int station, int entry);

// A continuation taking over at its station: it is as late as its preparation time from now makes it,
// never less late than it was, and its entry there (kc) says so.
void TakeOverLateness(const SimState& state, TTrain& next, TTimetableEntry& kc);

bool IsStoppingKind(int kind);

// The head's and the rear's moves inside the simulated station.
void MoveHeadInStation(TrainStep& step);
void MoveRearInStation(TrainStep& step);
// The head has just entered a new section of the simulated station.
void TrainEntersSection(TrainStep& step);
