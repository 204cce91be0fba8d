#pragma once

#include <array>
#include <map>
#include <string>

struct SimState;

// What must hold after every tick of a day, whatever its dispatcher does: every occupied section and
// switch of the simulated station lies under a train (within the track circuits its head and rear are
// in), and every element a running train stands on is occupied; every switch locked by a route lies on
// a route that is chosen, set or entered, or under the standing train an emergency cancel kept it locked
// for, and every switch of a route that holds its track lies as the
// route needs; no event queue is full; no station or block post stays in a call (or rings) for longer
// than LongestCallMinutes of simulated time; and a train that has not moved for LongestStandMinutes has
// a reason to stand: a signal or block post at stop ahead of it, the end of the track, a switch ahead
// lying against it that may not be run through, its time not yet come (a queued dispatch, take-out or
// onward departure) or a call not yet made (a train an edited timetable starts at the station made
// "Norm." has no track and stands nowhere). Check() after every tick; it tells the first broken rule, or
// nothing.
class DayInvariants {
public:
    // Simulated minutes. The pick-ups take seconds and the answers follow at once: every call of the
    // default day under the good dispatcher is over within a minute and a half, ringing included. More
    // than three times that is a call nobody will end; at 1x it is found within 3000 ticks.
    static constexpr double LongestCallMinutes = 5.0;

    // Simulated minutes a train may stand before its standing must have a reason: a dispatch queued for
    // 30 seconds after the arrival and the start after a signal clears (5 to 19 seconds) are well within.
    static constexpr double LongestStandMinutes = 5.0;

    // A train's head and rear, to the metre: station, line, metre on the line, metre in the section,
    // section and switch of each.
    using Place = std::array<int, 12>;

    explicit DayInvariants(const SimState& state);
    std::string Check();

private:
    std::string occupancy() const;
    std::string routeLocks() const;
    std::string routeSwitches() const;
    std::string queues() const;
    std::string calls();
    std::string standing();

    const SimState& s_;
    std::map<int, double> stationCallSince_; // station -> time its call or ringing began
    std::map<int, double> postCallSince_;

    // Where each live train stood at the tick it came to a stop, and since when.
    struct Stand {
        Place where{};
        double since = 0;
        double reasonSeen = 0; // when a reason to stand was last found
    };
    std::map<int, Stand> stands_;
};
