#pragma once

#include "simulator/network/EventQueues.h"

struct SimState;
struct Ports;
class TickHost;

// What carrying out one due event of a station's queue decided.
struct EventOutcome {
    enum class Action { Remove, Wait, Keep };
    Action action = Action::Remove;
    double wait = 0; // Wait: the event falls due again this long (a day fraction) after now

    static EventOutcome remove() { return {Action::Remove, 0}; }
    static EventOutcome waitSeconds(int seconds);
    static EventOutcome keep() { return {Action::Keep, 0}; }
};

// One due event of station `station`'s queue, as its handler sees it.
struct StationEventCall {
    SimState& state;
    Ports& ports;
    TickHost& host;
    int station;
    TStationEvent event; // a copy: the handler never moves the queue
};

// The handlers by code; each guards every number it looks up before using it as an index.
// Line block and signals (StationLineBlockEvents.cpp).
EventOutcome GrantLineBlockConsent(StationEventCall& call);    // 2
EventOutcome ReturnLineBlockConsent(StationEventCall& call);   // 3
EventOutcome ClearExitSignal(StationEventCall& call);          // 4
EventOutcome ReportArrivalByLineBlock(StationEventCall& call); // 10
// Trains and signals of the simulated station (StationTrainEvents.cpp).
EventOutcome AllowOnwardDeparture(StationEventCall& call);  // 5
EventOutcome BoxSignalBackToStop(StationEventCall& call);   // 6
EventOutcome PanelSignalBackToStop(StationEventCall& call); // 7
EventOutcome StartStandingTrain(StationEventCall& call);    // 8
EventOutcome DispatchFromPlatform(StationEventCall& call);  // 12
EventOutcome TakeOutEndedTrain(StationEventCall& call);     // 15
// The telephone (StationCallEvents.cpp).
EventOutcome PickUpStationPhone(StationEventCall& call);       // 1
EventOutcome PickUpPostPhone(StationEventCall& call);          // 13
EventOutcome GiveArrivalNoticeByPhone(StationEventCall& call); // 11
EventOutcome GiveDepartureNotice(StationEventCall& call);      // 14

// Whether station `station` is the displayed one.
bool StationShown(const SimState& state, int station);
// ... and the dispatcher panel is shown.
bool StationShownOnPanel1(const SimState& state, int station);
