#pragma once

struct SimState;
struct Ports;
class TickHost;

// Runs the due events of station `station`'s queue (StationRecords[station].Events) in the order they
// were queued: each due event is carried out and removed, the others wait for a later tick.
void RunStationEvents(SimState& state, Ports& ports, TickHost& host, int station);
