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
    // Simulated minutes. The pick-ups take seconds and the answers follow at once: every call of the
    // default day under the good dispatcher is over within a minute and a half, ringing included. More
    // than three times that is a call nobody will end; at 1x it is found within 3000 ticks.
    static constexpr double LongestCallMinutes = 5.0;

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
