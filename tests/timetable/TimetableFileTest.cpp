/*
 * Writes timetables built from a fixture, reads them back and checks that the result matches,
 * field by field and byte for byte. It also checks each way the reader refuses input: a wrong
 * header or version, truncation, spoiled field values, counts over the limits, overlong texts and
 * single corrupted bytes. `fixtureBytes` is the common source of bytes for most tests. The
 * `expectSame*` helpers compare only the fields the file stores. Tests whose read must succeed
 * pass the fixture state to `ReadTimetable`, so panels and track containers bind to that state's
 * registered objects.
 */
#include "simulator/timetable/TimetableFile.h"

#include "TimetableFixture.h"
#include "common/CodePage1250.h"
#include "simulator/timetable/ByteStreams.h"

#include "fakes/FakePorts.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/InstantiateTimetable.h"

#include <gtest/gtest.h>

namespace {

// The fixture state is passed twice: once as the network to write and once as the state whose link
// tables give the numbers written for panels and track containers.
QByteArray fixtureBytes(TimetableFixture& f) {
    return WriteTimetable(f.state.TimetableName, f.state.SimStartTime, f.state, f.state);
}

// Compares every plan-entry field that the file stores. `ASSERT_EQ` on the counts returns from
// this helper on a mismatch, so the loop never indexes connections that only one side has.
void expectSameEntry(const TTimetableEntry& a, const TTimetableEntry& b) {
    EXPECT_EQ(a.FromStation, b.FromStation);
    EXPECT_EQ(a.ToStation, b.ToStation);
    EXPECT_EQ(a.DesignatedTrack, b.DesignatedTrack);
    EXPECT_EQ(a.PlanArrival, b.PlanArrival);
    EXPECT_EQ(a.PlanDeparture, b.PlanDeparture);
    EXPECT_EQ(a.PassThrough, b.PassThrough);
    EXPECT_EQ(a.Train, b.Train);
    EXPECT_EQ(a.TrainNumber, b.TrainNumber);
    EXPECT_EQ(a.StopHere, b.StopHere);
    EXPECT_EQ(a.TrackGroup, b.TrackGroup);
    EXPECT_EQ(a.DwellSeconds, b.DwellSeconds);
    EXPECT_EQ(a.SpeedOnTime, b.SpeedOnTime);
    EXPECT_EQ(a.SpeedLate, b.SpeedLate);
    ASSERT_EQ(a.ExtraCount, b.ExtraCount);
    // Connections are numbered from 1 to `ExtraCount` inclusive, the same 1-based indexing used
    // for the other lists here.
    for (std::size_t c = 1; c <= a.ExtraCount; ++c) {
        EXPECT_EQ(a.Extras[c].Entry, b.Extras[c].Entry);
        EXPECT_EQ(a.Extras[c].Spare, b.Extras[c].Spare);
        EXPECT_EQ(a.Extras[c].TransferTime, b.Extras[c].TransferTime);
    }
}

// Panel and container fields are compared as pointers. A station that was read back must point at
// the very objects registered in the state it was read against, not at copies.
void expectSameStation(const TStation& a, const TStation& b) {
    EXPECT_EQ(a.Nazev, b.Nazev);
    EXPECT_EQ(a.NazevV, b.NazevV);
    EXPECT_EQ(a.NazevZ, b.NazevZ);
    EXPECT_EQ(a.ZkracenyNazev, b.ZkracenyNazev);
    EXPECT_EQ(a.Zkratka, b.Zkratka);
    EXPECT_EQ(a.Vypravci, b.Vypravci);
    EXPECT_EQ(a.VypravciMale, b.VypravciMale);
    EXPECT_EQ(a.UseVe, b.UseVe);
    EXPECT_EQ(a.UseZe, b.UseZe);
    EXPECT_EQ(a.ExitCount, b.ExitCount);
    EXPECT_EQ(a.ExitStation, b.ExitStation);
    EXPECT_EQ(a.ExitLine, b.ExitLine);
    EXPECT_EQ(a.ExitSide, b.ExitSide);
    EXPECT_EQ(a.StationKind, b.StationKind);
    EXPECT_EQ(a.DispatcherPanel, b.DispatcherPanel);
    EXPECT_EQ(a.SignalBoxCount, b.SignalBoxCount);
    EXPECT_EQ(a.SignalBoxPanels, b.SignalBoxPanels);
    EXPECT_EQ(a.TrackSectionCount, b.TrackSectionCount);
    EXPECT_EQ(a.TrackSections, b.TrackSections);
    EXPECT_EQ(a.SwitchCount, b.SwitchCount);
    EXPECT_EQ(a.Switches, b.Switches);
    EXPECT_EQ(a.RouteCount, b.RouteCount);
    EXPECT_EQ(a.Routes, b.Routes);
    EXPECT_EQ(a.TrackGroupCount, b.TrackGroupCount);
    EXPECT_EQ(a.TrackGroups, b.TrackGroups);
    EXPECT_EQ(a.Length, b.Length);
    // Both counts are asserted before either loop, so a mismatch stops the comparison before the
    // loops could reach past the shorter list.
    ASSERT_EQ(a.PhoneLinkCount, b.PhoneLinkCount);
    ASSERT_EQ(a.PostLinkCount, b.PostLinkCount);
    // Only the `Other` end of each link is compared, because the link state is not stored and
    // comes back as idle.
    for (std::size_t k = 1; k <= a.PhoneLinkCount; ++k)
        EXPECT_EQ(a.PhoneLinks[k].Other, b.PhoneLinks[k].Other);
    for (std::size_t k = 1; k <= a.PostLinkCount; ++k)
        EXPECT_EQ(a.PostLinks[k].Other, b.PostLinks[k].Other);
    EXPECT_EQ(a.MapPos, b.MapPos);
    EXPECT_EQ(a.MapPos2, b.MapPos2);
    // Whatever `a` holds, a station that was read back must report no entries.
    EXPECT_EQ(b.EntryCount(), 0);
    ASSERT_EQ(a.PlanEntryCount(), b.PlanEntryCount());
    for (int k = 1; k <= a.PlanEntryCount(); ++k)
        expectSameEntry(a.PlanEntries[k], b.PlanEntries[k]);
}

// Compares all creation-specific fields, including `HeadSection`, `PlaceTime` and `PrepTime`. A
// type that does not store a field must still read back the same value the original held for it.
void expectSameTrain(const TTrain& a, const TTrain& b) {
    EXPECT_EQ(a.CreationType, b.CreationType);
    EXPECT_EQ(a.TrainNumber, b.TrainNumber);
    EXPECT_EQ(a.BaseSpeed, b.BaseSpeed);
    EXPECT_EQ(a.HeadDir, b.HeadDir);
    EXPECT_EQ(a.TrainLength, b.TrainLength);
    EXPECT_EQ(a.Kind, b.Kind);
    EXPECT_EQ(a.ContinuesAs, b.ContinuesAs);
    EXPECT_EQ(a.StartStation, b.StartStation);
    EXPECT_EQ(a.EndStation, b.EndStation);
    EXPECT_EQ(a.CancelTime, b.CancelTime);
    EXPECT_EQ(a.HeadSection, b.HeadSection);
    EXPECT_EQ(a.PlaceTime, b.PlaceTime);
    EXPECT_EQ(a.PrepTime, b.PrepTime);
    EXPECT_EQ(a.RunsOnDemand, b.RunsOnDemand);
    EXPECT_EQ(a.RunDays, b.RunDays);
    EXPECT_EQ(a.Probability, b.Probability);
}

// Block posts store their phone links by the other end only, as stations do.
void expectSamePost(const TBlockPost& a, const TBlockPost& b) {
    EXPECT_EQ(a.Line, b.Line);
    EXPECT_EQ(a.SideStation, b.SideStation);
    EXPECT_EQ(a.SideSpare, b.SideSpare);
    EXPECT_EQ(a.Nazev, b.Nazev);
    EXPECT_EQ(a.NazevV, b.NazevV);
    EXPECT_EQ(a.NazevZ, b.NazevZ);
    EXPECT_EQ(a.ZkracenyNazev, b.ZkracenyNazev);
    EXPECT_EQ(a.Zkratka, b.Zkratka);
    EXPECT_EQ(a.Hlaskar, b.Hlaskar);
    EXPECT_EQ(a.HlaskarMale, b.HlaskarMale);
    EXPECT_EQ(a.UseVe, b.UseVe);
    EXPECT_EQ(a.UseZe, b.UseZe);
    EXPECT_EQ(a.Location, b.Location);
    ASSERT_EQ(a.PhoneLinkCount, b.PhoneLinkCount);
    for (std::size_t k = 1; k <= a.PhoneLinkCount; ++k)
        EXPECT_EQ(a.PhoneLinks[k].Other, b.PhoneLinks[k].Other);
    EXPECT_EQ(a.MapPos, b.MapPos);
    EXPECT_EQ(a.MapPos2, b.MapPos2);
}

// `Posts` and `PostMatrices` are whole arrays, so `EXPECT_EQ` compares every element, not just the
// counted ones.
void expectSameLine(const TLine& a, const TLine& b) {
    ASSERT_EQ(a.StopCount, b.StopCount);
    for (std::size_t k = 1; k <= a.StopCount; ++k) {
        EXPECT_EQ(a.Stops[k].Umisteni, b.Stops[k].Umisteni);
        EXPECT_EQ(a.Stops[k].Nazev, b.Stops[k].Nazev);
        EXPECT_EQ(a.Stops[k].Zkratka, b.Stops[k].Zkratka);
        EXPECT_EQ(a.Stops[k].DelkaNast, b.Stops[k].DelkaNast);
    }
    EXPECT_EQ(a.BlockPostCount, b.BlockPostCount);
    EXPECT_EQ(a.Posts, b.Posts);
    ASSERT_EQ(a.ItemCount, b.ItemCount);
    for (std::size_t k = 1; k <= a.ItemCount; ++k) {
        EXPECT_EQ(a.Items[k].Value1, b.Items[k].Value1);
        EXPECT_EQ(a.Items[k].Flag, b.Items[k].Flag);
        EXPECT_EQ(a.Items[k].Value2, b.Items[k].Value2);
    }
    EXPECT_EQ(a.EndStation, b.EndStation);
    EXPECT_EQ(a.BlockKind, b.BlockKind);
    EXPECT_EQ(a.BlockEndIndex, b.BlockEndIndex);
    EXPECT_EQ(a.Length, b.Length);
    EXPECT_EQ(a.EntrySection, b.EntrySection);
    EXPECT_EQ(a.PostMatrices, b.PostMatrices);
}

// A file the reader accepted makes its running day without an error.
void ExpectDayCanStart(LoadedTimetable loaded) {
    // Before anything runs, the accepted network must pass the reference checks.
    EXPECT_TRUE(TimetableReferencesValid(loaded.Network));
    SimState state;
    // Moves the read network into the `NetworkModel` part of a fresh `SimState`, leaving that
    // state's other parts as a new `SimState` starts.
    static_cast<NetworkModel&>(state) = std::move(loaded.Network);
    FakeWorld world;
    // A fixed script for the fake random source keeps each run repeatable. Turning `InitialDelays`
    // on also takes `InstantiateTimetable` through its initial-delay path.
    world.random.script = {0, 3, 4, 5, 5, 5, 3, 9};
    state.Settings.InitialDelays = true;
    EXPECT_NO_THROW(InstantiateTimetable(state, world.ports, false, nullptr));
}

} // namespace

// After the field comparison, the network is written back against `f.state`. Its pointers refer
// into `f.state`'s tables, so the same numbers come out and the bytes must equal the first write.
TEST(TimetableFile, RichTimetableSurvivesARoundTripByteForByte) {
    TimetableFixture f;
    const QByteArray bytes = fixtureBytes(f);
    LoadedTimetable loaded;
    ASSERT_EQ(ReadTimetable(bytes, f.state, loaded), TimetableReadResult::Ok);
    EXPECT_EQ(loaded.TimetableName, f.state.TimetableName);
    EXPECT_EQ(loaded.SimStartTime, f.state.SimStartTime);
    const NetworkModel& a = f.state;
    const NetworkModel& b = loaded.Network;
    ASSERT_EQ(a.TimetableTrainCount(), b.TimetableTrainCount());
    for (int k = 1; k <= a.TimetableTrainCount(); ++k)
        expectSameTrain(a.TimetableTrains[k], b.TimetableTrains[k]);
    ASSERT_EQ(a.StationCount(), b.StationCount());
    for (int k = 1; k <= a.StationCount(); ++k)
        expectSameStation(a.StationRecords[k], b.StationRecords[k]);
    ASSERT_EQ(a.BlockPostCount(), b.BlockPostCount());
    for (int k = 1; k <= a.BlockPostCount(); ++k)
        expectSamePost(a.BlockPostRecords[k], b.BlockPostRecords[k]);
    ASSERT_EQ(a.LineCount(), b.LineCount());
    for (int k = 1; k <= a.LineCount(); ++k)
        expectSameLine(a.LineRecords[k], b.LineRecords[k]);
    EXPECT_EQ(WriteTimetable(loaded.TimetableName, loaded.SimStartTime, loaded.Network, f.state), bytes);
}

// Golden bytes for the smallest useful file. The expected bytes are compared as spaced hex so that
// a failure shows where they differ.
TEST(TimetableFile, SmallFileGoldenBytes) {
    // One neighbour station "Aš" of 600 m with no exits, links or entries; nothing else.
    SimState state;
    state.StationRecords.allocate(MaxStations);
    TStation as;
    as.Nazev = QStringLiteral("Aš");
    as.StationKind = TStationKind::Neighbour;
    as.Length = 600;
    as.MapPos = QPoint(1, 2);
    as.MapPos2 = QPoint(4, 5);
    state.StationRecords.add(as);
    QByteArray expected;
    // The leading byte 34 is the length of the header text and version that follow.
    expected += char(34);
    expected += "!a!a!Dediroze k Vezivezaze v.00.01";
    expected += QByteArray::fromHex("02 4e 4f");                            // "NO"
    expected += QByteArray::fromHex("00 00 00 00 00 00 d0 3f");             // 0.25
    expected += QByteArray::fromHex("00000000");                            // no trains
    expected += QByteArray::fromHex("01000000");                            // one station
    // Texts are a length byte followed by one byte per character, with "š" stored as 0x9a. Empty
    // names are a single zero length byte.
    expected += QByteArray::fromHex("02 41 9a 00 00 00 00 00");             // "Aš", four empty names
    expected += QByteArray::fromHex("00 00 00 00");                         // flags, no exits
    expected += QByteArray::fromHex("01 58020000");                         // kind 1, 600 m
    expected += QByteArray::fromHex("00 00010000");                         // no links, post-link field
    expected += QByteArray::fromHex("01000000 02000000 04000000 05000000"); // points
    expected += QByteArray::fromHex("00000000");                            // no entries
    expected += QByteArray::fromHex("00000000 00000000");                   // no posts, no lines
    EXPECT_EQ(WriteTimetable(QStringLiteral("NO"), 0.25, state, state).toHex(' '), expected.toHex(' '));

    LoadedTimetable loaded;
    // The golden bytes themselves must read back without error.
    ASSERT_EQ(ReadTimetable(expected, state, loaded), TimetableReadResult::Ok);
    EXPECT_EQ(loaded.Network.StationRecords[1].Nazev, QStringLiteral("Aš"));
    EXPECT_EQ(loaded.Network.StationRecords[1].Length, 600);
    // With no trains in the file, the reader leaves the train list unallocated rather than
    // allocating an empty one.
    EXPECT_FALSE(loaded.Network.TimetableTrains.allocated());
}

// A track-group row is a count byte `m` followed by `m` four-byte values. A row ending before its
// last slot carries a closing 0 that `m` includes.
TEST(TimetableFile, TrackGroupRowsAreStoredWithTheirClosingZero) {
    TimetableFixture f;
    const QByteArray bytes = fixtureBytes(f);
    // Row 1 (5, 7, 9) is m = 4 and 5, 7, 9, 0; row 2 is m = 20 without a 0.
    QByteArray row1;
    row1 += char(4);
    for (int v : {5, 7, 9, 0})
        row1 += QByteArray::fromRawData(reinterpret_cast<const char*>(&v), 4);
    EXPECT_TRUE(bytes.contains(row1));
}

// The header is a length byte and 29 characters, so bytes 30 to 34 hold the version "00.01".
TEST(TimetableFile, HeaderAndVersion) {
    TimetableFixture f;
    const QByteArray good = fixtureBytes(f);
    struct Case {
        QByteArray version;
        TimetableReadResult result;
    };
    // Versions up to 00.01 are accepted and higher ones are reported as newer. A non-digit is a
    // read error. "00-01" reads as Ok, so the separator character is not checked.
    for (const Case& c :
         {Case{"00.00", TimetableReadResult::Ok}, Case{"00.01", TimetableReadResult::Ok},
          Case{"00.02", TimetableReadResult::NewerVersion}, Case{"01.00", TimetableReadResult::NewerVersion},
          Case{"0x.01", TimetableReadResult::ReadError}, Case{"00-01", TimetableReadResult::Ok}}) {
        QByteArray bytes = good;
        bytes.replace(30, 5, c.version);
        LoadedTimetable loaded;
        EXPECT_EQ(ReadTimetable(bytes, f.state, loaded), c.result) << c.version.constData();
    }
    QByteArray other = good;
    // Changing a character inside the header text makes the input no timetable at all, rather than
    // a read error.
    other[3] = 'A';
    LoadedTimetable loaded;
    EXPECT_EQ(ReadTimetable(other, f.state, loaded), TimetableReadResult::NotTimetable);
    // All-zero input is also judged not a timetable.
    EXPECT_EQ(ReadTimetable(QByteArray(300, '\0'), f.state, loaded), TimetableReadResult::NotTimetable);
}

// Every proper prefix, the empty one included, must be refused. `ASSERT_EQ` stops at the first
// size the reader accepts.
TEST(TimetableFile, EveryTruncationIsAReadError) {
    TimetableFixture f;
    const QByteArray bytes = fixtureBytes(f);
    for (int size = 0; size < bytes.size(); ++size) {
        LoadedTimetable loaded;
        ASSERT_EQ(ReadTimetable(bytes.left(size), f.state, loaded), TimetableReadResult::ReadError) << size;
    }
}

// The file ends with its last line record: what follows it is not read, and the timetable read is the
// one the file holds, written back to the same bytes without what followed.
TEST(TimetableFile, BytesAfterTheLastLineAreNotRead) {
    TimetableFixture f;
    const QByteArray bytes = fixtureBytes(f);
    // The tails include a zero byte, a line break, a 0x1A byte, text, 1000 bytes and a second full
    // copy of the file. All are ignored after the last line record.
    for (const QByteArray& tail : {QByteArray(1, '\0'), QByteArray("\r\n"), QByteArray(1, '\x1A'),
                                   QByteArray("GVD"), QByteArray(1000, 'x'), bytes}) {
        LoadedTimetable loaded;
        ASSERT_EQ(ReadTimetable(bytes + tail, f.state, loaded), TimetableReadResult::Ok) << tail.size();
        EXPECT_EQ(WriteTimetable(loaded.TimetableName, loaded.SimStartTime, loaded.Network, f.state), bytes)
            << tail.size();
    }
}

// With the dispatcher panel cleared, the station is written with panel number 0, which the reader
// leaves unbound. The signal boxes, written as a count and a first number, bind to consecutive
// registered panels.
TEST(TimetableFile, BindsConsecutiveSignalBoxesAndLeavesPanelZeroUnbound) {
    TimetableFixture f;
    f.state.StationRecords[1].DispatcherPanel = nullptr;
    LoadedTimetable loaded;
    ASSERT_EQ(ReadTimetable(fixtureBytes(f), f.state, loaded), TimetableReadResult::Ok);
    const TStation& s = loaded.Network.StationRecords[1];
    EXPECT_EQ(s.DispatcherPanel, nullptr);
    EXPECT_EQ(s.SignalBoxPanels[1], f.signalBox(1));
    EXPECT_EQ(s.SignalBoxPanels[2], f.signalBox(2));
    EXPECT_EQ(s.TrackSections, &f.state.TrackSections);
}

// Each case spoils one field of a fresh fixture and writes it. The writer accepts the spoiled
// value and the reader must refuse it.
TEST(TimetableFile, FaultyContentsAreReadErrors) {
    struct Case {
        const char* what;
        std::function<void(TimetableFixture&)> spoil;
    };
    const std::vector<Case> cases{
        {"unknown creation type",
         [](TimetableFixture& f) { f.state.TimetableTrains[1].CreationType = TCreationType{3}; }},
        {"kind 0", [](TimetableFixture& f) { f.state.TimetableTrains[1].Kind = 0; }},
        {"kind 28", [](TimetableFixture& f) { f.state.TimetableTrains[1].Kind = 28; }},
        {"start station beyond the list",
         [](TimetableFixture& f) { f.state.TimetableTrains[1].StartStation = 4; }},
        {"continues as a train not there",
         [](TimetableFixture& f) { f.state.TimetableTrains[1].ContinuesAs = 5; }},
        {"station kind 2",
         [](TimetableFixture& f) { f.state.StationRecords[2].StationKind = TStationKind{2}; }},
        {"eleven signal boxes", [](TimetableFixture& f) { f.state.StationRecords[1].SignalBoxCount = 11; }},
        {"signal box not registered",
         [](TimetableFixture& f) { f.state.StationRecords[1].SignalBoxCount = 3; }},
        {"more sections than built",
         [](TimetableFixture& f) { f.state.StationRecords[1].TrackSectionCount = 41; }},
        {"section table number 501", [](TimetableFixture& f) { f.state.TrackSections[1].TableNumber = 501; }},
        {"section table number 2 unregistered",
         [](TimetableFixture& f) { f.state.TrackSections[1].TableNumber = 2; }},
        {"second signal box beyond the table",
         [](TimetableFixture& f) {
             // Moves the first signal box to the last table slot. Since boxes are numbered
             // consecutively, the second box would then need a number past the end of the table.
             f.state.SignalBoxPanelTable[1] = nullptr;
             f.state.SignalBoxPanelTable[LinkTableSize] = f.signalBox(1);
             f.state.StationRecords[1].SignalBoxPanels[1] = f.signalBox(1);
         }},
        {"track group value beyond the track",
         [](TimetableFixture& f) { f.state.StationRecords[1].TrackGroups[1][1] = 41; }},
        {"exit to a missing line", [](TimetableFixture& f) { f.state.StationRecords[2].ExitLine[1] = 3; }},
        {"exit side 2", [](TimetableFixture& f) { f.state.StationRecords[2].ExitSide[1] = 2; }},
        {"link to a missing station",
         [](TimetableFixture& f) { f.state.StationRecords[1].PhoneLinks[1].Other = 4; }},
        {"link to a missing post",
         [](TimetableFixture& f) { f.state.StationRecords[1].PostLinks[1].Other = 2; }},
        {"entry of a missing train",
         [](TimetableFixture& f) { f.state.StationRecords[2].PlanEntries[1].Train = 5; }},
        {"connection beyond the list",
         [](TimetableFixture& f) { f.state.StationRecords[1].PlanEntries[3].Extras[1].Entry = 5; }},
        {"post on a missing line", [](TimetableFixture& f) { f.state.BlockPostRecords[1].Line = 3; }},
        {"line to a missing post", [](TimetableFixture& f) { f.state.LineRecords[2].Posts[1] = 2; }},
        {"line end missing", [](TimetableFixture& f) { f.state.LineRecords[1].EndStation[1] = 0; }},
        {"block kind 2", [](TimetableFixture& f) { f.state.LineRecords[1].BlockKind = TBlockKind{2}; }},
    };
    // A new fixture for each case keeps one case's spoiled field out of the next.
    for (const Case& c : cases) {
        TimetableFixture f;
        c.spoil(f);
        LoadedTimetable loaded;
        EXPECT_EQ(ReadTimetable(fixtureBytes(f), f.state, loaded), TimetableReadResult::ReadError) << c.what;
    }
}

// The file is built by hand because `WriteTimetable` could not produce these counts from real
// lists.
TEST(TimetableFile, CountsBeyondTheLimitsAreReadErrors) {
    // A file that declares more trains, stations, block posts or lines than can be numbered.
    struct Case {
        int trains, stations, posts, lines;
    };
    for (const Case c : {Case{MaxTimetableTrains + 1, 0, 0, 0}, Case{0, MaxStations + 1, 0, 0},
                         Case{0, 0, MaxBlockPosts + 1, 0}, Case{0, 0, 0, MaxLines + 1}, Case{-1, 0, 0, 0}}) {
        ByteWriter out;
        out.u8(34);
        out.raw(TimetableFileHeader);
        out.text(QStringLiteral("x"), 255);
        out.f64(0.25);
        out.i32(c.trains);
        // A later count is written only while every earlier one is zero. The count that exceeds
        // its limit is therefore the first nonzero count the reader meets.
        if (c.trains == 0)
            out.i32(c.stations);
        if (c.trains == 0 && c.stations == 0)
            out.i32(c.posts);
        if (c.trains == 0 && c.stations == 0 && c.posts == 0)
            out.i32(c.lines);
        // The 100000 zero bytes pad the file, so the refusal comes from the count itself and not
        // from running out of input.
        out.raw(QByteArray(100000, '\0'));
        SimState state;
        LoadedTimetable loaded;
        EXPECT_EQ(ReadTimetable(out.bytes(), state, loaded), TimetableReadResult::ReadError);
    }
}

// The trains come before the stations, so the first match of the length byte 8 followed by
// "Tarnovec" is the station name field.
TEST(TimetableFile, TextsLongerThanTheirFieldAreReadErrors) {
    TimetableFixture f;
    QByteArray bytes = fixtureBytes(f);
    // The station name's length byte follows the trains; find "Tarnovec" with its length byte 8.
    const qsizetype at = bytes.indexOf(QByteArray("\x08Tarnovec"));
    ASSERT_GT(at, 0);
    // 41 is longer than the name field allows, and the reader must refuse it even though enough
    // bytes follow.
    bytes[at] = char(41);
    LoadedTimetable loaded;
    EXPECT_EQ(ReadTimetable(bytes, f.state, loaded), TimetableReadResult::ReadError);
}

// Corrupts each byte of the file in turn. The reader either refuses the file or yields a timetable
// whose references check out and whose day starts without throwing.
TEST(TimetableFile, AnySingleByteSetTo0xFFNeverBreaksTheReader) {
    TimetableFixture f;
    const QByteArray bytes = fixtureBytes(f);
    int refused = 0;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        QByteArray spoiled = bytes;
        spoiled[at] = char(0xFF);
        LoadedTimetable loaded;
        const TimetableReadResult result = ReadTimetable(spoiled, f.state, loaded);
        if (result != TimetableReadResult::Ok)
            ++refused;
        else
            ExpectDayCanStart(std::move(loaded));
    }
    // At least one corrupted byte must be refused, so the loop cannot pass only because the reader
    // accepts everything.
    EXPECT_GT(refused, 0);
}

// Uses the built-in track: sections, switches and routes are built and registered, so the
// station's containers get real table numbers when it is written.
TEST(TimetableFile, WrittenAndReadBackTheSimulatedStationBindsToTheBuiltInTrack) {
    auto state = std::make_unique<SimState>();
    BuildTrackSections(*state);
    BuildSwitches(*state);
    RegisterTrackSectionsAndSwitches(*state);
    BuildRoutes(*state);
    RegisterRoutes(*state);
    state->StationRecords.allocate(MaxStations);
    TStation tarnovec;
    tarnovec.StationKind = TStationKind::Simulated;
    tarnovec.TrackSectionCount = state->TrackSections.count();
    tarnovec.TrackSections = &state->TrackSections;
    tarnovec.SwitchCount = state->Switches.count();
    tarnovec.Switches = &state->Switches;
    tarnovec.RouteCount = state->Routes.count();
    tarnovec.Routes = &state->Routes;
    state->StationRecords.add(tarnovec);
    LoadedTimetable loaded;
    // Reading against the same state must rebind all three containers to that state's own lists,
    // with the section count as built.
    ASSERT_EQ(ReadTimetable(WriteTimetable(QStringLiteral("x"), 0.2, *state, *state), *state, loaded),
              TimetableReadResult::Ok);
    const TStation& s = loaded.Network.StationRecords[1];
    EXPECT_EQ(s.TrackSections, &state->TrackSections);
    EXPECT_EQ(s.Switches, &state->Switches);
    EXPECT_EQ(s.Routes, &state->Routes);
    EXPECT_EQ(s.TrackSectionCount, state->TrackSections.count());
}
