/*
 * Renders a train diagram into an image the size of the paint box and reports the diagram's extent
 * and scroll ranges. DrawGraph takes the extent from DiagramExtent. It then writes the visible
 * body straight into the image's pixels through a PixelCanvas, and only after that paints the time
 * axis, legend, hour numbers and kilometre strip around it with a QPainter. Both stages use the
 * measures the DiagramDrawing keeps, reached through CurrentMeasures. A horizontal scroll step is
 * 5 px and a vertical one 2 px throughout.
 */
#include "grafikon/drawing/DiagramRendering.h"

#include "grafikon/drawing/DiagramBody.h"
#include "grafikon/drawing/LabelImages.h"
#include "grafikon/drawing/PathPens.h"
#include "grafikon/drawing/PixelCanvas.h"
#include "grafikon/model/DiagramFonts.h"

#include <QPainter>
#include <algorithm>

namespace grafikon {

namespace {

constexpr int StripWidth = 40;

void DrawCentredText(QPainter& p, int centreX, int top, const QString& text) {
    // The box starts half the advance left of centreX, so a 13 px wide text at 100 starts at 94,
    // and it is one pixel wider than the text.
    const int w = p.fontMetrics().horizontalAdvance(text);
    p.drawText(QRect(centreX - w / 2, top, w + 1, p.fontMetrics().height()), Qt::AlignLeft | Qt::AlignTop,
               text);
}

void DrawRightAligned(QPainter& p, int right, int top, const QString& text) {
    const int w = p.fontMetrics().horizontalAdvance(text);
    p.drawText(QRect(right - w, top, w, p.fontMetrics().height()), Qt::AlignLeft | Qt::AlignTop, text);
}

// Only the time axis, when there is no station list.
void DrawEmptyDiagram(QPainter& p, const QSize& box, const DiagramView& view, const DrawResult& r) {
    const int z = view.ZoomLevel;
    const int h = view.HScrollPos;
    p.fillRect(QRect(QPoint(0, 0), box), Qt::white);
    const int y0 = r.AxisY;
    p.setPen(QPen(Olive, 2));
    p.drawLine(40, y0, r.GraphWidth - 5 * h - 40, y0);
    p.setFont(PaintBoxFontAt(z, 16));
    // Tick i stands 30·z px right of tick i-1, so the 49 ticks span 1440·z px; even ticks are
    // numbered i/2 and every twelfth gets a 2 px line.
    for (int i = 0; i <= 48; ++i) {
        const int x = 40 - 5 * h + 30 * z * i;
        // Ticks scrolled left of the strip edge get no mark or number: z 1 and HScrollPos 4 put
        // tick 0 at x 20.
        if (x >= 40) {
            p.setPen(QPen(Olive, 1));
            p.drawLine(x, y0 - 2, x, y0 + 2);
            if (i % 2 == 0)
                DrawCentredText(p, x, y0 + 10, QString::number(i / 2));
        }
        p.setPen(QPen(Olive, i % 12 == 0 && x >= 40 ? 2 : 1));
        p.drawLine(x, y0, x, y0 - 5 * z);
    }
    p.setPen(QPen(Olive, 1));
    p.drawLine(40, y0, 40, y0 - 5 * z);
    p.drawLine(38, y0, 40, y0);
    DrawRightAligned(p, 35, 5 * z + 15 - 2 * view.VScrollPos, QStringLiteral("1"));
}

void DrawKmStrip(QPainter& p, const DiagramDocument& doc, ZoomMeasures& measures, const DiagramGeometry& g,
                 int top, int height) {
    const QRect region(0, top, StripWidth, height);
    p.save();
    // The clip is set before the translate, so it is in box coordinates and covers the strip's own
    // columns, rows 0 to height, whatever top is.
    p.setClipRect(QRect(0, 0, StripWidth, height));
    p.translate(0, -top);
    p.fillRect(region, Qt::white);
    p.setPen(QPen(Olive, 1));
    p.drawLine(39, std::max(20, top - 1), 39, std::min(g.imageHeight(), top + height + 1));
    const std::vector<bool>& second = measures.stripSecondColumn(doc, g);
    for (size_t i = 0; i < doc.Stations().size(); ++i) {
        const int y = g.imageY(doc.Stations()[i].Km);
        // A station up to 10 px outside the shown rows is still drawn, so a number straddling the
        // edge is cut rather than dropped.
        if (y + 10 < top || y - 10 > top + height)
            continue;
        p.setPen(Olive);
        p.drawLine(37, y, 39, y);
        const TextImage& number = measures.stationNumber(int(i) + 1);
        // Numbers count from 1 and end at x 35, or at x 20 for stations StripSecondColumn moves
        // aside.
        DrawTextImage(p, QPoint((second[i] ? 20 : 35) - number.width, y - 5), number);
    }
    p.restore();
}

// Tells the progress that the drawing has finished, on every way out of it.
struct FinishedAtEnd {
    explicit FinishedAtEnd(DrawingProgress* p) : progress(p) {}
    FinishedAtEnd(const FinishedAtEnd&) = delete;
    FinishedAtEnd& operator=(const FinishedAtEnd&) = delete;
    ~FinishedAtEnd() {
        if (progress)
            progress->finished();
    }

    DrawingProgress* progress;
};

} // namespace

DrawResult DiagramExtent(DiagramDrawing& drawing, const DiagramDocument& doc, const DiagramView& view,
                         QSize box) {
    const int z = view.ZoomLevel;
    DrawResult r;
    if (doc.NoDocument()) {
        // Without a document only the axis is laid out: z 2 gives a diagram 40 px high and 2960 px
        // wide.
        r.GraphHeight = 10 * z + 20;
        r.GraphWidth = 1440 * z + 80;
        r.VerticalVisible = box.height() < r.GraphHeight;
        r.VerticalMax = r.VerticalVisible ? r.GraphHeight / 2 - 1 : 0;
        // In 5 px steps: z 1 and a 1000 px wide box give (1520 - 1000) / 5 = 104.
        r.HorizontalMax = std::max((r.GraphWidth - box.width()) / 5, 0); // 0 on a box wider than the day
        r.AxisY = 5 * z + 20 - 2 * view.VScrollPos;
        return r;
    }
    const DiagramGeometry g{z, view.Scale, doc.MaxKm()};
    ZoomMeasures& measures = CurrentMeasures(drawing, doc, g);
    // The legend's line count depends on the box width, so the extent changes on a resize even at
    // a fixed zoom.
    const int legendHeight = measures.legendLines(doc, box.width()) * measures.boxMetrics.height();
    r.GraphWidth = g.graphWidth();
    r.GraphHeight = g.imageHeight() + LegendGap + legendHeight + 5;
    r.VerticalVisible = box.height() < r.GraphHeight + 20;
    // In 2 px steps, far enough to lift the diagram's bottom to half the box: GraphHeight 900 and
    // a box 600 high give 300.
    r.VerticalMax = r.VerticalVisible ? std::max((r.GraphHeight - box.height() / 2) / 2, 0) : 0;
    r.HorizontalMax = std::max((r.GraphWidth - box.width()) / 5, 0); // 0 on a box wider than the day
    r.AxisY = g.imageHeight() - 2 * view.VScrollPos;
    // An axis too low to leave LegendGap inside the box is pinned that far above its bottom, so it
    // stays in view.
    if (box.height() < r.AxisY + LegendGap)
        r.AxisY = box.height() - LegendGap;
    return r;
}

void ClampToExtent(DiagramView& view, const DrawResult& extent) {
    view.HScrollPos = std::clamp(view.HScrollPos, 0, std::max(extent.HorizontalMax, 0));
    view.VScrollPos =
        extent.VerticalVisible ? std::clamp(view.VScrollPos, 0, std::max(extent.VerticalMax, 0)) : 0;
}

QRect BodyPlace(QSize box, const DrawResult& extent) {
    // Nothing of the body above a time axis scrolled up to the top.
    if (extent.AxisY <= 1 || box.width() <= StripWidth)
        return {};
    // Rows 0 to AxisY-2, because from row AxisY-1 down DrawBesideAndUnderBody fills white and
    // draws the axis.
    return {StripWidth, 0, box.width() - StripWidth, extent.AxisY - 1};
}

namespace {

// Where the diagram image's point (0, 0) lies in the paint box.
QPoint BodyShift(const DiagramView& view) {
    return {StripWidth - 5 * view.HScrollPos, -2 * view.VScrollPos};
}

// The part of the paint box where the body shows the diagram image.
QRect DiagramImageInBox(const DiagramGeometry& g, const DiagramView& view, const QRect& part) {
    return part.intersected(QRect(0, 0, g.imageWidth(), g.imageHeight()).translated(BodyShift(view)));
}

// The part of the paint box around the rectangle inside it made white.
void FillBeside(QImage& paintBox, const QRect& part, const QRect& inside) {
    PixelCanvas box(paintBox, QPoint(0, 0), part);
    const QRgb white = QColor(Qt::white).rgb();
    if (inside.isEmpty()) {
        box.fill(part, white);
        return;
    }
    // Above and below span part's full width, while left and right cover only inside's rows, so
    // the four bands meet without overlapping.
    box.fill(QRect(part.topLeft(), QPoint(part.right(), inside.top() - 1)), white);
    box.fill(QRect(QPoint(part.left(), inside.bottom() + 1), part.bottomRight()), white);
    box.fill(QRect(QPoint(part.left(), inside.top()), QPoint(inside.left() - 1, inside.bottom())), white);
    box.fill(QRect(QPoint(inside.right() + 1, inside.top()), QPoint(part.right(), inside.bottom())), white);
}

} // namespace

QRect BodyArea(const DiagramDocument& doc, const DiagramView& view, QSize box, const DrawResult& extent) {
    const DiagramGeometry g{view.ZoomLevel, view.Scale, doc.MaxKm()};
    return DiagramImageInBox(g, view, BodyPlace(box, extent))
        .intersected(QRect(QPoint(0, 0), box))
        .translated(-BodyShift(view));
}

void DrawBodyPart(QImage& paintBox, DiagramDrawing& drawing, const DiagramDocument& doc,
                  const DiagramView& view, const QRect& part, DrawingProgress* progress) {
    if (part.isEmpty())
        return;
    const DiagramGeometry g{view.ZoomLevel, view.Scale, doc.MaxKm()};
    // canvas.area() is shifted by BodyShift below to compare it with part, so it holds the drawn
    // part in image coordinates.
    PixelCanvas canvas(paintBox, BodyShift(view), DiagramImageInBox(g, view, part));
    // The diagram image's own pixels are made white by the bands that draw over them.
    FillBeside(paintBox, part, canvas.area().translated(BodyShift(view)));
    // Scrolled wholly past the image: the part is already all white and no stage is told.
    if (canvas.area().isEmpty())
        return;
    if (progress)
        progress->stage(DrawingPathsText, 0);
    // Called in this order, so each later layer is written after the earlier ones into the same
    // pixels.
    DrawGridAndPaths(canvas, drawing, doc, view, g);
    DrawMinuteLabels(canvas, drawing, doc, g, progress);
    DrawTrainLabels(canvas, drawing, doc, g, progress);
}

void DrawBesideAndUnderBody(QImage& paintBox, DiagramDrawing& drawing, const DiagramDocument& doc,
                            const DiagramView& view, const DrawResult& r) {
    QPainter p(&paintBox);
    const QSize box = paintBox.size();
    const int z = view.ZoomLevel;
    const int h = view.HScrollPos;
    const DiagramGeometry g{z, view.Scale, doc.MaxKm()};
    ZoomMeasures& measures = CurrentMeasures(drawing, doc, g);
    const int lineHeight = measures.boxMetrics.height();
    // Time axis, legend and hour numbers under the body.
    p.fillRect(
        QRect(QPoint(0, r.AxisY - 1), QPoint(box.width() - 1, std::max(box.height() - 1, r.AxisY - 1))),
        Qt::white);
    // The white fill above starts at row AxisY-1, the first row BodyPlace leaves out, and stays
    // one row high when the axis lies below the box.
    p.setPen(QPen(Olive, 2));
    p.drawLine(40, r.AxisY, r.GraphWidth - 5 * h - 40, r.AxisY);
    // Only the legend's lines in view are drawn, each made into its image when first shown.
    const int lines = measures.legendLines(doc, box.width());
    for (int line = 0; line < lines; ++line) {
        const int top = r.AxisY + LegendGap + 5 + line * lineHeight;
        // Lines only go down, so the first one starting a line or more below the box ends the
        // loop, while lines far above it are only skipped.
        if (top - lineHeight >= box.height())
            break;
        if (top + 2 * lineHeight >= 0)
            DrawTextImage(p, QPoint(40, top), measures.legendLine(doc, box.width(), line));
    }
    for (int i = 0; i <= 144; i += 6) {
        // Every sixth i gets the number i/6 centred on its x: z 2 without scroll puts 1 at x 100.
        const int x = i * 5 * z + 40 - 5 * h;
        if (x >= 40) {
            const TextImage& hour = measures.hourNumber(i / 6);
            DrawTextImage(p, QPoint(x - hour.width / 2, r.AxisY + 19), hour);
        }
    }
    // The strip reaches 5 px below the axis, where the bottom station's number stands: drawn last, so
    // that the white under the axis does not wipe that number.
    DrawKmStrip(p, doc, measures, g, 2 * view.VScrollPos, r.AxisY + 5);
}

DrawResult DrawGraph(QImage& paintBox, DiagramDrawing& drawing, const DiagramDocument& doc,
                     const DiagramView& view, DrawingProgress* progress) {
    const QSize box = paintBox.size();
    const DrawResult r = DiagramExtent(drawing, doc, view, box);
    // Progress is told nothing here, not even finished, because the guard below is not made yet.
    if (doc.NoDocument()) {
        QPainter p(&paintBox);
        DrawEmptyDiagram(p, box, view, r);
        return r;
    }
    const FinishedAtEnd finish{progress};
    if (progress)
        progress->stage(ResizingBitmapText, 0);
    // The body's pixels are written directly, so an image in a format PixelCanvas cannot write is
    // first converted to 32-bit RGB.
    if (!PixelCanvas::Writes(paintBox))
        paintBox = paintBox.convertToFormat(QImage::Format_RGB32);
    // The body's pixels are written straight into the image, then the painter draws around them.
    DrawBodyPart(paintBox, drawing, doc, view, BodyPlace(box, r), progress);
    DrawBesideAndUnderBody(paintBox, drawing, doc, view, r);
    return r;
}

} // namespace grafikon
