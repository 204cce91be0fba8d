// The paint box's picture as the window shows it: what two views have in common is drawn alike in both.

#include "grafikon/drawing/DiagramFrame.h"
#include "DiagramFixture.h"
#include "NetworkDiagram.h"
#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/LabelMaking.h"

#include <gtest/gtest.h>

using namespace grafikon;

namespace {

const QSize PaintBox(420, 300);

DiagramView ViewAt(int zoom, int h, int v) {
    DiagramView view;
    view.ZoomLevel = zoom;
    view.Scale = zoom / 2.0;
    view.HScrollPos = h;
    view.VScrollPos = v;
    return view;
}

// A line of 60 stations with 300 trains (fast, freight, dotted and cancelled ones among them), their
// labels and minute digits.
DiagramDocument BusyNetwork() {
    DiagramDocument doc = NetworkDiagram(60, 300, 10, 30);
    CreateTrainLabels(doc, StartMetrics());
    BuildTimeLabels(doc);
    return doc;
}

QImage Fresh(const DiagramDocument& doc, DiagramView& view, DrawResult* drawn = nullptr) {
    DiagramDrawing fresh;
    const DrawResult r = ShowView(fresh, PaintBox, doc, view);
    if (drawn)
        *drawn = r;
    return fresh.frame.image;
}

// The pixels of the body both pictures show, compared where they show the same point of the diagram.
int BodyPixelsApart(const QImage& a, const DiagramView& va, const DrawResult& ra, const QImage& b,
                    const DiagramView& vb, const DrawResult& rb) {
    const QPoint move(5 * (vb.HScrollPos - va.HScrollPos), 2 * (vb.VScrollPos - va.VScrollPos));
    const QRect common =
        BodyPlace(PaintBox, rb).intersected(BodyPlace(PaintBox, ra).translated(-move)); // in b's pixels
    int apart = 0;
    for (int y = common.top(); y <= common.bottom(); ++y)
        for (int x = common.left(); x <= common.right(); ++x)
            apart += b.pixel(x, y) != a.pixel(QPoint(x, y) + move);
    return apart;
}

} // namespace

// Every zoom, from several places, with the steps of the arrow keys (5 units, 50 with Shift) both ways and
// a step of one unit on both axes: the diagram under the part both views show does not change.
TEST(DiagramFrame, ViewsDrawWhatTheyShareAlike) {
    DiagramDocument doc = BusyNetwork();
    for (int zoom = MinZoomLevel; zoom <= MaxZoomLevel; ++zoom)
        for (const QPoint place : {QPoint(0, 0), QPoint(300, 200), QPoint(2000, 900)}) {
            DiagramView from = ViewAt(zoom, place.x() * zoom / 8, place.y() * zoom / 8);
            DrawResult fromDrawn;
            const QImage before = Fresh(doc, from, &fromDrawn);
            for (const QPoint step : {QPoint(5, 0), QPoint(-5, 0), QPoint(0, 5), QPoint(0, -5), QPoint(50, 0),
                                      QPoint(0, -50), QPoint(1, 1)}) {
                DiagramView to = from;
                to.HScrollPos += step.x();
                to.VScrollPos += step.y();
                DrawResult toDrawn;
                const QImage after = Fresh(doc, to, &toDrawn);
                EXPECT_EQ(BodyPixelsApart(before, from, fromDrawn, after, to, toDrawn), 0)
                    << "zoom " << zoom << " from " << from.HScrollPos << "," << from.VScrollPos << " to "
                    << to.HScrollPos << "," << to.VScrollPos;
            }
        }
}

namespace {

// The frame after each step against a fresh drawing of the same view.
struct Scrolling {
    const DiagramDocument& doc;
    DiagramView view;
    DiagramDrawing drawing;

    void step(QPoint by, const std::string& what) {
        view.HScrollPos += by.x();
        view.VScrollPos += by.y();
        show(what);
    }
    void show(const std::string& what) {
        const DrawResult shown = ShowView(drawing, PaintBox, doc, view);
        DiagramView freshView = view;
        DrawResult fresh;
        const QImage expected = Fresh(doc, freshView, &fresh);
        ASSERT_EQ(freshView.HScrollPos, view.HScrollPos);
        ASSERT_EQ(freshView.VScrollPos, view.VScrollPos);
        EXPECT_EQ(shown.AxisY, fresh.AxisY) << what;
        EXPECT_TRUE(drawing.frame.image == expected)
            << what << " at zoom " << view.ZoomLevel << ", " << view.HScrollPos << "," << view.VScrollPos;
    }
};

} // namespace

// Arrow steps with and without Shift, single units, jumps of a scroll bar's thumb and steps beyond the
// ranges, at every zoom, from the start of the day and the top of the line to its end and bottom, where
// the time axis rises with the legend: each picture a step leaves is the picture drawn afresh.
TEST(DiagramFrame, ScrollStepsShowWhatAFreshDrawingShows) {
    DiagramDocument doc = BusyNetwork();
    const QPoint steps[] = {{5, 0},    {0, 5}, {-5, 0},  {0, -5},   {50, 0},    {0, 50},   {1, 0},  {0, 1},
                            {-1, -1},  {7, 3}, {-50, 0}, {0, -50},  {400, 0},   {0, 400},  {3, -2}, {90, 90},
                            {0, 2000}, {5, 5}, {-5, -5}, {2000, 0}, {-3000, 0}, {0, -3000}};
    for (int zoom = MinZoomLevel; zoom <= MaxZoomLevel; ++zoom) {
        Scrolling s{doc, ViewAt(zoom, 0, 0), {}};
        s.view.FindActive = zoom % 4 == 0;
        s.view.FoundTrainNumber = doc.Trains()[7].Number;
        s.show("first drawing");
        for (const QPoint& step : steps)
            s.step(step, "step " + std::to_string(step.x()) + "," + std::to_string(step.y()));
    }
}

// Whatever changes the document between two steps, the next step shows the change: a label dropped
// elsewhere, a train's flags, a station's kind, the highlight of a found train.
TEST(DiagramFrame, ChangesBetweenStepsAreShown) {
    DiagramDocument doc = BusyNetwork();
    Scrolling s{doc, ViewAt(8, 600, 300), {}};
    s.show("first drawing");
    TTrainLabel label = doc.TrainLabels().front();
    label.Time = At(20, 15);
    label.Km = doc.Stations()[20].Km;
    DocumentCommands::SetTrainLabel(doc, 0, label);
    s.step({3, 2}, "a label placed");
    for (size_t i = 0; i < doc.Trains().size(); ++i) {
        TGraphTrain train = doc.Trains()[i];
        train.OnDemand = !train.OnDemand;
        DocumentCommands::SetTrain(doc, i, std::move(train));
    }
    s.step({-2, 1}, "trains running on demand");
    for (size_t i = 0; i < doc.Stations().size(); ++i)
        if (const StationKindRef& kind = doc.Stations()[i].Kind) {
            TGraphStationKind other = *kind;
            other.Kilometr = 1 - other.Kilometr;
            DocumentCommands::SetStationKind(doc, other, NewKindGoes::Last);
        }
    s.step({0, -4}, "stations become kilometres");
    s.view.FindActive = true;
    s.view.FoundTrainNumber = doc.Trains()[200].Number;
    s.step({1, 0}, "a train found");
    s.view.FoundTrainNumber = doc.Trains()[201].Number;
    s.step({1, 0}, "another train found");
}
