#pragma once

#include "traffic/ScriptedTelephone.h"

#include <set>

struct SimState;
class RandomPort;

// Plays the people around the trains of a test day, so that chosen trains of a timetable run on their
// own: Tarnovec's dispatcher sets each train's entry route to a track of its group and, once it may
// leave, its exit route towards its next station, through the same operations a click on the panel's
// buttons reaches (start button, then end button), and dissolves the routes the trains have left
// behind with "Ruš". A train leaves only once its next station has accepted it: Tarnovec's telephone
// (ScriptedTelephone) offers it, answers the neighbours' calls and gives the arrival notices. Call act()
// before every tick.
class ScriptedDispatcher {
public:
    ScriptedDispatcher(SimState& state, RandomPort& random, std::set<int> trains);
    void act();

    // How many routes it set; routes it could not set were left to a later try.
    int routesSet = 0;

private:
    void setEntryRoute(int train);
    void setExitRoute(int train);
    bool setRouteTo(int start, int end);
    void dissolveReleasedRoutes();

    SimState& s_;
    RandomPort& random_;
    std::set<int> trains_;

public:
    ScriptedTelephone telephone;
};
