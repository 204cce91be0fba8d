/*
 * Tests the network editor's functions on EditorNetwork fixtures: station, stop and post texts
 * stored from semicolon-separated fields, stations and stops added, block posts put on lines and
 * taken off, and numbers and flags stored into the selected records. Several tests compare
 * WriteTimetable's bytes before and after a refused store, so a refusal must leave every field the
 * file holds untouched. StoreEditorNumber and StoreEditorFlag act on the records named by
 * SelectedStation, SelectedLine, SelectedBlockPost and SelectedTrain, so each test selects them
 * before storing.
 */
#include "simulator/editor/NetworkEditor.h"
#include "simulator/editor/EditorFields.h"

#include "EditorNetwork.h"

#include "simulator/timetable/TimetableFile.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

TEST(NetworkEditorTexts, StoreCutsToCapacityAndRefusesMissingFields) {
    TStation s;
    s.Nazev = QStringLiteral("Old");
    const struct {
        const char* text;
        bool stored;
    } cases[] = {
        {"A;B;C;D;E", false},        // five fields
        {"A;B; ;D;E;F", false},      // a blank field
        {"A;B;C;D;Zkratka;F", true}, // abbreviation cut to 5
        {"'Q';B;C;D;E;F", true},     // quoted field
    };
    // The cases run in order on one station, so afterwards it holds the last accepted text, the
    // quoted one, with its quotes dropped from the name.
    for (const auto& c : cases)
        EXPECT_EQ(StoreStationText(s, QString::fromUtf8(c.text)), c.stored) << c.text;
    EXPECT_EQ(s.Nazev, QStringLiteral("Q"));
    EXPECT_EQ(StationText(s), QStringLiteral("Q;B;C;D;E;F"));
    ASSERT_TRUE(StoreStationText(s, QStringLiteral("A;B;C;D;Zkratka;F")));
    // "Zkratka" has seven letters; the abbreviation's capacity of five leaves "Zkrat".
    EXPECT_EQ(s.Zkratka, QStringLiteral("Zkrat"));

    TLineStop stop{100, QStringLiteral("Stará"), QStringLiteral("St"), 300};
    // The third field "abc" is not a number, and the store reports false. The name and
    // abbreviation before it are already changed, while the location keeps 100.
    EXPECT_FALSE(StoreStopText(stop, QStringLiteral("Nádraží;Nd;abc;300")));
    EXPECT_EQ(stop.Nazev, QStringLiteral("Nádraží"));
    EXPECT_EQ(stop.Zkratka, QStringLiteral("Nd"));
    EXPECT_EQ(stop.Umisteni, 100);
    // A location of -1 or 1000001 lies outside the accepted range; neither store changes the
    // numbers, as StopText shows next.
    for (const char* outside : {"Nádraží;Nd;-1;300", "Nádraží;Nd;100;1000001"})
        EXPECT_FALSE(StoreStopText(stop, QString::fromUtf8(outside))) << outside;
    EXPECT_EQ(StopText(stop), QStringLiteral("Nádraží;Nd;100;300"));
    // Both numbers in range: location 250 and the last field 400 are stored together.
    EXPECT_TRUE(StoreStopText(stop, QStringLiteral("Nádraží;Nd;250;400")));
    EXPECT_EQ(StopText(stop), QStringLiteral("Nádraží;Nd;250;400"));

    TBlockPost p;
    // A block post's text also needs six fields; a full one reads back exactly as it was given.
    EXPECT_FALSE(StoreBlockPostText(p, QStringLiteral("A;B;C;D;E")));
    EXPECT_TRUE(StoreBlockPostText(p, QStringLiteral("Hláska;Z;V;Krátký;Hlask;Hláskař")));
    EXPECT_EQ(BlockPostText(p), QStringLiteral("Hláska;Z;V;Krátký;Hlask;Hláskař"));
}

// Names the file cannot hold are refused whole, with a message naming what it lacks; the code page's own
// letters and signs pass.
TEST(NetworkEditorTexts, CharactersTheFileCannotHoldAreRefused) {
    TStation s;
    ASSERT_TRUE(StoreStationText(s, QStringLiteral("Žďár;Žďáru;Žďáře;Žďár n. S.;Žď;Řehoř")));
    // The foreign character sits in the first, sixth and fifth field in turn, so the check covers
    // every field and not only the name.
    for (const char* text : {"北京;B;C;D;E;F", "A;B;C;D;E;Αλέξης", "A;B;C;D;ð;F"})
        EXPECT_FALSE(StoreStationText(s, QString::fromUtf8(text))) << text;
    EXPECT_EQ(StationText(s), QStringLiteral("Žďár;Žďáru;Žďáře;Žďár n. S.;Žď;Řehoř"));
    // The refusal lists each character it cannot hold, separated by a space, after its fixed text.
    EXPECT_EQ(TextRefusal(QStringLiteral("北京;B;C;D;E;F"), QStringLiteral("Chyba v textu stanice")),
              QStringLiteral("Tyto znaky nelze do souboru uložit: 北 京\nNapište text bez nich."));
    // When every character can be held, the given message comes back unchanged, even though this
    // text lacks fields.
    EXPECT_EQ(TextRefusal(QStringLiteral("A;B"), QStringLiteral("Chyba v textu stanice")),
              QStringLiteral("Chyba v textu stanice"));

    TLineStop stop{100, QStringLiteral("Stará"), QStringLiteral("St"), 300};
    // Only the name is foreign, yet the whole stop text is refused and the old name stays.
    EXPECT_FALSE(StoreStopText(stop, QStringLiteral("Σταθμός;St;100;300")));
    EXPECT_EQ(StopText(stop), QStringLiteral("Stará;St;100;300"));
    TBlockPost p;
    ASSERT_TRUE(StoreBlockPostText(p, QStringLiteral("Hláska;Z;V;Krátký;Hl;Hláskař")));
    // A bad sixth field alone refuses the whole text, and the signalman's name keeps its earlier
    // value.
    EXPECT_FALSE(StoreBlockPostText(p, QStringLiteral("Hláska;Z;V;Krátký;Hl;王")));
    EXPECT_EQ(p.Hlaskar, QStringLiteral("Hláskař"));
}

// The case runs once for each direction of the new station's line.
TEST(AddEditorStation, ContinuesTheLineFromTheFirstNeighbourAndLinksBothWays) {
    for (int direction : {0, 1}) {
        EditorNetwork net(2);
        // Stations 1 and 2 are 100 px apart on one row. The new dot continues that step from
        // station 2 to (300, 50), and its second point sits 3 px right and down at (303, 53).
        net.state.StationRecords[1].MapPos = QPoint(100, 50);
        net.state.StationRecords[2].MapPos = QPoint(200, 50);
        net.line(1, 2, 1000);
        const EditorResult r = AddEditorStation(net.state, 2, direction);
        ASSERT_EQ(r.number, 3) << direction;
        const TStation& n = net.state.StationRecords[3];
        EXPECT_EQ(n.MapPos, QPoint(300, 50));
        EXPECT_EQ(n.MapPos2, QPoint(303, 53));
        EXPECT_EQ(n.StationKind, TStationKind::Neighbour);
        EXPECT_EQ(n.Length, 600);
        EXPECT_EQ(n.Zkratka, QStringLiteral("Zkr."));
        EXPECT_EQ(n.ExitSide[1], (direction + 1) % 2);
        EXPECT_EQ(n.PhoneLinkCount, 1);
        EXPECT_EQ(n.PhoneLinks[1].Other, 2);
        const TLine& l = net.state.LineRecords[2];
        // With direction 0 the new station is the line's first end, so the label reads from its
        // default short name to "S2"; with direction 1 it is the other way round.
        EXPECT_EQ(l.EndStation[0], direction == 0 ? 3 : 2);
        EXPECT_EQ(l.Length, 5000);
        const TStation& s = net.state.StationRecords[2];
        // Station 2 gains its second exit, towards station 3, on the side `direction`, while the
        // new station's exit takes the opposite side.
        EXPECT_EQ(s.ExitCount, 2);
        EXPECT_EQ(s.ExitStation[2], 3);
        EXPECT_EQ(s.ExitSide[2], direction);
        EXPECT_EQ(s.PhoneLinks[s.PhoneLinkCount].Other, 3);
        EXPECT_EQ(LineLabel(net.state, 2),
                  direction == 0 ? QStringLiteral("ZkracenyNazev-S2") : QStringLiteral("S2-ZkracenyNazev"));
    }
}

TEST(AddEditorStation, NewDotsStayOnTheMapWithRoomForTheirText) {
    // A station at the map's edge continued outwards, and a block post between two such stations.
    EditorNetwork net(2);
    // Going on from station 2 by the same step, +200 px in x and -100 px in y, would leave the
    // map. The dot is kept in, with x at MaxMapCoordinate-3 so that its second point, 3 px
    // further, still fits.
    net.state.StationRecords[1].MapPos = QPoint(MaxMapCoordinate - 200, MinMapCoordinate + 100);
    net.state.StationRecords[2].MapPos = QPoint(MaxMapCoordinate, MinMapCoordinate);
    net.line(1, 2, 1000);
    ASSERT_EQ(AddEditorStation(net.state, 2, 1).number, 3);
    EXPECT_EQ(net.state.StationRecords[3].MapPos, QPoint(MaxMapCoordinate - 3, MinMapCoordinate));
    EXPECT_EQ(net.state.StationRecords[3].MapPos2, QPoint(MaxMapCoordinate, MinMapCoordinate + 3));
    net.state.StationRecords[2].MapPos = QPoint(MaxMapCoordinate, MaxMapCoordinate);
    net.state.StationRecords[3].MapPos = QPoint(MaxMapCoordinate, MaxMapCoordinate);
    const int post = AddEditorBlockPost(net.state).number;
    ASSERT_EQ(AssignBlockPostToLine(net.state, post, 2).number, post);
    EXPECT_EQ(net.state.BlockPostRecords[post].MapPos2, QPoint(MaxMapCoordinate, MaxMapCoordinate));
    // A write and a read that give Ok show that every coordinate the editor produced is one the
    // timetable file accepts.
    LoadedTimetable read;
    EXPECT_EQ(ReadTimetable(WriteTimetable({}, 0, net.state, net.state), net.state, read),
              TimetableReadResult::Ok);
}

TEST(NetworkEditorCapacities, RefusedWithAMessageAndNothingChanged) {
    EditorNetwork net(1);
    // Ten exits: the eleventh line is refused.
    for (int k = 0; k < ExitCapacity; ++k)
        ASSERT_EQ(AddEditorStation(net.state, 1, 0).refusal, QString()) << k;
    // The station already has ExitCapacity exits, so one more line is refused and no station is
    // added.
    const EditorResult exits = AddEditorStation(net.state, 1, 0);
    EXPECT_EQ(exits.number, 0);
    EXPECT_FALSE(exits.refusal.isEmpty());
    // One starting station plus ExitCapacity added ones; the refused attempt adds none.
    EXPECT_EQ(net.state.StationCount(), 11);
    EXPECT_EQ(net.state.StationRecords[1].ExitCount, ExitCapacity);

    // Fifteen stops.
    for (int k = 0; k < LineStopCapacity; ++k)
        ASSERT_GT(AddEditorStop(net.state, 1).number, 0);
    EXPECT_FALSE(AddEditorStop(net.state, 1).refusal.isEmpty());
    EXPECT_EQ(net.state.LineRecords[1].StopCount, LineStopCapacity);

    // 255 stations.
    EditorNetwork full(MaxStations - 1);
    full.line(1, 2, 100);
    ASSERT_GT(AddEditorStation(full.state, 2, 0).number, 0);
    EXPECT_FALSE(AddEditorStation(full.state, 3, 0).refusal.isEmpty());
    EXPECT_EQ(full.state.StationCount(), MaxStations);
}

TEST(NetworkEditorSelections, NothingHappensWithoutRecords) {
    SimState empty; // no timetable: every array absent
    // With no arrays allocated, each add, store and label below returns 0, false or an empty text.
    EXPECT_EQ(AddEditorStation(empty, 1, 0).number, 0);
    EXPECT_EQ(AddEditorStation(empty, 0, 0).number, 0);
    EXPECT_EQ(AddEditorStop(empty, 0).number, 0);
    EXPECT_EQ(AssignBlockPostToLine(empty, 1, 1).number, 0);
    EXPECT_FALSE(RemoveBlockPostFromLine(empty, 1, 1));
    // Tries every numeric field from 0 through Probability, and below every flag through
    // PostSignalmanMale.
    for (int field = 0; field <= int(EditorNumber::Probability); ++field)
        EXPECT_FALSE(StoreEditorNumber(empty, EditorNumber(field), 5)) << field;
    for (int field = 0; field <= int(EditorFlag::PostSignalmanMale); ++field)
        EXPECT_FALSE(StoreEditorFlag(empty, EditorFlag(field), true)) << field;
    EXPECT_EQ(LineLabel(empty, 1), QString());
    // A block post can be added even to a network that had none.
    EXPECT_EQ(AddEditorBlockPost(empty).number, 1);
    EXPECT_EQ(empty.BlockPostRecords[1].Zkratka, QStringLiteral("Zkrat"));
}

TEST(BlockPostOnLine, PutOnAndTakenOffKeepsOrderAndLinks) {
    EditorNetwork net(2);
    net.state.StationRecords[1].MapPos = QPoint(11, 20);
    net.state.StationRecords[2].MapPos = QPoint(20, 40);
    net.line(1, 2, 3000);
    for (int k = 1; k <= 3; ++k) {
        AddEditorBlockPost(net.state);
        net.state.BlockPostRecords[k].Zkratka = QStringLiteral("H%1").arg(k);
    }
    ASSERT_EQ(AssignBlockPostToLine(net.state, 1, 1).number, 1);
    // A post already on a line is not put on again; the call returns 0.
    EXPECT_EQ(AssignBlockPostToLine(net.state, 1, 1).number, 0); // already on a line: nothing
    // The post's dot falls midway between the stations, rounded down: ((11+20)/2, (20+40)/2) =
    // (15, 30).
    EXPECT_EQ(net.state.BlockPostRecords[1].MapPos, QPoint(15, 30));
    // The post links by phone to both end stations, and each station lists it once among its post
    // links.
    EXPECT_EQ(net.state.BlockPostRecords[1].PhoneLinkCount, 2);
    EXPECT_EQ(net.state.StationRecords[1].PostLinkCount, 1);
    EXPECT_EQ(LineLabel(net.state, 1), QStringLiteral("S1-H1-S2"));
    // A file may hold more posts on a line: they stay on it in their order, and each comes off alone.
    for (int k = 2; k <= 3; ++k) {
        TLine& line = net.state.LineRecords[1];
        TBlockPost& p = net.state.BlockPostRecords[k];
        p.Line = 1;
        p.SideStation = {1, 2};
        p.PhoneLinks[1] = TPhoneLink{TLinkState::Idle, 1};
        p.PhoneLinks[2] = TPhoneLink{TLinkState::Idle, 2};
        p.PhoneLinkCount = 2;
        line.Posts[std::size_t(++line.BlockPostCount)] = k;
        for (int s : {1, 2}) {
            TStation& station = net.state.StationRecords[s];
            station.PostLinkCount =
                std::uint8_t(AddPair(TLinkState::Idle, k, station.PostLinkCount, station.PostLinks));
        }
    }
    EXPECT_EQ(LineLabel(net.state, 1), QStringLiteral("S1-H1-H2-H3-S2"));

    // Removing the middle post moves post 3 up to Posts[2] and clears post 2's line and phone
    // links. The stations drop their link to post 2 and keep the one to post 3.
    ASSERT_TRUE(RemoveBlockPostFromLine(net.state, 1, 2));
    const TLine& l = net.state.LineRecords[1];
    EXPECT_EQ(l.BlockPostCount, 2);
    EXPECT_EQ(l.Posts[1], 1);
    EXPECT_EQ(l.Posts[2], 3);
    EXPECT_EQ(net.state.BlockPostRecords[2].Line, 0);
    EXPECT_EQ(net.state.BlockPostRecords[2].PhoneLinkCount, 0);
    EXPECT_EQ(net.state.BlockPostRecords[1].Line, 1);
    for (int s : {1, 2}) {
        const TStation& station = net.state.StationRecords[s];
        EXPECT_EQ(station.PostLinkCount, 2);
        EXPECT_EQ(FindPhoneLink(station.PostLinks, station.PostLinkCount, 2), 0);
        EXPECT_NE(FindPhoneLink(station.PostLinks, station.PostLinkCount, 3), 0);
    }

    // A station that has lost its link already: its count stays as it is.
    TStation& a = net.state.StationRecords[1];
    a.PostLinks = PhoneLinkList{};
    a.PostLinkCount = 0;
    // Station 1 has no post link left to drop, so its count stays at 0, while station 2 goes from
    // 2 to 1.
    ASSERT_TRUE(RemoveBlockPostFromLine(net.state, 1, 1));
    EXPECT_EQ(a.PostLinkCount, 0);
    EXPECT_EQ(net.state.StationRecords[2].PostLinkCount, 1);
    EXPECT_FALSE(RemoveBlockPostFromLine(net.state, 1, 2));
}

// A line with a line block has no block posts (their signalmen would never clear their signals on it): a
// post is not put on such a line, and a line with posts does not get a line block; each refusal says why.
TEST(BlockPostOnLine, ALineWithALineBlockHasNoBlockPosts) {
    EditorNetwork net(2);
    net.line(1, 2, 3000);
    net.line(1, 2, 3000);
    AddEditorBlockPost(net.state);
    AddEditorBlockPost(net.state);
    net.state.LineRecords[1].BlockKind = TBlockKind::LineBlock;
    const EditorResult refused = AssignBlockPostToLine(net.state, 1, 1);
    EXPECT_EQ(refused.number, 0);
    EXPECT_EQ(refused.refusal,
              QStringLiteral("Trať s poloautomatickým blokem (typ z.z. 1) hlásky nemá, hlásku na "
                             "ni nelze přiřadit."));
    EXPECT_EQ(net.state.BlockPostRecords[1].Line, 0);
    EXPECT_EQ(net.state.LineRecords[1].BlockPostCount, 0);

    ASSERT_EQ(AssignBlockPostToLine(net.state, 2, 2).number, 2);
    net.state.SelectedLine = 2;
    EXPECT_EQ(
        EditorNumberRefusal(net.state, EditorNumber::LineBlockKind, 1),
        QStringLiteral("Trať s hláskami nemůže mít poloautomatický blok (typ z.z. 1), nejprve z ní odstraňte "
                       "hlásky."));
    EXPECT_FALSE(StoreEditorNumber(net.state, EditorNumber::LineBlockKind, 1));
    EXPECT_EQ(net.state.LineRecords[2].BlockKind, TBlockKind::TelephoneOnly);
    EXPECT_TRUE(StoreEditorNumber(net.state, EditorNumber::LineBlockKind, 0));
}

namespace {

// Two stations, the line between them, a block post and a train, each selected for the numbers.
struct OneOfEachSelected : EditorNetwork {
    // Each record is selected so that every EditorNumber field has a record to land in.
    OneOfEachSelected() : EditorNetwork(2) {
        line(1, 2, 1000);
        AddEditorBlockPost(state);
        train(1, {1, 2});
        state.SelectedStation = 2;
        state.SelectedLine = 1;
        state.SelectedBlockPost = 1;
    }
};

} // namespace

TEST(StoreEditorNumber, EachNumberReachesItsFieldOfTheSelectedRecord) {
    OneOfEachSelected net;
    SimState& s = net.state;
    const TStation& station = s.StationRecords[2];
    const TLine& line = s.LineRecords[1];
    const TBlockPost& post = s.BlockPostRecords[1];
    // The train reference is taken after train() made it the selected one.
    const TTrain& train = s.TimetableTrains[s.SelectedTrain];
    const struct {
        EditorNumber field;
        std::function<int()> stored;
    } cases[] = {
        {EditorNumber::StationLength, [&] { return station.Length; }},
        {EditorNumber::StationMapX, [&] { return station.MapPos.x(); }},
        {EditorNumber::StationMapY, [&] { return station.MapPos.y(); }},
        {EditorNumber::StationMapX2, [&] { return station.MapPos2.x(); }},
        {EditorNumber::StationMapY2, [&] { return station.MapPos2.y(); }},
        {EditorNumber::LineLength, [&] { return line.Length; }},
        {EditorNumber::LineBlockKind, [&] { return int(line.BlockKind); }},
        {EditorNumber::LineBlockEnd0, [&] { return int(line.BlockEndIndex[0]); }},
        {EditorNumber::LineBlockEnd1, [&] { return int(line.BlockEndIndex[1]); }},
        {EditorNumber::PostLocation, [&] { return post.Location; }},
        {EditorNumber::PostMapX, [&] { return post.MapPos.x(); }},
        {EditorNumber::PostMapY, [&] { return post.MapPos.y(); }},
        {EditorNumber::PostMapX2, [&] { return post.MapPos2.x(); }},
        {EditorNumber::PostMapY2, [&] { return post.MapPos2.y(); }},
        {EditorNumber::TrainLength, [&] { return train.TrainLength; }},
        {EditorNumber::TrainNumber, [&] { return train.TrainNumber; }},
        {EditorNumber::TrainSpeed, [&] { return int(train.BaseSpeed); }},
        {EditorNumber::TrainDirection, [&] { return int(train.HeadDir); }},
        {EditorNumber::PreparationTime, [&] { return int(std::lround(train.PrepTime * 1440)); }},
        {EditorNumber::Probability, [&] { return int(train.Probability); }},
    };
    // Each field in turn gets the top of its range while the others hold their bottom, so a number
    // stored into another field shows there.
    for (const auto& c : cases) {
        for (const auto& other : cases)
            ASSERT_TRUE(StoreEditorNumber(s, other.field, RangeOf(other.field).minimum)) << int(other.field);
        ASSERT_TRUE(StoreEditorNumber(s, c.field, RangeOf(c.field).maximum)) << int(c.field);
        for (const auto& other : cases) {
            const EditorNumberRange range = RangeOf(other.field);
            // The case is matched by address, so only the field just stored may read its maximum.
            EXPECT_EQ(other.stored(), &other == &c ? range.maximum : range.minimum)
                << int(c.field) << " " << int(other.field);
        }
    }
    EXPECT_EQ(train.RearDir, train.HeadDir) << "the direction is the train's at both ends";
}

// The kind of a station: the station bound to the built-in track stays simulated (kind 0) and a station
// without a track stays a neighbour; each refusal says why, and only a simulated station without a track
// (as a file may hold one) may become a neighbour.
TEST(StoreEditorNumber, AStationKeepsTheKindItsTrackGivesIt) {
    EditorNetwork net(3);
    SimState& s = net.state;
    TStation& simulated = s.StationRecords[1];
    RecordArray<TTrackSection> track;
    track.allocate(1);
    simulated.StationKind = TStationKind::Simulated;
    simulated.TrackSections = &track;
    TStation& trackless = s.StationRecords[3];
    trackless.StationKind = TStationKind::Simulated;
    // The file bytes before the refusals; the refused stores below must leave them identical.
    const QByteArray before = WriteTimetable(s.TimetableName, s.SimStartTime, s, s);

    s.SelectedStation = 1;
    EXPECT_EQ(
        EditorNumberRefusal(s, EditorNumber::StationKind, 1),
        QStringLiteral("Stanice %1 je simulovaná stanice s kolejištěm a panely simulátoru, její typ nelze "
                       "změnit.")
            .arg(simulated.Nazev));
    EXPECT_FALSE(StoreEditorNumber(s, EditorNumber::StationKind, 1));
    // Storing the kind the station already has is accepted.
    EXPECT_TRUE(StoreEditorNumber(s, EditorNumber::StationKind, 0)) << "no change";
    s.SelectedStation = 2;
    EXPECT_EQ(EditorNumberRefusal(s, EditorNumber::StationKind, 0),
              QStringLiteral(
                  "Stanice %1 nemá kolejiště simulátoru, a proto nemůže být simulovanou stanicí (typ 0).")
                  .arg(s.StationRecords[2].Nazev));
    EXPECT_FALSE(StoreEditorNumber(s, EditorNumber::StationKind, 0));
    EXPECT_EQ(WriteTimetable(s.TimetableName, s.SimStartTime, s, s), before);

    s.SelectedStation = 3;
    EXPECT_EQ(EditorNumberRefusal(s, EditorNumber::StationKind, 1), QString());
    EXPECT_TRUE(StoreEditorNumber(s, EditorNumber::StationKind, 1));
    EXPECT_EQ(trackless.StationKind, TStationKind::Neighbour);
    // The pointer is reset before the local `track` goes out of scope, so the state keeps no
    // address into it.
    simulated.TrackSections = nullptr;
}

TEST(StoreEditorNumber, OneByteFieldsTakeNoMoreThanAByte) {
    EditorNetwork net(1);
    net.train(1, {1});
    // Probability is one byte: 255 is stored, 300 is refused and 255 stays.
    ASSERT_TRUE(StoreEditorNumber(net.state, EditorNumber::Probability, 255));
    EXPECT_FALSE(StoreEditorNumber(net.state, EditorNumber::Probability, 300));
    EXPECT_EQ(net.state.TimetableTrains[1].Probability, 255);
    ASSERT_TRUE(StoreEditorNumber(net.state, EditorNumber::TrainDirection, 1));
    EXPECT_EQ(net.state.TimetableTrains[1].HeadDir, 1);
    EXPECT_EQ(net.state.TimetableTrains[1].RearDir, 1);
    // The preparation time is given in minutes and kept in days: 90 becomes 90/1440.
    ASSERT_TRUE(StoreEditorNumber(net.state, EditorNumber::PreparationTime, 90));
    EXPECT_DOUBLE_EQ(net.state.TimetableTrains[1].PrepTime, 90 / 1440.0);
}

TEST(StoreEditorNumber, NumbersTheFileCannotHoldAreRefused) {
    OneOfEachSelected net;
    SimState& s = net.state;
    const struct {
        EditorNumber field;
        int value;
    } cases[] = {
        {EditorNumber::StationLength, MaxMetres + 1},
        {EditorNumber::StationLength, -1},
        {EditorNumber::StationKind, 2},
        {EditorNumber::StationMapX, MaxMapCoordinate + 1},
        {EditorNumber::StationMapY2, MinMapCoordinate - 1},
        {EditorNumber::LineLength, MaxMetres + 1},
        {EditorNumber::LineBlockKind, 2},
        {EditorNumber::LineBlockEnd1, 10},
        {EditorNumber::PostLocation, -1},
        {EditorNumber::PostMapX2, MaxMapCoordinate + 1},
        {EditorNumber::TrainLength, MaxMetres + 1},
        {EditorNumber::TrainNumber, -1},
        {EditorNumber::TrainSpeed, 256},
        {EditorNumber::TrainDirection, 2},
        {EditorNumber::PreparationTime, 24 * 60},
        {EditorNumber::Probability, 0},
    };
    // Each case is just outside its field's range. Probability 0 is among them, so that field's
    // range starts above 0.
    const QByteArray before = WriteTimetable(s.TimetableName, s.SimStartTime, s, s);
    for (const auto& c : cases)
        EXPECT_FALSE(StoreEditorNumber(s, c.field, c.value)) << int(c.field) << " " << c.value;
    EXPECT_EQ(WriteTimetable(s.TimetableName, s.SimStartTime, s, s), before);
    // The refused 1440 minutes, one whole day, leaves the preparation time at the 0 that train()
    // left it.
    EXPECT_DOUBLE_EQ(s.TimetableTrains[1].PrepTime, 0);
}

TEST(StoreEditorFlag, EachFlagReachesItsFieldOfTheSelectedRecord) {
    EditorNetwork net(2);
    AddEditorBlockPost(net.state);
    SimState& s = net.state;
    s.SelectedStation = 2;
    s.SelectedBlockPost = 1;
    const TStation& station = s.StationRecords[2];
    const TBlockPost& post = s.BlockPostRecords[1];
    // The pointers follow the order of the EditorFlag values 0 to 5, since the loop below stores
    // flag k and reads fields[k].
    const std::uint8_t* fields[] = {&station.VypravciMale, &station.UseVe, &station.UseZe,
                                    &post.UseVe,           &post.UseZe,    &post.HlaskarMale};
    // Each round sets only one flag and clears the other five, so a flag stored into the wrong
    // byte shows up as a wrong 1.
    for (int field = 0; field <= int(EditorFlag::PostSignalmanMale); ++field) {
        for (int k = 0; k < 6; ++k)
            ASSERT_TRUE(StoreEditorFlag(s, EditorFlag(k), k == field));
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(*fields[k], k == field ? 1 : 0) << field << " " << k;
    }
}
