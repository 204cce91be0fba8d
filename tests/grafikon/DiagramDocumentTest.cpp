// The document's lookups, kilometre table and emptying; a copy as a document of its own.

#include "grafikon/model/DiagramDocument.h"
#include "DiagramFixture.h"
#include "DrawnAfresh.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace grafikon;

TEST(DiagramDocument, KmOfPointByKindOfPoint) {
    DiagramDocument doc = FixtureDocument(); // kilometres 0, 6, 14
    const struct {
        std::int32_t point;
        std::int32_t km;
    } cases[] = {{0, 0}, {1, 0}, {2, 6}, {3, 14}, {-995, 5}, {-986, 14}, {-900, 14}, {-1001, 0}, {-1999, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(KmOfPoint(doc, c.point), c.km) << c.point;
}

TEST(DiagramDocument, MaxKmIsZeroWhenEveryKilometreIsNegative) {
    DiagramDocument doc;
    doc.Stations = {{QStringLiteral("A"), -5, nullptr}, {QStringLiteral("B"), -2, nullptr}};
    BuildStationKmTable(doc);
    EXPECT_EQ(doc.MaxKm, 0);
    EXPECT_EQ(doc.StationKm[2], -2);
}

TEST(DiagramDocument, IndexLookupsGiveTheFirstForSmallIndicesAndNoneBeyondTheEnd) {
    DiagramDocument doc = FixtureDocument();
    EXPECT_EQ(TrainByIndex(doc, 0), &doc.Trains[0]);
    EXPECT_EQ(TrainByIndex(doc, 1), &doc.Trains[0]);
    EXPECT_EQ(TrainByIndex(doc, 2), &doc.Trains[1]);
    EXPECT_EQ(TrainByIndex(doc, 3), nullptr);
    EXPECT_EQ(StationByIndex(doc, -4), &doc.Stations[0]);
    EXPECT_EQ(StationByIndex(doc, 4), nullptr);
    DiagramDocument empty;
    EXPECT_EQ(TrainByIndex(empty, 0), nullptr);
}

TEST(DiagramDocument, NewDocumentEmptiesAllButTheStationKinds) {
    DiagramDocument doc = FixtureDocument();
    doc.SaveFileName = QStringLiteral("x.gvd");
    doc.OldDopravnaList = {1};
    KeptDrawing kept;
    DiagramView view;
    kept.show(doc, view, "the fixture");
    NewDocument(doc);
    kept.show(doc, view, "\"Nový\"");
    EXPECT_TRUE(doc.Stations.empty());
    EXPECT_TRUE(doc.Trains.empty());
    EXPECT_TRUE(doc.TrainLabels.empty());
    EXPECT_TRUE(doc.TimeLabels.empty());
    EXPECT_TRUE(doc.OldDopravnaList.empty());
    EXPECT_TRUE(doc.NoDocument);
    EXPECT_TRUE(doc.SaveFileName.isEmpty());
    EXPECT_EQ(doc.StationKinds.size(), 3u);
    // Entering the same stations again finds the old kinds.
    doc.Stations = {{QStringLiteral("A"), 0, nullptr}, {QStringLiteral("B"), 6, nullptr}};
    LinkStationKinds(doc, MissingKind::AddDopravna);
    ASSERT_TRUE(doc.Stations[1].Kind);
    EXPECT_EQ(doc.Stations[1].Kind->Zastavka, 1);
}

TEST(DiagramDocument, LinkingGivesMissingKindsANewRecordFirst) {
    DiagramDocument doc = FixtureDocument();
    doc.Stations.push_back({QStringLiteral("D"), 20, nullptr});
    LinkStationKinds(doc, MissingKind::AddZastavka);
    ASSERT_EQ(doc.StationKinds.size(), 4u);
    EXPECT_EQ(doc.StationKinds.front()->StationNo, 4);
    EXPECT_EQ(doc.StationKinds.front()->Zastavka, 1);
    EXPECT_EQ(doc.Stations[3].Kind, doc.StationKinds.front());
    doc.Stations.push_back({QStringLiteral("E"), 22, nullptr});
    LinkStationKinds(doc, MissingKind::Leave);
    EXPECT_EQ(doc.Stations[4].Kind, nullptr);
}

TEST(DiagramDocument, NewLabelsArePutFirst) {
    DiagramDocument doc;
    NewTrainLabel(doc).Text = QStringLiteral("a");
    NewTrainLabel(doc).Text = QStringLiteral("b");
    EXPECT_EQ(doc.TrainLabels[0].Text, QStringLiteral("b"));
    EXPECT_EQ(doc.TrainLabels.size(), 2u);
    // A batch put first in turn ends as each label put first on its own would.
    DiagramDocument one = doc;
    for (const char* text : {"c", "d", "e"})
        NewTrainLabel(one).Text = QString::fromLatin1(text);
    std::vector<TTrainLabel> made(3);
    made[0].Text = QStringLiteral("c");
    made[1].Text = QStringLiteral("d");
    made[2].Text = QStringLiteral("e");
    PutFirstInTurn(doc.TrainLabels, std::move(made));
    ASSERT_EQ(doc.TrainLabels.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(doc.TrainLabels[i].Text, one.TrainLabels[i].Text) << i;
    EXPECT_EQ(doc.TrainLabels[0].Text, QStringLiteral("e"));
}

TEST(DiagramDocument, LinkingTakesTheFirstRecordOfANumberAndPutsNewOnesFirstInTurn) {
    DiagramDocument doc;
    for (const char* name : {"A", "B", "C", "D"})
        doc.Stations.push_back({QString::fromLatin1(name), 0, nullptr});
    const auto kind = [](std::int32_t number, std::uint8_t hradlo) {
        auto k = std::make_shared<TGraphStationKind>();
        k->StationNo = number;
        k->Hradlo = hradlo;
        return k;
    };
    // Two records of station 3 (the first is the one), one of a station that does not exist.
    doc.StationKinds = {kind(3, 1), kind(9, 0), kind(3, 0)};
    const StationKindRef first3 = doc.StationKinds[0];
    LinkStationKinds(doc, MissingKind::AddDopravna);
    EXPECT_EQ(doc.Stations[2].Kind, first3);
    std::vector<std::int32_t> numbers;
    for (const StationKindRef& k : doc.StationKinds)
        numbers.push_back(k->StationNo);
    // Stations 1, 2 and 4 got records in that order, each put first.
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{4, 2, 1, 3, 9, 3}));
    EXPECT_EQ(doc.Stations[3].Kind, doc.StationKinds[0]);
    EXPECT_EQ(doc.Stations[0].Kind, doc.StationKinds[2]);
    EXPECT_EQ(doc.Stations[0].Kind->Dopravna, 1);
}

// A copy holds kind records of its own, linked to its stations as the original's are: a kind changed in
// the one leaves the other as it was. Equal documents hold the same, whatever their revisions.
TEST(DiagramDocument, ACopyIsADocumentOfItsOwn) {
    const DiagramDocument original = FixtureDocument();
    DiagramDocument copy = original;
    EXPECT_TRUE(copy == original);
    ASSERT_EQ(copy.StationKinds.size(), original.StationKinds.size());
    for (size_t i = 0; i < copy.StationKinds.size(); ++i)
        EXPECT_NE(copy.StationKinds[i], original.StationKinds[i]) << i;
    for (size_t i = 0; i < copy.Stations.size(); ++i) {
        const auto linked =
            std::find(copy.StationKinds.begin(), copy.StationKinds.end(), copy.Stations[i].Kind);
        EXPECT_NE(linked, copy.StationKinds.end()) << "station " << i + 1;
    }
    copy.Stations[1].Kind->Zastavka = 0;
    EXPECT_EQ(original.Stations[1].Kind->Zastavka, 1);
    EXPECT_FALSE(copy == original);
    DiagramDocument assigned;
    assigned = original;
    assigned.StationKinds.front()->Hradlo = 1;
    EXPECT_EQ(original.StationKinds.front()->Hradlo, 0);
    DiagramDocument later = original;
    DrawingChanged(later);
    EXPECT_NE(later.Revision, original.Revision);
    EXPECT_TRUE(later == original);
}

// Two copies changed apart never take the same revision, so that a drawing of the one never takes the
// other for what it drew.
TEST(DiagramDocument, CopiesChangedApartNeverShareARevision) {
    const DiagramDocument original = FixtureDocument();
    DiagramDocument a = original;
    DiagramDocument b = original;
    ContentChanged(a);
    LabelsChanged(b);
    EXPECT_NE(a.Revision, b.Revision);
    EXPECT_NE(a.LabelsRevision, b.LabelsRevision);
    EXPECT_EQ(b.TrainsRevision, original.TrainsRevision); // only the labels changed
    DrawingChanged(b);
    EXPECT_NE(a.Revision, b.Revision);
    EXPECT_GT(b.Revision, a.Revision);
}
