// The whole default day runs through Tarnovec under a scripted dispatcher; it takes some 20 seconds under
// the sanitizers, so it is a test program of its own that a quick run can leave out.

#include "day/DayInvariants.h"
#include "day/ScriptedDispatcher.h"
#include "simulator/traffic/Tick.h"
#include "traffic/DefaultDay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

namespace {

const QString GameOverText = QStringLiteral("Vlak odjel bez přijetí. Tak a teď si pár měsíců ani neškrtneš!");

// The last tick of the day: the clock stops short of midnight by less than a tick at 50x.
constexpr double EndOfDay = 1.0 - 6 * OneSecond;
// A bound on the loop only: the day at 50x takes some 17 700 ticks, and the slower ticks of the calls
// (the telephone slows the clock while a call is up) add about 2000.
constexpr int MostTicks = 30000;

// How late a train may leave (or arrive, where it ends) beyond the delay it brought, and how long it may
// stand beyond its dwell and its planned departure. Under the good dispatcher the day's worst train is
// under 13 minutes late, all of it waiting for its next station's line behind the train before it (an
// offer is accepted only once the line is clear, and refused offers are repeated a minute apart). A
// fault that holds a train (a call nobody ends, a route never released, a rear left behind) holds it
// for good; 20 minutes leaves the honest waits room while catching that.
constexpr double LatenessBoundMinutes = 20.0;
constexpr double StandBoundMinutes = 20.0;

std::string SimTimeText(const SimState& s) {
    const int seconds = int(s.SimTime * 86400.0);
    return std::to_string(seconds / 3600) + ':' + std::to_string(seconds / 60 % 60) + ':' +
           std::to_string(seconds % 60);
}

// The whole day at 50 times the speed, from the timetable's start to midnight: Tarnovec's dispatcher
// offers every train by telephone (with the telephone's own keys, handset and dialogs), gives the arrival
// and departure notices, answers the neighbours and block posts, and sets the routes (with the
// signal box's levers where they hold the route); the neighbours accept, send their trains and take
// Tarnovec's. Every train through Tarnovec runs, over every line and onto every track group: through
// the freight yard, the sidings and track 410 too. The day's invariants hold after every tick, every
// train due leaves (or ends) within the bounds above, nobody runs without acceptance.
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
    ScriptedDispatcher dispatcher(s, day.world.ports, day.host, trains);
    DayInvariants invariants(s);
    int ticks = 0;
    while (s.SimTime < EndOfDay && !s.AppClosing && ticks < MostTicks) {
        dispatcher.act();
        SimulationTick(s, day.world.ports, day.host);
        ++ticks;
        const std::string broken = invariants.Check();
        ASSERT_TRUE(broken.empty()) << "at " << SimTimeText(s) << " (tick " << ticks << "): " << broken;
    }
    EXPECT_GE(s.SimTime, EndOfDay) << "the clock reached the end of the day";
    EXPECT_FALSE(s.AppClosing);
    EXPECT_EQ(day.host.closes, 0) << "no game over";
    EXPECT_FALSE(day.world.dialogs.texts().contains(GameOverText));
    for (const FakeDialogs::Shown& shown : day.world.dialogs.shown)
        EXPECT_NE(shown.kind, QStringLiteral("error")) << shown.text.toStdString();

    int ran = 0;
    int late = 0;
    double lateMinutes = 0;
    double worst = 0;
    double longestStand = 0;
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
        EXPECT_LT(minutes, t.Delay + LatenessBoundMinutes) << "later than its delay allows";
        if (e.ToStation != 0) {
            EXPECT_NE(e.Finished, 0) << "has left Tarnovec";
            // It may leave once it has stood its dwell and its planned departure has come.
            const double ready = e.ActualArrival != NoTime
                                     ? std::max(e.ActualArrival + e.DwellSeconds * OneSecond, e.PlanDeparture)
                                     : e.PlanDeparture + t.Delay * OneMinute;
            const double stood = (e.ActualDeparture - ready) * 1440.0;
            longestStand = std::max(longestStand, stood);
            EXPECT_LT(stood, StandBoundMinutes) << "stood too long after it was ready";
        } else {
            EXPECT_EQ(t.Active, 0) << "has been taken off its track or continued";
        }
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
              << " min, stood at most " << longestStand << " min after ready); calls placed "
              << dispatcher.telephone.callsPlaced << ", answered " << dispatcher.telephone.callsAnswered
              << ", refused " << dispatcher.telephone.refusals << ", departure notices "
              << dispatcher.telephone.noticesGiven << "; routes worked with the levers "
              << dispatcher.levers.routesTaken << "; forecasts " << s.ForecastCalls << std::endl;
    for (int n = 2; n <= s.StationCount(); ++n) {
        SCOPED_TRACE(s.StationRecords[n].Nazev.toStdString());
        EXPECT_GT(arrivalsAt[n], 0) << "received trains from Tarnovec";
        EXPECT_GT(departuresAt[n], 0) << "sent trains to Tarnovec";
        std::cout << "  " << s.StationRecords[n].Nazev.toStdString() << ": " << arrivalsAt[n] << " in, "
                  << departuresAt[n] << " out" << std::endl;
    }
}

} // namespace
