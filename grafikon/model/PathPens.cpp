/*
 * Chooses how a train's path is drawn and draws it. The category (the number's first two
 * characters) picks the colour and base width, the zoom multiplies the width, and cancelled or
 * found trains are recoloured. Dotted paths alternate drawn and skipped stretches whose length
 * grows with the width, walking only the part that reaches the shown area. PathPainter keeps the
 * painter's pen unchanged when asked for the same one, and caches one disc image per colour and
 * width for the joins of wide solid paths.
 */
#include "grafikon/model/PathPens.h"

#include "common/TextUtils.h"

#include <QStringList>
#include <cmath>
#include <limits>

namespace grafikon {

namespace {

bool InSet(const QString& category, std::initializer_list<const char*> members) {
    for (const char* member : members)
        if (category == QLatin1String(member))
            return true;
    return false;
}

} // namespace

QString TrainCategory(const QString& number) {
    return UpperCaseCz(number.left(2));
}

bool InFreightSet(const QString& c) {
    return InSet(c, {"PN", "MN", "RN", "VN", "NE", "SN", "PV", "VL", "SV", "LV"});
}

bool InWideSet(const QString& c) {
    return InSet(c, {"R ", "NE", "EC", "IC", "SC", "EX", "SP"});
}

bool InMediumSet(const QString& c) {
    return InSet(c, {"RN", "SN"});
}

PathPen ChoosePathPen(const TGraphTrain& train, int zoomLevel, bool findActive, const QString& foundNumber) {
    const QString category = TrainCategory(train.Number);
    // Freight categories are blue, the rest black; a train run on demand is dotted.
    PathPen pen{InFreightSet(category) ? PathBlue : Qt::black, 1, train.OnDemand != 0};
    if (InWideSet(category))
        pen.width = 3;
    else if (InMediumSet(category))
        pen.width = 2;
    // Widths 1, 2 and 3 double above zoom 6 and triple above zoom 10. A result of 6 (2·3 or 3·2)
    // is drawn as 7.
    if (zoomLevel > 10)
        pen.width *= 3;
    else if (zoomLevel > 6)
        pen.width *= 2;
    if (pen.width == 6)
        pen.width = 7;
    if (train.Cancelling)
        pen.colour = PathRed;
    // Checked last, so a found train shows green even when it is cancelled.
    if (findActive && train.Number == foundNumber)
        pen.colour = PathGreen;
    return pen;
}

// Two widths per step, 3 px longer each: widths 1–2 give 5 and 7–8 give 14.
int DashLength(int width) {
    if (width >= 11)
        return 20;
    if (width >= 9)
        return 17;
    if (width >= 7)
        return 14;
    if (width >= 5)
        return 11;
    if (width >= 3)
        return 8;
    return 5;
}

namespace {

// The part of the segment from + t·(to − from), t in 0..1, that lies in the area; none when it misses.
std::optional<std::pair<double, double>> SpanInside(QPointF from, QPointF to, const QRectF& area) {
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    // The sides are left, right, top and bottom. A side the segment runs towards bounds where it
    // leaves; a side it runs away from bounds where it enters.
    const double towards[] = {-dx, dx, -dy, dy};
    const double room[] = {from.x() - area.left(), area.right() - from.x(), from.y() - area.top(),
                           area.bottom() - from.y()};
    double enter = 0.0;
    double leave = 1.0;
    for (int side = 0; side < 4; ++side) {
        // Parallel to a side: wholly outside when it starts beyond it, otherwise that side sets no
        // bound.
        if (towards[side] == 0.0) {
            if (room[side] < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = room[side] / towards[side];
        if (towards[side] < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave)
        return std::nullopt;
    return std::pair{enter, leave};
}

} // namespace

void DashedLineTo(QPainter& painter, QPointF from, QPointF to, int width,
                  const std::optional<QRectF>& shown) {
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double length = std::hypot(dx, dy);
    if (length == 0.0)
        return;
    const double dash = DashLength(width);
    const double stepX = dash * dx / length;
    const double stepY = dash * dy / length;
    // Whole pairs of stretches before the area shown are stepped over at once, which keeps the pattern
    // in step; the walk ends one stretch after the segment leaves the area.
    double walked = 0.0;
    double walkEnd = std::numeric_limits<double>::infinity();
    QPointF start = from;
    if (shown) {
        const auto span = SpanInside(from, to, *shown);
        if (!span)
            return;
        // A drawn and a skipped stretch together are 2·dash long, so skipping whole pairs keeps
        // the next stretch a drawn one. With dash 5 and the area entered 23 px along, 2 pairs are
        // skipped and the walk starts 20 px along.
        const double pairs = std::floor(span->first * length / (2 * dash));
        walked = 2 * pairs * dash;
        start += QPointF(2 * pairs * stepX, 2 * pairs * stepY);
        walkEnd = span->second * length + dash;
    }
    // Beyond the target is measured along y, along x for a horizontal segment.
    const bool alongY = dy != 0.0;
    const auto beyond = [&](double x, double y) {
        return alongY ? (dy > 0 ? y >= to.y() : y <= to.y()) : (dx > 0 ? x >= to.x() : x <= to.x());
    };
    double x = start.x();
    double y = start.y();
    bool drawn = true;
    for (; walked <= walkEnd; walked += dash) {
        const double nx = x + stepX;
        const double ny = y + stepY;
        if (beyond(nx, ny)) {
            if (drawn)
                painter.drawLine(QPointF(std::nearbyint(x), std::nearbyint(y)), to);
            return;
        }
        if (drawn)
            painter.drawLine(QPointF(std::nearbyint(x), std::nearbyint(y)),
                             QPointF(std::nearbyint(nx), std::nearbyint(ny)));
        x = nx;
        y = ny;
        drawn = !drawn;
    }
}

void PathPainter::use(const QPen& pen) {
    // Setting an equal pen is skipped, so painting paths in one pen does not reset the painter's
    // state each time.
    if (p_.pen() != pen)
        p_.setPen(pen);
}

const QImage& PathPainter::disc(const QColor& colour, int width) {
    // A linear search, which suits the few colour and width pairs one drawing uses. A miss appends
    // to the vector, which may move earlier images, so a returned reference lasts only until the
    // next miss.
    for (const Disc& d : discs_)
        if (d.colour == colour.rgb() && d.width == width)
            return d.image;
    // The image is 2 px larger than the pen, so the antialiased disc edge is not cut off.
    QImage image(width + 2, width + 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF((width + 2) / 2.0, (width + 2) / 2.0), width / 2.0, width / 2.0);
    }
    discs_.push_back({colour.rgb(), width, image});
    return discs_.back().image;
}

void PathPainter::polyline(const QPolygonF& points, const PathPen& chosen) {
    if (points.size() < 2)
        return;
    // A 1-px path is drawn with a cosmetic pen, whose width stays one pixel whatever the painter's
    // transform, and needs no discs.
    if (chosen.width == 1) {
        QPen thin(chosen.colour, 1);
        thin.setCosmetic(true);
        use(thin);
        p_.drawPolyline(points);
        return;
    }
    use(QPen(chosen.colour, chosen.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    std::vector<QLineF> stretches;
    stretches.reserve(size_t(points.size()) - 1);
    for (qsizetype i = 1; i < points.size(); ++i)
        stretches.emplace_back(points[i - 1], points[i]);
    p_.drawLines(stretches.data(), int(stretches.size()));
    const QImage& round = disc(chosen.colour, chosen.width);
    // Puts the centre of the (width + 2) square image on each point, covering the joins and both
    // ends.
    const QPointF centre((chosen.width + 2) / 2.0, (chosen.width + 2) / 2.0);
    for (const QPointF& point : points)
        p_.drawImage(point - centre, round);
}

void PathPainter::dashed(QPointF from, QPointF to, const PathPen& chosen, const QRectF& shown) {
    QPen round(chosen.colour, chosen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Round caps give each dash rounded ends; only the 1-px pen is cosmetic.
    round.setCosmetic(chosen.width == 1);
    use(round);
    DashedLineTo(p_, from, to, chosen.width, shown);
}

} // namespace grafikon
