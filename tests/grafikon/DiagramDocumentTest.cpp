// The document's lookups, kilometre table and emptying.

#include "grafikon/model/DiagramDocument.h"
#include "DiagramFixture.h"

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
    doc.RedrawAll = false;
    NewDocument(doc);
    EXPECT_TRUE(doc.Stations.empty());
    EXPECT_TRUE(doc.Trains.empty());
    EXPECT_TRUE(doc.TrainLabels.empty());
    EXPECT_TRUE(doc.TimeLabels.empty());
    EXPECT_TRUE(doc.OldDopravnaList.empty());
    EXPECT_TRUE(doc.NoDocument);
    EXPECT_TRUE(doc.RedrawAll);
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
