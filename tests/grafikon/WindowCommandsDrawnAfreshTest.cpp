// The editor's windows worked as the user works them, each edit shown through the main window's own
// drawing, kept from before the edit: a dialog's edits while the dialog is still open, drawn as the window
// draws when a resize or a scroll bar asks it to. Each picture must be the one a fresh drawing of the same
// view makes, and each edit that changes what is drawn must change it, so that an edit whose command did
// not record its change in the document shows as a stale picture.

#include "DiagramFixture.h"
#include "EditorTestFixture.h"
#include "common/CodePage1250.h"
#include "grafikon/model/StationListEditing.h"
#include "grafikon/model/TrainEditing.h"
#include "grafikon/windows/KilometreDialog.h"
#include "grafikon/windows/StationListEditor.h"
#include "grafikon/windows/TrainEditor.h"

#include <QAction>
#include <QFile>
#include <functional>

using namespace grafikon;

namespace {

struct WindowDrawnAfresh : EditorWindowTest {
    // The fixture's diagram drawn in the window, the whole day in view.
    WindowDrawnAfresh() {
        showAt(QSize(1600, 600));
        diagramWindow().document() = FixtureDocument();
        while (diagramWindow().view().ZoomLevel > 2)
            diagramWindow().onZoomOut();
        diagramWindow().DrawGraph();
        shown = picture();
    }

    QImage picture() { return diagramWindow().DiagramArea->frame(); }

    // The window draws its view again, and shows what a fresh drawing shows: changed by the edit when it
    // changes what is drawn.
    void drawnAfresh(const std::string& after, bool changesPicture = true) {
        diagramWindow().DrawGraph();
        expectShownAsAfresh(after);
        if (changesPicture) {
            EXPECT_TRUE(picture() != shown) << after << " changed nothing drawn";
        }
        shown = picture();
    }

    QImage shown;
};

struct Edit {
    const char* what;
    bool changesPicture;
    std::function<void(TrainEditor&, KilometreDialog&)> apply;
};

// The number typed into a row of "Číslo vlaku", as the cell's editor leaves it when it closes.
void TypeNumber(TrainEditor& e, int row, const char* number) {
    e.TrainGrid->item(row, 0)->setText(QString::fromUtf8(number));
}

void PickStation(TrainEditor& e, int row) {
    e.StationList->setCurrentRow(row);
    e.InsertStationStop();
}

// "Seznam vlaků" over the fixture's two trains: a new train made and routed, a kilometre, a row removed,
// the boxes ticked, a train renamed and the new one removed again.
const Edit TrainEdits[] = {
    {"a new train's number typed", false,
     [](TrainEditor& e, KilometreDialog&) { TypeNumber(e, 2, "Sp 1777"); }},
    {"its origin put in", false,
     [](TrainEditor& e, KilometreDialog&) {
         e.TrainGrid->setCurrentCell(2, 0);
         PickStation(e, 0);
     }},
    {"a station put in at the end", true, [](TrainEditor& e, KilometreDialog&) { PickStation(e, 2); }},
    {"the origin's time typed", true,
     [](TrainEditor& e, KilometreDialog&) { e.RouteGrid->item(0, 1)->setText(QStringLiteral("14:10")); }},
    {"a minute typed into the next row", true,
     [](TrainEditor& e, KilometreDialog&) { e.RouteGrid->item(1, 1)->setText(QStringLiteral("42")); }},
    {"a station put in at the cursor", true,
     [](TrainEditor& e, KilometreDialog&) {
         e.NaPozici->setChecked(true);
         e.RouteGrid->setCurrentCell(1, 1);
         PickStation(e, 1);
     }},
    {"its time typed", true,
     [](TrainEditor& e, KilometreDialog&) { e.RouteGrid->item(1, 1)->setText(QStringLiteral("14:25")); }},
    {"\"&Vložit kilometr\"", true,
     [](TrainEditor& e, KilometreDialog& kilometres) {
         EditorWindowTest::whenModal([&kilometres] {
             kilometres.KilometreSpin->setValue(10);
             kilometres.OkButton->click();
         });
         e.InsertKilometreButton->click();
     }},
    {"the kilometre's time typed", true,
     [](TrainEditor& e, KilometreDialog&) { e.RouteGrid->item(3, 1)->setText(QStringLiteral("15:05")); }},
    {"\"Odstranit položku\"", true,
     [](TrainEditor& e, KilometreDialog&) {
         e.RouteGrid->setCurrentCell(1, 1);
         e.RouteGrid->actions().front()->trigger();
     }},
    {"the origin removed", true,
     [](TrainEditor& e, KilometreDialog&) {
         e.RouteGrid->setCurrentCell(0, 1);
         e.RouteGrid->actions().front()->trigger();
     }},
    {"\"&Rušící\" ticked", true, [](TrainEditor& e, KilometreDialog&) { e.CancellingBox->click(); }},
    {"\"Podle potřeby\" ticked", true, [](TrainEditor& e, KilometreDialog&) { e.OnDemandBox->click(); }},
    {"\"&Rušící\" cleared", true, [](TrainEditor& e, KilometreDialog&) { e.CancellingBox->click(); }},
    {"a passenger train renamed a freight train", true,
     [](TrainEditor& e, KilometreDialog&) {
         e.TrainGrid->setCurrentCell(0, 0);
         TypeNumber(e, 0, "Pn 5401");
     }},
    {"a route time of another train typed", true,
     [](TrainEditor& e, KilometreDialog&) {
         e.TrainGrid->setCurrentCell(1, 0);
         e.RouteGrid->item(2, 1)->setText(QStringLiteral("23:40"));
     }},
    {"\"Podle potřeby\" cleared on it", true,
     [](TrainEditor& e, KilometreDialog&) { e.OnDemandBox->click(); }},
    {"the last train's number cleared: the train removed", true,
     [](TrainEditor& e, KilometreDialog&) { TypeNumber(e, 2, ""); }},
};

} // namespace

TEST_F(WindowDrawnAfresh, EveryEditOfTheTrainEditorIsDrawnWhileItIsOpen) {
    TrainEditor& trains = *editor.windows.trainEditor;
    KilometreDialog& kilometres = *editor.windows.kilometreDialog;
    int done = 0;
    whenModal([&] {
        for (const Edit& edit : TrainEdits) {
            edit.apply(trains, kilometres);
            drawnAfresh(edit.what, edit.changesPicture);
            ++done;
        }
        trains.OkButton->click();
    });
    dialogs.answers = {false, true}; // the labels made anew
    diagramWindow().TrainsCommand->trigger();
    EXPECT_EQ(done, int(std::size(TrainEdits)));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
    const DiagramDocument& doc = diagramWindow().document();
    ASSERT_EQ(doc.Trains().size(), 2u);
    EXPECT_EQ(doc.Trains()[0].Number, QStringLiteral("Pn 5401"));
    EXPECT_DOUBLE_EQ(doc.Trains()[1].Stops.back().Time, At(23, 40));
    EXPECT_EQ(doc.Trains()[1].OnDemand, 0);
    expectShownAsAfresh("\"&OK\" of the train list, the labels made anew");
}

// "Seznam stanic": a kind box ticked shows at once, "Zrušit" puts the kinds back, and "&OK" with other
// kilometres moves the stations, the paths and their digits.
TEST_F(WindowDrawnAfresh, StationListEditsAreDrawnWhileItIsOpenAndAfter) {
    StationListEditor& stations = *editor.windows.stationListEditor;
    whenModal([&] {
        stations.Grid->setCurrentCell(1, 0);
        stations.KindBoxes[size_t(KindBox::Hradlo)]->click();
        drawnAfresh("\"Hradlo\" ticked for a halt");
        stations.KindBoxes[size_t(KindBox::Dopravna)]->click();
        drawnAfresh("\"&Dopravna\" ticked for it");
        stations.CancelButton->click();
    });
    diagramWindow().StationsCommand->trigger();
    drawnAfresh("\"Zrušit\" of the station list");
    whenModal([&] {
        stations.Grid->item(1, 1)->setText(QStringLiteral("9"));
        stations.OkButton->click();
    });
    dialogs.answers = {false}; // the trains kept
    diagramWindow().StationsCommand->trigger();
    ASSERT_EQ(diagramWindow().document().Stations()[1].Km, 9);
    expectShownAsAfresh("\"&OK\" of the station list with another kilometre");
    EXPECT_TRUE(picture() != shown) << "the station list's OK changed nothing drawn";
}

// An export whose second block holds a time that is none: the first block's train is added, and drawn,
// though no labels are made for it.
TEST_F(WindowDrawnAfresh, TrainsImportedBeforeABadTimeAreDrawn) {
    const QString path = dir.filePath(QStringLiteral("export.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QString separator = QString(36, u'-') + QStringLiteral("\r\n");
        file.write(toCp1250(QStringLiteral("Pn 60001\r\nLíšná\t\t12:00\r\nTarnovec\t12:40\t\r\n") +
                            separator + QStringLiteral("Os 2\r\nLíšná\t\t25:00\r\n") + separator));
    }
    files.openAnswer = path;
    diagramWindow().ImportCommand->trigger();
    EXPECT_EQ(dialogs.errors.size(), 1);
    ASSERT_EQ(diagramWindow().document().Trains().size(), 3u);
    expectShownAsAfresh("\"Import...\" cut short by a bad time");
    EXPECT_TRUE(picture() != shown) << "the imported train was not drawn";
}
