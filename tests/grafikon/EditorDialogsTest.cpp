// The station list editor and the train editor driven through their controls.

#include "DiagramFixture.h"
#include "EditorTestFixture.h"
#include "grafikon/model/StationListEditing.h"
#include "grafikon/model/TrainEditing.h"
#include "grafikon/windows/StationListEditor.h"
#include "grafikon/windows/TrainEditor.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

using namespace grafikon;

TEST_F(EditorWindowTest, StationsTypedIntoTheGridBecomeTheDocument) {
    showAt(QSize(1000, 700));
    StationListEditor& editor2 = *editor.windows.stationListEditor;
    whenModal([&] {
        QTableWidget* grid = editor2.Grid;
        grid->item(0, 0)->setText(QStringLiteral("Tarnovec"));
        grid->item(0, 1)->setText(QStringLiteral("0"));
        EXPECT_EQ(grid->rowCount(), 2); // the filled row adds an empty one
        grid->item(1, 0)->setText(QStringLiteral("Líšná"));
        grid->item(1, 1)->setText(QStringLiteral("14"));
        grid->setCurrentCell(1, 0);
        EXPECT_TRUE(editor2.KindBoxes[0]->isChecked()); // a new row shows only "&Dopravna"
        editor2.KindBoxes[size_t(KindBox::Zastavka)]->click();
        EXPECT_FALSE(editor2.KindBoxes[0]->isChecked());
        editor2.OkButton->click();
    });
    diagramWindow().StationsCommand->trigger();
    EXPECT_EQ(dialogs.questions, QStringList{DeleteTrainsQuestion});
    const DiagramDocument& doc = diagramWindow().document();
    EXPECT_FALSE(doc.NoDocument());
    ASSERT_EQ(doc.Stations().size(), 2u);
    EXPECT_EQ(doc.Stations()[1].Name, QStringLiteral("Líšná"));
    ASSERT_TRUE(doc.Stations()[1].Kind);
    EXPECT_EQ(doc.Stations()[1].Kind->Zastavka, 1);
    EXPECT_EQ(doc.MaxKm(), 14);
    expectShownAsAfresh("\"&Stanice ...\"");
}

TEST_F(EditorWindowTest, TrainEditorRefusesWithoutStationsAndEditsRoutes) {
    showAt(QSize(1000, 700));
    diagramWindow().TrainsCommand->trigger();
    EXPECT_EQ(dialogs.informations, QStringList{NoStationsText});

    diagramWindow().document() = FixtureDocument();
    TrainEditor& editor3 = *editor.windows.trainEditor;
    whenModal([&] {
        QTableWidget* trains = editor3.TrainGrid;
        EXPECT_EQ(trains->rowCount(), 3);
        trains->item(2, 0)->setText(QStringLiteral("Os 9")); // a number in the last row makes a train
        trains->setCurrentCell(2, 0);
        emit trains->cellClicked(2, 0);
        editor3.StationList->setCurrentRow(2);
        editor3.InsertStationStop(); // the origin
        editor3.StationList->setCurrentRow(0);
        editor3.InsertStationStop(); // appended
        editor3.RouteGrid->item(0, 1)->setText(QStringLiteral("10:55"));
        editor3.RouteGrid->item(1, 1)->setText(QStringLiteral("7"));
        EXPECT_EQ(editor3.RouteGrid->item(1, 1)->text(), QStringLiteral("10:07"));
        editor3.OnDemandBox->click();
        editor3.CancelButton->click(); // "&Zrušit" keeps the changes
    });
    dialogs.answers = {true};
    diagramWindow().TrainsCommand->trigger();
    const DiagramDocument& doc = diagramWindow().document();
    ASSERT_EQ(doc.Trains().size(), 3u);
    const TGraphTrain& train = doc.Trains()[2];
    EXPECT_EQ(train.Number, QStringLiteral("Os 9"));
    EXPECT_EQ(train.StartPoint, 3);
    EXPECT_EQ(train.Stops, (std::vector<TGraphStop>{{1, At(10, 7), 0}}));
    EXPECT_EQ(train.OnDemand, 1);
    EXPECT_EQ(dialogs.questions.last(), NewLabelsQuestion);
    EXPECT_EQ(doc.TrainLabels().size(), 3u); // a label for the new train, the placed ones kept
    expectShownAsAfresh("\"&Vlaky ...\"");
}

namespace {

// Typed into the grid's own cell editor and committed with Enter, as the user does.
void Type(QTableWidget* grid, int row, int column, const QString& text) {
    // The user types into the window in front: the cell's editor has the focus.
    grid->window()->activateWindow();
    QApplication::processEvents();
    grid->setCurrentCell(row, column);
    grid->editItem(grid->item(row, column));
    QLineEdit* line = nullptr;
    for (QLineEdit* editor : grid->findChildren<QLineEdit*>())
        if (editor->isVisible())
            line = editor; // earlier editors may wait for their deletion
    ASSERT_NE(line, nullptr);
    line->setText(text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(line, &enter);
    // The editor closes in a posted call, and the cell takes the text in another once it has closed.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

} // namespace

TEST_F(EditorWindowTest, CellEditorsCommitIntoTheGrids) {
    showAt(QSize(1000, 700));
    diagramWindow().document() = FixtureDocument();
    TrainEditor& editor3 = *editor.windows.trainEditor;
    StationListEditor& editor2 = *editor.windows.stationListEditor;
    whenModal([&] {
        Type(editor3.TrainGrid, 2, 0, QStringLiteral("Ex 1"));
        Type(editor3.TrainGrid, 1, 0, QStringLiteral("Mn 1"));
        editor3.OkButton->click();
    });
    diagramWindow().TrainsCommand->trigger();
    ASSERT_EQ(diagramWindow().document().Trains().size(), 3u);
    EXPECT_EQ(diagramWindow().document().Trains()[1].Number, QStringLiteral("Mn 1"));
    EXPECT_EQ(diagramWindow().document().Trains()[2].Number, QStringLiteral("Ex 1"));
    whenModal([&] {
        Type(editor2.Grid, 3, 0, QStringLiteral("Konec"));
        Type(editor2.Grid, 3, 1, QStringLiteral("30"));
        EXPECT_EQ(editor2.Grid->rowCount(), 5);
        editor2.OkButton->click();
    });
    diagramWindow().StationsCommand->trigger();
    ASSERT_EQ(diagramWindow().document().Stations().size(), 4u);
    EXPECT_EQ(diagramWindow().document().Stations()[3].Km, 30);
}

// A number typed and entered takes the cursor one row down, to the new empty row after a new train; the
// number column holds its header and the longest number on one line.
TEST_F(EditorWindowTest, TrainGridCursorGoesDownAndTheNumbersFit) {
    showAt(QSize(1000, 700));
    diagramWindow().document() = FixtureDocument();
    TrainEditor& editor3 = *editor.windows.trainEditor;
    whenModal([&] {
        QTableWidget* trains = editor3.TrainGrid;
        EXPECT_EQ(trains->currentRow(), 1); // the last train's row
        Type(trains, 2, 0, QStringLiteral("Ex 12345678901234567"));
        EXPECT_EQ(trains->rowCount(), 4);
        EXPECT_EQ(trains->currentRow(), 3);
        Type(trains, 0, 0, QStringLiteral("Os 5403"));
        EXPECT_EQ(trains->currentRow(), 1);
        const int width = trains->columnWidth(0);
        EXPECT_GE(width, trains->horizontalHeader()->sectionSizeHint(0));
        for (int row = 0; row < trains->rowCount(); ++row)
            EXPECT_GE(width, trains->sizeHintForIndex(trains->model()->index(row, 0)).width()) << row;
        EXPECT_GE(trains->viewport()->width(), width); // and the grid shows the whole column
        editor3.OkButton->click();
    });
    diagramWindow().TrainsCommand->trigger();
    ASSERT_EQ(diagramWindow().document().Trains().size(), 3u);
    EXPECT_EQ(diagramWindow().document().Trains()[0].Number, QStringLiteral("Os 5403"));
    EXPECT_EQ(diagramWindow().document().Trains()[2].Number, QStringLiteral("Ex 12345678901234567"));
}

// The route's columns show whole, their headers ("Stanice", "Čas odj.") and every point and time, and
// the grid needs no horizontal scroll bar: also with a station of a long name and a route of many rows.
TEST_F(EditorWindowTest, RouteGridShowsItsColumnsWhole) {
    showAt(QSize(1000, 700));
    DiagramContent content = FixtureContent();
    content.Stations[2].Name = QStringLiteral("Nové Město na Moravě - Pohledec zastávka");
    for (int i = 0; i < 12; ++i)
        content.Trains[0].Stops.push_back({3, At(7, i), 0});
    content.Trains[0].Stops.push_back({-1999, At(8, 0), 0});
    diagramWindow().document() = DiagramDocument(std::move(content));
    TrainEditor& editor3 = *editor.windows.trainEditor;
    whenModal([&] {
        editor3.TrainGrid->setCurrentCell(0, 0);
        QApplication::processEvents();
        QTableWidget* route = editor3.RouteGrid;
        ASSERT_EQ(route->rowCount(), 17);
        int columns = 0;
        for (int column = 0; column < route->columnCount(); ++column) {
            const int width = route->columnWidth(column);
            EXPECT_GE(width, route->horizontalHeader()->sectionSizeHint(column)) << column;
            for (int row = 0; row < route->rowCount(); ++row)
                EXPECT_GE(width, route->sizeHintForIndex(route->model()->index(row, column)).width())
                    << row << ", " << column;
            columns += width;
        }
        EXPECT_GE(route->viewport()->width(), columns);
        EXPECT_EQ(route->horizontalScrollBar()->maximum(), 0);
        editor3.OkButton->click();
    });
    diagramWindow().TrainsCommand->trigger();
}
