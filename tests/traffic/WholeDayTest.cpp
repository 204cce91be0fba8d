// The whole default day runs through Tarnovec under a scripted dispatcher; it takes minutes, so it is a
// test program of its own that a quick run can leave out.

#include "simulator/traffic/Tick.h"
#include "traffic/DefaultDay.h"
#include "traffic/ScriptedDispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

namespace {

const QString GameOverText = QStringLiteral("Vlak odjel bez přijetí. Tak a teď si pár měsíců ani neškrtneš!");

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
