// The day's invariants speak up when the state breaks them, on the default day at its start.

#include "day/DayInvariants.h"
#include "traffic/DefaultDay.h"

#include <gtest/gtest.h>

namespace {

TEST(DayInvariants, EachRuleSpeaksUpWhenItIsBroken) {
    const struct {
        const char* name;
        void (*breakIt)(SimState&);
        const char* says;
    } cases[] = {
        {"a section occupied by no train", [](SimState& s) { s.TrackSections[1].Occupied = 1; },
         "occupied without a train"},
        {"a switch occupied by no train", [](SimState& s) { s.Switches[1].Occupied = 1; },
         "occupied without a train"},
        {"a switch locked by no route", [](SimState& s) { s.Switches[1].RouteLocked = 1; },
         "locked by no route"},
        {"a full event queue",
         [](SimState& s) {
             while (!s.StationRecords[2].Events.full())
                 s.StationRecords[2].Events.append({});
         },
         "is full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DefaultDay day;
        DayInvariants invariants(day.s);
        ASSERT_EQ(invariants.Check(), "") << "the day starts sound";
        c.breakIt(day.s);
        EXPECT_NE(invariants.Check().find(c.says), std::string::npos) << invariants.Check();
    }
}

// A call (or a ringing line) may last a while; one that outlasts the longest honest call is reported.
TEST(DayInvariants, ACallNobodyEndsIsReportedOnceItOutlastsTheLongestCall) {
    DefaultDay day;
    DayInvariants invariants(day.s);
    day.s.StationRecords[Tarnovec].CallActive = 1;
    ASSERT_EQ(invariants.Check(), "");
    day.s.SimTime += (DayInvariants::LongestCallMinutes - 1) * OneMinute;
    EXPECT_EQ(invariants.Check(), "");
    day.s.SimTime += 2 * OneMinute;
    EXPECT_NE(invariants.Check().find("in a call"), std::string::npos);
    day.s.StationRecords[Tarnovec].CallActive = 0;
    EXPECT_EQ(invariants.Check(), "") << "the call has ended";
}

} // namespace
