// Older diagram files, written by hand from the layout of each version, open into the document.

#include "DiagramFixture.h"
#include "GvdBytes.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/DiagramFileLayouts.h"
#include "grafikon/model/DocumentCommands.h"

#include <gtest/gtest.h>

using namespace grafikon;

namespace {

// Two stations, one train of two stops at the second station, list A [1], list B [7, 8], a kind
// record marking station 2 a block post and one label — each as far as the version stores it.
QByteArray OldFile(int v) {
    GvdBytes b;
    b.text(v == 1 ? std::string("Dediroze 0.1!") : "Dediroze 0." + std::to_string(v) + "!", 13);
    b.i32(2).text("Alfa", 50).i32(0).text("Beta", 50).i32(10);
    if (v == 1)
        return b.bytes();
    b.i32(1).text("R 701", 10).i32(1).f64(At(8, 0));
    if (v >= 4)
        b.u8(1).u8(0);
    b.i32(2).i32(2).f64(At(8, 20)).i32(2).f64(At(8, 22));
    if (v >= 3 && v <= 6)
        b.i32(1).i32(1);
    if (v == 5 || v == 6)
        b.i32(2).i32(7).i32(8);
    if (v >= 7)
        b.i32(1).i32(2).u8(0).u8(0).u8(1).u8(0).u8(0).u8(0).u8(0);
    if (v >= 6) {
        b.i32(1).text("R 701", 15).f64(At(8, 5));
        if (v <= 8)
            b.real48(4.5);
        else
            b.f64(4.5);
        b.u8(1).u8(0).u8(1);
        if (v == 8)
            b.real48(-0.25);
        if (v == 9)
            b.f64(-0.25);
    }
    return b.bytes();
}

struct VersionCase {
    int version;
    int cancelling;
    std::vector<std::int32_t> listB;
    bool station1Dopravna; // from list A
    bool station2Hradlo;   // from a kind record
    double labelAngle;     // 0: labels made anew from the train
};

class OldVersions : public testing::TestWithParam<VersionCase> {};

} // namespace

TEST_P(OldVersions, OpenIntoTheDocumentTheLayoutDescribes) {
    const VersionCase& c = GetParam();
    DiagramDocument doc;
    ASSERT_EQ(ReadDiagram(doc, OldFile(c.version), QStringLiteral("old.gvd"), StartMetrics()),
              GvdReadResult::Ok);
    ASSERT_EQ(doc.Stations().size(), 2u);
    EXPECT_EQ(doc.Stations()[1].Name, QStringLiteral("Beta"));
    EXPECT_EQ(doc.MaxKm(), 10);
    EXPECT_FALSE(doc.NoDocument());
    ASSERT_EQ(doc.Trains().size(), 1u);
    const TGraphTrain& t = doc.Trains()[0];
    EXPECT_EQ(t.Number, QStringLiteral("R 701"));
    EXPECT_EQ(t.Cancelling, c.cancelling);
    EXPECT_EQ(t.OnDemand, 0);
    EXPECT_EQ(t.StartDelay, 0);
    EXPECT_EQ(t.Stops, (std::vector<TGraphStop>{{2, At(8, 20), 0}, {2, At(8, 22), 0}}));
    EXPECT_EQ(doc.OldStationList2(), c.listB);
    ASSERT_TRUE(doc.Stations()[0].Kind && doc.Stations()[1].Kind);
    EXPECT_EQ(doc.Stations()[0].Kind->Dopravna, c.station1Dopravna ? 1 : 0);
    EXPECT_EQ(doc.Stations()[0].Kind->Zastavka, c.station1Dopravna ? 0 : 1);
    EXPECT_EQ(doc.Stations()[1].Kind->Hradlo, c.station2Hradlo ? 1 : 0);
    EXPECT_EQ(doc.Stations()[1].Kind->Zastavka, c.station2Hradlo ? 0 : 1);
    ASSERT_EQ(doc.TrainLabels().size(), 1u);
    const TTrainLabel& label = doc.TrainLabels()[0];
    if (c.labelAngle != 0.0) {
        EXPECT_EQ(label.Km, 4.5);
        EXPECT_EQ(label.Time, At(8, 5));
        EXPECT_EQ(label.Angle, c.labelAngle);
    } else {
        EXPECT_EQ(label.Ascending, 1); // made from the rising first segment
    }
    EXPECT_FALSE(doc.TimeLabels().empty());
    EXPECT_EQ(doc.SaveFileName(), QStringLiteral("old.gvd"));
}

INSTANTIATE_TEST_SUITE_P(
    Gvd, OldVersions,
    testing::Values(VersionCase{2, 0, {}, false, false, 0.0}, VersionCase{3, 0, {}, true, false, 0.0},
                    VersionCase{4, 1, {}, true, false, 0.0}, VersionCase{5, 1, {7, 8}, true, false, 0.0},
                    VersionCase{6, 1, {7, 8}, true, false, DefaultAscendingAngle},
                    VersionCase{7, 1, {}, false, true, DefaultAscendingAngle},
                    VersionCase{8, 1, {}, false, true, -0.25}, VersionCase{9, 1, {}, false, true, -0.25}));

TEST(OldVersions, VersionOneReplacesOnlyStationsAndTrains) {
    DiagramDocument doc = FixtureDocument();
    DocumentCommands::SetSaveFileName(doc, QStringLiteral("before.gvd"));
    const auto labels = doc.TrainLabels();
    ASSERT_EQ(ReadDiagram(doc, OldFile(1), QStringLiteral("v1.gvd"), StartMetrics()), GvdReadResult::Ok);
    EXPECT_EQ(doc.Stations().size(), 2u);
    EXPECT_TRUE(doc.Trains().empty());
    ASSERT_EQ(doc.TrainLabels().size(), labels.size());
    EXPECT_TRUE(doc.TrainLabels()[0] == labels[0]);
    EXPECT_EQ(doc.SaveFileName(), QStringLiteral("before.gvd"));
    // The kinds kept from before still describe stations 1 and 2.
    ASSERT_TRUE(doc.Stations()[1].Kind);
    EXPECT_EQ(doc.Stations()[1].Kind->Nakladiste, 1);
    EXPECT_EQ(doc.StationKinds().size(), 3u);
}

TEST(OldVersions, ElevenByteNumberFillsTheWholeField) {
    QByteArray file = OldFile(2);
    // The train's number field starts after the header, NS and two stations.
    const int number = 14 + 4 + 2 * 55 + 4;
    file[number] = 10;
    file.replace(number + 1, 10, "Sp 1234567");
    DiagramDocument doc;
    ASSERT_EQ(ReadDiagram(doc, file, {}, StartMetrics()), GvdReadResult::Ok);
    EXPECT_EQ(doc.Trains()[0].Number, QStringLiteral("Sp 1234567"));
}

TEST(GvdHeader, VersionDecidedByTheHeader) {
    const struct {
        const char* header;
        std::optional<int> version;
    } cases[] = {
        {"Dediroze 0.10", 10}, {"Dediroze 0.1!", 1},
        {"Dediroze 0.2!", 2},  {"Dediroze 0.9!", 9},
        {"Dediroze 0.0!", {}}, {"Dediroze 1.9!", {}},
        {"Dediroze 0.x!", 0},  {"Dediroze 0.11", {}},
        {"Grafikon 0.10", {}}, {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionOfHeader(QString::fromLatin1(c.header)), c.version) << c.header;
}

// An old file's traffic points become kind records put first in turn, and every station left without
// one gets a halt's record put first after them: the order the list would have had record by record.
TEST(OldVersions, TrafficPointsOfAnOldFileBecomeKindsPutFirstInTurn) {
    GvdBytes b;
    b.text("Dediroze 0.3!", 13).i32(4);
    for (const char* name : {"Alfa", "Beta", "Gama", "Delta"})
        b.text(name, 50).i32(0);
    b.i32(0);                      // no trains
    b.i32(3).i32(3).i32(1).i32(3); // list A: stations 3, 1 and 3 again
    DiagramDocument doc;
    ASSERT_EQ(ReadDiagram(doc, b.bytes(), {}, StartMetrics()), GvdReadResult::Ok);
    std::vector<std::int32_t> numbers;
    for (const StationKindRef& k : doc.StationKinds())
        numbers.push_back(k->StationNo);
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{4, 2, 3, 1, 3}));
    // Station 3 takes the first record of its number: the one migrated last.
    EXPECT_EQ(doc.Stations()[2].Kind, doc.StationKinds()[2]);
    EXPECT_EQ(doc.Stations()[2].Kind->Dopravna, 1);
    EXPECT_EQ(doc.Stations()[3].Kind->Zastavka, 1);
}
