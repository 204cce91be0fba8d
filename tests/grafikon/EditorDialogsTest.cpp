// The station list editor and the train editor driven through their controls.

#include "DiagramFixture.h"
#include "EditorTestFixture.h"
#include "grafikon/model/StationListEditing.h"
#include "grafikon/model/TrainEditing.h"
#include "grafikon/windows/StationListEditor.h"
#include "grafikon/windows/TrainEditor.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace grafikon;

TEST_F(EditorWindowTest, StationsTypedIntoTheGridBecomeTheDocument) {
    showAt(QSize(1000, 700));
    StationListEditor& editor2 = *editor.windows.Form2;
    whenModal([&] {
        QTableWidget* grid = editor2.StringGrid1;
        grid->item(0, 0)->setText(QStringLiteral("Tarnovec"));
        grid->item(0, 1)->setText(QStringLiteral("0"));
        EXPECT_EQ(grid->rowCount(), 2); // the filled row adds an empty one
        grid->item(1, 0)->setText(QStringLiteral("Líšná"));
        grid->item(1, 1)->setText(QStringLiteral("14"));
        grid->setCurrentCell(1, 0);
        EXPECT_TRUE(editor2.KindBoxes[0]->isChecked()); // a new row shows only "&Dopravna"
        editor2.KindBoxes[size_t(KindBox::Zastavka)]->click();
        EXPECT_FALSE(editor2.KindBoxes[0]->isChecked());
        editor2.BitBtn1->click();
    });
    form1().Stanice1->trigger();
    EXPECT_EQ(dialogs.questions, QStringList{DeleteTrainsQuestion});
    const DiagramDocument& doc = form1().document();
    EXPECT_FALSE(doc.NoDocument);
    ASSERT_EQ(doc.Stations.size(), 2u);
    EXPECT_EQ(doc.Stations[1].Name, QStringLiteral("Líšná"));
    ASSERT_TRUE(doc.Stations[1].Kind);
    EXPECT_EQ(doc.Stations[1].Kind->Zastavka, 1);
    EXPECT_EQ(doc.MaxKm, 14);
}

TEST_F(EditorWindowTest, TrainEditorRefusesWithoutStationsAndEditsRoutes) {
    showAt(QSize(1000, 700));
    form1().Vlaky1->trigger();
    EXPECT_EQ(dialogs.informations, QStringList{NoStationsText});

    form1().document() = FixtureDocument();
    TrainEditor& editor3 = *editor.windows.Form3;
    whenModal([&] {
        QTableWidget* trains = editor3.StringGrid1;
        EXPECT_EQ(trains->rowCount(), 3);
        trains->item(2, 0)->setText(QStringLiteral("Os 9")); // a number in the last row makes a train
        trains->setCurrentCell(2, 0);
        emit trains->cellClicked(2, 0);
        editor3.ListBox1->setCurrentRow(2);
        editor3.InsertStationStop(); // the origin
        editor3.ListBox1->setCurrentRow(0);
        editor3.InsertStationStop(); // appended
        editor3.StringGrid2->item(0, 1)->setText(QStringLiteral("10:55"));
        editor3.StringGrid2->item(1, 1)->setText(QStringLiteral("7"));
        EXPECT_EQ(editor3.StringGrid2->item(1, 1)->text(), QStringLiteral("10:07"));
        editor3.CheckBox2->click();
        editor3.BitBtn2->click(); // "&Zrušit" keeps the changes
    });
    dialogs.answers = {true};
    form1().Vlaky1->trigger();
    const DiagramDocument& doc = form1().document();
    ASSERT_EQ(doc.Trains.size(), 3u);
    const TGraphTrain& train = doc.Trains[2];
    EXPECT_EQ(train.Number, QStringLiteral("Os 9"));
    EXPECT_EQ(train.StartPoint, 3);
    EXPECT_EQ(train.Stops, (std::vector<TGraphStop>{{1, At(10, 7), 0}}));
    EXPECT_EQ(train.OnDemand, 1);
    EXPECT_EQ(dialogs.questions.last(), NewLabelsQuestion);
    EXPECT_EQ(doc.TrainLabels.size(), 3u); // a label for the new train, the placed ones kept
}

// Typed into the grid's own cell editors and committed with Enter, as the user does.
TEST_F(EditorWindowTest, CellEditorsCommitIntoTheGrids) {
    showAt(QSize(1000, 700));
    form1().document() = FixtureDocument();
    TrainEditor& editor3 = *editor.windows.Form3;
    StationListEditor& editor2 = *editor.windows.Form2;
    const auto type = [](QTableWidget* grid, int row, int column, const QString& text) {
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
        QApplication::processEvents();
    };
    whenModal([&] {
        type(editor3.StringGrid1, 2, 0, QStringLiteral("Ex 1"));
        type(editor3.StringGrid1, 1, 0, QStringLiteral("Mn 1"));
        editor3.BitBtn1->click();
    });
    form1().Vlaky1->trigger();
    ASSERT_EQ(form1().document().Trains.size(), 3u);
    EXPECT_EQ(form1().document().Trains[1].Number, QStringLiteral("Mn 1"));
    EXPECT_EQ(form1().document().Trains[2].Number, QStringLiteral("Ex 1"));
    whenModal([&] {
        type(editor2.StringGrid1, 3, 0, QStringLiteral("Konec"));
        type(editor2.StringGrid1, 3, 1, QStringLiteral("30"));
        EXPECT_EQ(editor2.StringGrid1->rowCount(), 5);
        editor2.BitBtn1->click();
    });
    form1().Stanice1->trigger();
    ASSERT_EQ(form1().document().Stations.size(), 4u);
    EXPECT_EQ(form1().document().Stations[3].Km, 30);
}
