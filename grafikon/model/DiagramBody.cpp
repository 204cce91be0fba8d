#include "grafikon/model/DiagramBody.h"

#include "grafikon/model/DiagramFonts.h"
#include "grafikon/model/PathPens.h"

#include <QFontMetrics>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace grafikon {

namespace {

// A pattern period of Qt's cosmetic dash and dot lines, so that a cut line starts in step.
int PatternPeriod(Qt::PenStyle style) {
    switch (style) {
    case Qt::DashLine:
        return 6;
    case Qt::DotLine:
        return 2;
    default:
        return 1;
    }
}

QPen GridPen(int i) {
    if (i % 36 == 0)
        return QPen(Olive, 3);
    if (i % 6 == 0)
        return QPen(Olive, 2);
    if (i % 6 == 3)
        return QPen(Olive, 1, Qt::DashLine);
    return QPen(Olive, 1);
}

QPen StationPen(const TGraphStationKind& kind) {
    if (kind.Dopravna)
        return QPen(Olive, 2);
    if (kind.Hradlo || kind.Hlaska || kind.Odbocka)
        return QPen(Olive, 1);
    if (kind.Nakladiste || kind.Kilometr)
        return QPen(Olive, 1, Qt::DashLine);
    return QPen(Olive, 1, Qt::DotLine);
}

struct PathPoint {
    std::int32_t point;
    QPointF at;
    bool known;
};

PathPoint PointAt(const DiagramDocument& doc, const DiagramGeometry& g, std::int32_t point, double time) {
    double km = 0.0;
    if (point < 0) {
        km = point + BareKmOffset;
    } else {
        const TGraphStation* station = StationByIndex(doc, point);
        if (!station)
            return {point, {}, false};
        km = station->Km;
    }
    return {point, QPointF(g.imageX(time), std::nearbyint(g.imageYReal(km))), true};
}

} // namespace

void DrawAxisLineInRegion(QPainter& p, QPoint a, QPoint b, const QPen& pen, const QRect& region) {
    const int margin = pen.width() + 1;
    const QRect area = region.adjusted(-margin, -margin, margin, margin);
    const int period = PatternPeriod(pen.style());
    p.setPen(pen);
    if (a.x() == b.x()) {
        if (a.x() < area.left() || a.x() > area.right())
            return;
        const int top = std::min(a.y(), b.y());
        const int bottom = std::max(a.y(), b.y());
        const int from = std::max(top, top + (area.top() - top) / period * period);
        const int to = std::min(bottom, area.bottom());
        if (from <= to)
            p.drawLine(a.x(), from, a.x(), to);
    } else {
        if (a.y() < area.top() || a.y() > area.bottom())
            return;
        const int left = std::min(a.x(), b.x());
        const int right = std::max(a.x(), b.x());
        const int from = std::max(left, left + (area.left() - left) / period * period);
        const int to = std::min(right, area.right());
        if (from <= to)
            p.drawLine(from, a.y(), to, a.y());
    }
}

void DrawHourGrid(QPainter& p, const DiagramGeometry& g, const QRect& region) {
    for (int i = 0; i <= 144; ++i) {
        const int x = i * 5 * g.z;
        DrawAxisLineInRegion(p, QPoint(x, g.imageHeight()), QPoint(x, 20), GridPen(i), region);
    }
}

void DrawStationLines(QPainter& p, const DiagramDocument& doc, const DiagramGeometry& g,
                      const QRect& region) {
    const int right = g.graphWidth() - 80;
    QPen pen(Olive, 1);
    for (const TGraphStation& station : doc.Stations) {
        const int y = g.imageY(station.Km);
        if (station.Km == doc.MaxKm) {
            DrawAxisLineInRegion(p, QPoint(0, y), QPoint(right, y), QPen(Olive, 3), region);
            pen = QPen(Qt::black, 1);
        } else if (station.Kind) {
            pen = StationPen(*station.Kind);
        }
        // A station without a kind record keeps the pen of the station before it.
        DrawAxisLineInRegion(p, QPoint(0, y), QPoint(right, y), pen, region);
    }
}

void DrawPaths(QPainter& p, const DiagramDocument& doc, const DiagramView& view, const DiagramGeometry& g,
               const QRect& region) {
    for (const TGraphTrain& train : doc.Trains) {
        const PathPen chosen = ChoosePathPen(train, view.ZoomLevel, view.FindActive, view.FoundTrainNumber);
        QPen pen(chosen.colour, chosen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (chosen.width == 1)
            pen.setCosmetic(true);
        p.setPen(pen);
        const QRectF area = QRectF(region).adjusted(-chosen.width, -chosen.width, chosen.width, chosen.width);
        // Consecutive drawn segments go out as one polyline; dotted ones dash by dash.
        QPolygonF run;
        const auto flush = [&] {
            if (run.size() > 1)
                p.drawPolyline(run);
            run.clear();
        };
        PathPoint previous = PointAt(doc, g, train.StartPoint, train.StartTime);
        for (const TGraphStop& stop : train.Stops) {
            const PathPoint next = PointAt(doc, g, stop.Point, stop.Time);
            // The stay at a station shows as a gap in the path.
            const bool stay = next.point == previous.point && next.point >= 1;
            if (previous.known && next.known && !stay &&
                QRectF(previous.at, next.at).normalized().adjusted(-1, -1, 1, 1).intersects(area)) {
                if (chosen.dotted) {
                    DashedLineTo(p, previous.at, next.at, chosen.width);
                } else {
                    if (run.isEmpty())
                        run.append(previous.at);
                    run.append(next.at);
                }
            } else {
                flush();
            }
            previous = next;
        }
        flush();
    }
}

void DrawMinuteLabels(QPainter& p, const DiagramDocument& doc, const DiagramGeometry& g,
                      const QRect& region) {
    if (g.z < 5 || doc.TimeLabels.empty())
        return;
    const QFont font = PlainFont(g.z < 10 ? 7 : PaintBoxFontPoints(g.z));
    const QFontMetrics metrics(font);
    p.setFont(font);
    p.setPen(MinuteGrey);
    const int height = metrics.height();
    for (const TTimeLabel& label : doc.TimeLabels) {
        const double y = std::nearbyint(g.imageYReal(label.Km));
        if (y + height < region.top() || y > region.bottom() + 1)
            continue;
        const int x = int(std::nearbyint(MinutesOfDay(label.Time) * g.scale));
        if (x > region.right() + 1 || x + 8 * height < region.left())
            continue;
        const QRect box(x, int(y), metrics.horizontalAdvance(label.Text), height);
        if (box.intersects(region))
            p.drawText(box, Qt::AlignLeft | Qt::AlignTop, label.Text);
    }
}

} // namespace grafikon
