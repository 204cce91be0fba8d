/*
 * Draws the view into the drawing's frame and records what the frame shows, so the next showing
 * can skip work or reuse pixels. ShowView first clamps the scroll positions and makes the image
 * the box's size. It then chooses one of three paths: leave a frame that already shows the view,
 * move the still-visible part of the body for a pure scroll step and draw only the uncovered
 * strips, or draw everything afresh. FrameContent snapshots from ContentOf drive that choice. The
 * frame's change and drawing count are set on every call for the paint box to read.
 */
#include "grafikon/drawing/DiagramFrame.h"

#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/drawing/PixelCanvas.h"

#include <algorithm>
#include <cstring>

namespace grafikon {

// The client area less the bars and tool bar, never under 1x1: a client of 800x600 gives 783x554.
QSize PaintBoxSize(QSize client) {
    return {std::max(client.width() - VerticalBarWidth, 1),
            std::max(client.height() - ToolBarHeight - HorizontalBarHeight, 1)};
}

namespace {

// The found train number is kept only while find is active, matching SameButScrolled, which
// compares it only then.
FrameContent ContentOf(const DiagramDocument& doc, const DiagramView& view, const DrawResult& drawn) {
    return {doc.Revision(),
            view.ZoomLevel,
            view.Scale,
            view.HScrollPos,
            view.VScrollPos,
            view.FindActive,
            view.FindActive ? view.FoundTrainNumber : QString(),
            drawn.AxisY};
}

// Whether the picture shows the document as it is, as the view sees it but for the scroll positions.
bool SameButScrolled(const FrameContent& shown, const DiagramDocument& doc, const DiagramView& view) {
    return shown.revision == doc.Revision() && shown.zoomLevel == view.ZoomLevel &&
           shown.scale == view.Scale && shown.findActive == view.FindActive &&
           (!view.FindActive || shown.foundTrainNumber == view.FoundTrainNumber);
}

// Whether the picture of the same diagram shows it from the view's scroll positions too.
bool ShowsView(const FrameContent& shown, const DiagramView& view, const DrawResult& drawn) {
    return shown.hScrollPos == view.HScrollPos && shown.vScrollPos == view.VScrollPos &&
           shown.axisY == drawn.AxisY;
}

// Moves the pixels of the part to the point; the rows in the order that reads each before it is written.
void MovePixels(QImage& image, const QRect& from, QPoint to) {
    // One row's width in bytes; memmove then handles a row whose source and target overlap
    // sideways.
    const qsizetype bytes = qsizetype(from.width()) * qsizetype(sizeof(QRgb));
    // When moving down, rows are copied bottom first, so a row is read before a higher row's copy
    // overwrites it; upwards or level, top first.
    const bool downwards = to.y() > from.y();
    for (int i = 0; i < from.height(); ++i) {
        const int row = downwards ? from.height() - 1 - i : i;
        const uchar* source = image.constScanLine(from.top() + row) + from.left() * qsizetype(sizeof(QRgb));
        uchar* target = image.scanLine(to.y() + row) + to.x() * qsizetype(sizeof(QRgb));
        std::memmove(target, source, size_t(bytes));
    }
}

// The body of the view drawn from the picture of the same diagram from other scroll positions: what
// both show is moved, the rest drawn. What was moved, and by how much.
FrameChange ScrollBody(QImage& image, DiagramDrawing& drawing, const DiagramDocument& doc,
                       const DiagramView& view, const FrameContent& shown, const DrawResult& drawn) {
    const QSize box = image.size();
    DrawResult before;
    before.AxisY = shown.axisY;
    const QRect now = BodyPlace(box, drawn);
    if (now.isEmpty())
        return {};
    // Pixel offset from the old picture to the new one: shown hScrollPos 10 and view 12 give
    // move.x = 5*(10-12) = -10, so old pixels shift 10 left.
    const QPoint move(5 * (shown.hScrollPos - view.HScrollPos), 2 * (shown.vScrollPos - view.VScrollPos));
    // The part of the new body that the old body's pixels still cover once shifted; its pixels are
    // taken from kept.translated(-move) in the old image.
    const QRect kept = now.intersected(BodyPlace(box, before).translated(move));
    // Nothing overlaps, so the whole body is drawn and the change stays empty, as for a fresh
    // drawing.
    if (kept.isEmpty()) {
        DrawBodyPart(image, drawing, doc, view, now);
        return {};
    }
    MovePixels(image, kept.translated(-move), kept.topLeft());
    // The strips of the body around kept: full-width bands above and below it, and pieces left and
    // right of it within its rows. Empty strips are invalid and skipped.
    const QRect parts[] = {
        QRect(QPoint(now.left(), now.top()), QPoint(now.right(), kept.top() - 1)),
        QRect(QPoint(now.left(), kept.bottom() + 1), QPoint(now.right(), now.bottom())),
        QRect(QPoint(now.left(), kept.top()), QPoint(kept.left() - 1, kept.bottom())),
        QRect(QPoint(kept.right() + 1, kept.top()), QPoint(now.right(), kept.bottom())),
    };
    for (const QRect& part : parts)
        if (part.isValid())
            DrawBodyPart(image, drawing, doc, view, part);
    return {kept, move};
}

} // namespace

DrawResult ShowView(DiagramDrawing& drawing, QSize box, const DiagramDocument& doc, DiagramView& view,
                    DrawingProgress* progress) {
    DiagramFrame& frame = drawing.frame;
    // A zero-sized box would make an empty image; one pixel is the least drawn.
    box = box.expandedTo(QSize(1, 1));
    // A new image invalidates what the frame showed, forcing the fresh path below.
    if (frame.image.size() != box || !PixelCanvas::Writes(frame.image)) {
        frame.image = QImage(box, QImage::Format_RGB32);
        frame.shown.reset();
    }
    // Clamping comes before any comparison, so a step against an end leaves the scroll positions
    // unchanged and is found to show the view already.
    ClampToExtent(view, DiagramExtent(drawing, doc, view, box));
    frame.change = {};
    // With no document the frame is always drawn afresh, and shown is cleared so the next call
    // cannot count as a scroll step.
    if (doc.NoDocument()) {
        frame.shown.reset();
        ++frame.drawings;
        return DrawGraph(frame.image, drawing, doc, view, progress);
    }
    if (frame.shown && SameButScrolled(*frame.shown, doc, view)) {
        const DrawResult drawn = DiagramExtent(drawing, doc, view, box);
        // Same scroll positions and axis: nothing is drawn and drawings is not counted; the change
        // reports the whole image as left in place.
        if (ShowsView(*frame.shown, view, drawn)) {
            frame.change = {frame.image.rect(), QPoint(0, 0)};
            return drawn;
        }
        ++frame.drawings;
        frame.change = ScrollBody(frame.image, drawing, doc, view, *frame.shown, drawn);
        // Only the body is moved; everything around and under it is redrawn on each scroll step.
        DrawBesideAndUnderBody(frame.image, drawing, doc, view, drawn);
        frame.shown = ContentOf(doc, view, drawn);
        return drawn;
    }
    ++frame.drawings;
    const DrawResult drawn = DrawGraph(frame.image, drawing, doc, view, progress);
    frame.shown = ContentOf(doc, view, drawn);
    return drawn;
}

ScrollState BarsOf(const DrawResult& drawn) {
    // A negative horizontal maximum is reported as zero.
    return {std::max(drawn.HorizontalMax, 0), drawn.VerticalMax, drawn.VerticalVisible, drawn.GraphHeight};
}

} // namespace grafikon
