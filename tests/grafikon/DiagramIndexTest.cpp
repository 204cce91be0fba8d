// Drawing finds what is shown through its index of the document: nothing visible may be left out of it,
// at any zoom and scroll position, and every change of the document must be drawn as a fresh index would.

#include "grafikon/drawing/DiagramIndex.h"
#include "DiagramFixture.h"
#include "NetworkDiagram.h"
#include "common/CodePage1250.h"
#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/drawing/DiagramRendering.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/ExportImport.h"
#include "grafikon/model/LabelEditing.h"
#include "grafikon/model/LabelMaking.h"
#include "grafikon/model/StationListEditing.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace grafikon;

namespace {

const QSize PaintBox(320, 240);
constexpr int StripWidth = 40; // the kilometre strip left of the part shown

DiagramView ViewAt(int zoom) {
    DiagramView view;
    view.ZoomLevel = zoom;
    view.Scale = zoom / 2.0;
    return view;
}

struct Drawn {
    QImage image;
    DrawResult result;
};

Drawn Draw(DiagramDrawing& drawing, const DiagramDocument& doc, const DiagramView& view) {
    Drawn drawn{QImage(PaintBox, QImage::Format_RGB32), {}};
    drawn.image.fill(Qt::black);
    drawn.result = DrawGraph(drawn.image, drawing, doc, view);
    return drawn;
}

void ExpectSameDrawing(const Drawn& a, const Drawn& b, const std::string& where) {
    EXPECT_TRUE(a.image == b.image) << where;
    EXPECT_EQ(a.result.AxisY, b.result.AxisY) << where;
    EXPECT_EQ(a.result.GraphHeight, b.result.GraphHeight) << where;
}

// A line of 40 stations with 60 trains and their labels, and what stretches an index: a train across
// midnight, one running over the whole line within a minute, bare kilometres beyond both ends, points off
// the diagram, and labels beyond the line, without a place, and of the longest text.
DiagramDocument OddDiagram() {
    DiagramDocument doc = NetworkDiagram(40, 60);
    CreateTrainLabels(doc, StartMetrics());
    TGraphTrain night;
    night.Number = QStringLiteral("R 700");
    night.StartPoint = 3;
    night.StartTime = At(23, 40);
    night.Stops = {{9, At(23, 58), 0}, {12, 1.0 + At(0, 14), 2}, {-1500, At(0, 30), 0}, {-700, At(0, 50), 0}};
    TGraphTrain sweep;
    sweep.Number = QStringLiteral("Ex 1");
    sweep.StartPoint = 1;
    sweep.StartTime = At(12, 0);
    sweep.Stops = {{40, At(12, 1), 0}, {41, At(12, 30), 0}, {-2500, At(12, 40), 0}, {20, At(13, 0), 0}};
    TGraphTrain low;
    low.Number = QStringLiteral("Mn 2");
    low.OnDemand = 1;
    low.StartPoint = -995; // km 5 below the first station's
    low.StartTime = At(5, 0);
    low.Stops = {{-1999, At(5, 20), 0}, {2, At(5, 50), 0}};
    DiagramContent content = doc.Content();
    content.Trains.insert(content.Trains.begin() + 7, {night, sweep, low});
    doc = DiagramDocument(std::move(content));
    BuildTimeLabels(doc);
    const struct {
        const char* text;
        double time;
        double km;
        double angle;
    } odd[] = {{"EC 123456789012", At(23, 55), 60, 1.2},
               {"Os 9", At(0, 2), -8, -0.4},
               {"Pn 8", At(10, 0), 1e12, 0.1},
               {"Sp 7", At(11, 0), std::nan(""), 0.1}};
    for (const auto& o : odd) {
        TTrainLabel label;
        label.Text = QString::fromLatin1(o.text);
        label.Time = o.time;
        label.Km = o.km;
        label.Angle = o.angle;
        label.Centred = o.km < 0 ? 0 : 1;
        DocumentCommands::PutTrainLabelFirst(doc, std::move(label));
    }
    return doc;
}

} // namespace

// The index drawing uses, and two of columns of a minute and of rows of a tenth of a kilometre (where the
// edges of the part shown always fall on the edges of cells, so that everything reaching into it from beside
// must be found), against one that keeps everything in a single cell, so that every drawing walks every
// train and label as drawing did before the index: the same pixels at every zoom the tool bar offers,
// in a small paint box scrolled to many places, midnight and the ends of the line among them.
TEST(DiagramIndex, DrawsWhatWalkingEveryTrainDraws) {
    const DiagramDocument doc = OddDiagram();
    DiagramDrawing whole(WholeGrain);
    DiagramDrawing fine;
    DiagramDrawing minutes(IndexGrain{1, 1e6});
    DiagramDrawing kilometres(IndexGrain{1440, 0.1});
    for (int zoom = MinZoomLevel; zoom <= MaxZoomLevel; ++zoom) {
        DiagramView view = ViewAt(zoom);
        view.FindActive = zoom % 3 == 0;
        view.FoundTrainNumber = QStringLiteral("R 700");
        const DiagramGeometry g{zoom, view.Scale, doc.MaxKm()};
        const int right = std::max((g.graphWidth() - PaintBox.width()) / 5, 0);
        const int bottom = g.imageHeight() / 2;
        // Twelve places from the start of the day to its end, each at another height between the top of
        // the line and its bottom.
        for (int place = 0; place < 12; ++place) {
            view.HScrollPos = right * place / 11;
            view.VScrollPos = bottom * (place * 7 % 12) / 11;
            const std::string where = "zoom " + std::to_string(zoom) + " at " +
                                      std::to_string(view.HScrollPos) + ", " +
                                      std::to_string(view.VScrollPos);
            const Drawn walked = Draw(whole, doc, view);
            ExpectSameDrawing(Draw(fine, doc, view), walked, where);
            ExpectSameDrawing(Draw(minutes, doc, view), walked, where + " in columns of a minute");
            ExpectSameDrawing(Draw(kilometres, doc, view), walked,
                              where + " in rows of a tenth of a kilometre");
        }
    }
    EXPECT_TRUE(whole.index == BuildDiagramIndex(doc, WholeGrain)); // kept in its own grain
    EXPECT_TRUE(fine.index == BuildDiagramIndex(doc));
}

// After each change the document is drawn by the drawing that drew it before as by a fresh drawing, its
// index and measures made anew: a label dropped far from where it was, trains imported, the station list
// entered again with other kilometres.
TEST(DiagramIndex, ChangesAreDrawnAsAFreshIndexDrawsThem) {
    DiagramDocument doc = OddDiagram();
    DiagramView view = ViewAt(8);
    DiagramDrawing kept;
    const auto expectFresh = [&](const std::string& change) {
        DiagramDrawing fresh;
        ExpectSameDrawing(Draw(kept, doc, view), Draw(fresh, doc, view), change);
    };
    Draw(kept, doc, view); // the index is made

    // The label of the first train, made at its start soon after midnight, is dropped in the middle of
    // the paint box scrolled to the top of the line at 18:00.
    LabelDrag drag;
    drag.index = doc.TrainLabelCount();
    drag.dragging = true;
    drag.dragged = {140, 110, 180, 130};
    view.HScrollPos = 18 * 60 * 4 / 5;
    view.VScrollPos = 0;
    ASSERT_LT(doc.TrainLabels()[size_t(drag.index) - 1].Time, At(1, 0));
    PlaceLabel(doc, view, drag, false, false);
    expectFresh("label dropped");

    class NoDialogs : public EditorDialogPort {
        void showError(const QString&) override {}
        void showErrorWithHelp(const QString&) override {}
        void showInformation(const QString&) override {}
        bool askYesNo(const QString&) override { return false; }
    } dialogs;
    const QString station = doc.Stations()[30].Name;
    const QByteArray exported = toCp1250(QStringLiteral("Os 99\r\n") + doc.Stations()[2].Name +
                                         "\t\t12:00\r\n" + station + "\t12:40\t\r\n--------\r\n");
    ApplyGraphExport(doc, exported, dialogs, StartMetrics());
    view.HScrollPos = 720 * 4 / 5;
    view.VScrollPos = 0;
    expectFresh("trains imported");

    StationGrid grid;
    BeginEditStations(doc, grid);
    for (size_t i = 0; i + 1 < grid.size(); ++i)
        grid[i].km = QString::number(2 * int(i));
    ApplyStationGrid(doc, grid, dialogs);
    expectFresh("stations entered again");
}

// Wide paths ending just beside the part shown reach into it with their pen: the index must find them
// however the part's edges fall. Fast trains run straight up the line at ten minutes side by side, and
// along a kilometre; the part shown, twenty pixels wide and high, is scrolled step by step across
// them at every zoom, and drawn through indexes of a minute's columns and of a tenth of a
// kilometre's rows against one that walks everything.
TEST(DiagramIndex, PathsReachingInFromBesideThePartShownAreFound) {
    DiagramContent content;
    content.Stations = {{QStringLiteral("A"), 0, nullptr}, {QStringLiteral("B"), 20, nullptr}};
    LinkStationKinds(content, MissingKind::AddDopravna);
    for (int i = 0; i < 10; ++i) {
        TGraphTrain up;
        up.Number = QStringLiteral("EC %1").arg(i);
        up.StartPoint = 1;
        up.StartTime = At(10, i);
        up.Stops = {{2, At(10, i), 0}};
        TGraphTrain along;
        along.Number = QStringLiteral("R %1").arg(i);
        along.StartPoint = -990; // kilometre 10
        along.StartTime = At(12, 0);
        along.Stops = {{-990 + i % 2, At(12, 30), 0}};
        content.Trains.push_back(up);
        content.Trains.push_back(along);
    }
    DiagramDocument whole(std::move(content));
    DiagramDrawing walking(WholeGrain);
    DiagramDrawing minutes(IndexGrain{1, 1e6});
    DiagramDrawing kilometres(IndexGrain{1440, 0.1});
    const QSize box(StripWidth + 20, LegendGap + 21); // the part shown: 20 by 20 pixels
    for (int zoom = MinZoomLevel; zoom <= MaxZoomLevel; ++zoom) {
        DiagramView view = ViewAt(zoom);
        const DiagramGeometry g{zoom, view.Scale, whole.MaxKm()};
        const auto draw = [&](DiagramDrawing& drawing) {
            QImage image(box, QImage::Format_RGB32);
            DrawGraph(image, drawing, whole, view);
            return image;
        };
        view.VScrollPos = g.imageY(15) / 2;
        for (view.HScrollPos = (g.imageX(At(10, 0)) - 30) / 5; view.HScrollPos * 5 < g.imageX(At(10, 9)) + 30;
             ++view.HScrollPos)
            EXPECT_TRUE(draw(minutes) == draw(walking)) << "zoom " << zoom << " at " << view.HScrollPos;
        view.HScrollPos = g.imageX(At(12, 10)) / 5;
        for (view.VScrollPos = (g.imageY(11) - 30) / 2; view.VScrollPos * 2 < g.imageY(9) + 30;
             ++view.VScrollPos)
            EXPECT_TRUE(draw(kilometres) == draw(walking)) << "zoom " << zoom << " down " << view.VScrollPos;
    }
}

// An index left behind by a change it was not told of finds no position past the lists of the document
// it is asked about, whichever list changed: fewer trains, shorter routes, fewer labels and minute
// digits. What it finds is drawn stale, never read beside a list.
TEST(DiagramIndex, FindsNothingPastTheListsOfTheDocumentAskedAbout) {
    const DiagramDocument madeFrom = OddDiagram();
    const DiagramIndex index = BuildDiagramIndex(madeFrom);
    DiagramContent fewer = madeFrom.Content();
    fewer.Trains.resize(fewer.Trains.size() / 2);
    for (TGraphTrain& train : fewer.Trains)
        train.Stops.resize(train.Stops.size() / 2);
    fewer.TrainLabels.resize(fewer.TrainLabels.size() / 3);
    fewer.TimeLabels.resize(fewer.TimeLabels.size() / 4);
    const DiagramDocument asked(std::move(fewer));
    const IndexArea everything{-1, 1440, -1e9, 1e9};

    const std::vector<PathStretch> paths = index.paths(asked, everything);
    EXPECT_FALSE(paths.empty());
    for (const PathStretch& s : paths) {
        ASSERT_LT(s.train, asked.Trains().size());
        EXPECT_LE(s.first, s.last) << s.train;
        EXPECT_LT(s.last, asked.Trains()[s.train].Stops.size()) << s.train;
    }
    const std::vector<std::uint32_t> digits = index.minuteDigits(asked, everything);
    EXPECT_FALSE(digits.empty());
    for (std::uint32_t digit : digits)
        EXPECT_LT(digit, asked.TimeLabels().size());
    const std::vector<std::uint32_t> labels = index.trainLabels(asked, everything);
    EXPECT_FALSE(labels.empty());
    for (std::uint32_t label : labels)
        EXPECT_LT(label, asked.TrainLabels().size());
    EXPECT_TRUE(index.paths(DiagramDocument(), everything).empty());
}

// Each part of the drawing's index is made from its own list and the stations: it holds while commands
// change other lists, and is made anew once its own list or the stations change.
TEST(DiagramIndex, APartHoldsUntilItsOwnListsChange) {
    DiagramDocument doc = FixtureDocument();
    MadeFrom<DiagramList::Trains, DiagramList::Stations> paths;
    EXPECT_FALSE(paths.holds(doc)) << "not made yet";
    paths.madeOf(doc);
    EXPECT_TRUE(paths.holds(doc));
    DocumentCommands::SetTrainLabel(doc, 0, doc.TrainLabels()[0]);
    DocumentCommands::SetTimeLabels(doc, doc.TimeLabels());
    DocumentCommands::SetStationKind(doc, *doc.StationKinds().front(), NewKindGoes::Last);
    EXPECT_TRUE(paths.holds(doc)) << "only other lists changed";
    DiagramDocument copy = doc;
    EXPECT_TRUE(paths.holds(copy)) << "a copy holds the same";
    DocumentCommands::SetTrain(copy, 0, copy.Trains()[0]);
    EXPECT_FALSE(paths.holds(copy)) << "its trains";
    EXPECT_TRUE(paths.holds(doc)) << "the copy changed, not the original";
    DocumentCommands::SetStations(doc, doc.Stations());
    EXPECT_FALSE(paths.holds(doc)) << "the stations";
    paths.madeOf(doc);
    EXPECT_TRUE(paths.holds(doc));
}
