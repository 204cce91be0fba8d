// The editors driven by the keyboard alone, as a user types: the arrow keys in the train list, the
// masked time and kilometre cells, and the station grid after a new document.

#include "../fakes/QtWarnings.h"
#include "DiagramFixture.h"
#include "EditorTestFixture.h"
#include "NetworkDiagram.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/ExportImport.h"
#include "grafikon/model/TrainEditing.h"
#include "grafikon/windows/ResizeProgressWindow.h"
#include "grafikon/windows/StationListEditor.h"
#include "grafikon/windows/TrainEditor.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

using namespace grafikon;

namespace {

// Opens the cell's editor with F2 and types into it; Return commits.
void TypeIntoCell(QTableWidget* grid, int row, int column, const QString& keys) {
    grid->window()->activateWindow();
    grid->setFocus();
    grid->setCurrentCell(row, column);
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* line = nullptr;
    for (QLineEdit* editor : grid->findChildren<QLineEdit*>())
        if (editor->isVisible())
            line = editor; // earlier editors may wait for their deletion
    ASSERT_NE(line, nullptr);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Delete);
    line->home(false);
    // What the keyboard cannot type comes as an input method's text.
    if (std::all_of(keys.begin(), keys.end(), [](QChar c) { return c.unicode() < 0x80; }))
        QTest::keyClicks(line, keys);
    else
        line->insert(keys);
    QTest::keyClick(line, Qt::Key_Return);
    // The editor closes in a posted call, and the cell takes the text in another once it has closed.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

} // namespace

// Up and Down move the highlight in the train list, and the route, the check boxes and every change
// that follows belong to the highlighted train.
TEST_F(EditorWindowTest, ArrowKeysInTheTrainListChooseTheTrainEdited) {
    showAt(QSize(1000, 700));
    diagramWindow().document() = FixtureDocument();
    TrainEditor& editor3 = *editor.windows.trainEditor;
    whenModal([&] {
        QTableWidget* trains = editor3.TrainGrid;
        trains->window()->activateWindow();
        trains->setFocus();
        ASSERT_EQ(trains->currentRow(), 1);
        EXPECT_EQ(editor3.RouteGrid->rowCount(), 3); // Mn 84312: origin and two stops
        EXPECT_TRUE(editor3.CancellingBox->isChecked());
        QTest::keyClick(trains, Qt::Key_Up);
        ASSERT_EQ(trains->currentRow(), 0);
        EXPECT_EQ(editor3.RouteGrid->rowCount(), 4); // Os 5401: origin and three stops
        EXPECT_FALSE(editor3.CancellingBox->isChecked());
        editor3.CancellingBox->click(); // "&Rušící" for Os 5401
        QTest::keyClick(trains, Qt::Key_Down);
        EXPECT_EQ(editor3.RouteGrid->rowCount(), 3);
        editor3.OnDemandBox->click();          // "Podle potřeby" off for Mn 84312
        QTest::keyClick(trains, Qt::Key_Down); // the empty row: no train
        EXPECT_FALSE(editor3.RouteGrid->isEnabled());
        trains->setCurrentCell(0, 0);
        EXPECT_TRUE(editor3.RouteGrid->isEnabled());
        EXPECT_EQ(editor3.RouteGrid->rowCount(), 4);
        editor3.OkButton->click();
    });
    diagramWindow().TrainsCommand->trigger();
    const DiagramDocument& doc = diagramWindow().document();
    ASSERT_EQ(doc.Trains().size(), 2u);
    EXPECT_EQ(doc.Trains()[0].Cancelling, 1);
    EXPECT_EQ(doc.Trains()[0].OnDemand, 0);
    EXPECT_EQ(doc.Trains()[1].Cancelling, 1);
    EXPECT_EQ(doc.Trains()[1].OnDemand, 0);
}

// The time cell takes the hour with one digit or two, and a lone minute number; letters are not taken.
TEST_F(EditorWindowTest, RouteTimesTypedThroughTheMask) {
    showAt(QSize(1000, 700));
    diagramWindow().document() = FixtureDocument();
    TrainEditor& editor3 = *editor.windows.trainEditor;
    whenModal([&] {
        QTableWidget* route = editor3.RouteGrid; // Mn 84312
        TypeIntoCell(route, 0, 1, QStringLiteral("7:30"));
        EXPECT_EQ(route->item(0, 1)->text(), QStringLiteral(" 7:30"));
        TypeIntoCell(route, 1, 1, QStringLiteral("09:4x5"));
        EXPECT_EQ(route->item(1, 1)->text(), QStringLiteral(" 9:45"));
        TypeIntoCell(route, 2, 1, QStringLiteral("7"));
        EXPECT_EQ(route->item(2, 1)->text(), QStringLiteral(" 9:07"));
        editor3.OkButton->click();
    });
    diagramWindow().TrainsCommand->trigger();
    EXPECT_TRUE(dialogs.errors.isEmpty());
    const TGraphTrain& train = diagramWindow().document().Trains()[1];
    EXPECT_DOUBLE_EQ(train.StartTime, At(7, 30));
    EXPECT_DOUBLE_EQ(train.Stops[0].Time, At(9, 45));
    EXPECT_DOUBLE_EQ(train.Stops[1].Time, At(9, 7));
}

// Every grid's cell editor closes before the grid is refilled and its cursor moved on, so that the view
// closes an editor it still knows and Qt says nothing on the console.
TEST_F(EditorWindowTest, GridEditsCloseTheirEditorsQuietly) {
    showAt(QSize(1000, 700));
    diagramWindow().document() = FixtureDocument();
    const QtWarnings warnings;
    TrainEditor& editor3 = *editor.windows.trainEditor;
    whenModal([&] {
        TypeIntoCell(editor3.RouteGrid, 0, 1, QStringLiteral("7:30"));
        TypeIntoCell(editor3.TrainGrid, 2, 0, QStringLiteral("Ex 1"));
        TypeIntoCell(editor3.TrainGrid, 0, 0, QStringLiteral("Os 2"));
        editor3.OkButton->click();
    });
    diagramWindow().TrainsCommand->trigger();
    StationListEditor& editor2 = *editor.windows.stationListEditor;
    whenModal([&] {
        TypeIntoCell(editor2.Grid, 3, 0, QStringLiteral("Konec"));
        TypeIntoCell(editor2.Grid, 3, 1, QStringLiteral("30"));
        editor2.OkButton->click();
    });
    diagramWindow().StationsCommand->trigger();
    const DiagramDocument& doc = diagramWindow().document();
    ASSERT_EQ(doc.Trains().size(), 3u);
    EXPECT_EQ(doc.Trains()[0].Number, QStringLiteral("Os 2"));
    EXPECT_DOUBLE_EQ(doc.Trains()[1].StartTime, At(7, 30));
    ASSERT_EQ(doc.Stations().size(), 4u);
    EXPECT_EQ(doc.Stations()[3].Km, 30);
    EXPECT_EQ(warnings.containing(QStringLiteral("closeEditor")), QStringList());
}

// A minute typed with a digit missing is no time: refused with a message, the cell shows the time the
// point keeps.
TEST_F(EditorWindowTest, AHalfTypedMinuteIsRefusedAndTheTimeKept) {
    showAt(QSize(1000, 700));
    diagramWindow().document() = FixtureDocument();
    const double kept = diagramWindow().document().Trains()[1].StartTime;
    TrainEditor& editor3 = *editor.windows.trainEditor;
    whenModal([&] {
        QTableWidget* route = editor3.RouteGrid; // Mn 84312
        const QString shown = route->item(0, 1)->text();
        TypeIntoCell(route, 0, 1, QStringLiteral("07:3"));
        EXPECT_EQ(route->item(0, 1)->text(), shown);
        editor3.OkButton->click();
    });
    diagramWindow().TrainsCommand->trigger();
    EXPECT_EQ(dialogs.errors, QStringList{InvalidTimeText(QStringLiteral("07:3 "))});
    EXPECT_DOUBLE_EQ(diagramWindow().document().Trains()[1].StartTime, kept);
}

// Names and numbers the file cannot hold are refused at their cells with a message naming what it
// lacks; the cells show what they had.
TEST_F(EditorWindowTest, TextsTheFileCannotHoldAreRefusedAtTheirCells) {
    showAt(QSize(1000, 700));
    diagramWindow().document() = FixtureDocument();
    StationListEditor& editor2 = *editor.windows.stationListEditor;
    whenModal([&] {
        TypeIntoCell(editor2.Grid, 0, 0, QStringLiteral("Tarnovec 站"));
        EXPECT_EQ(editor2.Grid->item(0, 0)->text(), QStringLiteral("Tarnovec"));
        editor2.OkButton->click();
    });
    diagramWindow().StationsCommand->trigger();
    TrainEditor& editor3 = *editor.windows.trainEditor;
    whenModal([&] {
        TypeIntoCell(editor3.TrainGrid, 0, 0, QStringLiteral("Os 5401 αβ"));
        EXPECT_EQ(editor3.TrainGrid->item(0, 0)->text(), QStringLiteral("Os 5401"));
        TypeIntoCell(editor3.TrainGrid, 2, 0, QStringLiteral("\U0001F682"));
        EXPECT_EQ(editor3.TrainGrid->rowCount(), 3);
        editor3.OkButton->click();
    });
    diagramWindow().TrainsCommand->trigger();
    EXPECT_EQ(dialogs.errors,
              (QStringList{
                  QStringLiteral("Tyto znaky nelze do souboru uložit: 站\nNapište text bez nich."),
                  QStringLiteral("Tyto znaky nelze do souboru uložit: α β\nNapište text bez nich."),
                  QStringLiteral("Tyto znaky nelze do souboru uložit: \U0001F682\nNapište text bez nich.")}));
    const DiagramDocument& doc = diagramWindow().document();
    EXPECT_EQ(doc.Stations()[0].Name, QStringLiteral("Tarnovec"));
    ASSERT_EQ(doc.Trains().size(), 2u);
    EXPECT_EQ(doc.Trains()[0].Number, QStringLiteral("Os 5401"));
}

// Stations typed with the keys; the kilometre takes digits only. After "&Nový" the editor starts from
// an empty first row, and OK on it leaves no document.
TEST_F(EditorWindowTest, StationsTypedAndANewDocumentStartsEmpty) {
    showAt(QSize(1000, 700));
    StationListEditor& editor2 = *editor.windows.stationListEditor;
    whenModal([&] {
        TypeIntoCell(editor2.Grid, 0, 0, QStringLiteral("Tarnovec"));
        TypeIntoCell(editor2.Grid, 0, 1, QStringLiteral("1a2"));
        TypeIntoCell(editor2.Grid, 1, 0, QStringLiteral("Lisna"));
        TypeIntoCell(editor2.Grid, 1, 1, QStringLiteral("30"));
        EXPECT_EQ(editor2.Grid->rowCount(), 3);
        editor2.OkButton->click();
    });
    diagramWindow().StationsCommand->trigger();
    ASSERT_EQ(diagramWindow().document().Stations().size(), 2u);
    EXPECT_EQ(diagramWindow().document().Stations()[0].Km, 12);
    EXPECT_EQ(diagramWindow().document().Stations()[1].Name, QStringLiteral("Lisna"));
    expectShownAsAfresh("\"&Stanice ...\"");

    diagramWindow().NewCommand->trigger();
    expectShownAsAfresh("\"&Nový\"");
    whenModal([&] {
        EXPECT_EQ(editor2.Grid->rowCount(), 1);
        EXPECT_EQ(editor2.Grid->item(0, 0)->text(), QString());
        EXPECT_EQ(editor2.Grid->item(0, 1)->text(), QString());
        editor2.OkButton->click();
    });
    diagramWindow().StationsCommand->trigger();
    EXPECT_TRUE(diagramWindow().document().NoDocument());
    EXPECT_TRUE(diagramWindow().document().Stations().empty());
}

namespace {

// The file chooser as the program has it: a modal dialog whose name field holds the focus until the user
// ends it with the file's name.
class ModalFileChooser : public EditorFileChooserPort {
public:
    std::optional<QString> chooseOpenFile(const FileDialogOptions&) override {
        QDialog dialog(QApplication::activeWindow());
        auto* name = new QLineEdit(&dialog);
        QTimer::singleShot(0, &dialog, [&] {
            dialog.activateWindow();
            name->setFocus();
            QTest::keyClicks(name, path);
            dialog.accept();
        });
        dialog.exec();
        return name->text();
    }
    std::optional<QString> chooseSaveFile(const FileDialogOptions&) override { return std::nullopt; }

    QString path;
};

} // namespace

// A diagram opened through "&Otevřít" (its drawing long enough to bring the progress window up): the
// arrow keys the user presses next scroll the diagram, the first one already.
TEST(EditorKeys, ArrowKeysScrollAtOnceAfterOpeningAFile) {
    SetApplicationTitle();
    FakeEditorDialogs dialogs;
    ModalFileChooser files;
    EditorPorts ports{dialogs, files};
    EditorWindowSet editor{ports};
    DiagramWindow& window = *editor.windows.diagramWindow;
    window.setWindowState(Qt::WindowNoState);
    window.show();
    window.resize(1000, 700);
    window.activateWindow();
    QApplication::processEvents();
    QTemporaryDir dir;
    files.path = dir.filePath(QStringLiteral("sit.gvd"));
    QFile file(files.path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteDiagram(NetworkDiagram(40, 60)));
    file.close();
    editor.windows.resizeProgressWindow->setClock([now = std::int64_t(0)]() mutable { return now += 1000; });
    window.OpenCommand->trigger();
    QApplication::processEvents();
    ASSERT_FALSE(window.document().NoDocument());
    ASSERT_TRUE(window.VerticalScrollBar->isVisible());
    const struct {
        Qt::Key key;
        QPoint moved;
    } keys[] = {
        {Qt::Key_Left, {5, 0}}, {Qt::Key_Up, {0, 5}}, {Qt::Key_Right, {-5, 0}}, {Qt::Key_Down, {0, -5}}};
    for (const auto& k : keys) {
        const QPoint before(window.view().HScrollPos, window.view().VScrollPos);
        // Where the window system delivers the key: the focus, or the active window without one.
        QWidget* typedInto =
            QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(typedInto, nullptr);
        EXPECT_EQ(typedInto->window(), &window);
        QTest::keyClick(typedInto, k.key);
        EXPECT_EQ(QPoint(window.view().HScrollPos, window.view().VScrollPos), before + k.moved) << k.key;
    }
}
