#pragma once

#include <map>
#include <vector>

struct SimState;
class RandomPort;

// Works the routes whose start the signal box holds with a release lever, as its signalman does once the
// dispatcher has chosen them: throws the route's switches with their levers, locks the route at its end,
// sets it, clears its signal, and releases it once the train has entered it. Call act() before every
// tick.
class ScriptedLevers {
public:
    ScriptedLevers(SimState& state, RandomPort& random);
    // Takes over route `route` from start button `start` to end button `end`, chosen on the dispatcher
    // panel, with `route2` to `end2` of a two-list start (0 for a one-list start); false when the start has
    // no release lever or no lock lever serves an end.
    bool take(int start, int end, int route, int end2 = 0, int route2 = 0);
    // Whether the levers can work the route of `start` to `end` (and `end2`): the start has a release
    // lever with its signal's clear lever, and a lock lever serves each end.
    bool workable(int start, int end, int end2 = 0) const;
    void act();
    int routesTaken = 0;

private:
    struct Work {
        int end = 0;
        int route = 0;
        int release = 0;
        int lock = 0;
        int signalClear = 0;
        int end2 = 0;
        int route2 = 0;
        int lock2 = 0;
    };
    // The levers of the route of `start` to `end` (and `end2`); 0 where there is none.
    Work levers(int start, int end, int end2) const;
    // One step of the work; false once it is done.
    bool step(const Work& w, std::map<int, int>& claimed);
    bool switchesReady(int route, std::map<int, int>& claimed);

    SimState& s_;
    RandomPort& random_;
    std::vector<Work> work_;
};
