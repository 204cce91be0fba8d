#pragma once

#include <map>
#include <string>

struct SimState;

// What must hold after every tick of a day, whatever its dispatcher does: every occupied section and
// switch of the simulated station lies under a train (within the track circuits its head and rear are
// in), every switch locked by a route lies on a route that is chosen, set or entered, no event queue is
// full, and no station or block post stays in a call (or rings) for longer than LongestCallMinutes of
// simulated time. Check() after every tick; it tells the first broken rule, or nothing.
class DayInvariants {
public:
    // A call and its answers take a minute or two; the longest honest wait is a block post's pick-up
    // postponed while it serves other calls, or a neighbour's offer waiting for a free line, which the
    // default day keeps well under a quarter of an hour. Twice that is a call nobody will end.
    static constexpr double LongestCallMinutes = 30.0;

    explicit DayInvariants(const SimState& state);
    std::string Check();

private:
    std::string occupancy() const;
    std::string routeLocks() const;
    std::string queues() const;
    std::string calls();

    const SimState& s_;
    std::map<int, double> stationCallSince_; // station -> time its call or ringing began
    std::map<int, double> postCallSince_;
};
