#pragma once

struct SimState;
struct Ports;
class TickHost;

// The tick's steps of the traffic area, in the order the tick makes them.

// The neighbour dispatchers: their event queues and their own calls.
void RunStations(SimState& state, Ports& ports, TickHost& host);
// The block-post signalmen. A train passing a post without acceptance ends the game: GameOver is set and
// its box left (LeaveGameOverBox) when this returns.
void RunBlockPosts(SimState& state, Ports& ports);
// One step of live train `train`, which is active: on the lines and through the station.
void MoveTrain(SimState& state, Ports& ports, TickHost& host, int train);
// Live train `train`, inactive and not yet placed: placed on its start track when its time has come.
// An occupied track leaves the question where to put it (LeaveOccupiedTrackQuestion).
void ConsiderPlacingTrain(SimState& state, TickHost& host, int train);
