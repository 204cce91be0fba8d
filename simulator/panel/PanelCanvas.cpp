/*
 * Implements the panel canvas calls and the painter they fall back on. Each call first tries a
 * fast path that sets pixels by spans on a 32-bit image in opaque colours, using shape pixels,
 * text images and image spans cached in the canvas state, and notes those runs in Written while it
 * is set. When that cannot be done, the call marks Written inexact and paints through a Drawing. A
 * Drawing reuses the PanelPainting registered in the state for this image, or opens one of its own
 * for the length of the call. PanelPainting remembers the pen, brush and font it last gave its
 * painter, so repeated calls do not reset them.
 */
#include "simulator/panel/PanelCanvas.h"

#include "simulator/panel/PanelShapePixels.h"
#include "simulator/panel/PanelTextImages.h"

#include <algorithm>
#include <vector>

// Uses the view's panel bitmap as the image and the view's canvas as the state.
PanelCanvas::PanelCanvas(PanelView& view) : PanelCanvas(view.PanelBitmap, view.Canvas) {}

PanelCanvas::PanelCanvas(QImage& image, PanelCanvasState& canvasState) : image_(image), st_(canvasState) {}

namespace {

// Returns -1, 0 or 1. lineTo uses it to step a thin line's end point one pixel back toward its
// start.
int sign(int v) {
    return (v > 0) - (v < 0);
}

// Thin lines get square caps and miter joins, and wide lines get round caps and joins. Outline and
// any other kind fall to a one-pixel solid pen with QPen's default cap and join.
QPen makePen(PanelPainting::Pen kind, const QColor& colour, int width) {
    switch (kind) {
    case PanelPainting::Pen::ThinLine:
        return QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    case PanelPainting::Pen::WideLine:
        return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    default:
        return QPen(colour, 1);
    }
}

// The painting a canvas call draws with: the one open on its image, else its own for this call.
class Drawing {
public:
    // The open painting is reused only if paints() confirms it holds a painter on this very image
    // object. Otherwise the Drawing's own painting lives until the Drawing goes out of scope,
    // which is at the end of the canvas call.
    Drawing(QImage& image, PanelCanvasState& st) {
        if (st.Painting != nullptr && st.Painting->paints(image)) {
            painting_ = st.Painting;
        } else {
            own_.emplace(image, st);
            painting_ = &*own_;
        }
    }
    PanelPainting* operator->() { return painting_; }

private:
    std::optional<PanelPainting> own_;
    PanelPainting* painting_ = nullptr;
};

// The kind is the first entry of a PanelShapeKey, so shapes of different kinds with equal
// coordinates never share cached pixels.
enum class Shape { Line = 1, Ellipse, Rectangle, Polygon };

// The most points a polygon kept as its pixels may have.
constexpr int KeptPolygonPoints = 4;

} // namespace

PanelPainting::PanelPainting(PanelView& view) : PanelPainting(view.PanelBitmap, view.Canvas) {}

// No painter is opened on a null image, or when another painting already paints this image;
// paints() is then false. Only the first painting registers itself in the state. A later one on
// another image keeps its painter but stays unregistered. Antialiasing is off so that painted
// pixels match the pixel spans.
PanelPainting::PanelPainting(QImage& image, PanelCanvasState& canvasState) : image_(image), st_(canvasState) {
    if (image_.isNull() || (st_.Painting != nullptr && st_.Painting->paints(image_)))
        return;
    painter_.emplace(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    if (st_.Painting == nullptr)
        st_.Painting = this;
}

// Only the registered painting clears the slot, so an unregistered painting leaves the outer one
// in place.
PanelPainting::~PanelPainting() {
    if (st_.Painting == this)
        st_.Painting = nullptr;
}

// For every kind except WideLine the width is forced to 1, so the same thin pen asked for with
// another width is not set again. penKind_ starts empty, so the first call always reaches the
// painter.
void PanelPainting::setPen(Pen kind, const QColor& colour, int width) {
    if (kind != Pen::WideLine)
        width = 1;
    if (penKind_ == kind && penColour_ == colour && penWidth_ == width)
        return;
    penKind_ = kind;
    penColour_ = colour;
    penWidth_ = width;
    painter_->setPen(makePen(kind, colour, width));
}

void PanelPainting::setBrush(bool clear, const QColor& colour) {
    // A clear brush matches whatever colour was stored. brushClear_ starts empty, so the first
    // call always sets the brush.
    if (brushClear_ == clear && (clear || brushColour_ == colour))
        return;
    brushClear_ = clear;
    brushColour_ = colour;
    if (clear)
        painter_->setBrush(Qt::NoBrush);
    else
        painter_->setBrush(colour);
}

const PanelPainting::Font& PanelPainting::useFont(const QString& name, int points) {
    // The font and its metrics are rebuilt only on the first call or on a change of name or size.
    // textOut uses the ascent to put the baseline, and the height for the box behind the text.
    if (!metrics_ || fontPoints_ != points || fontName_ != name) {
        fontName_ = name;
        fontPoints_ = points;
        font_.font = PanelFont(name, points);
        metrics_.emplace(font_.font);
        font_.ascent = metrics_->ascent();
        font_.height = metrics_->height();
        painter_->setFont(font_.font);
    }
    return font_;
}

// Runs are clipped to the image: rows outside it are dropped and columns are clamped to 0..width.
// For example, a run from -3 to 5 on a visible row is noted as 0 to 5.
void PanelCanvas::noteRuns(const std::vector<PanelShapeSpan>& runs, QPoint offset) const {
    if (st_.Written == nullptr)
        return;
    const QRect bounds = image_.rect();
    for (const PanelShapeSpan& run : runs) {
        const int y = run.Y + offset.y();
        const int left = std::max(run.Left + offset.x(), 0);
        const int right = std::min(run.Right + offset.x(), bounds.width());
        if (y >= 0 && y < bounds.height() && left < right)
            st_.Written->Runs.push_back({y, left, right});
    }
}

void PanelCanvas::noteRect(const QRect& rect) const {
    if (st_.Written == nullptr)
        return;
    // Run ends are exclusive, hence right() + 1. An empty intersection has top above bottom, so no
    // runs are noted.
    const QRect area = rect.intersected(image_.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        st_.Written->Runs.push_back({y, area.left(), area.right() + 1});
}

// Every row of the area must lie inside one single noted run. Rows pieced together from several
// runs do not count, and nothing counts once Written is inexact.
bool PanelCanvas::writtenCovers(const QRect& area) const {
    if (st_.Written == nullptr || !st_.Written->Exact)
        return false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto& runs = st_.Written->Runs;
        const bool covered = std::any_of(runs.begin(), runs.end(), [&](const PanelShapeSpan& run) {
            return run.Y == y && run.Left <= area.left() && run.Right > area.right();
        });
        if (!covered)
            return false;
    }
    return true;
}

void PanelCanvas::noteOtherwise() const {
    if (st_.Written != nullptr)
        st_.Written->Exact = false;
}

// Both colours needed must be drawable by spans, or the caller paints instead. The fill is set
// before the pen, so pen pixels lie over the fill.
bool PanelCanvas::drawKeptShape(const PanelShapeKey& key, const QRect& reach, const PanelShapeDrawer& draw) {
    // A line's key holds no fill; a shape's holds whether it is filled.
    const bool filled = key[0] != int(Shape::Line) && !st_.BrushClear;
    if (!bySpans(st_.PenColor) || (filled && !bySpans(st_.BrushColor)))
        return false;
    const PanelShapePixels& pixels = CachedShapePixels(st_, image_.size(), key, reach, draw);
    if (filled) {
        FillShapeSpans(image_, pixels.Fill, st_.BrushColor);
        noteRuns(pixels.Fill);
    }
    FillShapeSpans(image_, pixels.Pen, st_.PenColor);
    noteRuns(pixels.Pen);
    return true;
}

// Spans copy a colour without blending, which matches painting only for an opaque colour on an
// RGB32 image.
bool PanelCanvas::bySpans(const QColor& colour) const {
    return image_.format() == QImage::Format_RGB32 && colour.alpha() == 255;
}

// Setting a colour undoes setBrushClear.
void PanelCanvas::setBrushColor(const QColor& colour) {
    st_.BrushColor = colour;
    st_.BrushClear = false;
}

// The pen point moves even when nothing is drawn. A thin line of zero length draws nothing; a wide
// one is still drawn as a dot.
void PanelCanvas::lineTo(int x, int y) {
    const QPoint from = st_.PenPos;
    st_.PenPos = QPoint(x, y);
    if (!active())
        return;
    if (st_.PenWidth <= 1 && from == QPoint(x, y))
        return;
    const bool thin = st_.PenWidth <= 1;
    // The end point is not part of a thin line.
    const QPoint to = thin ? QPoint(x - sign(x - from.x()), y - sign(y - from.y())) : QPoint(x, y);
    const PanelPainting::Pen kind = thin ? PanelPainting::Pen::ThinLine : PanelPainting::Pen::WideLine;
    const int width = thin ? 1 : st_.PenWidth;
    // The margin of width + 2 around the end points bounds the caps when the shape's pixels are
    // first found.
    const int reach = width + 2;
    const QRect area = QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach);
    const PanelShapeKey key{int(Shape::Line), from.x(), from.y(), to.x(), to.y(), width, 0};
    if (drawKeptShape(key, area, [&](QPainter& p, const QColor& pen, const QColor&) {
            p.setPen(makePen(kind, pen, width));
            p.drawLine(from, to);
        }))
        return;
    noteOtherwise();
    Drawing drawing(image_, st_);
    drawing->setPen(kind, st_.PenColor, width);
    drawing->painter().drawLine(from, to);
}

// The box covers columns x1..x2-1, and an empty or inverted rectangle draws nothing.
void PanelCanvas::rectangle(int x1, int y1, int x2, int y2) {
    const QRect box(x1, y1, x2 - x1, y2 - y1);
    if (!active() || x2 <= x1 || y2 <= y1)
        return;
    const bool filled = !st_.BrushClear;
    const PanelShapeKey key{int(Shape::Rectangle), x1, y1, x2, y2, 1, int(filled)};
    if (drawKeptShape(key, box.adjusted(-1, -1, 1, 1),
                      [&](QPainter& p, const QColor& pen, const QColor& brush) {
                          if (filled)
                              p.fillRect(box, brush);
                          p.setPen(makePen(PanelPainting::Pen::Outline, pen, 1));
                          // A one-pixel drawRect covers one column and one row more than its size,
                          // so for x1 = 10 and x2 = 20 the width of 9 outlines columns 10 to 19.
                          p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
                      }))
        return;
    noteOtherwise();
    Drawing drawing(image_, st_);
    // The fill comes first. The brush is then cleared so that drawRect only outlines.
    if (!st_.BrushClear)
        drawing->painter().fillRect(QRect(x1, y1, x2 - x1, y2 - y1), st_.BrushColor);
    drawing->setPen(PanelPainting::Pen::Outline, st_.PenColor, 1);
    drawing->setBrush(true, QColor());
    drawing->painter().drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void PanelCanvas::ellipse(int x1, int y1, int x2, int y2) {
    if (!active() || x2 <= x1 || y2 <= y1)
        return;
    // The box is one smaller in each direction for the same reason as in rectangle, so the ellipse
    // stays inside columns x1..x2-1.
    const QRect box(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    const bool filled = !st_.BrushClear;
    const PanelShapeKey key{int(Shape::Ellipse), x1, y1, x2, y2, 1, int(filled)};
    if (drawKeptShape(key, box.adjusted(-2, -2, 2, 2),
                      [&](QPainter& p, const QColor& pen, const QColor& brush) {
                          p.setPen(makePen(PanelPainting::Pen::Outline, pen, 1));
                          if (filled)
                              p.setBrush(brush);
                          p.drawEllipse(box);
                      }))
        return;
    noteOtherwise();
    Drawing drawing(image_, st_);
    drawing->setPen(PanelPainting::Pen::Outline, st_.PenColor, 1);
    drawing->setBrush(st_.BrushClear, st_.BrushColor);
    drawing->painter().drawEllipse(box);
}

void PanelCanvas::polygon(const QPolygon& points) {
    const QRect reach = points.boundingRect().adjusted(-1, -1, 1, 1);
    if (!active())
        return;
    const bool filled = !st_.BrushClear;
    // Points past the fourth are not in the key, so only polygons of at most four points are drawn
    // from kept pixels. Larger ones always go through the painter.
    PanelShapeKey key{int(Shape::Polygon), int(filled), int(points.size())};
    for (int k = 0; k < points.size() && k < KeptPolygonPoints; ++k) {
        key[std::size_t(3 + 2 * k)] = points[k].x();
        key[std::size_t(4 + 2 * k)] = points[k].y();
    }
    if (points.size() <= KeptPolygonPoints &&
        drawKeptShape(key, reach.adjusted(-1, -1, 1, 1),
                      [&](QPainter& p, const QColor& pen, const QColor& brush) {
                          p.setPen(makePen(PanelPainting::Pen::Outline, pen, 1));
                          if (filled)
                              p.setBrush(brush);
                          p.drawPolygon(points);
                      }))
        return;
    noteOtherwise();
    Drawing drawing(image_, st_);
    drawing->setPen(PanelPainting::Pen::Outline, st_.PenColor, 1);
    drawing->setBrush(st_.BrushClear, st_.BrushColor);
    drawing->painter().drawPolygon(points);
}

void PanelCanvas::textOut(int x, int y, const QString& text) {
    if (!active())
        return;
    // The text is looked up by the state's font name, size and colour, so a change of font gives a
    // separate entry.
    const PanelTextImage& kept = CachedTextImage(st_, text);
    const QRect box(x, y, kept.Width, kept.Height);
    // Fast path: the box behind the text is filled unless the brush is clear, then the text's
    // solid pixels are set at (x, y).
    if (kept.Exact && bySpans(st_.FontColor) && (st_.BrushClear || bySpans(st_.BrushColor))) {
        if (!st_.BrushClear) {
            FillShapeRect(image_, box, st_.BrushColor);
            noteRect(box);
        }
        FillShapeSpans(image_, kept.Spans, st_.FontColor, QPoint(x, y));
        noteRuns(kept.Spans, QPoint(x, y));
        return;
    }
    noteOtherwise();
    Drawing drawing(image_, st_);
    // The text's pixels are known, but a colour is not opaque or the image is not RGB32. The kept
    // image is then drawn with blending. A null Pixels means the text sets no pixels.
    if (kept.Exact) {
        if (!st_.BrushClear)
            drawing->painter().fillRect(QRect(x, y, kept.Width, kept.Height), st_.BrushColor);
        if (!kept.Pixels.isNull())
            drawing->painter().drawImage(QPoint(x, y) + kept.Offset, kept.Pixels);
        return;
    }
    // When the text image is not exact, the text is laid out for real. Its baseline goes at y +
    // ascent so that its top lies at y.
    const PanelPainting::Font& font = drawing->useFont(st_.FontName, st_.FontSize);
    if (!st_.BrushClear)
        drawing->painter().fillRect(QRect(x, y, drawing->textWidth(text), font.height), st_.BrushColor);
    drawing->setPen(PanelPainting::Pen::Outline, st_.FontColor, 1);
    drawing->painter().drawText(QPoint(x, y + font.ascent), text);
}

QSize PanelCanvas::textBox(const QString& text) {
    // The box comes from the kept text image, which the lookup may first create in the state's
    // cache.
    const PanelTextImage& kept = CachedTextImage(st_, text);
    return QSize(kept.Width, kept.Height);
}

void PanelCanvas::fillRectangle(int x1, int y1, int x2, int y2) {
    const QRect box(x1, y1, x2 - x1, y2 - y1);
    // Nothing is filled with a clear brush or for an empty box.
    if (!active() || box.isEmpty() || st_.BrushClear)
        return;
    if (bySpans(st_.BrushColor)) {
        FillShapeRect(image_, box, st_.BrushColor);
        noteRect(box);
        return;
    }
    noteOtherwise();
    Drawing drawing(image_, st_);
    drawing->painter().fillRect(box, st_.BrushColor);
}

void PanelCanvas::drawImage(int x, int y, const QImage& image) {
    if (!active() || image.isNull())
        return;
    if (image_.format() == QImage::Format_RGB32) {
        // The spans are exact only for images whose pixels are all opaque or all transparent. Only
        // the opaque runs are copied, so the panel shows through the rest.
        const PanelImageSpans& spans = CachedImageSpans(st_, image);
        if (spans.Exact) {
            CopyImageSpans(image_, spans, QPoint(x, y));
            noteRuns(spans.Runs, QPoint(x, y));
            return;
        }
    }
    noteOtherwise();
    Drawing drawing(image_, st_);
    drawing->painter().drawImage(x, y, image);
}

void PanelCanvas::floodFill(int x, int y, const QRect& bounds) {
    const QRect area = bounds.intersected(image_.rect());
    if (!active() || !area.contains(x, y))
        return;
    // A fill over pixels this drawing set itself follows from that drawing; over others it does not.
    const bool overOwnPixels = writtenCovers(area);
    if (!overOwnPixels)
        noteOtherwise();
    // The alpha byte is masked off both sides, so a border pixel matches the pen colour whatever
    // its alpha.
    const QRgb border = st_.PenColor.rgb() & 0x00FFFFFFu;
    const QRgb fill = st_.BrushColor.rgb();
    auto isBorder = [&](const QPoint& p) { return (image_.pixel(p) & 0x00FFFFFFu) == border; };
    // One flag per pixel of the area, row by row. For an area at (10, 20) that is 5 wide, the
    // point (12, 21) is index 1 × 5 + 2 = 7.
    std::vector<bool> seen(std::size_t(area.width() * area.height()), false);
    auto visit = [&](const QPoint& p) {
        const auto k = std::size_t((p.y() - area.top()) * area.width() + (p.x() - area.left()));
        const bool first = !seen[k];
        seen[k] = true;
        return first;
    };
    // An explicit stack stands in for recursion. Neighbours are pushed unchecked and tested when
    // they are popped.
    std::vector<QPoint> open{QPoint(x, y)};
    while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        // The bounds test comes before visit, so the flag index never leaves the area.
        if (!area.contains(p) || !visit(p) || isBorder(p))
            continue;
        image_.setPixel(p, fill);
        if (overOwnPixels)
            st_.Written->Runs.push_back({p.y(), p.x(), p.x() + 1});
        open.insert(open.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
}

void PanelCanvas::copyFrom(const QImage& source, const QRect& area) {
    if (!active() || source.isNull())
        return;
    // When both images are RGB32, the area, clipped to the source, is copied directly.
    if (image_.format() == QImage::Format_RGB32 && source.format() == QImage::Format_RGB32) {
        CopyImageRect(image_, source, area.intersected(source.rect()));
        noteRect(area.intersected(source.rect()));
        return;
    }
    noteOtherwise();
    Drawing drawing(image_, st_);
    QPainter& painter = drawing->painter();
    // Source composition copies alpha rather than blending. Restoring SourceOver matters because a
    // shared painting is used by later calls.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), source, area);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}
