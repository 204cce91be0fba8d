// The current file version: exact bytes of a written document, and reading them back.

#include "DiagramFixture.h"
#include "GvdBytes.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/DocumentCommands.h"

#include <gtest/gtest.h>
#include <limits>

using namespace grafikon;

namespace {

// Every section is spelled out field by field to fix the layout independently of the writer:
// header, stations, trains with their stops, kind records and labels.
QByteArray FixtureBytes() {
    GvdBytes b;
    b.text("Dediroze 0.10", 13);
    b.i32(3);
    b.text("Tarnovec", 50).i32(0);
    b.text("Hr\xE1"
           "dek zast\xE1vka",
           50)
        .i32(6);
    b.text("L\xED\x9An\xE1", 50).i32(14);
    b.i32(2);
    // Number, an integer, start time, two flag bytes and a further integer make up the train's 39
    // fixed bytes. The stop count 3 comes next.
    b.text("Os 5401", 20).i32(1).f64(At(6, 5)).u8(0).u8(0).i32(2);
    b.i32(3).i32(2).f64(At(6, 12)).i32(0).i32(2).f64(At(6, 13)).i32(-1).i32(3).f64(At(6, 25)).i32(12);
    b.text("Mn 84312", 20).i32(3).f64(At(22, 40)).u8(1).u8(1).i32(0);
    // The shown kilometre tests map -995 to 5, so the stop at -990 lies at kilometre 10.
    b.i32(2).i32(-990).f64(At(22, 52)).i32(0).i32(1).f64(At(23, 10)).i32(0);
    b.i32(3);
    // number, then Dopravna, Odbočka, Hradlo, Hláska, Kilometr, Zastávka, Nákladiště
    b.i32(1).u8(1).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0);
    b.i32(2).u8(0).u8(0).u8(0).u8(0).u8(0).u8(1).u8(1);
    b.i32(3).u8(0).u8(0).u8(1).u8(0).u8(0).u8(0).u8(0);
    b.i32(2);
    // A label is a 16-byte text, a time, a kilometre, three flag bytes and an angle, 43 bytes in
    // all.
    b.text("Os 5401", 15).f64(At(6, 9)).f64(3.5).u8(1).u8(0).u8(1).f64(-0.6);
    b.text("Mn 84312", 15).f64(At(22, 45)).f64(12.25).u8(0).u8(1).u8(0).f64(0.4);
    return b.bytes();
}

} // namespace

TEST(DiagramFileWrite, FixtureGivesTheCurrentLayoutByteForByte) {
    const QByteArray written = WriteDiagram(FixtureDocument());
    // The sum comes to 480 bytes: 14 + 4 + 165 + 4 + 91 + 75 + 4 + 33 + 4 + 86.
    EXPECT_EQ(written.size(),
              14 + 4 + 3 * 55 + 4 + (39 + 4 + 3 * 16) + (39 + 4 + 2 * 16) + 4 + 3 * 11 + 4 + 2 * 43);
    EXPECT_EQ(written.toHex(' '), FixtureBytes().toHex(' '));
}

TEST(DiagramFileWrite, TextsAreCutToTheirCapacityAndTheirBuffersZeroed) {
    DiagramContent content = FixtureDocument().Content();
    content.Trains[0].Number = QStringLiteral("Ex 123456789012345678901234");
    content.Stations[0].Name = QString(60, u'x');
    const QByteArray written = WriteDiagram(DiagramDocument(std::move(content)));
    // The 60-character name is written with length 50.
    EXPECT_EQ(int(std::uint8_t(written[18])), 50);
    const int train = 18 + 3 * 55 + 4;
    EXPECT_EQ(int(std::uint8_t(written[train])), 20);
    EXPECT_EQ(written.mid(train + 1, 20), QByteArray("Ex 12345678901234567"));
    // A shorter name leaves zeros after its characters.
    EXPECT_EQ(written.mid(18 + 55 + 1 + 15, 35), QByteArray(35, '\0'));
}

TEST(DiagramFileRoundTrip, ReadBackGivesTheDocumentWithItsLabelsReversed) {
    const DiagramDocument original = FixtureDocument();
    DiagramDocument read;
    ASSERT_EQ(ReadDiagram(read, WriteDiagram(original), QStringLiteral("/tmp/a.gvd"), StartMetrics()),
              GvdReadResult::Ok);
    DiagramContent expected = original.Content();
    std::reverse(expected.TrainLabels.begin(), expected.TrainLabels.end());
    expected.SaveFileName = QStringLiteral("/tmp/a.gvd");
    // The save file name comes from the path passed to ReadDiagram, and the labels are reversed by
    // the read.
    EXPECT_TRUE(read == DiagramDocument(expected));
    EXPECT_FALSE(read.NoDocument());
    EXPECT_EQ(read.MaxKm(), 14);
    ASSERT_TRUE(read.Stations()[1].Kind);
    EXPECT_EQ(read.Stations()[1].Kind->Nakladiste, 1);
}

TEST(DiagramFileRoundTrip, TwoRoundTripsGiveTheSameBytes) {
    const QByteArray first = WriteDiagram(FixtureDocument());
    DiagramDocument once;
    // No path is passed here, since only the bytes are compared.
    ASSERT_EQ(ReadDiagram(once, first, {}, StartMetrics()), GvdReadResult::Ok);
    DiagramDocument twice;
    ASSERT_EQ(ReadDiagram(twice, WriteDiagram(once), {}, StartMetrics()), GvdReadResult::Ok);
    EXPECT_EQ(WriteDiagram(twice), first);
}

TEST(DiagramFileRoundTrip, AFileWithoutStationsLeavesNoDocument) {
    GvdBytes b;
    // All four counts are zero: stations, trains, kinds and labels.
    b.text("Dediroze 0.10", 13).i32(0).i32(0).i32(0).i32(0);
    DiagramDocument read;
    ASSERT_EQ(ReadDiagram(read, b.bytes(), {}, StartMetrics()), GvdReadResult::Ok);
    EXPECT_TRUE(read.NoDocument());
    EXPECT_TRUE(read.Stations().empty());
}

// Trains kept after their stations were deleted refer past the list; a bare kilometre may lie below
// -999. Such points are read, kept and written again as they are.
TEST(DiagramFileRoundTrip, RoutePointsOffTheDiagramAreKept) {
    DiagramContent content = FixtureDocument().Content();
    // The fixture has three stations, so point 4 already lies past the list, and the extreme
    // integers lie far beyond both ends.
    content.Trains[0].StartPoint = 4;
    content.Trains[0].Stops[2].Point = std::numeric_limits<std::int32_t>::max();
    content.Trains[1].Stops[0].Point = -2000;
    content.Trains[1].Stops[1].Point = std::numeric_limits<std::int32_t>::min();
    const DiagramDocument doc(std::move(content));
    const QByteArray written = WriteDiagram(doc);
    DiagramDocument read;
    ASSERT_EQ(ReadDiagram(read, written, {}, StartMetrics()), GvdReadResult::Ok);
    EXPECT_EQ(read.Trains(), doc.Trains());
    ReverseTrainLabels(read);
    // The labels are reversed back so that the written bytes can match.
    EXPECT_EQ(WriteDiagram(read), written);
}
