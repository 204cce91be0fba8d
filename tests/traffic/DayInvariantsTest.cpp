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
        {"a lock kept for a train that has gone",
         [](SimState& s) { s.Switches[1].RouteLocked = s.Switches[1].LockKeptForTrain = 1; },
         "kept locked without a train"},
        {"a running train on a track not occupied",
         [](SimState& s) {
             TTrain& t = s.LiveTrains[1];
             t.Active = 1;
             t.HeadStation = t.RearStation = Tarnovec;
             t.HeadSection = t.RearSection = 22;
             s.TrackSections[22].Occupied = 0;
         },
         "is not occupied"},
        {"a switch of a set route lying against it",
         [](SimState& s) {
             TRoute& route = s.Routes[1];
             route.State = RouteState::Set;
             TSwitch& w = s.Switches[route.Pairs[1].Switch];
             w.Position = route.Pairs[1].Position == 2 ? 0 : 1;
         },
         "does not lie as route 1 needs"},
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

// A train may stand while a signal ahead of it is at stop or its time has not come; one that stands longer
// than the longest stand without any such reason is reported.
TEST(DayInvariants, ATrainStandingWithoutAReasonIsReported) {
    DefaultDay day;
    SimState& s = day.s;
    TTrain& t = s.LiveTrains[1];
    t.Active = 1;
    t.HeadStation = t.RearStation = Tarnovec;
    t.HeadSection = t.RearSection = 22;
    t.HeadDir = t.RearDir = 1;
    t.HeadPos = 100;
    s.TrackSections[22].Occupied = 1;
    TStation& ta = s.StationRecords[Tarnovec];
    while (ta.Events.count() > 0)
        ta.Events.removeAt(1); // its dispatch is no longer queued
    DayInvariants invariants(s);
    ASSERT_EQ(invariants.Check(), "");
    s.SimTime += (DayInvariants::LongestStandMinutes - 1) * OneMinute;
    EXPECT_EQ(invariants.Check(), "");
    s.SimTime += 2 * OneMinute;
    EXPECT_NE(invariants.Check().find("without a reason"), std::string::npos) << invariants.Check();
    AddStationEvent(s, StationEventCode::DispatchFromPlatform, FindStationEntry(s, 1, Tarnovec), 0, Tarnovec,
                    s.SimTime + OneMinute);
    EXPECT_EQ(invariants.Check(), "") << "waiting for its dispatch";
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
