// The document's lookups, kilometre table and emptying; its commands; a copy as a document of its own.

#include "grafikon/model/DiagramDocument.h"
#include "DiagramFixture.h"
#include "DrawnAfresh.h"
#include "grafikon/model/DiagramCommands.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/LabelMaking.h"

#include <algorithm>
#include <functional>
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

// A path runs through a station's own kilometre and a bare kilometre unclamped; a point off the diagram
// has none. The kilometres follow the stations a command gives, also past the table's thousand.
TEST(DiagramDocument, PathPointKmByKindOfPoint) {
    DiagramDocument doc = FixtureDocument(); // kilometres 0, 6, 14
    const struct {
        std::int32_t point;
        std::optional<std::int32_t> km;
    } cases[] = {{0, 0},    {1, 0},     {2, 6},      {3, 14},       {4, std::nullopt},
                 {-995, 5}, {-986, 14}, {-900, 100}, {-1999, -999}, {-2000, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(PathPointKm(doc, c.point), c.km) << c.point;
    EXPECT_EQ(PathPointKm(DiagramDocument(), 0), std::nullopt);
    EXPECT_EQ(PathPointKm(DiagramDocument(), -995), 5);

    std::vector<TGraphStation> many(MaxStations + 1, TGraphStation{QStringLiteral("S"), 0, nullptr});
    for (size_t i = 0; i < many.size(); ++i)
        many[i].Km = std::int32_t(3 * i + 7);
    DocumentCommands::SetStations(doc, std::move(many));
    for (std::int32_t point : {0, 1, 2, 500, MaxStations, MaxStations + 1})
        EXPECT_EQ(PathPointKm(doc, point), 3 * (std::max(point, 1) - 1) + 7) << point;
    EXPECT_EQ(PathPointKm(doc, MaxStations + 2), std::nullopt);
}

// The kilometre table follows the stations the command gives, with no call of the caller's.
TEST(DiagramDocument, MaxKmIsZeroWhenEveryKilometreIsNegative) {
    DiagramDocument doc = FixtureDocument();
    EXPECT_EQ(doc.MaxKm(), 14);
    DocumentCommands::SetStations(doc,
                                  {{QStringLiteral("A"), -5, nullptr}, {QStringLiteral("B"), -2, nullptr}});
    EXPECT_EQ(doc.MaxKm(), 0);
    EXPECT_EQ(doc.StationKm()[2], -2);
    EXPECT_EQ(KmOfPoint(doc, 3), 0); // past the list now
}

TEST(DiagramDocument, IndexLookupsGiveTheFirstForSmallIndicesAndNoneBeyondTheEnd) {
    DiagramDocument doc = FixtureDocument();
    EXPECT_EQ(TrainByIndex(doc, 0), &doc.Trains()[0]);
    EXPECT_EQ(TrainByIndex(doc, 1), &doc.Trains()[0]);
    EXPECT_EQ(TrainByIndex(doc, 2), &doc.Trains()[1]);
    EXPECT_EQ(TrainByIndex(doc, 3), nullptr);
    EXPECT_EQ(StationByIndex(doc, -4), &doc.Stations()[0]);
    EXPECT_EQ(StationByIndex(doc, 4), nullptr);
    DiagramDocument empty;
    EXPECT_EQ(TrainByIndex(empty, 0), nullptr);
}

TEST(DiagramDocument, NewDocumentEmptiesAllButTheStationKinds) {
    DiagramContent content = FixtureContent();
    content.SaveFileName = QStringLiteral("x.gvd");
    content.OldDopravnaList = {1};
    DiagramDocument doc(std::move(content));
    BuildTimeLabels(doc);
    KeptDrawing kept;
    DiagramView view;
    kept.show(doc, view, "the fixture");
    NewDocument(doc);
    kept.show(doc, view, "\"Nový\"");
    EXPECT_TRUE(doc.Stations().empty());
    EXPECT_TRUE(doc.Trains().empty());
    EXPECT_TRUE(doc.TrainLabels().empty());
    EXPECT_TRUE(doc.TimeLabels().empty());
    EXPECT_TRUE(doc.OldDopravnaList().empty());
    EXPECT_TRUE(doc.NoDocument());
    EXPECT_TRUE(doc.SaveFileName().isEmpty());
    EXPECT_EQ(doc.StationKinds().size(), 3u);
    // Entering the same stations again finds the old kinds.
    DocumentCommands::SetStations(doc,
                                  {{QStringLiteral("A"), 0, nullptr}, {QStringLiteral("B"), 6, nullptr}});
    EXPECT_FALSE(doc.NoDocument());
    ASSERT_TRUE(doc.Stations()[1].Kind);
    EXPECT_EQ(doc.Stations()[1].Kind->Zastavka, 1);
}

TEST(DiagramDocument, LinkingGivesMissingKindsANewRecordFirst) {
    DiagramContent content = FixtureContent();
    content.Stations.push_back({QStringLiteral("D"), 20, nullptr});
    LinkStationKinds(content, MissingKind::AddZastavka);
    ASSERT_EQ(content.StationKinds.size(), 4u);
    EXPECT_EQ(content.StationKinds.front()->StationNo, 4);
    EXPECT_EQ(content.StationKinds.front()->Zastavka, 1);
    EXPECT_EQ(content.Stations[3].Kind, content.StationKinds.front());
    content.Stations.push_back({QStringLiteral("E"), 22, nullptr});
    LinkStationKinds(content, MissingKind::Leave);
    EXPECT_EQ(content.Stations[4].Kind, nullptr);
    // A document made of it links its stations alike.
    const DiagramDocument doc(content);
    EXPECT_EQ(doc.Stations()[3].Kind, doc.StationKinds().front());
    EXPECT_EQ(doc.Stations()[4].Kind, nullptr);
}

TEST(DiagramDocument, NewLabelsArePutFirst) {
    DiagramDocument doc;
    const auto label = [](const char* text) {
        TTrainLabel made;
        made.Text = QString::fromLatin1(text);
        return made;
    };
    DocumentCommands::PutTrainLabelFirst(doc, label("a"));
    DocumentCommands::PutTrainLabelFirst(doc, label("b"));
    EXPECT_EQ(doc.TrainLabels()[0].Text, QStringLiteral("b"));
    EXPECT_EQ(doc.TrainLabels().size(), 2u);
    // A batch put first in turn ends as each label put first on its own would.
    DiagramDocument one = doc;
    for (const char* text : {"c", "d", "e"})
        DocumentCommands::PutTrainLabelFirst(one, label(text));
    std::vector<TTrainLabel> labels = doc.TrainLabels();
    PutFirstInTurn(labels, {label("c"), label("d"), label("e")});
    EXPECT_EQ(labels, one.TrainLabels());
    EXPECT_EQ(labels[0].Text, QStringLiteral("e"));
}

TEST(DiagramDocument, LinkingTakesTheFirstRecordOfANumberAndPutsNewOnesFirstInTurn) {
    DiagramContent content;
    for (const char* name : {"A", "B", "C", "D"})
        content.Stations.push_back({QString::fromLatin1(name), 0, nullptr});
    const auto kind = [](std::int32_t number, std::uint8_t hradlo) {
        TGraphStationKind k;
        k.StationNo = number;
        k.Hradlo = hradlo;
        return std::make_shared<const TGraphStationKind>(k);
    };
    // Two records of station 3 (the first is the one), one of a station that does not exist.
    content.StationKinds = {kind(3, 1), kind(9, 0), kind(3, 0)};
    const StationKindRef first3 = content.StationKinds[0];
    LinkStationKinds(content, MissingKind::AddDopravna);
    EXPECT_EQ(content.Stations[2].Kind, first3);
    std::vector<std::int32_t> numbers;
    for (const StationKindRef& k : content.StationKinds)
        numbers.push_back(k->StationNo);
    // Stations 1, 2 and 4 got records in that order, each put first.
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{4, 2, 1, 3, 9, 3}));
    EXPECT_EQ(content.Stations[3].Kind, content.StationKinds[0]);
    EXPECT_EQ(content.Stations[0].Kind, content.StationKinds[2]);
    EXPECT_EQ(content.Stations[0].Kind->Dopravna, 1);
}

// A kind changed takes the place of its record in the list and at every station linked to it; a
// number without a record gets one where the command says, linked to no station until the stations are
// linked anew.
TEST(DiagramDocument, AKindChangedReplacesItsRecordWhereverItIsLinked) {
    DiagramDocument doc = FixtureDocument();
    TGraphStationKind junction = *doc.StationKinds()[2]; // station 3's, a block post
    junction.Hradlo = 0;
    junction.Odbocka = 1;
    DocumentCommands::SetStationKind(doc, junction, NewKindGoes::First);
    ASSERT_EQ(doc.StationKinds().size(), 3u);
    EXPECT_EQ(*doc.StationKinds()[2], junction);
    EXPECT_EQ(doc.Stations()[2].Kind, doc.StationKinds()[2]);
    TGraphStationKind fourth;
    fourth.StationNo = 4;
    fourth.Kilometr = 1;
    DocumentCommands::SetStationKind(doc, fourth, NewKindGoes::First);
    DocumentCommands::SetStationKind(doc, TGraphStationKind{5, 1, 0, 0, 0, 0, 0, 0}, NewKindGoes::Last);
    ASSERT_EQ(doc.StationKinds().size(), 5u);
    EXPECT_EQ(*doc.StationKinds().front(), fourth);
    EXPECT_EQ(doc.StationKinds().back()->StationNo, 5);
}

// A copy is a document of its own: a kind changed in the one leaves the other as it was. Equal documents
// hold the same, whatever their revisions.
TEST(DiagramDocument, ACopyIsADocumentOfItsOwn) {
    const DiagramDocument original = FixtureDocument();
    DiagramDocument copy = original;
    EXPECT_TRUE(copy == original);
    TGraphStationKind platform = *original.Stations()[1].Kind;
    platform.Zastavka = 0;
    DocumentCommands::SetStationKind(copy, platform, NewKindGoes::Last);
    EXPECT_EQ(copy.Stations()[1].Kind->Zastavka, 0);
    EXPECT_EQ(original.Stations()[1].Kind->Zastavka, 1);
    EXPECT_FALSE(copy == original);
    DiagramDocument assigned;
    assigned = original;
    TGraphStationKind first = *original.StationKinds().front();
    first.Hradlo = 1;
    DocumentCommands::SetStationKind(assigned, first, NewKindGoes::Last);
    EXPECT_EQ(original.StationKinds().front()->Hradlo, 0);
    DiagramDocument later = original;
    DocumentCommands::SetStationKind(later, *original.StationKinds().front(), NewKindGoes::Last);
    EXPECT_NE(later.Revision(), original.Revision());
    EXPECT_TRUE(later == original);
}

// Two copies changed apart never take the same revision, so that a drawing of the one never takes the
// other for what it drew; each command moves on the revisions of what it changed.
TEST(DiagramDocument, CopiesChangedApartNeverShareARevision) {
    const DiagramDocument original = FixtureDocument();
    DiagramDocument a = original;
    DiagramDocument b = original;
    DocumentCommands::SetTrain(a, 0, original.Trains()[0]);
    DocumentCommands::SetTrainLabel(b, 0, original.TrainLabels()[0]);
    const auto revision = [](const DiagramDocument& doc, DiagramList list) { return doc.ListRevision(list); };
    EXPECT_NE(a.Revision(), b.Revision());
    EXPECT_NE(revision(a, DiagramList::Trains), revision(original, DiagramList::Trains));
    EXPECT_EQ(revision(b, DiagramList::Trains), revision(original, DiagramList::Trains)); // only labels
    EXPECT_NE(revision(b, DiagramList::TrainLabels), revision(original, DiagramList::TrainLabels));
    EXPECT_EQ(revision(a, DiagramList::TrainLabels), revision(original, DiagramList::TrainLabels));
    EXPECT_EQ(revision(a, DiagramList::Stations), revision(original, DiagramList::Stations));
    const std::uint64_t labels = revision(b, DiagramList::TrainLabels);
    DocumentCommands::SetStationKind(b, *original.StationKinds().front(), NewKindGoes::Last);
    EXPECT_NE(a.Revision(), b.Revision());
    EXPECT_GT(b.Revision(), a.Revision());
    EXPECT_EQ(revision(b, DiagramList::TrainLabels), labels); // only how a station is drawn changed
    EXPECT_EQ(revision(b, DiagramList::StationKinds), b.Revision());
    DocumentCommands::SetStations(a, original.Stations());
    EXPECT_EQ(revision(a, DiagramList::Stations), a.Revision());
    EXPECT_NE(revision(a, DiagramList::Stations), revision(original, DiagramList::Stations));
}

namespace {

// Which revisions a command moves on: what is drawn, and each list's.
enum Moves : unsigned {
    Nothing = 0,
    Drawn = 1,
    Stations = 2,
    Kinds = 4,
    Trains = 8,
    TrainLabels = 16,
    MinuteDigits = 32,
};

struct CommandCase {
    const char* command;
    unsigned moves;
    int zoom; // where what it changes is drawn: minute digits from zoom 5 on
    std::function<void(DiagramDocument&)> apply;
};

TGraphStationKind KindOf(const DiagramDocument& doc, int station) {
    return *doc.Stations()[size_t(station) - 1].Kind;
}

std::vector<std::uint64_t> Revisions(const DiagramDocument& doc) {
    return {doc.Revision(),
            doc.ListRevision(DiagramList::Stations),
            doc.ListRevision(DiagramList::StationKinds),
            doc.ListRevision(DiagramList::Trains),
            doc.ListRevision(DiagramList::TrainLabels),
            doc.ListRevision(DiagramList::TimeLabels)};
}

} // namespace

// Each of the document's commands, given alone to the fixture shown through a kept drawing: it moves on
// the revisions of what it changed and no others, and the kept drawing then shows what a fresh drawing
// shows, changed where the command changed something drawn.
TEST(DiagramDocument, EveryCommandRecordsItsOwnChange) {
    using C = DocumentCommands;
    const CommandCase cases[] = {
        {"SetStations", Stations | Kinds | Drawn, 2,
         [](DiagramDocument& d) {
             std::vector<TGraphStation> stations = d.Stations();
             stations[1].Km = 9;
             C::SetStations(d, stations);
         }},
        {"SetStationKinds", Kinds | Drawn, 2,
         [](DiagramDocument& d) {
             std::vector<TGraphStationKind> kinds;
             for (const StationKindRef& kind : d.StationKinds())
                 kinds.push_back(*kind);
             kinds[1] = {2, 1, 0, 0, 0, 0, 0, 0}; // the halt a traffic point
             C::SetStationKinds(d, kinds);
         }},
        {"SetStationKind", Kinds | Drawn, 2,
         [](DiagramDocument& d) {
             TGraphStationKind kind = KindOf(d, 2);
             kind.Zastavka = kind.Nakladiste = 0;
             kind.Hradlo = 1;
             C::SetStationKind(d, kind, NewKindGoes::Last);
         }},
        {"ForgetOldTrafficPoint", Nothing, 2, [](DiagramDocument& d) { C::ForgetOldTrafficPoint(d, 1); }},
        {"SetSaveFileName", Nothing, 2,
         [](DiagramDocument& d) { C::SetSaveFileName(d, QStringLiteral("b.gvd")); }},
        {"AppendTrain", Trains | Drawn, 2,
         [](DiagramDocument& d) {
             C::AppendTrain(d, {0, QStringLiteral("R 1"), 1, At(8, 0), 0, 0, {{3, At(8, 30), 0}}});
         }},
        {"RemoveLastTrain", Trains | Drawn, 2, [](DiagramDocument& d) { C::RemoveLastTrain(d); }},
        {"SetTrain", Trains | Drawn, 2,
         [](DiagramDocument& d) {
             TGraphTrain train = d.Trains()[0];
             train.Cancelling = 1;
             C::SetTrain(d, 0, train);
         }},
        {"RemoveTrains", Trains | MinuteDigits | Drawn, 5, [](DiagramDocument& d) { C::RemoveTrains(d); }},
        {"SetTrainLabels", TrainLabels | Drawn, 2, [](DiagramDocument& d) { C::SetTrainLabels(d, {}); }},
        {"PutTrainLabelFirst", TrainLabels | Drawn, 2,
         [](DiagramDocument& d) {
             TTrainLabel label = d.TrainLabels()[0];
             label.Time = At(12, 0);
             C::PutTrainLabelFirst(d, label);
         }},
        {"SetTrainLabel", TrainLabels | Drawn, 2,
         [](DiagramDocument& d) {
             TTrainLabel label = d.TrainLabels()[0];
             label.Time = At(12, 0);
             C::SetTrainLabel(d, 0, label);
         }},
        {"DeleteTrainLabel", TrainLabels | Drawn, 2, [](DiagramDocument& d) { C::DeleteTrainLabel(d, 1); }},
        {"SetTimeLabels", MinuteDigits | Drawn, 5, [](DiagramDocument& d) { C::SetTimeLabels(d, {}); }},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.command);
        DiagramContent content = FixtureContent();
        content.OldDopravnaList = {1};
        DiagramDocument doc(std::move(content));
        BuildTimeLabels(doc);
        DiagramView view;
        view.ZoomLevel = c.zoom;
        view.Scale = c.zoom / 2.0;
        KeptDrawing kept(QSize(1600, 400));
        kept.show(doc, view, "the fixture");
        const QImage before = kept.drawing.frame.image;
        const std::vector<std::uint64_t> was = Revisions(doc);
        c.apply(doc);
        kept.show(doc, view, c.command);
        EXPECT_EQ(kept.drawing.frame.image != before, c.moves != Nothing);
        const std::vector<std::uint64_t> now = Revisions(doc);
        const char* names[] = {"Revision", "Stations", "StationKinds", "Trains", "TrainLabels", "TimeLabels"};
        for (size_t r = 0; r < now.size(); ++r)
            EXPECT_EQ(now[r] != was[r], (c.moves & (1u << r)) != 0) << names[r];
    }
}
