/*
 * Tests how the network's record arrays are filled from their input structs and searched.
 * Stations, lines, block posts, phone links and timetable entries all go into arrays numbered from
 * 1. Names are cut to 40 characters and abbreviations to 5, and MapPos2 is set three pixels right
 * and down of MapPos. A full array, or a list longer than its capacity, throws RecordIndexError
 * instead of overwriting. The last test checks that CopyNeighbourEntryTimes gives each entry the
 * planned times of the same train at its neighbouring stations.
 */
#include "simulator/network/NetworkModel.h"
#include "simulator/network/TrainRecords.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// Writes the given stations into exits 1..n, leaving index 0 unused, and sets ExitCount to n; an
// empty list gives a station with no exits.
TStation stationWithExits(std::initializer_list<int> exits) {
    TStation s;
    int k = 0;
    for (int other : exits)
        s.ExitStation[std::size_t(++k)] = other;
    s.ExitCount = std::uint8_t(k);
    return s;
}

} // namespace

// Values are compared whole: 272 (256 + 16) is not found even though its low byte is 16, and an
// empty list holds nothing.
TEST(ByteInList, FindsWholeValuesOnly) {
    constexpr std::array<std::uint8_t, 3> list{1, 2, 16};
    EXPECT_TRUE(ByteInList(16, list));
    EXPECT_FALSE(ByteInList(7, list));
    EXPECT_FALSE(ByteInList(256 + 16, list));
    EXPECT_FALSE(ByteInList(1, {}));
}

// With exits {2, 3, 3}, station 3 is reached by exits 2 and 3 and the lower one, 2, is returned; 0
// means no exit leads there.
TEST(ExitTowards, LowestExitOrNone) {
    EXPECT_EQ(ExitTowards(stationWithExits({}), 3), 0);
    EXPECT_EQ(ExitTowards(stationWithExits({2, 3, 3}), 3), 2);
    EXPECT_EQ(ExitTowards(stationWithExits({2, 3}), 4), 0);
}

// Each exit array follows its own input list, not ExitCount. ExitStations has two values,
// ExitLines one and ExitSides three, so ExitSide[3] is 1 even though ExitCount is 2, and positions
// past a list's end read 0.
TEST(AddStation, FillsEachExitFieldByItsOwnListAndCutsTexts) {
    RecordArray<TStation> stations(MaxStations);
    NewStation a;
    a.Nazev = QString(45, u'Ž');
    a.Zkratka = QStringLiteral("Tarnov");
    a.Vypravci = QStringLiteral("Výpravčí");
    a.ExitStations = {4, 5};
    a.ExitLines = {7};
    a.ExitSides = {1, 0, 1};
    a.ExitCount = 2;
    a.MapPos = QPoint(100, 50);
    a.PhoneLinks = {{TLinkState::Idle, 4}};
    // Adding the same input twice gives records 1 and 2, and the checks below read the second.
    EXPECT_EQ(AddStation(stations, a), 1);
    EXPECT_EQ(AddStation(stations, a), 2);
    const TStation& s = stations[2];
    EXPECT_EQ(s.Nazev, QString(40, u'Ž'));
    EXPECT_EQ(s.Zkratka, QStringLiteral("Tarno"));
    EXPECT_EQ(s.ExitStation[2], 5);
    EXPECT_EQ(s.ExitStation[3], 0);
    EXPECT_EQ(s.ExitLine[1], 7);
    EXPECT_EQ(s.ExitLine[2], 0);
    EXPECT_EQ(s.ExitSide[3], 1);
    for (int k = 1; k <= ExitCapacity; ++k) {
        EXPECT_EQ(s.ExitSignalClear[std::size_t(k)], 0);
        EXPECT_EQ(s.SignalBoxPanels[std::size_t(k)], nullptr);
    }
    // MapPos2 is MapPos shifted by (3, 3): (100, 50) becomes (103, 53).
    EXPECT_EQ(s.MapPos2, QPoint(103, 53));
    EXPECT_EQ(s.PhoneLinkCount, 1);
    EXPECT_EQ(s.PhoneLinks[1].Other, 4);
    // A new station starts with empty event and entry queues and with MsgTime at NoTime.
    EXPECT_EQ(s.EventCount(), 0);
    EXPECT_EQ(s.EntryCount(), 0);
    EXPECT_DOUBLE_EQ(s.MsgTime, NoTime);
}

// A one-record array takes the first station; the second call throws and the count stays 1.
TEST(AddStation, FullArrayIsRefusedNotOverwritten) {
    RecordArray<TStation> stations(1);
    AddStation(stations, NewStation{});
    EXPECT_THROW(AddStation(stations, NewStation{}), RecordIndexError);
    EXPECT_EQ(stations.count(), 1);
}

// AddPair takes the number of links already present and returns the new number. FindPhoneLink
// looks only within the count it is given, so with a count of 1 station 9, held at link 2, is not
// found. Among links 2 and 3, both leading to 9, the lower, 2, is returned, and passing
// PhoneLinkCapacity as the count throws.
TEST(PhoneLinks, AddPairAndFindTheLowestLink) {
    PhoneLinkList links{};
    EXPECT_EQ(FindPhoneLink(links, 0, 0), 0);
    EXPECT_EQ(AddPair(TLinkState::Idle, 7, 0, links), 1);
    EXPECT_EQ(AddPair(TLinkState::Ringing, 9, 1, links), 2);
    EXPECT_EQ(AddPair(TLinkState::Calling, 9, 2, links), 3);
    EXPECT_EQ(FindPhoneLink(links, 3, 9), 2);
    EXPECT_EQ(FindPhoneLink(links, 1, 9), 0);
    EXPECT_EQ(links[2].State, TLinkState::Ringing);
    EXPECT_THROW(AddPair(TLinkState::Idle, 1, PhoneLinkCapacity, links), RecordIndexError);
}

// The record a line goes into may hold an earlier line (its count was taken back): the new line has
// only what it is given, no stops, posts, items, entry sections, traffic or matrices of the old one.
TEST(AddLine, EmptyListsGiveAnEmptyLineWhateverTheRecordHeld) {
    // The old line fills every list and field with values that differ from the defaults, so any
    // field AddLine leaves unset shows up below.
    RecordArray<TLine> lines(MaxLines);
    TLine old;
    old.StopCount = 1;
    old.Stops[1] = {1200, QStringLiteral("Zastávka"), QStringLiteral("Z"), 150};
    old.BlockPostCount = 1;
    old.Posts[1] = 4;
    old.ItemCount = 1;
    old.Items[1] = {8, 2, 99};
    old.BlockKind = TBlockKind::LineBlock;
    old.BlockEndIndex = {1, 2};
    old.EntrySection = {12, 3};
    old.AcceptedTrain = 7;
    old.DirectionLock = {1, 1};
    old.LastTrain = {7, 7};
    old.PostMatrices[1][2][3] = 0x11;
    lines.add(old);
    // Only the count is taken back, so slot 1 still holds the old line when AddLine writes into
    // it.
    lines.setCount(0);

    NewLine a;
    a.Length = 5000;
    a.EndStation = {2, 1};
    ASSERT_EQ(AddLine(lines, a), 1);
    const TLine& l = lines[1];
    EXPECT_EQ(l.StopCount, 0);
    EXPECT_EQ(l.Stops[1].Nazev, QString());
    EXPECT_EQ(l.BlockPostCount, 0);
    EXPECT_EQ(l.Posts[1], 0);
    EXPECT_EQ(l.ItemCount, 0);
    // With nothing given, the block kind reads TelephoneOnly, not the old line's LineBlock.
    EXPECT_EQ(l.BlockKind, TBlockKind::TelephoneOnly);
    EXPECT_EQ(l.BlockEndIndex, (std::array<std::uint8_t, 2>{0, 0}));
    EXPECT_EQ(l.EntrySection, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(l.AcceptedTrain, 0);
    EXPECT_EQ(l.DirectionLock, (std::array<std::uint8_t, 2>{0, 0}));
    EXPECT_EQ(l.LastTrain, (std::array<std::uint8_t, 2>{0, 0}));
    EXPECT_EQ(l.PostMatrices, (std::array<PostMatrix, 3>{}));
    EXPECT_EQ(l.EndStation, (std::array<int, 2>{2, 1}));
    EXPECT_EQ(l.Length, 5000);
}

// The 46-character stop name is cut to 40 and "ZastXY" to "ZastX". The item's first two values
// arrive as Value1 and Flag, while Value2 reads 0 despite the given 99. A list of six posts is
// refused with RecordIndexError.
TEST(AddLine, CopiesStopsPostsAndItems) {
    RecordArray<TLine> lines(MaxLines);
    NewLine a;
    a.Stops = {{1200, QStringLiteral("Zastávka na trati, která má velmi dlouhé jméno"),
                QStringLiteral("ZastXY"), 150}};
    a.Posts = {3, 4};
    a.Items = {{8, 2, 99}};
    AddLine(lines, a);
    const TLine& l = lines[1];
    EXPECT_EQ(l.StopCount, 1);
    EXPECT_EQ(l.Stops[1].Nazev.size(), 40);
    EXPECT_EQ(l.Stops[1].Zkratka, QStringLiteral("ZastX"));
    EXPECT_EQ(l.Posts[2], 4);
    EXPECT_EQ(l.Items[1].Value1, 8);
    EXPECT_EQ(l.Items[1].Flag, 2);
    EXPECT_EQ(l.Items[1].Value2, 0);
    a.Posts = {1, 2, 3, 4, 5, 6};
    EXPECT_THROW(AddLine(lines, a), RecordIndexError);
}

// The abbreviation "Zkratka" is cut to "Zkrat", MapPos2 is (203, 233) from (200, 230), and
// SideSpare starts at zero on both sides.
TEST(AddBlockPost, MapPos2IsThreePixelsRightAndDown) {
    RecordArray<TBlockPost> posts(MaxBlockPosts);
    NewBlockPost a;
    a.Nazev = QStringLiteral("Název");
    a.Zkratka = QStringLiteral("Zkratka");
    a.MapPos = QPoint(200, 230);
    EXPECT_EQ(AddBlockPost(posts, a), 1);
    EXPECT_EQ(posts[1].MapPos2, QPoint(203, 233));
    EXPECT_EQ(posts[1].Zkratka, QStringLiteral("Zkrat"));
    EXPECT_EQ(posts[1].SideSpare, (std::array<std::uint8_t, 2>{0, 0}));
}

// A dwell of 0 leaves StopHere at 0, while a dwell of 45 sets it and is kept as DwellSeconds.
// InitTimetableEntry instead gives a dwell of 30 and sets both neighbour times and the signal pass
// time to NoTime.
TEST(TimetableEntries, DwellDecidesStopHere) {
    struct Case {
        int dwell;
        std::uint8_t stopHere;
        int dwellSeconds;
    };
    for (const Case c : {Case{0, 0, 0}, Case{45, 1, 45}}) {
        EntryList entries(EntryListCapacity);
        AddTimetableEntry({}, c.dwell, 0, 0, {}, {}, entries);
        EXPECT_EQ(entries[1].StopHere, c.stopHere);
        EXPECT_EQ(entries[1].DwellSeconds, c.dwellSeconds);
    }
    EntryList entries(EntryListCapacity);
    InitTimetableEntry({}, 1, entries);
    EXPECT_EQ(entries[1].DwellSeconds, 30);
    EXPECT_DOUBLE_EQ(entries[1].NextArrival, NoTime);
    EXPECT_DOUBLE_EQ(entries[1].PrevDeparture, NoTime);
    EXPECT_DOUBLE_EQ(entries[1].SignalPassTime, NoTime);
}

// Connections and transfer times are stored from index 1 in the order given; six connections
// exceed the limit of five and throw.
TEST(TimetableEntries, ConnectionsInTheOrderGivenAtMostFive) {
    EntryList entries(EntryListCapacity);
    AddTimetableEntry({}, 0, 0, 0, {4, 2}, {0.01, 0.02}, entries);
    EXPECT_EQ(entries[1].ExtraCount, 2);
    EXPECT_EQ(entries[1].Extras[1].Entry, 4);
    EXPECT_DOUBLE_EQ(entries[1].Extras[2].TransferTime, 0.02);
    EXPECT_THROW(AddTimetableEntry({}, 0, 0, 0, {1, 2, 3, 4, 5, 6}, std::vector<double>(6), entries),
                 RecordIndexError);
}

// A list allocated for two entries takes exactly two; the third throws.
TEST(TimetableEntries, FullListIsRefused) {
    EntryList entries(2);
    AddTimetableEntry({}, 0, 0, 0, {}, {}, entries);
    AddTimetableEntry({}, 0, 0, 0, {}, {}, entries);
    EXPECT_THROW(AddTimetableEntry({}, 0, 0, 0, {}, {}, entries), RecordIndexError);
}

// In the list 5, 3, 3 the first position holding train 3 is 2, and an empty list gives 0. The
// lookups through the network also give 0 for a station that was added with no entry list
// allocated.
TEST(TimetableEntries, FindEntryOfTrainReturnsTheFirst) {
    EntryList entries(EntryListCapacity);
    EXPECT_EQ(FindEntryOfTrain(3, entries), 0);
    for (int train : {5, 3, 3})
        AddTimetableEntry({.Train = train}, 0, 0, 0, {}, {}, entries);
    EXPECT_EQ(FindEntryOfTrain(3, entries), 2);
    EXPECT_EQ(FindEntryOfTrain(3, 0, entries), 0);
    NetworkModel network;
    network.StationRecords.allocate(2);
    network.StationRecords.add(TStation{});
    EXPECT_EQ(FindStationEntry(network, 3, 1), 0);
    EXPECT_EQ(FindEditorEntry(network, 3, 1), 0);
    EXPECT_EQ(FindStationEntry(network, 3, 2), 0);
}

TEST(TimetableEntries, ATrainsFirstEntryFollowsEveryChangeOfTheList) {
    // Each step changes the list, then every train number is looked up; a train's first entry is the
    // lowest position holding it.
    EntryList entries(8);
    // Negative and large train numbers (-4, 70000) are stored and found like any other. Trains 0
    // and 3 never appear, so they must always give 0.
    const std::vector<int> trains{7, -4, 70000, 7, 2, 70000};
    for (const int train : trains)
        AddTimetableEntry({.Train = train}, 0, 0, 0, {}, {}, entries);
    const auto expectFirsts = [&](const char* step) {
        for (const int train : {7, -4, 70000, 2, 0, 3}) {
            int first = 0;
            // Walking down from the count leaves the lowest matching position, which is the answer
            // FindEntryOfTrain must agree with after each step.
            for (int k = entries.count(); k >= 1; --k)
                first = entries[k].Train == train ? k : first;
            EXPECT_EQ(FindEntryOfTrain(train, entries), first) << step << ", train " << train;
        }
    };
    expectFirsts("added");
    // setCount changes revision(), and the lookups after it must see the new count rather than the
    // old list.
    const std::uint64_t added = entries.revision();
    entries.setCount(3);
    expectFirsts("cut to three");
    EXPECT_NE(entries.revision(), added);
    entries[1] = entries[3]; // moved about, then counted, as the editor deletes an entry
    entries.setCount(2);
    expectFirsts("the last moved into the first place");
    // After raising the count to six, the list reads 70000, -4, 70000, 7, 2, 70000. Train 7's
    // first entry is therefore 4 and train 70000's is 1.
    entries.setCount(6);
    expectFirsts("the cut entries counted again");
    entries.release();
    expectFirsts("released");
}

TEST(CopyNeighbourEntryTimes, ThroughTrainTakesItsNeighboursPlannedTimes) {
    // Train 1 runs A(1) -> B(2) -> C(3); station C has no entry of train 2, which claims to go there.
    NetworkModel network;
    network.StationRecords.allocate(MaxStations);
    for (int s = 0; s < 3; ++s)
        network.StationRecords.add(TStation{});
    // Allocates a station's entry list on its first entry, so stations that never get one keep an
    // unallocated list.
    auto add = [&](int station, NewTimetableEntry e) {
        EntryList& list = network.StationRecords[station].Entries;
        if (!list.allocated())
            list.allocate(EntryListCapacity);
        AddTimetableEntry(e, 0, 0, 0, {}, {}, list);
    };
    add(1, {.ToStation = 2, .PlanDeparture = 0.30, .Train = 1});
    add(2, {.FromStation = 1, .ToStation = 3, .PlanArrival = 0.31, .PlanDeparture = 0.32, .Train = 1});
    add(2, {.ToStation = 3, .PlanDeparture = 0.5, .Train = 2});
    add(3, {.FromStation = 2, .PlanArrival = 0.33, .Train = 1});
    // Each entry takes the next arrival from the train's entry at its ToStation and the previous
    // departure from the entry at its FromStation: B gets 0.30 from A and 0.33 from C. Train 2's
    // entry keeps NoTime because C holds no entry for it.
    CopyNeighbourEntryTimes(network);
    const auto& a = network.StationRecords[1].Entries[1];
    const auto& b = network.StationRecords[2].Entries[1];
    const auto& c = network.StationRecords[3].Entries[1];
    EXPECT_DOUBLE_EQ(a.PrevDeparture, NoTime);
    EXPECT_DOUBLE_EQ(a.NextArrival, 0.31);
    EXPECT_DOUBLE_EQ(b.PrevDeparture, 0.30);
    EXPECT_DOUBLE_EQ(b.NextArrival, 0.33);
    EXPECT_DOUBLE_EQ(c.PrevDeparture, 0.32);
    EXPECT_DOUBLE_EQ(c.NextArrival, NoTime);
    EXPECT_DOUBLE_EQ(network.StationRecords[2].Entries[2].NextArrival, NoTime);
}
