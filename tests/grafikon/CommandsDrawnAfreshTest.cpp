// Every kind of command the editor's windows call, one after another as a user works, each followed by
// the view shown through the drawing kept from the start: its picture must be the one a fresh drawing of
// the same view makes. Each command named to change the picture must change it, so that a command which
// changed what is drawn without the document taking a new revision shows as a stale picture.

#include "DiagramFixture.h"
#include "DrawnAfresh.h"
#include "FakeEditorPorts.h"
#include "common/CodePage1250.h"
#include "grafikon/drawing/DiagramFrame.h"
#include "grafikon/model/DiagramCommands.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/ExportImport.h"
#include "grafikon/model/LabelEditing.h"
#include "grafikon/model/StationListEditing.h"
#include "grafikon/model/TrainEditing.h"
#include "grafikon/model/ViewCommands.h"
#include "grafikon/model/ZoomCommands.h"

#include <gtest/gtest.h>
#include <optional>

using namespace grafikon;

namespace {

const QSize PaintBox(1600, 400);

// The editor between commands, as its windows hold it: the document, the view, the scroll bars and the
// time axis as the last drawing left them, the dialogs' answers, and what an open dialog keeps.
struct Editor {
    Editor() {
        view.ZoomLevel = 2; // the whole day in view
        view.Scale = 1.0;
    }

    DiagramDocument doc = FixtureDocument();
    DiagramView view;
    ScrollState bars;
    int axisY = 0;
    FakeEditorDialogs dialogs;
    StationGrid stationGrid;
    std::vector<TGraphStationKind> kindsBefore;
    QStringList trainGrid;
    int currentTrain = -1;
    QPoint panStart;
};

// The label picked at its middle in the paint box, as the mouse picks it.
LabelDrag PickLabel(Editor& e, int index) {
    const DiagramGeometry g{e.view.ZoomLevel, e.view.Scale, e.doc.MaxKm()};
    for (const TLabelRect& rect : LabelRects(e.doc, g))
        if (rect.Index == index) {
            QPoint sum;
            for (const QPoint& p : rect.corners)
                sum += p;
            const QPoint at = sum / 4 + QPoint(40 - 5 * e.view.HScrollPos, -2 * e.view.VScrollPos);
            if (const std::optional<LabelDrag> drag = PickLabelAt(e.doc, e.view, at))
                return *drag;
        }
    ADD_FAILURE() << "label " << index << " not picked";
    return {};
}

// A label picked, dragged by `by` (or turned with Shift) and released over the paint box or outside it.
void MoveLabel(Editor& e, int index, QPoint by, bool ctrl, bool shift, bool overPaintBox = true) {
    LabelDrag drag = PickLabel(e, index);
    const QPoint at = QPoint(drag.dragged.left, drag.dragged.top) - drag.offset; // where it was picked
    DragLabel(drag, at + by / 2, shift);
    DragLabel(drag, at + by, shift);
    DropLabel(e.doc, e.view, drag, overPaintBox, e.axisY, ctrl, shift, e.dialogs);
}

struct Step {
    const char* command;
    bool changesPicture;
    void (*apply)(Editor&);
};

// In the order a user might give them; each starts where the one before left the editor.
const Step Steps[] = {
    {"\"&Stanice ...\", \"&Dopravna\" ticked", true,
     [](Editor& e) {
         e.kindsBefore = BeginEditStations(e.doc, e.stationGrid);
         StoreKindFlags(e.doc, 2, KindBoxes{true, false, false, false, false, false, false});
     }},
    {"\"Zrušit\" of the station list", true, [](Editor& e) { CancelEditStations(e.doc, e.kindsBefore); }},
    {"\"&OK\" of the station list with other kilometres", true,
     [](Editor& e) {
         BeginEditStations(e.doc, e.stationGrid);
         for (StationGridRow& row : e.stationGrid)
             if (!row.name.isEmpty())
                 row.km = QString::number(2 * row.km.toInt() + 3);
         e.dialogs.answers = {false}; // the trains kept
         ApplyStationGrid(e.doc, e.stationGrid, e.dialogs);
     }},
    {"\"&Vlaky ...\", a new train's number typed", false,
     [](Editor& e) {
         e.trainGrid = {e.doc.Trains()[0].Number, e.doc.Trains()[1].Number, QStringLiteral("R 700")};
         int cursor = 3;
         TrainNumberEdited(e.doc, e.trainGrid, 3, cursor, true, e.currentTrain);
         e.currentTrain = 2;
     }},
    {"stations put into the new train's route", true,
     [](Editor& e) {
         const int row = InsertRoutePoint(e.doc, 2, 1, InsertMode::AtEnd, 1);
         InsertRoutePoint(e.doc, 2, 3, InsertMode::AtEnd, row);
     }},
    {"the new train's times typed", true,
     [](Editor& e) {
         SetRouteTime(e.doc, 2, 1, QStringLiteral("14:10"));
         SetRouteTime(e.doc, 2, 2, QStringLiteral("14:42"));
     }},
    {"the new train renamed into a freight train, drawn in another pen", true,
     [](Editor& e) {
         e.trainGrid[2] = QStringLiteral("Pn 700");
         int cursor = 3;
         TrainNumberEdited(e.doc, e.trainGrid, 3, cursor, true, e.currentTrain);
         ASSERT_EQ(e.doc.Trains().size(), 3u);
         EXPECT_EQ(e.doc.Trains()[2].Number, QStringLiteral("Pn 700"));
     }},
    {"a kilometre put into a route", true,
     [](Editor& e) {
         InsertRoutePoint(e.doc, 0, 20 - BareKmOffset, InsertMode::AtEnd, 1);
         SetRouteTime(e.doc, 0, 5, QStringLiteral("6:40"));
     }},
    {"\"Odstranit položku\" of a route", true, [](Editor& e) { DeleteRouteRow(e.doc, 0, 2); }},
    {"\"&Rušící\" ticked", true, [](Editor& e) { SetCancelling(e.doc, 0, true); }},
    {"\"Podle potřeby\" ticked", true, [](Editor& e) { SetOnDemand(e.doc, 0, true); }},
    {"\"&OK\" of the train list, the labels made anew", true,
     [](Editor& e) {
         e.dialogs.answers = {true, true};
         FinishEditTrains(e.doc, e.dialogs, e.view.labelMetrics());
     }},
    {"a label dragged", true, [](Editor& e) { MoveLabel(e, 1, QPoint(120, -30), false, false); }},
    {"a label copied with Ctrl", true, [](Editor& e) { MoveLabel(e, 2, QPoint(-150, 20), true, false); }},
    {"a label turned with Shift", true, [](Editor& e) { MoveLabel(e, 1, QPoint(0, 40), false, true); }},
    {"a label dropped outside the paint box and deleted", true,
     [](Editor& e) {
         e.dialogs.answers = {true};
         MoveLabel(e, 1, QPoint(0, 600), false, false, false);
     }},
    {"\"Import...\"", true,
     [](Editor& e) {
         const QString exported = e.doc.Stations()[0].Name + QStringLiteral("\t\t18:00\r\n") +
                                  e.doc.Stations()[2].Name + QStringLiteral("\t18:21+3\t\r\n");
         ApplyGraphExport(e.doc,
                          toCp1250(QStringLiteral("Sp 1777\r\n") + exported + QStringLiteral("----\r\n")),
                          e.dialogs, e.view.labelMetrics());
     }},
    {"\"Najdi vlak...\"", true,
     [](Editor& e) { FindTrain(e.view, e.doc, e.dialogs, QStringLiteral("1777")); }},
    {"Esc", true, [](Editor& e) { EndHighlight(e.view); }},
    {"\"Zvětšit\"", true, [](Editor& e) { ZoomIn(e.view, e.bars, PaintBox); }},
    {"an arrow key", true, [](Editor& e) { ScrollByKey(e.view, e.bars, ArrowKey::Left, false); }},
    {"panning", true,
     [](Editor& e) {
         e.panStart = QPoint(900, 200);
         PanTo(e.view, e.bars, e.panStart, QPoint(700, 150));
     }},
    {"\"Změnšit\"", true, [](Editor& e) { ZoomOut(e.view, e.bars, PaintBox); }},
    {"\"&Otevřít\"", true,
     [](Editor& e) {
         ASSERT_EQ(ReadDiagram(e.doc, WriteDiagram(FixtureDocument()), QStringLiteral("trat.gvd"),
                               e.view.labelMetrics()),
                   GvdReadResult::Ok);
     }},
    {"\"&Nový\"", true, [](Editor& e) { NewDocument(e.doc); }},
};

} // namespace

TEST(CommandsDrawnAfresh, EveryCommandShowsWhatAFreshDrawingShows) {
    Editor e;
    KeptDrawing kept(PaintBox);
    const auto show = [&](const std::string& after) {
        const DrawResult drawn = kept.show(e.doc, e.view, after);
        e.bars = BarsOf(drawn);
        e.axisY = drawn.AxisY;
    };
    show("the fixture");
    for (const Step& step : Steps) {
        const QImage before = kept.drawing.frame.image;
        step.apply(e);
        show(step.command);
        if (step.changesPicture) {
            EXPECT_TRUE(kept.drawing.frame.image != before) << step.command << " changed nothing drawn";
        }
    }
}
