// Trains of the default timetable run through Tarnovec under a scripted dispatcher.

#include "fakes/FakePorts.h"
#include "fakes/FakeTickHost.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/interlocking/RouteLookups.h"
#include "simulator/interlocking/TrainRoutes.h"
#include "simulator/station/Derivations.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/traffic/SpeedCommands.h"
#include "simulator/traffic/Tick.h"
#include "traffic/ScriptedDispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <memory>
#include <set>

namespace {

constexpr int Tarnovec = 1;

const QString GameOverText = QStringLiteral("Vlak odjel bez přijetí. Tak a teď si pár měsíců ani neškrtneš!");

struct DefaultDay {
    std::unique_ptr<SimState> owned = std::make_unique<SimState>();
    SimState& s = *owned;
    FakeWorld world;
    FakeTickHost host;

    DefaultDay() {
        s.StartDirectory = QStringLiteral(SIM_RUN_DIRECTORY);
        BuildBuiltinStation(s);
        FinishStationStartUp(s);
        EXPECT_TRUE(NastJ1Click(s, world.ports, false));
        s.FirstTick = false;
        s.ActivePanel = StationPanel::Dispatcher;
        RefreshSectionIndications(s);
        SelectSpeed(s, 50);
    }

    const TTimetableEntry& atTarnovec(int train) {
        const TStation& st = s.StationRecords[Tarnovec];
        return st.Entries[FindStationEntry(s, train, Tarnovec)];
    }

    // The live trains of the given numbers.
    std::set<int> trainsNumbered(std::initializer_list<int> numbers) {
        std::set<int> chosen;
        for (int k = 1; k <= s.LiveTrainCount(); ++k)
            for (const int n : numbers)
                if (s.LiveTrains[k].TrainNumber == n)
                    chosen.insert(k);
        return chosen;
    }
};

// Two circuits of local trains over the lines the dispatcher works alone (the routes of "HL" and "HSK"):
// 6802 leaves track 401 for Horní Růžodol, comes back as 6801 and leaves again as 6804; 6901 leaves track
// 105 for Chrastava, comes back as 6902 and leaves again as 6903. The other trains are not routed and stay
// where they are.
TEST(DefaultDay, TrainsEnterStopAtTheirPlatformsLeaveAndTheTrackIsFreeBehindThem) {
    DefaultDay day;
    const std::set<int> trains = day.trainsNumbered({6802, 6801, 6804, 6901, 6902, 6903});
    ASSERT_EQ(trains.size(), 6u);
    ScriptedDispatcher dispatcher(day.s, day.world.ports.random, trains);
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
        Timer1Timer(day.s, day.world.ports, day.host);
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

// The whole day at 50 times the speed, from the timetable's start to midnight: Tarnovec's dispatcher
// offers every train by telephone, answers the neighbours and block post, and sets the routes (with the
// signal box's levers where they hold the route); the neighbours accept, send their trains and take
// Tarnovec's. Every train through Tarnovec runs, over every line and onto every track group: through
// the freight yard, the sidings and track 410 too. No train may stand past its time, nobody may run
// without acceptance.
TEST(DefaultDay, TheWholeDayRunsWithTheNeighboursAcceptingAndNoTrainLeftStanding) {
    DefaultDay day;
    SimState& s = day.s;
    const std::set<int> trains = TrainsTheScriptRuns(s);
    std::set<int> groups;
    for (int k = 1; k <= s.LiveTrainCount(); ++k)
        if (const int e = FindStationEntry(s, k, Tarnovec); e != 0) {
            EXPECT_EQ(trains.count(k), 1u) << s.LiveTrains[k].TrainNumber << " is left out";
            groups.insert(s.StationRecords[Tarnovec].Entries[e].TrackGroup);
        }
    EXPECT_EQ(int(groups.size()), s.StationRecords[Tarnovec].TrackGroupCount) << "every track group is used";
    LeaveOutOtherTrains(s, trains);
    ScriptedDispatcher dispatcher(s, day.world.ports.random, trains);
    int ticks = 0;
    while (s.SimTime < 1.0 - 6 * OneSecond && !s.AppClosing && ticks < 20000) {
        dispatcher.act();
        Timer1Timer(s, day.world.ports, day.host);
        ++ticks;
    }
    EXPECT_FALSE(s.AppClosing);
    EXPECT_EQ(day.host.closes, 0) << "no game over";
    EXPECT_FALSE(day.world.dialogs.texts().contains(GameOverText));
    for (const FakeDialogs::Shown& shown : day.world.dialogs.shown)
        EXPECT_NE(shown.kind, QStringLiteral("error")) << shown.text.toStdString();

    int ran = 0;
    int late = 0;
    double lateMinutes = 0;
    double worst = 0;
    std::map<int, int> arrivalsAt;   // neighbour -> trains that came from Tarnovec
    std::map<int, int> departuresAt; // neighbour -> trains it sent to Tarnovec
    for (const int k : trains) {
        const TTrain& t = s.LiveTrains[k];
        const TTimetableEntry& e = day.atTarnovec(k);
        SCOPED_TRACE(t.TrainNumber);
        const double planned = e.PlanDeparture != NoTime ? e.PlanDeparture : e.PlanArrival;
        const double actual = e.PlanDeparture != NoTime ? e.ActualDeparture : e.ActualArrival;
        if (planned > HoursMinutesSeconds(23, 0, 0))
            continue; // may still be on its way at midnight
        if (actual == NoTime) {
            ADD_FAILURE() << "did not run through Tarnovec, planned at hour " << planned * 24;
            continue;
        }
        ++ran;
        const double minutes = (actual - planned) * 1440.0;
        if (minutes > 1.0) {
            ++late;
            lateMinutes += minutes;
        }
        worst = std::max(worst, minutes);
        EXPECT_LT(minutes, t.Delay + 30.0) << "stood longer than its delay allows";
        if (e.FromStation != 0 && e.ActualArrival != NoTime)
            ++departuresAt[e.FromStation];
        if (e.ToStation != 0) {
            const TStation& next = s.StationRecords[e.ToStation];
            const int kn = FindEntryOfTrain(k, next.EntryCount(), next.Entries);
            if (kn != 0 && next.Entries[kn].ActualArrival != NoTime)
                ++arrivalsAt[e.ToStation];
        }
    }
    std::cout << "whole day: " << ticks << " ticks, " << ran << " trains ran through Tarnovec, " << late
              << " late (" << (late != 0 ? lateMinutes / late : 0.0) << " min on average, at most " << worst
              << " min); calls placed " << dispatcher.telephone.callsPlaced << ", answered "
              << dispatcher.telephone.callsAnswered << ", refused " << dispatcher.telephone.refusals
              << "; routes worked with the levers " << dispatcher.levers.routesTaken << "; forecasts "
              << s.ForecastCalls << std::endl;
    for (int n = 2; n <= s.StationCount(); ++n) {
        SCOPED_TRACE(s.StationRecords[n].Nazev.toStdString());
        EXPECT_GT(arrivalsAt[n], 0) << "received trains from Tarnovec";
        EXPECT_GT(departuresAt[n], 0) << "sent trains to Tarnovec";
        std::cout << "  " << s.StationRecords[n].Nazev.toStdString() << ": " << arrivalsAt[n] << " in, "
                  << departuresAt[n] << " out" << std::endl;
    }
}

} // namespace
