// The station list editor's and the train editor's rules, without their windows.

#include "DiagramFixture.h"
#include "DrawnAfresh.h"
#include "FakeEditorPorts.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/ExportImport.h"
#include "grafikon/model/LabelMaking.h"
#include "grafikon/model/StationListEditing.h"
#include "grafikon/model/TrainEditing.h"

#include <gtest/gtest.h>

using namespace grafikon;

TEST(StationListEditing, KindBoxRules) {
    using enum KindBox;
    const KindBoxes dopravna{true, false, false, false, false, false, false};
    const auto with = [](KindBoxes b, KindBox box, bool on) {
        b[size_t(box)] = on;
        return b;
    };
    // Checking Zastávka on a Dopravna station leaves only Zastávka; unchecking it brings Dopravna back.
    const KindBoxes zastavka = ClickKindBox(with(dopravna, Zastavka, true), Zastavka);
    EXPECT_EQ(zastavka, (KindBoxes{false, false, false, false, true, false, false}));
    EXPECT_EQ(ClickKindBox(with(zastavka, Zastavka, false), Zastavka), dopravna);
    // Dopravna cannot be unchecked directly.
    EXPECT_EQ(ClickKindBox(with(dopravna, Dopravna, false), Dopravna), dopravna);
    // Hradlo with Zastávka: unchecking Hradlo keeps Zastávka alone.
    const KindBoxes hradlo = ClickKindBox(with(zastavka, Hradlo, true), Hradlo);
    EXPECT_EQ(hradlo, (KindBoxes{false, true, false, false, true, false, false}));
    EXPECT_EQ(ClickKindBox(with(hradlo, Hradlo, false), Hradlo), zastavka);
    // Kilometr alone, and unchecked it falls back to Dopravna.
    const KindBoxes km = ClickKindBox(with(hradlo, Kilometr, true), Kilometr);
    EXPECT_EQ(km, (KindBoxes{false, false, false, false, false, false, true}));
    EXPECT_EQ(ClickKindBox(with(km, Kilometr, false), Kilometr), dopravna);
}

TEST(StationListEditing, GridGrowsAndShrinksAndTheCursorMovesOn) {
    DiagramContent content;
    content.OldDopravnaList = {1, 2};
    DiagramDocument doc(std::move(content));
    StationGrid grid{{QStringLiteral("A"), QStringLiteral("0")}, {QStringLiteral("B"), QString()}};
    int row = 2;
    int column = 1;
    StationCellEdited(doc, grid, 2, 1, row, column);
    EXPECT_EQ(grid.size(), 2u);
    EXPECT_EQ(column, 2); // from the name to the km of the same row
    grid[1].km = QStringLiteral("12");
    StationCellEdited(doc, grid, 2, 2, row, column);
    ASSERT_EQ(grid.size(), 3u); // the filled last row adds an empty one
    EXPECT_EQ(grid[2].km, QStringLiteral("    "));
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 1);
    // Clearing the last two rows removes the last one.
    grid[1] = {QString(), QStringLiteral("  ")};
    StationCellEdited(doc, grid, 2, 2, row, column);
    EXPECT_EQ(grid.size(), 2u);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(doc.OldDopravnaList(), std::vector<std::int32_t>{1});
}

// A name the file cannot hold is refused and the row keeps its name; kilometres and other names pass.
TEST(StationListEditing, NamesTheFileCannotHoldAreRefused) {
    StationGrid grid{{QStringLiteral("Tarnovec"), QStringLiteral("0")}, {}};
    EXPECT_EQ(StoreStationCell(grid, 1, 1, QStringLiteral("東京")),
              QStringLiteral("Tyto znaky nelze do souboru uložit: 東 京\nNapište text bez nich."));
    EXPECT_EQ(grid[0].name, QStringLiteral("Tarnovec"));
    EXPECT_EQ(StoreStationCell(grid, 2, 1, QStringLiteral("Líšná")), std::nullopt);
    EXPECT_EQ(StoreStationCell(grid, 2, 2, QStringLiteral("14")), std::nullopt);
    EXPECT_EQ(grid[1].name, QStringLiteral("Líšná"));
    EXPECT_EQ(grid[1].km, QStringLiteral("14"));
}

TEST(StationListEditing, OkBuildsTheStationsAndCancelRestoresTheKinds) {
    FakeEditorDialogs dialogs;
    DiagramDocument doc = FixtureDocument();
    DiagramView view;
    KeptDrawing kept;
    kept.show(doc, view, "the fixture");
    StationGrid grid;
    const auto backup = BeginEditStations(doc, grid);
    ASSERT_EQ(grid.size(), 4u);
    EXPECT_EQ(grid[1].name, QStringLiteral("Hrádek zastávka"));
    // Ticking boxes and then cancelling keeps the kinds as they were.
    StoreKindFlags(doc, 2, KindBoxes{true, false, false, false, false, false, false});
    kept.show(doc, view, "\"&Dopravna\" ticked"); // the station's line drawn solid, 2 px wide
    StoreKindFlags(doc, 2, KindBoxes{false, false, false, false, false, false, true});
    EXPECT_EQ(doc.Stations()[1].Kind->Kilometr, 1);
    kept.show(doc, view, "a kind box ticked");
    CancelEditStations(doc, backup);
    EXPECT_EQ(doc.Stations()[1].Kind->Kilometr, 0);
    EXPECT_EQ(doc.Stations()[1].Kind->Zastavka, 1);
    kept.show(doc, view, "\"Zrušit\"");
    // A row without a kind shows only Dopravna; a blank middle km is 0; the trains stay after No.
    EXPECT_EQ(ShowRowKind(doc, 4), (KindBoxes{true, false, false, false, false, false, false}));
    grid[1] = {QStringLiteral("  Nová  "), QStringLiteral("    ")};
    grid[3] = {QStringLiteral("Konec"), QStringLiteral("20")};
    dialogs.answers = {false};
    ApplyStationGrid(doc, grid, dialogs);
    EXPECT_EQ(dialogs.questions, QStringList{DeleteTrainsQuestion});
    ASSERT_EQ(doc.Stations().size(), 4u);
    EXPECT_EQ(doc.Stations()[1].Name, QStringLiteral("Nová"));
    EXPECT_EQ(doc.Stations()[1].Km, 0);
    EXPECT_EQ(doc.MaxKm(), 20);
    ASSERT_TRUE(doc.Stations()[3].Kind);
    EXPECT_EQ(doc.Stations()[3].Kind->Dopravna, 1);
    EXPECT_EQ(doc.Trains().size(), 2u);
    EXPECT_FALSE(doc.NoDocument());
    kept.show(doc, view, "\"&OK\"");
    // An empty grid ends the document but keeps trains and labels.
    ApplyStationGrid(doc, StationGrid{{QString(), QStringLiteral("    ")}}, dialogs);
    kept.show(doc, view, "\"&OK\" with an empty grid");
    EXPECT_TRUE(doc.NoDocument());
    EXPECT_TRUE(doc.Stations().empty());
    EXPECT_EQ(doc.Trains().size(), 2u);
    EXPECT_EQ(doc.TrainLabels().size(), 2u);
}

// "&OK" with other kilometres and the trains kept: their minute digits stand at the new kilometres at
// once, as made anew from the stations, and so does the drawing.
TEST(StationListEditing, OkPutsTheMinuteDigitsAtTheNewKilometres) {
    FakeEditorDialogs dialogs;
    DiagramDocument doc = FixtureDocument();
    BuildTimeLabels(doc);
    const std::vector<TTimeLabel> before = doc.TimeLabels();
    DiagramView view;
    view.ZoomLevel = 8;
    view.Scale = 4;
    view.HScrollPos = 6 * 60 * 4 / 5; // from 6:00
    KeptDrawing kept;
    kept.show(doc, view, "the fixture");
    StationGrid grid;
    BeginEditStations(doc, grid);
    for (StationGridRow& row : grid)
        if (!row.name.isEmpty())
            row.km = QString::number(3 * row.km.toInt() + 5);
    dialogs.answers = {false};
    ApplyStationGrid(doc, grid, dialogs);
    ASSERT_EQ(doc.Trains().size(), 2u);
    DiagramDocument remade = doc;
    BuildTimeLabels(remade);
    EXPECT_EQ(doc.TimeLabels(), remade.TimeLabels());
    ASSERT_EQ(doc.TimeLabels().size(), before.size());
    EXPECT_NE(doc.TimeLabels().front().Km, before.front().Km);
    kept.show(doc, view, "\"&OK\" with other kilometres");
}

// The last station deleted and the trains kept: their points at it now lie past the list, and the
// document still saves into a file that opens again.
TEST(StationListEditing, TrainsKeptAfterADeletedStationSaveAndOpen) {
    FakeEditorDialogs dialogs;
    DiagramDocument doc = FixtureDocument();
    StationGrid grid;
    BeginEditStations(doc, grid);
    ASSERT_EQ(grid.size(), 4u);
    grid[2] = {QString(), QStringLiteral("    ")};
    int row = 3;
    int column = 2;
    StationCellEdited(doc, grid, 3, 2, row, column);
    ASSERT_EQ(grid.size(), 3u);
    dialogs.answers = {false};
    ApplyStationGrid(doc, grid, dialogs);
    ASSERT_EQ(doc.Stations().size(), 2u);
    ASSERT_EQ(doc.Trains().size(), 2u);
    EXPECT_EQ(doc.Trains()[1].StartPoint, 3);
    BuildTimeLabels(doc);
    const QByteArray saved = WriteDiagram(doc);
    DiagramDocument opened;
    ASSERT_EQ(ReadDiagram(opened, saved, {}, StartMetrics()), GvdReadResult::Ok);
    EXPECT_EQ(opened.Trains(), doc.Trains());
}

TEST(TrainEditing, TrainGridMakesRenamesAndDeletesTrains) {
    DiagramDocument doc = FixtureDocument();
    DiagramView view;
    KeptDrawing kept;
    kept.show(doc, view, "the fixture");
    QStringList grid{QStringLiteral("Os 5401"), QStringLiteral("Mn 84312"), QString()};
    int cursor = 3;
    int current = 1;
    grid[2] = QStringLiteral("  R 700 ");
    TrainNumberEdited(doc, grid, 3, cursor, true, current);
    kept.show(doc, view, "a train made");
    ASSERT_EQ(doc.Trains().size(), 3u);
    EXPECT_EQ(doc.Trains()[2].Number, QStringLiteral("R 700"));
    EXPECT_EQ(grid.size(), 4);
    EXPECT_EQ(cursor, 4);
    grid[0] = QStringLiteral("Os 5401 ");
    cursor = 1;
    TrainNumberEdited(doc, grid, 1, cursor, true, current);
    EXPECT_EQ(doc.Trains()[0].Number, QStringLiteral("Os 5401 ")); // untrimmed
    EXPECT_EQ(cursor, 2);
    // Clearing the last two trains' numbers deletes them; the current one goes with them.
    grid[2].clear();
    TrainNumberEdited(doc, grid, 3, cursor, true, current);
    grid[1].clear();
    TrainNumberEdited(doc, grid, 2, cursor, true, current);
    kept.show(doc, view, "two trains deleted");
    EXPECT_EQ(doc.Trains().size(), 1u);
    EXPECT_EQ(grid.size(), 2);
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(current, -1);
}

// A number the file cannot hold is refused: its row shows what it had, and no train is made or renamed.
TEST(TrainEditing, NumbersTheFileCannotHoldAreRefused) {
    DiagramDocument doc = FixtureDocument();
    QStringList grid{QStringLiteral("Os 5401"), QStringLiteral("Mn 84312"), QString()};
    int cursor = 1;
    int current = 0;
    const QString refusal = QStringLiteral("Tyto znaky nelze do souboru uložit: Ω\nNapište text bez nich.");
    grid[0] = QStringLiteral("Ω 5401");
    EXPECT_EQ(TrainNumberEdited(doc, grid, 1, cursor, true, current), refusal);
    EXPECT_EQ(grid[0], QStringLiteral("Os 5401"));
    EXPECT_EQ(doc.Trains()[0].Number, QStringLiteral("Os 5401"));
    grid[2] = QStringLiteral("Ω 7");
    EXPECT_EQ(TrainNumberEdited(doc, grid, 3, cursor, true, current), refusal);
    EXPECT_EQ(grid, (QStringList{QStringLiteral("Os 5401"), QStringLiteral("Mn 84312"), QString()}));
    EXPECT_EQ(doc.Trains().size(), 2u);
    EXPECT_EQ(cursor, 1);
    grid[2] = QStringLiteral("Ex 7 €");
    EXPECT_EQ(TrainNumberEdited(doc, grid, 3, cursor, true, current), std::nullopt);
    EXPECT_EQ(doc.Trains().back().Number, QStringLiteral("Ex 7 €"));
}

TEST(TrainEditing, RouteTimesPointsAndDeletion) {
    DiagramDocument doc = FixtureDocument();
    DocumentCommands::AppendTrain(doc, {});
    const size_t t = 2;
    const auto train = [&]() -> const TGraphTrain& { return doc.Trains()[t]; };
    EXPECT_EQ(InsertRoutePoint(doc, t, 2, InsertMode::AtCursor, 1), 1); // the first point is the origin
    EXPECT_EQ(train().StartPoint, 2);
    EXPECT_EQ(InsertRoutePoint(doc, t, 3, InsertMode::AtEnd, 1), 2);
    EXPECT_FALSE(SetRouteTime(doc, t, 1, QStringLiteral("10:55")));
    EXPECT_FALSE(SetRouteTime(doc, t, 2, QStringLiteral("7")));
    EXPECT_DOUBLE_EQ(train().Stops[0].Time, At(10, 7)); // minutes in the hour of the point before
    const std::uint64_t revision = doc.Revision();
    const auto error = SetRouteTime(doc, t, 2, QStringLiteral("25:00"));
    ASSERT_TRUE(error);
    EXPECT_DOUBLE_EQ(train().Stops[0].Time, At(10, 7));
    // A minute with a digit missing is refused, also when the hour is left out.
    for (const char* halfTyped : {"07:3 ", "07:3_", "  :3 ", "__:3_"}) {
        EXPECT_EQ(SetRouteTime(doc, t, 2, QString::fromLatin1(halfTyped)),
                  InvalidTimeText(QString::fromLatin1(halfTyped)));
        EXPECT_DOUBLE_EQ(train().Stops[0].Time, At(10, 7)) << halfTyped;
    }
    EXPECT_EQ(doc.Revision(), revision); // a refused time changes nothing
    // At the cursor on row 1: the new origin, the old one the first stop.
    EXPECT_EQ(InsertRoutePoint(doc, t, 1, InsertMode::AtCursor, 1), 1);
    EXPECT_EQ(train().StartPoint, 1);
    ASSERT_EQ(train().Stops.size(), 2u);
    EXPECT_EQ(train().Stops[0].Point, 2);
    EXPECT_DOUBLE_EQ(train().Stops[0].Time, At(10, 55));
    InsertRoutePoint(doc, t, -5 - BareKmOffset, InsertMode::AtEnd, 1);
    const auto rows = RouteRows(doc, &train());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].point, QStringLiteral("Tarnovec"));
    EXPECT_EQ(rows[3].point, QStringLiteral("Km: -5"));
    EXPECT_EQ(rows[1].time, QStringLiteral("10:55"));
    // Deleting the origin promotes the first stop.
    DeleteRouteRow(doc, t, 1);
    EXPECT_EQ(train().StartPoint, 2);
    EXPECT_EQ(train().Stops.size(), 2u);
    DeleteRouteRow(doc, t, 3);
    EXPECT_EQ(train().Stops.size(), 1u);
    EXPECT_EQ(RouteRows(doc, nullptr)[0].time, QStringLiteral("0:00"));
    // The flags, each on its own.
    SetCancelling(doc, t, true);
    SetOnDemand(doc, t, true);
    SetCancelling(doc, t, false);
    EXPECT_EQ(train().Cancelling, 0);
    EXPECT_EQ(train().OnDemand, 1);
}

TEST(TrainEditing, StationListMarksAndClosingQuestions) {
    DiagramDocument doc = FixtureDocument();
    const QStringList items = StationListItems(doc);
    EXPECT_EQ(items, (QStringList{QStringLiteral("+Tarnovec"), QStringLiteral("-Hrádek zastávka"),
                                  QStringLiteral("-Líšná")}));
    EXPECT_EQ(NextTrafficPoint(items, 0, 1, true), 0); // no "+" below: the selection stays
    EXPECT_EQ(NextTrafficPoint(items, 2, 1, false), 0);
    FakeEditorDialogs dialogs;
    dialogs.answers = {false, true};
    TTrainLabel placed = doc.TrainLabels()[0];
    placed.Km = 100;
    DocumentCommands::SetTrainLabel(doc, 0, placed);
    // The whole day in view, with the labels.
    DiagramView view;
    view.ZoomLevel = 2;
    view.Scale = 1.0;
    KeptDrawing kept(QSize(1600, 400));
    kept.show(doc, view, "a label placed");
    FinishEditTrains(doc, dialogs, StartMetrics());
    EXPECT_EQ(dialogs.questions, (QStringList{NewLabelsQuestion, RemakeLabelsQuestion}));
    EXPECT_NE(doc.TrainLabels()[0].Km, 100);
    kept.show(doc, view, "the labels made anew");
}
