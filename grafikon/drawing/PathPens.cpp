/*
 * Chooses the pens train paths are drawn in and draws the paths on a pixel canvas. A train
 * number's category gives a colour flag and a width of 1 to 3. `PathPenWidth` widens that width by
 * zoom, and `ChoosePathPen` recolours cancelled and found trains. `TrainCategoryPens` keeps the
 * category pens until the trains list takes a new revision. `WalkDashes` cuts a dotted segment
 * into stretches, walking only those near the shown area, and `PathPainter` draws wide paths as
 * square stretches capped with disc sprites from `PathDiscs`.
 */
#include "grafikon/drawing/PathPens.h"

#include "common/TextUtils.h"

#include <QStringList>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace grafikon {

bool InFreightSet(const TrainCategory& c) {
    return c.in({u"PN", u"MN", u"RN", u"VN", u"NE", u"SN", u"PV", u"VL", u"SV", u"LV"});
}

bool InWideSet(const TrainCategory& c) {
    return c.in({u"R ", u"NE", u"EC", u"IC", u"SC", u"EX", u"SP"});
}

bool InMediumSet(const TrainCategory& c) {
    return c.in({u"RN", u"SN"});
}

CategoryPen PenOfCategory(const TrainCategory& category) {
    // A category in both the freight and wide sets ("NE") is blue and 3 wide; "RN" and "SN" are
    // blue and 2 wide.
    CategoryPen pen{InFreightSet(category), 1};
    if (InWideSet(category))
        pen.width = 3;
    else if (InMediumSet(category))
        pen.width = 2;
    return pen;
}

PathPen ChoosePathPen(const TGraphTrain& train, int zoomLevel, bool findActive, const QString& foundNumber) {
    return ChoosePathPen(train, PenOfCategory(TrainCategory(train.Number)), zoomLevel, findActive,
                         foundNumber);
}

int PathPenWidth(int categoryWidth, int zoomLevel) {
    int width = categoryWidth;
    if (zoomLevel > 10)
        width *= 3;
    else if (zoomLevel > 6)
        width *= 2;
    // For example, category 3 at zoom 8 gives 6, drawn 7; category 3 at zoom 11 gives 9, the
    // widest; category 1 at zoom 11 gives 3.
    return width == 6 ? 7 : width;
}

PathPen ChoosePathPen(const TGraphTrain& train, CategoryPen category, int zoomLevel, bool findActive,
                      const QString& foundNumber) {
    PathPen pen{category.freight ? PathBlue : Qt::black, PathPenWidth(category.width, zoomLevel),
                train.OnDemand != 0};
    // Green for the found train is set last, so it wins over red for a cancelled one.
    if (train.Cancelling)
        pen.colour = PathRed;
    if (findActive && train.Number == foundNumber)
        pen.colour = PathGreen;
    return pen;
}

const std::vector<CategoryPen>& TrainCategoryPens::of(const DiagramDocument& doc) {
    // The cached pens are reused only while the trains list keeps its revision and the count still
    // matches.
    if (madeFrom_.holds(doc) && pens_.size() == doc.Trains().size())
        return pens_;
    madeFrom_.madeOf(doc);
    pens_.clear();
    pens_.reserve(doc.Trains().size());
    for (const TGraphTrain& train : doc.Trains())
        pens_.push_back(PenOfCategory(TrainCategory(train.Number)));
    return pens_;
}

// For example, width 7 gives dashes of 14, and width 1 or 2 gives 5.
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
    // For each side (left, right, top, bottom), `towards` is how fast the point moves out past
    // that side as t grows, and `room` is how far inside that side the start lies.
    const double towards[] = {-dx, dx, -dy, dy};
    const double room[] = {from.x() - area.left(), area.right() - from.x(), from.y() - area.top(),
                           area.bottom() - from.y()};
    double enter = 0.0;
    double leave = 1.0;
    for (int side = 0; side < 4; ++side) {
        // A segment parallel to a side misses whenever it starts outside that side.
        if (towards[side] == 0.0) {
            if (room[side] < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = room[side] / towards[side];
        // Moving in through a side raises the entry t; moving out through one lowers the exit t.
        if (towards[side] < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    // For example, from (0,0) to (10,0) with an area spanning x 2 to 8 and y -1 to 1: enter is 0.2
    // and leave is 0.8.
    if (enter > leave)
        return std::nullopt;
    return std::pair{enter, leave};
}

} // namespace

void WalkDashes(QPointF from, QPointF to, int width, const std::optional<QRectF>& shown,
                const std::function<void(QPointF, QPointF)>& drawStretch) {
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
    std::int64_t stretch = 0;
    double walkEnd = std::numeric_limits<double>::infinity();
    if (shown) {
        const auto span = SpanInside(from, to, *shown);
        if (!span)
            return;
        // An even count keeps the drawn and skipped stretches as the full walk has them. For
        // example, a span starting at t 0.5 on a segment 100 long with dashes of 5 gives
        // floor(50/10)·2 = 10, a drawn stretch.
        stretch = 2 * std::int64_t(std::floor(span->first * length / (2 * dash)));
        walkEnd = span->second * length + dash;
    }
    // Beyond the target is measured along y, along x for a horizontal segment.
    const bool alongY = dy != 0.0;
    const auto beyond = [&](double x, double y) {
        return alongY ? (dy > 0 ? y >= to.y() : y <= to.y()) : (dx > 0 ? x >= to.x() : x <= to.x());
    };
    // Each stretch's ends from the start, not step by step, so that a walk begun later meets the same.
    const auto at = [&](std::int64_t n) {
        return QPointF(from.x() + double(n) * stepX, from.y() + double(n) * stepY);
    };
    // With no area given, `walkEnd` is infinite, so the walk ends only at the stretch that passes
    // the target.
    for (; double(stretch) * dash <= walkEnd; ++stretch) {
        const QPointF start = at(stretch);
        const QPointF end = at(stretch + 1);
        const bool drawn = stretch % 2 == 0;
        const QPointF rounded(std::nearbyint(start.x()), std::nearbyint(start.y()));
        // The stretch that reaches or passes the target ends at the unrounded target.
        if (beyond(end.x(), end.y())) {
            if (drawn)
                drawStretch(rounded, to);
            return;
        }
        if (drawn)
            drawStretch(rounded, QPointF(std::nearbyint(end.x()), std::nearbyint(end.y())));
    }
}

void DashedLineTo(QPainter& painter, QPointF from, QPointF to, int width,
                  const std::optional<QRectF>& shown) {
    WalkDashes(from, to, width, shown, [&](QPointF a, QPointF b) { painter.drawLine(a, b); });
}

void PathDiscs::makeEvery() {
    // Made once per object: every category width at every zoom, skipping width 1, whose paths are
    // plain lines without discs.
    if (everyMade_)
        return;
    everyMade_ = true;
    for (const QColor& colour : PathColours)
        for (int category = 1; category <= 3; ++category)
            for (int zoom = MinZoomLevel; zoom <= MaxZoomLevel; ++zoom)
                if (const int width = PathPenWidth(category, zoom); width > 1)
                    of(colour.rgb(), width);
}

const Sprite* PathDiscs::made(QRgb colour, int width) const {
    for (const Disc& d : discs_)
        if (d.colour == colour && d.width == width)
            return &d.image;
    return nullptr;
}

const Sprite& PathDiscs::of(QRgb colour, int width) {
    if (const Sprite* found = made(colour, width))
        return *found;
    // Two pixels wider than the disc, with the disc centred, matching the `half` offset `polyline`
    // uses.
    QImage image(width + 2, width + 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(colour));
        painter.drawEllipse(QPointF((width + 2) / 2.0, (width + 2) / 2.0), width / 2.0, width / 2.0);
    }
    discs_.push_back({colour, width, Sprite(image)});
    return discs_.back().image;
}

const Sprite& PathPainter::disc(QRgb colour, int width) {
    if (!madeAhead_)
        return own_.of(colour, width);
    if (const Sprite* found = madeAhead_->made(colour, width))
        return *found;
    // A band's painter never makes a disc, so a disc not made ahead is a logic error.
    throw std::logic_error("a path's disc was not made ahead of the bands");
}

void PathPainter::polyline(const std::vector<QPoint>& points, const PathPen& chosen) {
    if (points.size() < 2)
        return;
    const QRgb colour = chosen.colour.rgb();
    // Single-pixel paths are drawn as thin lines with no discs.
    if (chosen.width == 1) {
        for (size_t i = 1; i < points.size(); ++i)
            canvas_.line(points[i - 1], points[i], colour);
        return;
    }
    for (size_t i = 1; i < points.size(); ++i)
        canvas_.wideLine(points[i - 1], points[i], chosen.width, colour);
    // One pen's disc on every point: found once for the run.
    const Sprite& round = disc(colour, chosen.width);
    // For example, a pen of 7 has an image 9 wide, so the offset is 4 and the disc's centre falls
    // on the point.
    const int half = (chosen.width + 2) / 2;
    for (const QPoint& point : points)
        canvas_.image(point - QPoint(half, half), round);
}

void PathPainter::dashed(QPoint from, QPoint to, const PathPen& chosen, const QRectF& shown) {
    const QRgb colour = chosen.colour.rgb();
    WalkDashes(from, to, chosen.width, shown, [&](QPointF a, QPointF b) {
        const QPoint start = a.toPoint();
        const QPoint end = b.toPoint();
        if (chosen.width == 1) {
            canvas_.line(start, end, colour);
            return;
        }
        canvas_.wideLine(start, end, chosen.width, colour);
        // A dash is capped with canvas discs at both of its ends rather than with sprites.
        canvas_.disc(start, chosen.width, colour);
        canvas_.disc(end, chosen.width, colour);
    });
}

} // namespace grafikon
