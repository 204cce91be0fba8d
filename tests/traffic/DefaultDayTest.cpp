// Trains of the default timetable run through Tarnovec under a scripted dispatcher.

#include "traffic/DefaultDay.h"
#include "day/ScriptedDispatcher.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/traffic/Tick.h"

#include <QFile>
#include <QRegularExpression>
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

// Pn 66302 ends at Tarnovec on track 10 (491 m) of the freight yard, whose track 8 is 429 m. Lengthened
// to 450 m it still runs: the load leaves it in the day without a word, and the dispatcher, who takes it
// over an intermediate track into the yard, leads it onto track 10, where it stands whole and ends.
TEST(DefaultDay, ATrainLongerThanATrackOfItsGroupRunsToItsOwnTrack) {
    DefaultDay day;
    SimState& s = day.s;
    NetworkModel lengthened = s;
    int k = 0;
    for (int n = 1; n <= lengthened.TimetableTrainCount(); ++n)
        if (lengthened.TimetableTrains[n].TrainNumber == 66302)
            k = n;
    ASSERT_NE(k, 0);
    lengthened.TimetableTrains[k].TrainLength = 450;
    ASSERT_EQ(LoadTimetableBytes(s, day.world.ports,
                                 WriteTimetable(s.TimetableName, s.SimStartTime, lengthened, s), false),
              TimetableLoadResult::Loaded);
    EXPECT_TRUE(day.world.dialogs.shown.empty()) << day.world.dialogs.texts().join(u'|').toStdString();
    const std::set<int> trains = day.trainsNumbered({66302});
    ASSERT_EQ(trains.size(), 1u) << "it runs today";
    const int train = *trains.begin();
    ASSERT_EQ(s.LiveTrains[train].TrainLength, 450);
    const int track10 = 28;
    ASSERT_EQ(s.TrackSections[track10].Name, QStringLiteral("10"));
    ASSERT_EQ(s.TrackSections[27].Length, 429);

    // The day from a little before the train sets off from Chrastava at 22:10.
    LeaveOutOtherTrains(s, trains);
    s.SimTenths = int((HoursMinutesSeconds(22, 0, 0) - s.SimStartTime) * 864000.0);
    s.SimTime = s.SimStartTime + double(s.SimTenths) / 864000.0;
    ScriptedDispatcher dispatcher(s, day.world.ports, day.host, trains);
    const TTimetableEntry& e = day.atTarnovec(train);
    for (int tick = 0; tick < 720 && e.ActualArrival == NoTime; ++tick) {
        dispatcher.act();
        SimulationTick(s, day.world.ports, day.host);
    }
    ASSERT_NE(e.ActualArrival, NoTime) << "it arrived";
    const TTrain& t = s.LiveTrains[train];
    EXPECT_EQ(t.HeadSection, track10);
    EXPECT_EQ(t.RearSection, track10) << "it stands whole on its track";
    EXPECT_TRUE(day.world.dialogs.shown.empty()) << day.world.dialogs.texts().join(u'|').toStdString();
}

} // namespace

// Sp 1701 comes from Vesec, stops and goes on to Chrastava. Once it has left and Chrastava has its
// departure notice, its row still waits for the arrival notice to Vesec, which the line block gives and
// which the list does not see: the row stays departed (the purple dot) to the end of the day, as the help
// says.
TEST(DefaultDay, AThroughTrainFromVesecStaysDepartedInTheListAfterAllItsMessages) {
    DefaultDay day;
    const std::set<int> trains = day.trainsNumbered({1701});
    ASSERT_EQ(trains.size(), 1u);
    const int sp = *trains.begin();
    LeaveOutOtherTrains(day.s, trains);
    ScriptedDispatcher dispatcher(day.s, day.world.ports, day.host, trains);
    const TTimetableEntry& e = day.atTarnovec(sp);
    const int cha = e.ToStation;
    const auto arrived = [&] {
        const int k = FindStationEntry(day.s, sp, cha);
        return k != 0 && day.s.StationRecords[cha].Entries[k].ActualArrival != NoTime;
    };
    for (int tick = 0; tick < 12 * 720 && !arrived(); ++tick) {
        dispatcher.act();
        SimulationTick(day.s, day.world.ports, day.host);
    }
    ASSERT_TRUE(arrived()) << "Sp 1701 reaches Chrastava";
    for (int tick = 0; tick < 720; ++tick) {
        dispatcher.act();
        SimulationTick(day.s, day.world.ports, day.host);
    }
    const int k = FindStationEntry(day.s, sp, Tarnovec);
    EXPECT_NE(day.s.StationRecords[cha].Entries[FindStationEntry(day.s, sp, cha)].DepartureNoticeReceived,
              NoTime);
    EXPECT_EQ(e.ArrivalNoticeGiven, NoTime);
    EXPECT_EQ(e.RowState, TRowState::Departed);
    EXPECT_FALSE(day.host.removedRows.contains(k));
    QFile help(QStringLiteral(SIM_RUN_DIRECTORY "/Help/obsah.html"));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    QString page = QString::fromUtf8(help.readAll());
    page.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    EXPECT_TRUE(page.contains(QStringLiteral("(například Sp 1701 z Vesce do Chrastavy)")));
    EXPECT_TRUE(page.contains(QStringLiteral("Řádek proto zůstane s fialovou tečkou až do konce dne")));
}
