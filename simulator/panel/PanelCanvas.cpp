#include "simulator/panel/PanelCanvas.h"

#include "simulator/app/SimState.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <vector>

PanelCanvas::PanelCanvas(SimState& state) : PanelCanvas(state.PanelBitmap, state.Canvas) {}

PanelCanvas::PanelCanvas(QImage& image, PanelCanvasState& canvasState) : image_(image), st_(canvasState) {}

int FontPixelSize(int points) {
    return (points * 96 + 36) / 72;
}

QString PanelFontFamily(const QString& name) {
    if (name.contains(QStringLiteral("Serif")) && !name.contains(QStringLiteral("Sans")))
        return QStringLiteral("Liberation Serif");
    return QStringLiteral("Liberation Sans");
}

namespace {

int sign(int v) {
    return (v > 0) - (v < 0);
}

void beginPainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
}

QPen linePen(const PanelCanvasState& st) {
    if (st.PenWidth <= 1)
        return QPen(st.PenColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    return QPen(st.PenColor, st.PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QFont panelFont(const PanelCanvasState& st) {
    QFont font(PanelFontFamily(st.FontName));
    font.setPixelSize(FontPixelSize(st.FontSize));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

void PanelCanvas::setBrushColor(const QColor& colour) {
    st_.BrushColor = colour;
    st_.BrushClear = false;
}

void PanelCanvas::lineTo(int x, int y) {
    const QPoint from = st_.PenPos;
    st_.PenPos = QPoint(x, y);
    if (!active())
        return;
    QPainter painter(&image_);
    beginPainter(painter);
    painter.setPen(linePen(st_));
    if (st_.PenWidth <= 1) {
        if (from == QPoint(x, y))
            return;
        // The end point is not part of a thin line.
        const QPoint last(x - sign(x - from.x()), y - sign(y - from.y()));
        painter.drawLine(from, last);
        return;
    }
    painter.drawLine(from, QPoint(x, y));
}

void PanelCanvas::rectangle(int x1, int y1, int x2, int y2) {
    if (!active() || x2 <= x1 || y2 <= y1)
        return;
    QPainter painter(&image_);
    beginPainter(painter);
    if (!st_.BrushClear)
        painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), st_.BrushColor);
    painter.setPen(QPen(st_.PenColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void PanelCanvas::ellipse(int x1, int y1, int x2, int y2) {
    if (!active() || x2 <= x1 || y2 <= y1)
        return;
    QPainter painter(&image_);
    beginPainter(painter);
    painter.setPen(QPen(st_.PenColor, 1));
    if (st_.BrushClear)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(st_.BrushColor);
    painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void PanelCanvas::polygon(const QPolygon& points) {
    if (!active())
        return;
    QPainter painter(&image_);
    beginPainter(painter);
    painter.setPen(QPen(st_.PenColor, 1));
    if (st_.BrushClear)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(st_.BrushColor);
    painter.drawPolygon(points);
}

void PanelCanvas::fillRect(int x1, int y1, int x2, int y2) {
    if (!active() || x2 <= x1 || y2 <= y1)
        return;
    QPainter painter(&image_);
    painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), st_.BrushColor);
}

void PanelCanvas::textOut(int x, int y, const QString& text) {
    if (!active())
        return;
    QPainter painter(&image_);
    beginPainter(painter);
    const QFont font = panelFont(st_);
    const QFontMetrics metrics(font);
    if (!st_.BrushClear)
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), st_.BrushColor);
    painter.setFont(font);
    painter.setPen(st_.FontColor);
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

void PanelCanvas::drawImage(int x, int y, const QImage& image) {
    if (!active() || image.isNull())
        return;
    QPainter painter(&image_);
    painter.drawImage(x, y, image);
}

void PanelCanvas::floodFill(int x, int y, const QRect& bounds) {
    const QRect area = bounds.intersected(image_.rect());
    if (!active() || !area.contains(x, y))
        return;
    const QRgb border = st_.PenColor.rgb() & 0x00FFFFFFu;
    const QRgb fill = st_.BrushColor.rgb();
    auto isBorder = [&](const QPoint& p) { return (image_.pixel(p) & 0x00FFFFFFu) == border; };
    std::vector<bool> seen(std::size_t(area.width() * area.height()), false);
    auto visit = [&](const QPoint& p) {
        const auto k = std::size_t((p.y() - area.top()) * area.width() + (p.x() - area.left()));
        const bool first = !seen[k];
        seen[k] = true;
        return first;
    };
    std::vector<QPoint> open{QPoint(x, y)};
    while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        if (!area.contains(p) || !visit(p) || isBorder(p))
            continue;
        image_.setPixel(p, fill);
        open.insert(open.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
}

void PanelCanvas::copyFrom(const QImage& source, const QRect& area) {
    if (!active() || source.isNull())
        return;
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), source, area);
}
