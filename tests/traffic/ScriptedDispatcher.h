#pragma once

#include <set>

struct SimState;
class RandomPort;

// Plays the people around the trains of a test day, so that chosen trains of a timetable run on their
// own: Tarnovec's dispatcher sets each train's entry route to a track of its group and, once it may
// leave, its exit route towards its next station, through the same operations a click on the panel's
// buttons reaches (start button, then end button), and dissolves the routes the trains have left
// behind with "Ruš". It also stands in for the neighbours' side while that is not simulated: a
// neighbour lets a chosen train go at its planned departure, and Tarnovec's own queue carries out the
// events the trains queue (signals back to stop, a standing train's start, dispatch, taking a train
// out). Call act() before every tick.
class ScriptedDispatcher {
public:
    ScriptedDispatcher(SimState& state, RandomPort& random, std::set<int> trains);
    void act();

    // How many routes it set; routes it could not set were left to a later try.
    int routesSet = 0;

private:
    void letTrainsLeaveNeighbours();
    void setEntryRoute(int train);
    void setExitRoute(int train);
    bool setRouteTo(int start, int end);
    void dissolveReleasedRoutes();
    void runStationEvents();

    SimState& s_;
    RandomPort& random_;
    std::set<int> trains_;
};
