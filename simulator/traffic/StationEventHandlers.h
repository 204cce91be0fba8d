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

// The handlers, one per StationEventCode of the same name; each guards every number it looks up before
// using it as an index.
// Line block and signals (StationLineBlockEvents.cpp).
EventOutcome GrantLineBlockConsent(StationEventCall& call);
EventOutcome ReturnLineBlockConsent(StationEventCall& call);
EventOutcome ClearExitSignal(StationEventCall& call);
EventOutcome ReportArrivalByLineBlock(StationEventCall& call);
// Trains and signals of the simulated station (StationTrainEvents.cpp).
EventOutcome AllowOnwardDeparture(StationEventCall& call);
EventOutcome BoxSignalBackToStop(StationEventCall& call);
EventOutcome PanelSignalBackToStop(StationEventCall& call);
EventOutcome StartStandingTrain(StationEventCall& call);
EventOutcome DispatchFromPlatform(StationEventCall& call);
EventOutcome TakeOutEndedTrain(StationEventCall& call);
// The telephone (StationCallEvents.cpp).
EventOutcome PickUpStationPhone(StationEventCall& call);
EventOutcome PickUpPostPhone(StationEventCall& call);
EventOutcome GiveArrivalNoticeByPhone(StationEventCall& call);
EventOutcome GiveDepartureNotice(StationEventCall& call);

// Whether station `station` is the displayed one.
bool StationShown(const SimState& state, int station);
// ... and the dispatcher panel is shown.
bool StationShownOnPanel1(const SimState& state, int station);
