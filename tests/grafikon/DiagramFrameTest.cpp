// The paint box's picture as the window shows it: what two views have in common is drawn alike in both.

#include "grafikon/model/DiagramFrame.h"
#include "DiagramFixture.h"
#include "NetworkDiagram.h"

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

QImage Fresh(DiagramDocument& doc, DiagramView& view, DrawResult* drawn = nullptr) {
    DiagramFrame frame;
    doc.RedrawAll = true;
    const DrawResult r = ShowView(frame, PaintBox, doc, view);
    if (drawn)
        *drawn = r;
    return frame.image;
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
