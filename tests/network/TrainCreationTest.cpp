/*
 * Tests the three ways of creating a live train (normal, placed at a platform, continuing) and the
 * random initial delay each one draws. A two-station network, with one simulated station and a 600
 * m neighbour each holding train 1's entry, is paired with a scripted FakeRandom that records the
 * bounds asked of it. The tests check where head and rear stand, which flags and times are set,
 * the delay written back to the start station's entry and the dispatch event queued for a placed
 * train.
 */
#include "simulator/network/TrainCreation.h"

#include "fakes/FakePorts.h"
#include "simulator/network/NetworkModel.h"

#include <gtest/gtest.h>

namespace {

// Station 1 is the simulated station, station 2 a neighbour 600 m long; train 1 has an entry at both.
NetworkModel twoStations() {
    NetworkModel network;
    network.StationRecords.allocate(MaxStations);
    TStation simulated;
    simulated.StationKind = TStationKind::Simulated;
    network.StationRecords.add(simulated);
    TStation neighbour;
    neighbour.StationKind = TStationKind::Neighbour;
    neighbour.Length = 600;
    network.StationRecords.add(neighbour);
    for (int s = 1; s <= 2; ++s) {
        EntryList& list = network.StationRecords[s].Entries;
        list.allocate(EntryListCapacity);
        // Both entries have a dwell of 60 and depart at 0.5; a placed train's dispatch is due from
        // this departure.
        AddTimetableEntry({.PlanDeparture = 0.5, .Train = 1}, 60, 0, 0, {}, {}, list);
    }
    network.LiveTrains.allocate(MaxLiveTrains);
    return network;
}

// A 200 m train of 80 from the given station to station 2. Kind 17 takes one more delay draw than
// kind 16.
NewTrain train200(int startStation, std::uint8_t kind = 1) {
    return {.TrainNumber = 1234,
            .Speed = 80,
            .Direction = 1,
            .TrainLength = 200,
            .Kind = kind,
            .ContinuesAs = 0,
            .StartStation = startStation,
            .EndStation = 2};
}

} // namespace

// Each case gives the scripted draws, the train kind, whether delays are on, the expected delay
// and the bounds asked for, in order. Draws {3, 6, 0, 0} ask bounds 5, 10, 10, 20 and give 7. With
// delays off the same six draws are still made and the result is 0, so later draws do not depend
// on the setting.
TEST(InitialDelay, DrawsAreMadeEvenWithDelaysOff) {
    struct Case {
        std::vector<int> script;
        std::uint8_t kind;
        bool on;
        int delay;
        std::vector<int> asked;
    };
    const std::vector<Case> cases{
        {{0, 0, 0}, 1, true, 0, {5, 10, 20}},
        {{3, 6, 0, 0}, 1, true, 7, {5, 10, 10, 20}},
        {{3, 6, 5, 29, 0}, 1, true, 30, {5, 10, 10, 40, 20}},
        {{3, 6, 5, 29, 5, 99}, 17, true, 100, {5, 10, 10, 40, 20, 120}},
        {{3, 6, 5, 29, 5}, 16, true, 30, {5, 10, 10, 40, 20}},
        {{3, 6, 5, 29, 5, 99}, 17, false, 0, {5, 10, 10, 40, 20, 120}},
    };
    for (const Case& c : cases) {
        FakeRandom random;
        random.script.assign(c.script.begin(), c.script.end());
        EXPECT_EQ(DrawInitialDelay(random, c.kind, c.on), c.delay);
        EXPECT_EQ(random.asked, c.asked);
    }
}

// At the neighbour the head stands at its far end, 600, and the rear 200 m behind at 400. The
// train is active and placed at once, its cancel time is the given 0.7, and the 5-minute delay is
// stored on both the train and station 2's entry.
TEST(CreateTrain, NormalAtNeighbourStandsAtItsFarEnd) {
    NetworkModel network = twoStations();
    FakeRandom random;
    random.script = {3, 4, 0, 0}; // 5 minutes
    EXPECT_EQ(CreateTrainNormal(network, random, true, train200(2), 0.7), 1);
    const TTrain& t = network.LiveTrains[1];
    EXPECT_EQ(t.HeadPos, 600);
    EXPECT_EQ(t.RearPos, 400);
    EXPECT_EQ(t.Active, 1);
    EXPECT_EQ(t.Placed, 1);
    EXPECT_EQ(t.Weight, 500);
    EXPECT_EQ(t.Speed, 80);
    EXPECT_EQ(t.RearDir, 1);
    EXPECT_DOUBLE_EQ(t.CancelTime, 0.7);
    EXPECT_DOUBLE_EQ(t.PlaceTime, NoTime);
    EXPECT_DOUBLE_EQ(t.LastMoveTime, NoTime);
    EXPECT_EQ(t.Delay, 5);
    EXPECT_EQ(network.StationRecords[2].Entries[1].DelayMinutes, 5);
}

// At the simulated station the train covers 0 to 200 and HeadStation is its start station.
TEST(CreateTrain, NormalAtTheSimulatedStationStartsAtZero) {
    NetworkModel network = twoStations();
    FakeRandom random;
    CreateTrainNormal(network, random, false, train200(1), 0.7);
    EXPECT_EQ(network.LiveTrains[1].HeadPos, 200);
    EXPECT_EQ(network.LiveTrains[1].RearPos, 0);
    EXPECT_EQ(network.LiveTrains[1].HeadStation, 1);
}

// A placed train waits inactive in section 7 at positions 1 to 201, with a place time instead of a
// cancel time. It queues DispatchFromPlatform with Param1 = train 1, due at the entry's departure
// 0.5 plus its 2-minute delay.
TEST(CreateTrain, PlacedQueuesItsDispatchAtDepartureAndDelay) {
    NetworkModel network = twoStations();
    FakeRandom random;
    random.script = {3, 1, 0, 0}; // 2 minutes
    CreateTrainPlaced(network, random, true, train200(1), 7, 0.45);
    const TTrain& t = network.LiveTrains[1];
    EXPECT_EQ(t.Active, 0);
    EXPECT_EQ(t.Placed, 0);
    EXPECT_EQ(t.HeadSection, 7);
    EXPECT_EQ(t.RearSection, 7);
    EXPECT_EQ(t.HeadPos, 201);
    EXPECT_EQ(t.RearPos, 1);
    EXPECT_EQ(t.OnPlannedTrack, 1);
    EXPECT_DOUBLE_EQ(t.CancelTime, NoTime);
    EXPECT_DOUBLE_EQ(t.PlaceTime, 0.45);
    const TStation& s = network.StationRecords[1];
    ASSERT_EQ(s.EventCount(), 1);
    EXPECT_EQ(s.Events[1].Code, StationEventCode::DispatchFromPlatform);
    EXPECT_EQ(s.Events[1].Param1, 1);
    EXPECT_DOUBLE_EQ(s.Events[1].DueTime, 0.5 + 2 / 1440.0);
}

// A continuing train has no head station and no place time yet. It keeps the given preparation
// time of 0.01 and stands at 400 to 600, like a start at the neighbour.
TEST(CreateTrain, ContinuingWaitsWithoutAStation) {
    NetworkModel network = twoStations();
    FakeRandom random;
    CreateTrainContinuing(network, random, false, train200(2), 0.8, 0.01);
    const TTrain& t = network.LiveTrains[1];
    EXPECT_EQ(t.HeadStation, 0);
    EXPECT_EQ(t.Active, 0);
    EXPECT_EQ(t.Placed, 0);
    EXPECT_DOUBLE_EQ(t.PlaceTime, NoTime);
    EXPECT_DOUBLE_EQ(t.PrepTime, 0.01);
    EXPECT_EQ(t.HeadPos, 600);
    EXPECT_EQ(t.RearPos, 400);
}

// With the start station's entry list released, the train is still created and its delay still
// drawn (5 minutes), but no dispatch event is queued.
TEST(CreateTrain, WithoutAStartEntryNothingIsWrittenOrQueued) {
    NetworkModel network = twoStations();
    network.StationRecords[1].Entries.release();
    FakeRandom random;
    random.script = {3, 4};
    EXPECT_EQ(CreateTrainPlaced(network, random, true, train200(1), 7, 0.45), 1);
    EXPECT_EQ(network.StationRecords[1].EventCount(), 0);
    EXPECT_EQ(network.LiveTrains[1].Delay, 5);
}

// Train numbers run from 1 to MaxLiveTrains in order; the next creation throws and the count stays
// at MaxLiveTrains.
TEST(CreateTrain, CountsGoOnAndAFullArrayIsRefused) {
    NetworkModel network = twoStations();
    FakeRandom random;
    for (int n = 1; n <= MaxLiveTrains; ++n)
        EXPECT_EQ(CreateTrainNormal(network, random, false, train200(2), 0.7), n);
    EXPECT_THROW(CreateTrainNormal(network, random, false, train200(2), 0.7), RecordIndexError);
    EXPECT_EQ(network.LiveTrainCount(), MaxLiveTrains);
}
