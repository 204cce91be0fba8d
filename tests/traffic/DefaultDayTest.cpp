// Trains of the default timetable run through Tarnovec under a scripted dispatcher.

#include "traffic/DefaultDay.h"
#include "day/ScriptedDispatcher.h"
#include "simulator/traffic/Tick.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Two circuits of local trains over the lines the dispatcher works alone (the routes of "HL" and "HSK"):
// 6802 leaves track 401 for Horní Růžodol, comes back as 6801 and leaves again as 6804; 6901 leaves track
// 105 for Chrastava, comes back as 6902 and leaves again as 6903. The other trains are not routed and stay
// where they are.
TEST(DefaultDay, TrainsEnterStopAtTheirPlatformsLeaveAndTheTrackIsFreeBehindThem) {
    DefaultDay day;
    const std::set<int> trains = day.trainsNumbered({6802, 6801, 6804, 6901, 6902, 6903});
    ASSERT_EQ(trains.size(), 6u);
    ScriptedDispatcher dispatcher(day.s, day.world.ports, day.host, trains);
    std::map<int, int> platform; // train -> the track it stood on
    auto done = [&] {
        for (const int k : trains) {
            const TTimetableEntry& e = day.atTarnovec(k);
            if (e.ToStation != 0 ? e.Finished == 0 : e.ActualArrival == NoTime)
                return false;
        }
        return true;
    };
    for (int tick = 0; tick < 3 * 720 && !done(); ++tick) {
        dispatcher.act();
        SimulationTick(day.s, day.world.ports, day.host);
        for (const int k : trains) {
            const TTrain& t = day.s.LiveTrains[k];
            const TTimetableEntry& e = day.atTarnovec(k);
            if (platform.count(k) != 0)
                continue;
            if (e.PlanArrival == NoTime && t.Placed != 0)
                platform[k] = t.HeadSection; // starts on its track
            else if (e.ActualArrival != NoTime)
                // A train that ends hands its track to its continuation at once.
                platform[k] =
                    t.HeadSection != 0 ? t.HeadSection : day.s.LiveTrains[t.ContinuesAs].HeadSection;
        }
    }
    ASSERT_TRUE(done()) << "routes set: " << dispatcher.routesSet;
    const TStation& st = day.s.StationRecords[Tarnovec];
    for (const int k : trains) {
        const TTrain& t = day.s.LiveTrains[k];
        SCOPED_TRACE(t.TrainNumber);
        const TTimetableEntry& e = day.atTarnovec(k);
        ASSERT_NE(platform[k], 0);
        bool inGroup = false;
        for (const int track : st.TrackGroups[e.TrackGroup])
            inGroup = inGroup || (track != 0 && track == platform[k]);
        EXPECT_TRUE(inGroup) << "stood on a track of its group";
        if (e.PlanArrival != NoTime) {
            EXPECT_NE(e.ActualArrival, NoTime);
        }
        if (e.ToStation != 0) {
            EXPECT_NE(e.ActualDeparture, NoTime);
            EXPECT_NE(t.HeadStation, Tarnovec);
            EXPECT_EQ(day.s.TrackSections[platform[k]].Occupied, 0) << "its track is free behind it";
            EXPECT_EQ(day.s.TrackSections[platform[k]].RouteLocked, 0);
        }
    }
    EXPECT_GE(dispatcher.routesSet, 6) << "an entry route for each arrival, an exit route for each departure";
    for (int g = 1; g <= day.s.GroupCancelButtons.count(); ++g)
        EXPECT_NE(day.s.GroupCancelButtons[g].State, GroupCancelState::Blinking)
            << "every released route dissolved";
}

} // namespace
