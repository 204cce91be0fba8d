// The departure forecast of a neighbour dispatcher.

#include "simulator/traffic/DepartureForecast.h"
#include "traffic/NeighbourFixture.h"

#include <gtest/gtest.h>

namespace {

using F = NeighbourFixture;

const double Ten = HoursMinutesSeconds(10, 0, 0);

// Rows at A of trains towards B over line 2 (exit 2 of A, no block posts).
struct ForecastAtA : NeighbourFixture {
    // A train that starts at A at `departure` and needs `run` minutes to B.
    int startingRow(int number, double departure, int run = 10, int kind = 1) {
        const int train = addTrain(number, kind);
        s.LiveTrains[train].HeadStation = A;
        const int k = addEntry(A, train, 0, B, NoTime, departure);
        station(A).Entries[k].NextArrival = departure + run * OneMinute;
        return k;
    }
    TTimetableEntry& row(int k) { return station(A).Entries[k]; }
    double forecast(int k, bool& ready) { return ForecastDeparture(s, random, A, k, 2, ready); }
};

struct StartingCase {
    const char* name;
    double askedAt;
    bool ready;
    double expected; // the result when ready, the next check otherwise
};

TEST(DepartureForecast, AStartingTrainIsReadyFromFiveMinutesBeforeItsDeparture) {
    const StartingCase cases[] = {
        {"9:50: asked again 3 to 5 minutes before", HoursMinutesSeconds(9, 50, 0), false,
         HoursMinutesSeconds(9, 56, 0)},
        {"9:56: ready at its plan", HoursMinutesSeconds(9, 56, 0), true, Ten},
        {"10:02, first asked: ready 30 s from now", HoursMinutesSeconds(10, 2, 0), true,
         HoursMinutesSeconds(10, 2, 30)},
    };
    for (const StartingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ForecastAtA f;
        const int k = f.startingRow(6901, Ten);
        f.s.SimTime = c.askedAt;
        f.random.script = {0, RealDraw(0.5)}; // r = 150 s; x' = 0.5 puts the next check 4 minutes before
        bool ready = false;
        const double d = f.forecast(k, ready);
        EXPECT_EQ(ready, c.ready);
        EXPECT_NEAR(c.ready ? d : f.row(k).NextCheckTime, c.expected, 1e-9);
        EXPECT_EQ(f.random.asked.front(), 150) << "r is drawn first";
        EXPECT_EQ(f.s.ForecastCalls, 1);
        EXPECT_EQ(f.s.ForecastSteps, c.ready ? 1 : 0);
    }
}

TEST(DepartureForecast, TheNextCheckOfAStartingTrainFallsFromFiveToThreeMinutesBefore) {
    for (const double x : {0.0, 0.9999}) {
        ForecastAtA f;
        const int k = f.startingRow(6901, Ten);
        f.s.SimTime = HoursMinutesSeconds(9, 50, 0);
        f.random.script = {0, RealDraw(x)};
        bool ready = true;
        f.forecast(k, ready);
        EXPECT_FALSE(ready);
        EXPECT_GE(f.row(k).NextCheckTime, HoursMinutesSeconds(9, 55, 0) - 1e-9);
        EXPECT_LE(f.row(k).NextCheckTime, HoursMinutesSeconds(9, 57, 0) + 1e-9);
    }
}

TEST(DepartureForecast, APassingTrainNotYetAnnouncedIsLookedAtOneRunningTimeLater) {
    ForecastAtA f;
    const int train = f.addTrain(6803);
    f.s.LiveTrains[train].HeadStation = F::Tarnovec;
    const int k = f.addEntry(F::A, train, F::Tarnovec, F::B, Ten + 5 * OneMinute, Ten + 6 * OneMinute);
    f.row(k).PrevDeparture = Ten - OneMinute; // six minutes from Tarnovec
    bool ready = true;
    f.forecast(k, ready);
    EXPECT_FALSE(ready);
    EXPECT_NEAR(f.row(k).NextCheckTime, Ten + 6 * OneMinute, 1e-9);
    // Announced for 10:08 by its predicted departure: six minutes after that, less three.
    f.row(k).NeighbourPredictedDeparture = Ten + 8 * OneMinute;
    f.forecast(k, ready);
    EXPECT_FALSE(ready);
    EXPECT_NEAR(f.row(k).NextCheckTime, Ten + 11 * OneMinute, 1e-9);
    EXPECT_TRUE(f.random.asked.empty());
}

// E starts at A at 10:00 with ten minutes to B; j, of the same kind and faster, leaves after it.
struct OverlapCase {
    const char* name;
    int jLeavesAfterSeconds;
    bool ready;
};

TEST(DepartureForecast, ASlowerTrainWaitsForAFasterOneWhenTheirRunsOverlapByMoreThanSeventyToEightyPercent) {
    const OverlapCase cases[] = {
        {"80 % overlap: retried soon", 120, false},
        {"65 % overlap: may go", 210, true},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        ForecastAtA f;
        const int k = f.startingRow(6901, Ten);
        const int j = f.startingRow(6903, Ten + c.jLeavesAfterSeconds * OneSecond);
        f.row(k).SpeedLate = 60;
        f.row(j).SpeedLate = 80;
        f.row(j).Accepted = 1;
        f.s.SimTime = Ten;
        f.random.script = {0, RealDraw(0.9999)}; // the threshold at its highest: 80 %
        bool ready = false;
        f.forecast(k, ready);
        EXPECT_EQ(ready, c.ready);
        if (!c.ready) {
            EXPECT_NEAR(f.row(k).NextCheckTime, Ten + 10 * OneSecond, 1e-9);
        }
    }
}

TEST(DepartureForecast, AnOpposingTrainAlreadyAcceptedHoldsTheOfferUntilAMinuteBeforeItArrives) {
    ForecastAtA f;
    const int k = f.startingRow(6901, Ten);
    const int other = f.addTrain(6904);
    const int j = f.addEntry(F::A, other, F::B, 0, Ten + 6 * OneMinute, NoTime);
    f.row(j).Accepted = 1;
    f.row(j).AcceptanceGiven = Ten - 5 * OneMinute;
    f.row(j).PrevDeparture = Ten - 2 * OneMinute;
    f.row(j).DepartureNoticeReceived = Ten - 2 * OneMinute; // left B at 9:58, at A by 10:06
    bool ready = true;
    f.forecast(k, ready);
    EXPECT_FALSE(ready);
    EXPECT_NEAR(f.row(k).NextCheckTime, Ten + 5 * OneMinute, 1e-9);
}

TEST(DepartureForecast, TrainsInTheSameDirectionOverBlockPostsNeverHoldEachOtherBack) {
    NeighbourFixture f;
    const int own = f.addTrain(801);
    const int other = f.addTrain(803, 7);
    const int k = f.addEntry(F::B, own, 0, F::C, NoTime, Ten);
    const int j = f.addEntry(F::B, other, 0, F::C, NoTime, Ten + OneMinute);
    TStation& b = f.station(F::B);
    b.Entries[k].NextArrival = Ten + 10 * OneMinute;
    b.Entries[j].NextArrival = Ten + 11 * OneMinute;
    b.Entries[j].Accepted = 1;
    bool ready = false;
    const double d = ForecastDeparture(f.s, f.random, F::B, k, 2, ready);
    EXPECT_TRUE(ready);
    EXPECT_NEAR(d, Ten, 1e-9);
}

TEST(DepartureForecast, OverlapAndGapMeasures) {
    const double m = OneMinute;
    EXPECT_EQ(OverlapMinutes(0, 10 * m, 2 * m, 12 * m), 8);  // the other leaves during the own run
    EXPECT_EQ(OverlapMinutes(3 * m, 10 * m, 0, 8 * m), 10);  // the other left before and is still running
    EXPECT_EQ(OverlapMinutes(0, 10 * m, 11 * m, 20 * m), 0); // after the own arrival
    EXPECT_EQ(GapMinutes(0, 10 * m, 4 * m, 9 * m), 6);
    EXPECT_EQ(GapMinutes(5 * m, 10 * m, 1 * m, 4 * m), 0);
    NeighbourFixture f;
    EXPECT_EQ(LineOverlapMinutes(f.s, 3, 1, Ten, Ten + m), 0) << "no spacing set";
    f.line(3).RunMinutes[1] = 3;
    EXPECT_EQ(LineOverlapMinutes(f.s, 3, 1, Ten, Ten + m), 2);
    EXPECT_EQ(LatestArrivalOnLine(f.s, 2, F::A, F::B), 0) << "a plain unlocked line";
}

} // namespace
