#include "simulator/app/SimState.h"
#include "simulator/station/PanelTables.h"
#include "simulator/timetable/TimetableFile.h"

#include <gtest/gtest.h>

#include <memory>

// Every record kind of the file, byte for byte: trains of the three creation types, a simulated
// station bound through the link tables, a neighbour station, plan entries with and without a
// connection, a block post, a line with a line block and a post, and one without either.
namespace {

QByteArray hex(const char* h) {
    return QByteArray::fromHex(h);
}

struct LayoutState {
    SimState state;
    std::unique_ptr<TDispatcherPanel> panel = std::make_unique<TDispatcherPanel>();
    std::unique_ptr<TSignalBoxPanel> box1 = std::make_unique<TSignalBoxPanel>();
    std::unique_ptr<TSignalBoxPanel> box2 = std::make_unique<TSignalBoxPanel>();

    explicit LayoutState(std::uint8_t signalBoxes);
};

LayoutState::LayoutState(std::uint8_t signalBoxes) {
    SimState& s = state;
    // Registered under numbers other than 1, so that the numbers written are the registered ones.
    s.TrackSections.allocate(3);
    for (int k = 0; k < 3; ++k)
        s.TrackSections.add(TTrackSection{});
    s.TrackSections[1].TableNumber = 3;
    s.TrackSectionTable[3] = &s.TrackSections;
    s.DispatcherPanelTable[2] = panel.get();
    s.SignalBoxPanelTable[4] = box1.get();
    s.SignalBoxPanelTable[5] = box2.get();

    s.TimetableTrains.allocate(3);
    TTrain normal;
    normal.CreationType = TCreationType::Normal;
    normal.TrainNumber = 1234;
    normal.BaseSpeed = 100;
    normal.HeadDir = 1;
    normal.TrainLength = 200;
    normal.Kind = 3;
    normal.ContinuesAs = 3;
    normal.StartStation = 2;
    normal.EndStation = 1;
    normal.CancelTime = 0.75;
    normal.RunsOnDemand = 1;
    normal.RunDays = 0x1FF;
    normal.Probability = 3;
    s.TimetableTrains.add(normal);
    TTrain placed;
    placed.CreationType = TCreationType::Placed;
    placed.TrainNumber = 55;
    placed.BaseSpeed = 60;
    placed.TrainLength = 120;
    placed.Kind = 17;
    placed.StartStation = 1;
    placed.EndStation = 2;
    placed.HeadSection = 2;
    placed.PlaceTime = 0.5;
    placed.CancelTime = 0.25; // not stored for this type
    s.TimetableTrains.add(placed);
    TTrain continuing;
    continuing.CreationType = TCreationType::Continuing;
    continuing.TrainNumber = 1235;
    continuing.BaseSpeed = 90;
    continuing.TrainLength = 200;
    continuing.Kind = 2;
    continuing.StartStation = 1;
    continuing.EndStation = 2;
    continuing.CancelTime = NoTime;
    continuing.PrepTime = 0.125;
    s.TimetableTrains.add(continuing);

    s.StationRecords.allocate(2);
    TStation sim;
    sim.Nazev = QStringLiteral("Tč");
    sim.NazevV = QStringLiteral("V");
    sim.NazevZ = QStringLiteral("Z");
    sim.ZkracenyNazev = QStringLiteral("K");
    sim.Zkratka = QStringLiteral("Ab");
    sim.Vypravci = QStringLiteral("D");
    sim.VypravciMale = 1;
    sim.UseZe = 1;
    sim.ExitCount = 1;
    sim.ExitStation[1] = 2;
    sim.ExitLine[1] = 1;
    sim.ExitSide[1] = 1;
    sim.StationKind = TStationKind::Simulated;
    sim.DispatcherPanel = panel.get();
    sim.SignalBoxCount = signalBoxes;
    sim.SignalBoxPanels[1] = signalBoxes > 0 ? box1.get() : nullptr;
    sim.SignalBoxPanels[2] = signalBoxes > 1 ? box2.get() : nullptr;
    sim.TrackSectionCount = 3;
    sim.TrackSections = &s.TrackSections;
    sim.TrackGroupCount = 1;
    sim.TrackGroups[1][1] = 2;
    sim.PhoneLinkCount = 1;
    sim.PhoneLinks[1] = {TLinkState::Calling, 2}; // the state is not stored
    sim.PostLinkCount = 1;
    sim.PostLinks[1] = {TLinkState::Idle, 1};
    sim.MapPos = QPoint(1, 2);
    sim.MapPos2 = QPoint(3, 4);
    sim.Length = 999; // not stored for this kind
    sim.PlanEntries.allocate(2);
    TTimetableEntry arrival;
    arrival.FromStation = 2;
    arrival.DesignatedTrack = 3;
    arrival.PlanArrival = 0.5;
    arrival.PlanDeparture = 0.75;
    arrival.Train = 1;
    arrival.TrainNumber = 1234;
    arrival.StopHere = 1;
    arrival.TrackGroup = 1;
    arrival.DwellSeconds = 60;
    arrival.DelayMinutes = 7; // not stored
    sim.PlanEntries.add(arrival);
    TTimetableEntry departure;
    departure.ToStation = 2;
    departure.PlanDeparture = 0.25;
    departure.PassThrough = 1;
    departure.Train = 3;
    departure.TrainNumber = 1235;
    departure.SpeedOnTime = 79;
    departure.SpeedLate = 100;
    departure.ExtraCount = 1;
    departure.Extras[1] = {1, 0xDEADBEEF, 0.125};
    sim.PlanEntries.add(departure);
    s.StationRecords.add(sim);
    TStation neighbour;
    neighbour.Nazev = QStringLiteral("B");
    neighbour.ExitCount = 1;
    neighbour.ExitStation[1] = 1;
    neighbour.ExitLine[1] = 1;
    neighbour.StationKind = TStationKind::Neighbour;
    neighbour.Length = 600;
    neighbour.PhoneLinkCount = 1;
    neighbour.PhoneLinks[1] = {TLinkState::Idle, 1};
    s.StationRecords.add(neighbour);

    s.BlockPostRecords.allocate(1);
    TBlockPost post;
    post.Line = 1;
    post.SideStation = {1, 2};
    post.SideSpare = {7, 0};
    post.Nazev = QStringLiteral("H");
    post.NazevV = QStringLiteral("V");
    post.NazevZ = QStringLiteral("Z");
    post.ZkracenyNazev = QStringLiteral("K");
    post.Zkratka = QStringLiteral("Hk");
    post.Hlaskar = QStringLiteral("M");
    post.HlaskarMale = 1;
    post.UseZe = 1;
    post.Location = 2000;
    post.PhoneLinkCount = 2;
    post.PhoneLinks[1] = {TLinkState::Idle, 1};
    post.PhoneLinks[2] = {TLinkState::Idle, 2};
    post.MapPos = QPoint(5, 6);
    post.MapPos2 = QPoint(7, 8);
    s.BlockPostRecords.add(post);

    s.LineRecords.allocate(2);
    TLine block;
    block.StopCount = 1;
    block.Stops[1] = {1500, QStringLiteral("S"), QStringLiteral("Sz"), 120};
    block.BlockPostCount = 1;
    block.Posts[1] = 1;
    block.ItemCount = 1;
    block.Items[1] = {-4, 255, 6};
    block.EndStation = {1, 2};
    block.BlockKind = TBlockKind::LineBlock;
    block.BlockEndIndex = {1, 2};
    block.Length = 4500;
    block.EntrySection = {3, 0};
    block.PostMatrices[0][0][1] = 1;
    block.PostMatrices[1][2][3] = 0x11;
    block.PostMatrices[2][9][9] = 0xAB;
    s.LineRecords.add(block);
    TLine plain;
    plain.EndStation = {2, 1};
    plain.BlockEndIndex = {4, 5}; // not stored without a line block
    plain.Length = 5000;
    plain.EntrySection = {0, 3};
    s.LineRecords.add(plain);
}

QByteArray expectedFile(std::uint8_t signalBoxes) {
    QByteArray b;
    b += char(34);
    b += "!a!a!Dediroze k Vezivezaze v.00.01";
    b += hex("01 54");                                                    // name "T"
    b += hex("00 00 00 00 00 00 d0 3f");                                  // start 0.25
    b += hex("03000000");                                                 // three trains
    b += hex("00 d2040000 64 01 c8000000 03 03000000 02000000 01000000"); // type 0
    b += hex("00 00 00 00 00 00 e8 3f");                                  // cancel 0.75
    b += hex("01 ff010000 03");                                           // on demand, days, 1:3
    b += hex("01 37000000 3c 00 78000000 11 00000000 01000000 02000000"); // type 1
    b += hex("02000000 00 00 00 00 00 00 e0 3f");                         // start track 2, place 0.5
    b += hex("00 00000000 00");
    b += hex("02 d3040000 5a 00 c8000000 02 00000000 01000000 02000000"); // type 2
    b += hex("00 00 00 00 00 00 f0 3f 00 00 00 00 00 00 c0 3f");          // cancel none, prep 0.125
    b += hex("00 00000000 00");
    b += hex("02000000"); // two stations
    // The simulated station: names in the order nominative, genitive, locative, short, abbreviation,
    // dispatcher.
    b += hex("02 54 e8 01 5a 01 56 01 4b 02 41 62 01 44");
    b += hex("01 00 01");                // man, "v", "ze"
    b += hex("01 02000000 01000000 01"); // one exit
    b += hex("00");                      // kind 0
    b += hex("02000000");                // dispatcher panel number
    if (signalBoxes > 0)
        b += hex("02 04000000"); // two signal boxes from number 4
    else
        b += hex("00");
    b += hex("03000000 03000000");       // sections: count, number
    b += hex("00000000");                // no switches, no number
    b += hex("00000000");                // no routes, no number
    b += hex("01 02 02000000 00000000"); // one track group: 2 and its closing 0
    b += hex("01 02000000");             // phone link to station 2
    b += hex("01 00 00 00");             // post-link field
    b += hex("01000000");                // post link to post 1
    b += hex("01000000 02000000 03000000 04000000");
    b += hex("02000000"); // two entries
    b += hex("02000000 00000000 03000000");
    b += hex("00 00 00 00 00 00 e0 3f 00 00 00 00 00 00 e8 3f");
    b += hex("00 01000000 d2040000 01 01 3c000000 00 00 00");
    b += hex("00000000 02000000 00000000");
    b += hex("00 00 00 00 00 00 f0 3f 00 00 00 00 00 00 d0 3f");
    b += hex("01 03000000 d3040000 00 00 00000000 4f 64 01");
    b += hex("01000000 efbeadde 00 00 00 00 00 00 c0 3f"); // connection: entry, spare, time
    // The neighbour station: kind 1 and its length, nothing of the simulated station.
    b += hex("01 42 00 00 00 00 00 00 00 00");
    b += hex("01 01000000 01000000 00");
    b += hex("01 58020000");
    b += hex("01 01000000 00 01 00 00");
    b += hex("00000000 00000000 00000000 00000000");
    b += hex("00000000");
    b += hex("01000000"); // one block post
    b += hex("01000000 01 02 07 00");
    b += hex("01 48 01 5a 01 56 01 4b 02 48 6b 01 4d");
    b += hex("01 00 01 d0070000");
    b += hex("02 01000000 02000000");
    b += hex("05000000 06000000 07000000 08000000");
    b += hex("02000000");                            // two lines
    b += hex("01 dc050000 01 53 02 53 7a 78000000"); // one stop
    b += hex("01 01000000");                         // one post
    b += hex("01 fcffffff ff 06000000");             // one item
    b += hex("01000000 02000000 01 01 02");          // ends, line block with its block ends
    b += hex("94110000 03000000 00000000");          // length, entry sections
    QByteArray matrices(300, '\0');
    matrices[1] = char(1);
    matrices[100 + 23] = char(0x11);
    matrices[299] = char(0xAB);
    b += matrices;
    b += hex("00 00 00 02000000 01000000 00"); // no stops, posts or items; no line block
    b += hex("88130000 00000000 03000000");    // and no matrices
    return b;
}

} // namespace

TEST(TimetableFileLayout, EveryRecordKindByteForByte) {
    for (std::uint8_t boxes : {std::uint8_t(2), std::uint8_t(0)}) {
        LayoutState l(boxes);
        const QByteArray expected = expectedFile(boxes);
        EXPECT_EQ(WriteTimetable(QStringLiteral("T"), 0.25, l.state, l.state).toHex(' '), expected.toHex(' '))
            << int(boxes);

        LoadedTimetable loaded;
        ASSERT_EQ(ReadTimetable(expected, l.state, loaded), TimetableReadResult::Ok) << int(boxes);
        EXPECT_EQ(WriteTimetable(loaded.TimetableName, loaded.SimStartTime, loaded.Network, l.state),
                  expected);
        const TStation& sim = loaded.Network.StationRecords[1];
        EXPECT_EQ(sim.NazevZ, QStringLiteral("Z"));
        EXPECT_EQ(sim.NazevV, QStringLiteral("V"));
        EXPECT_EQ(sim.DispatcherPanel, l.panel.get());
        EXPECT_EQ(sim.SignalBoxPanels[1], boxes > 0 ? l.box1.get() : nullptr);
        EXPECT_EQ(sim.SignalBoxPanels[2], boxes > 0 ? l.box2.get() : nullptr);
        EXPECT_EQ(sim.TrackSections, &l.state.TrackSections);
        EXPECT_EQ(sim.Switches, nullptr);
        EXPECT_EQ(sim.Routes, nullptr);
        EXPECT_EQ(sim.PhoneLinks[1].State, TLinkState::Idle);
        const TBlockPost& post = loaded.Network.BlockPostRecords[1];
        EXPECT_EQ(post.NazevZ, QStringLiteral("Z"));
        EXPECT_EQ(post.NazevV, QStringLiteral("V"));
        EXPECT_EQ(loaded.Network.LineRecords[2].BlockEndIndex, (std::array<std::uint8_t, 2>{0, 0}));
    }
}
