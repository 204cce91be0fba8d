#include "grafikon/model/DiagramBody.h"

#include "grafikon/model/PathPens.h"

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

// A point of a train's path: its row on the image, and its time, turned into a column only for the
// segments that reach the rows shown.
struct PathPoint {
    std::int32_t point;
    double time;
    double y;
    bool known;
};

// Where a train's points lie on the image.
class PathPoints {
public:
    PathPoints(const DiagramDocument& doc, const DiagramGeometry& g) : doc_(doc), g_(g) {}

    // At the kilometre the path runs through there; a point off the diagram is not known.
    PathPoint at(std::int32_t point, double time) const {
        if (const auto km = PathPointKm(doc_, point))
            return {point, time, std::nearbyint(g_.imageYReal(*km)), true};
        return {point, time, 0.0, false};
    }

    QPointF place(const PathPoint& p) const { return {double(g_.imageX(p.time)), p.y}; }

private:
    const DiagramDocument& doc_;
    const DiagramGeometry& g_;
};

// Whether the segment's box, grown by `margin`, meets the area: first by its rows, which most
// segments outside the part shown already fail.
bool SegmentMeets(const PathPoints& points, const PathPoint& a, const PathPoint& b, const QRectF& area,
                  double margin, QPointF& from, QPointF& to) {
    if (std::max(a.y, b.y) + margin < area.top() || std::min(a.y, b.y) - margin > area.bottom())
        return false;
    from = points.place(a);
    to = points.place(b);
    return std::max(from.x(), to.x()) + margin >= area.left() &&
           std::min(from.x(), to.x()) - margin <= area.right();
}

} // namespace

void DrawAxisLineInRegion(QPainter& p, QPoint a, QPoint b, const QPen& pen, const QRect& region) {
    const int margin = pen.width() + 1;
    const QRect area = region.adjusted(-margin, -margin, margin, margin);
    const int period = PatternPeriod(pen.style());
    // The pen is set only for a line drawn: most lines of a large diagram lie outside the region.
    const auto draw = [&](int x1, int y1, int x2, int y2) {
        p.setPen(pen);
        p.drawLine(x1, y1, x2, y2);
    };
    if (a.x() == b.x()) {
        if (a.x() < area.left() || a.x() > area.right())
            return;
        const int top = std::min(a.y(), b.y());
        const int bottom = std::max(a.y(), b.y());
        const int from = std::max(top, top + (area.top() - top) / period * period);
        const int to = std::min(bottom, area.bottom());
        if (from <= to)
            draw(a.x(), from, a.x(), to);
    } else {
        if (a.y() < area.top() || a.y() > area.bottom())
            return;
        const int left = std::min(a.x(), b.x());
        const int right = std::max(a.x(), b.x());
        const int from = std::max(left, left + (area.left() - left) / period * period);
        const int to = std::min(right, area.right());
        if (from <= to)
            draw(from, a.y(), to, a.y());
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

void DrawPaths(QPainter& p, DiagramDocument& doc, const DiagramView& view, const DiagramGeometry& g,
               const QRect& region) {
    const PathPoints points(doc, g);
    const QRectF area(region);
    PathPainter paths(p);
    // Segments before a train's first and after its last that may reach the region would go out as
    // nothing: each train is walked over that stretch only.
    for (const PathStretch& stretch : CurrentIndex(doc).paths(g.indexArea(region, WidestPathPen + 2))) {
        const TGraphTrain& train = doc.Trains[stretch.train];
        const PathPen chosen = ChoosePathPen(train, view.ZoomLevel, view.FindActive, view.FoundTrainNumber);
        const double margin = chosen.width + 1;
        // Consecutive drawn segments go out as one polyline; dotted ones dash by dash.
        QPolygonF run;
        const auto flush = [&] {
            paths.polyline(run, chosen);
            run.clear();
        };
        PathPoint previous = stretch.first == 0 ? points.at(train.StartPoint, train.StartTime)
                                                : points.at(train.Stops[stretch.first - 1].Point,
                                                            train.Stops[stretch.first - 1].Time);
        for (size_t i = stretch.first; i <= stretch.last; ++i) {
            const PathPoint next = points.at(train.Stops[i].Point, train.Stops[i].Time);
            // The stay at a station shows as a gap in the path.
            const bool stay = next.point == previous.point && next.point >= 1;
            QPointF from;
            QPointF to;
            if (previous.known && next.known && !stay &&
                SegmentMeets(points, previous, next, area, margin, from, to)) {
                if (chosen.dotted) {
                    paths.dashed(from, to, chosen, area.adjusted(-margin, -margin, margin, margin));
                } else {
                    if (run.isEmpty())
                        run.append(from);
                    run.append(to);
                }
            } else {
                flush();
            }
            previous = next;
        }
        flush();
    }
}

void DrawMinuteLabels(QPainter& p, DiagramDocument& doc, const DiagramGeometry& g, const QRect& region,
                      DrawingProgress* progress) {
    if (g.z < 5)
        return;
    StageGauge gauge(progress, DrawingMinuteLabelsText, doc.TimeLabelCount(), MinuteLabelsPerGaugeStep);
    ZoomMeasures& measures = CurrentMeasures(doc, g);
    const int height = measures.digitHeight;
    // The longest text is 7 characters, none wider than a line is high.
    const int reach = 8 * height + 2;
    for (std::uint32_t found : CurrentIndex(doc).minuteDigits(g.indexArea(region, reach))) {
        const TTimeLabel& label = doc.TimeLabels[found];
        const double y = std::nearbyint(g.imageYReal(label.Km));
        if (y + height < region.top() || y > region.bottom() + 1)
            continue;
        const int x = int(std::nearbyint(MinutesOfDay(label.Time) * g.scale));
        if (x > region.right() + 1 || x + 8 * height < region.left())
            continue;
        const TextImage& digit = measures.digit(label.Text);
        if (QRect(x, int(y), digit.width, height).intersects(region))
            DrawTextImage(p, QPoint(x, int(y)), digit);
    }
    gauge.counted(doc.TimeLabelCount());
}

} // namespace grafikon
