/*
 * Tests for the editor's path search. Each test builds a fresh network of numbered stations and
 * lines of given lengths, gives a train a route, and picks a station. It then checks the dialog
 * texts shown through the fake ports, the route that results, and the timetable entries that were
 * written. The same tests cover deleting an entry and renumbering the links that point to it,
 * hit-testing stations on the map, marking a route's lines, and the refusal that keeps a full
 * entry list untouched.
 */
#include "simulator/editor/PathSearch.h"

#include "EditorNetwork.h"
#include "fakes/FakePorts.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

// One line joining stations a and b. The search adds up the lengths, so in the first case the way
// from 1 to 2 over a line of 1000 is reported as Vzdal: 1000.
struct Line {
    int a;
    int b;
    int length;
};

// One table row: stations numbered 1 to stations, train 1's route, the clicked station, the dialog
// texts expected in order, and the route expected afterwards. When the pick is refused, after
// equals route.
struct PathCase {
    const char* what;
    int stations;
    std::vector<Line> lines;
    std::vector<int> route; // the train's route before the pick
    // If the clicked station already lies on the route, the route is cut to start there and no
    // dialog appears.
    int click;
    // One text per way the search reports. In the equal case both 200s appear, yet the route keeps
    // the first way.
    QStringList messages;
    std::vector<int> after; // the route after the pick
};

// Station numbers of the cases: the picked station is named in each row.
const PathCase Cases[] = {
    {"a line A-B-C, train B to C, click A",
     3,
     {{1, 2, 1000}, {2, 3, 2000}},
     {2, 3},
     1,
     {"Vzdal: 1000"},
     {1, 2, 3}},
    // S=1 (to Z=2), through P=3 (100 + 100) or Q=4 (150 + 50) to T=5: the first way of equal length stays.
    {"two ways of equal length",
     5,
     {{1, 2, 500}, {1, 3, 100}, {1, 4, 150}, {3, 5, 100}, {4, 5, 50}},
     {1, 2},
     5,
     {"Vzdal: 200", "Vzdal: 200"},
     {5, 3, 1, 2}},
    // A shorter way found later replaces the first one.
    {"a shorter way later",
     5,
     {{1, 2, 500}, {1, 3, 100}, {1, 4, 100}, {3, 5, 300}, {4, 5, 50}},
     {1, 2},
     5,
     {"Vzdal: 400", "Vzdal: 150"},
     {5, 4, 1, 2}},
    // B=1 has its only exit towards C=2, which branches to A=3 and D=4; the train runs B, C, D.
    {"a dead-end start takes the second pass",
     4,
     {{1, 2, 700}, {2, 3, 300}, {2, 4, 400}},
     {1, 2, 4},
     3,
     {"Vzdal: 1000"},
     {3, 2, 4}},
    {"the clicked station is on the route",
     4,
     {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}},
     {1, 2, 3, 4},
     3,
     {},
     {3, 4}},
    {"the clicked station is the destination", 3, {{1, 2, 1}, {2, 3, 1}}, {1, 2, 3}, 3, {}, {3}},
    {"the clicked station is the start", 3, {{1, 2, 1}, {2, 3, 1}}, {1, 2, 3}, 1, {}, {1, 2, 3}},
    {"a station no line reaches", 3, {{1, 2, 1}}, {1, 2}, 3, {"Nelze najít vhodnou trasu"}, {1, 2}},
    // Stations 1..4 in a ring of two-exit stations, station 5 outside: the search must end.
    {"a ring of two-exit stations",
     5,
     {{1, 2, 10}, {2, 3, 10}, {3, 4, 10}, {4, 1, 10}},
     {1, 2},
     5,
     {"Nelze najít vhodnou trasu"},
     {1, 2}},
    // The same ring with station 5 hanging off station 3.
    {"a ring with a branch to the target",
     5,
     {{1, 2, 10}, {2, 3, 10}, {3, 4, 10}, {4, 1, 10}, {3, 5, 10}},
     {1, 2},
     5,
     {"Vzdal: 30"},
     {5, 3, 4, 1, 2}},
    // Two stations joined by two lines, a third station unreachable.
    {"two parallel lines", 3, {{1, 2, 10}, {1, 2, 20}}, {1, 2}, 3, {"Nelze najít vhodnou trasu"}, {1, 2}},
    {"two parallel lines and a way beyond",
     4,
     {{1, 2, 10}, {1, 2, 20}, {1, 3, 5}, {3, 4, 5}},
     {1, 2},
     4,
     {"Vzdal: 10"},
     {4, 3, 1, 2}},
    {"a start without exits", 2, {}, {1}, 2, {"Nelze najít vhodnou trasu"}, {1}},
};

} // namespace

TEST(AddTrainPathToStation, Examples) {
    for (const PathCase& c : Cases) {
        // A fresh network and fresh fakes for each row, so no row sees entries or dialogs left by
        // another.
        EditorNetwork net(c.stations);
        for (const Line& l : c.lines)
            net.line(l.a, l.b, l.length);
        net.train(1, c.route);
        FakeWorld world;
        AddTrainPathToStation(net.state, world.ports, c.click);
        EXPECT_EQ(world.dialogs.texts(), c.messages) << c.what;
        EXPECT_EQ(net.route(), c.after) << c.what;
        // The train's StartStation must follow the new first station, and that station's entry
        // must have FromStation 0. This also holds when the route is unchanged.
        EXPECT_EQ(net.state.TimetableTrains[1].StartStation, c.after.front()) << c.what;
        EXPECT_EQ(net.entry(c.after.front()).FromStation, 0) << c.what;
    }
}

TEST(AddTrainPathToStation, NewCallsComeFromTheSearchAndCarryNoTimes) {
    EditorNetwork net(3);
    net.line(1, 2, 1000);
    net.line(2, 3, 2000);
    net.train(1, {2, 3});
    FakeWorld world;
    // Clicking 1 in front of the route 2, 3 writes a new entry at station 1 pointing on to station
    // 2.
    ASSERT_TRUE(AddTrainPathToStation(net.state, world.ports, 1));
    const TTimetableEntry& a = net.entry(1);
    EXPECT_EQ(a.ToStation, 2);
    // The new call gets no planned times, a 30-second stop and the train's number 1001.
    EXPECT_EQ(a.PlanArrival, NoTime);
    EXPECT_EQ(a.PlanDeparture, NoTime);
    EXPECT_EQ(a.DwellSeconds, 30);
    EXPECT_EQ(a.StopHere, 1);
    EXPECT_EQ(a.PassThrough, 0);
    EXPECT_EQ(a.TrainNumber, 1001);
    const TTimetableEntry& b = net.entry(2);
    // The old first call at station 2 is linked back to station 1.
    EXPECT_EQ(b.FromStation, 1);
    EXPECT_EQ(b.PlanArrival, 10 / 24.0); // the old call keeps its times
}

TEST(AddTrainPathToStation, StopValuesBeforeTheLastBranchFollowTheKind) {
    // S=1 (train to Z=2), then C=3 with two exits, B=4 branching to T=5 and D=6.
    const struct {
        // What station 3 gets for each train kind: kinds 3 and 27 pass through with no dwell, kind
        // 12 dwells 560 seconds, and kinds 1 and 21 dwell 30.
        int kind;
        std::uint8_t passThrough;
        int dwell;
    } kinds[] = {{3, 1, 0}, {12, 0, 560}, {1, 0, 30}, {21, 0, 30}, {27, 1, 0}};
    for (const auto& k : kinds) {
        EditorNetwork net(6);
        net.line(1, 2, 100);
        net.line(1, 3, 100);
        net.line(3, 4, 100);
        net.line(4, 5, 100);
        net.line(4, 6, 100);
        net.train(k.kind, {1, 2});
        FakeWorld world;
        ASSERT_TRUE(AddTrainPathToStation(net.state, world.ports, 5));
        EXPECT_EQ(net.route(), (std::vector<int>{5, 4, 3, 1, 2})) << k.kind;
        EXPECT_EQ(net.entry(3).PassThrough, k.passThrough) << k.kind;
        EXPECT_EQ(net.entry(3).DwellSeconds, k.dwell) << k.kind;
        // StopHere is 1 exactly when the dwell is not 0.
        EXPECT_EQ(net.entry(3).StopHere, k.dwell != 0 ? 1 : 0) << k.kind;
        // Stations 4 and 5, from the last branch onwards, get 30 seconds whatever the kind.
        for (int station : {4, 5})
            EXPECT_EQ(net.entry(station).DwellSeconds, 30) << k.kind << " at " << station;
    }
}

TEST(DeleteTimetableEntry, TheMovedEntryKeepsItsConnectionsAndTheDeletedOneLosesThem) {
    TStation station;
    station.PlanEntries.allocate(EntryListCapacity);
    for (int train = 1; train <= 4; ++train) {
        NewTimetableEntry e;
        e.Train = train;
        std::vector<int> to;
        std::vector<double> times;
        // Train 1 links to entries 3 and 4, and train 2 to entry 4, so deleting entry 3 must
        // renumber these links.
        if (train == 1)
            to = {3, 4};
        if (train == 2)
            to = {4};
        times.assign(to.size(), 0.01);
        AddTimetableEntry(e, 0, 0, 0, to, times, station.PlanEntries);
    }
    DeleteTimetableEntry(station, 3);
    ASSERT_EQ(station.PlanEntryCount(), 3);
    // The last entry (train 4) moves into the freed slot 3.
    EXPECT_EQ(station.PlanEntries[3].Train, 4);
    EXPECT_EQ(station.PlanEntries[1].ExtraCount, 1);
    EXPECT_EQ(station.PlanEntries[1].Extras[1].Entry, 3); // was 4, which moved to 3
    EXPECT_EQ(station.PlanEntries[2].Extras[1].Entry, 3);
    // The slot it left is cleared.
    EXPECT_EQ(station.PlanEntries[4].Train, 0);

    DeleteTimetableEntry(station, 3); // the last entry: nothing moves
    EXPECT_EQ(station.PlanEntryCount(), 2);
    // Links to a deleted entry are removed, so both ExtraCounts drop to 0.
    EXPECT_EQ(station.PlanEntries[1].ExtraCount, 0);
    EXPECT_EQ(station.PlanEntries[2].ExtraCount, 0);
    DeleteTimetableEntry(station, 7); // out of range: ignored
    EXPECT_EQ(station.PlanEntryCount(), 2);
}

TEST(PickStationForPath, TakesTheFirstDotWithinTwoPixelsAndEndsThePick) {
    EditorNetwork net(3);
    net.state.StationRecords[1].MapPos = QPoint(100, 100);
    net.state.StationRecords[2].MapPos = QPoint(102, 101);
    net.state.StationRecords[3].MapPos = QPoint(200, 100);
    // Station 2 at (102,101) is also close, but station 1 comes first and wins.
    EXPECT_EQ(StationAtMapPoint(net.state, 101, 100), 1);
    // Offsets of 2 and 1 from station 2 still hit it, while station 1 is 4 and 2 away.
    EXPECT_EQ(StationAtMapPoint(net.state, 104, 102), 2);
    // Three pixels off in one axis misses.
    EXPECT_EQ(StationAtMapPoint(net.state, 203, 100), 0);
    EXPECT_EQ(StationAtMapPoint(net.state, 200, 97), 0);

    net.line(1, 3, 100);
    net.train(1, {1});
    FakeWorld world;
    net.state.EditorMode = true;
    net.state.PickStationForPath = 1;
    // A click that hits no station returns false and leaves pick mode on.
    EXPECT_FALSE(PickStationForPath(net.state, world.ports, 150, 150));
    EXPECT_EQ(net.state.PickStationForPath, 1);
    // A hit ends pick mode and runs the path search towards station 3, so the route 1 becomes 3,
    // 1.
    EXPECT_TRUE(PickStationForPath(net.state, world.ports, 199, 101));
    EXPECT_EQ(net.state.PickStationForPath, 0);
    EXPECT_EQ(net.route(), (std::vector<int>{3, 1}));
}

TEST(MarkEditorTrainPath, ListsTheRouteLinesAndEndsAtTheDestination) {
    EditorNetwork net(4);
    const int l1 = net.line(1, 2, 1);
    const int l2 = net.line(2, 3, 1);
    net.line(3, 4, 1);
    net.train(1, {1, 2, 3});
    // A stale value past the route's legs, which the call must clear.
    net.state.TrainPathLines[5] = 9;
    MarkEditorTrainPath(net.state);
    // Slot i holds the line of the route's i-th leg, and the slot after the last leg is 0.
    EXPECT_EQ(net.state.TrainPathLines[1], l1);
    EXPECT_EQ(net.state.TrainPathLines[2], l2);
    EXPECT_EQ(net.state.TrainPathLines[3], 0);
    EXPECT_EQ(net.state.TrainPathLines[5], 0);
}

TEST(AddTrainPathToStation, AFullListRefusesTheWholeWay) {
    EditorNetwork net(3);
    net.line(1, 2, 100);
    net.line(2, 3, 100);
    net.train(1, {3});
    EntryList& full = net.state.StationRecords[1].PlanEntries;
    // Fill station 1's list to capacity so its new entry cannot be added.
    while (full.count() < full.capacity())
        full.add(TTimetableEntry{});
    FakeWorld world;
    // One full list on the way makes the call fail with an error dialog before any station gets an
    // entry. The route, StartStation and station 2's empty list stay as they were.
    EXPECT_FALSE(AddTrainPathToStation(net.state, world.ports, 1));
    ASSERT_EQ(world.dialogs.shown.back().kind, QStringLiteral("error"));
    EXPECT_EQ(net.route(), std::vector<int>{3});
    EXPECT_EQ(net.state.StationRecords[2].PlanEntryCount(), 0);
    EXPECT_EQ(net.state.TimetableTrains[1].StartStation, 3);
}
