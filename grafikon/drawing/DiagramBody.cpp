#include "grafikon/drawing/DiagramBody.h"

#include "grafikon/drawing/CanvasBands.h"
#include "grafikon/drawing/PathPens.h"
#include "grafikon/model/PathSegments.h"

#include <algorithm>
#include <cmath>

namespace grafikon {

namespace {

AxisPen GridPen(int i) {
    if (i % 36 == 0)
        return {Olive.rgb(), 3};
    if (i % 6 == 0)
        return {Olive.rgb(), 2};
    if (i % 6 == 3)
        return {Olive.rgb(), 1, AxisLineStyle::Dash};
    return {Olive.rgb(), 1};
}

AxisPen StationPen(const TGraphStationKind& kind) {
    if (kind.Dopravna)
        return {Olive.rgb(), 2};
    if (kind.Hradlo || kind.Hlaska || kind.Odbocka)
        return {Olive.rgb(), 1};
    if (kind.Nakladiste || kind.Kilometr)
        return {Olive.rgb(), 1, AxisLineStyle::Dash};
    return {Olive.rgb(), 1, AxisLineStyle::Dot};
}

// A point of a train's path: its kilometre and row on the image, and its time, turned into a minute of
// the day only for the segments that reach the rows shown.
struct PathPoint {
    std::int32_t point;
    double time;
    double km;
    int y;
    bool known;
    int minute = -1; // not yet worked out

    int minuteOfDay() {
        if (minute < 0)
            minute = MinutesOfDay(time);
        return minute;
    }
};

// Where a train's points lie on the image.
class PathPoints {
public:
    PathPoints(const DiagramDocument& doc, const DiagramGeometry& g) : doc_(doc), g_(g) {}

    // At the kilometre the path runs through there; a point off the diagram is not known.
    PathPoint at(std::int32_t point, double time) const {
        if (const auto km = PathPointKm(doc_, point))
            return {point, time, double(*km), row(*km), true};
        return {point, time, 0.0, 0, false};
    }

    int row(double km) const {
        // Beyond any image a paint box shows: kept far outside it without overflowing.
        return int(std::clamp(std::nearbyint(g_.imageYReal(km)), -1e9, 1e9));
    }
    int column(int minute) const { return int(std::nearbyint(minute * g_.scale)); }

private:
    const DiagramDocument& doc_;
    const DiagramGeometry& g_;
};

// Whether rows from one to the other, grown by `margin`, meet the area's: most segments outside the part
// shown already fail there, before their times are looked at.
bool RowsMeet(int fromY, int toY, const QRect& area, int margin) {
    return std::max(fromY, toY) + margin >= area.top() && std::min(fromY, toY) - margin <= area.bottom();
}

// A stretch of a path drawn as one line: a segment, or the part of one across midnight before 24:00 or
// after 0:00.
struct PathPiece {
    int fromMinute;
    int fromY;
    int toMinute;
    int toY;
};

// Whether the piece's box, grown by `margin`, meets the area.
bool PieceMeets(const PathPoints& points, const PathPiece& piece, const QRect& area, int margin, QPoint& from,
                QPoint& to) {
    if (!RowsMeet(piece.fromY, piece.toY, area, margin))
        return false;
    from = QPoint(points.column(piece.fromMinute), piece.fromY);
    to = QPoint(points.column(piece.toMinute), piece.toY);
    return std::max(from.x(), to.x()) + margin >= area.left() &&
           std::min(from.x(), to.x()) - margin <= area.right();
}

} // namespace

void DrawHourGrid(PixelCanvas& canvas, const DiagramGeometry& g) {
    const QRect& area = canvas.area();
    for (int i = 0; i <= 144; ++i) {
        const int x = i * 5 * g.z;
        if (x + 1 >= area.left() && x - 1 <= area.right())
            canvas.axisLine(QPoint(x, g.imageHeight()), QPoint(x, 20), GridPen(i));
    }
}

void DrawStationLines(PixelCanvas& canvas, const DiagramDocument& doc, const DiagramGeometry& g) {
    const QRect& area = canvas.area();
    const int right = g.graphWidth() - 80;
    AxisPen pen{Olive.rgb(), 1};
    for (const TGraphStation& station : doc.Stations()) {
        const int y = g.imageY(station.Km);
        const bool shown = y + 1 >= area.top() && y - 1 <= area.bottom();
        if (station.Km == doc.MaxKm()) {
            if (shown)
                canvas.axisLine(QPoint(0, y), QPoint(right, y), {Olive.rgb(), 3});
            pen = {QColor(Qt::black).rgb(), 1};
        } else if (station.Kind) {
            pen = StationPen(*station.Kind);
        }
        // A station without a kind record keeps the pen of the station before it.
        if (shown)
            canvas.axisLine(QPoint(0, y), QPoint(right, y), pen);
    }
}

namespace {

// The paths near the canvas's area, walked once and their pieces sorted into the bands whose rows they
// may reach, so that a band walks only its own: the index's cells and the paths' points are not looked
// at again in every band.
void WalkPaths(PathPieces& byBand, const PixelCanvas& canvas, const std::vector<PixelCanvas>& bands,
               const DiagramIndex& index, const std::vector<CategoryPen>& categoryPens,
               const DiagramDocument& doc, const DiagramView& view, const DiagramGeometry& g) {
    const PathPoints points(doc, g);
    const QRect& area = canvas.area();
    byBand.pens.clear();
    if (byBand.byBand.size() < bands.size())
        byBand.byBand.resize(bands.size());
    for (std::vector<BandPiece>& pieces : byBand.byBand)
        pieces.clear();
    // Pieces and breaks are numbered as the walk meets them: a piece joins a band's run when the number
    // just before its own is that of the band's last piece.
    std::uint64_t number = 0;
    std::vector<std::uint64_t> lastOf(bands.size(), 0);
    const auto breakRun = [&] { ++number; };
    // Segments before a train's first and after its last that may reach the area would go out as
    // nothing: each train is walked over that stretch only.
    for (const PathStretch& stretch : index.paths(doc, IndexAreaAround(g, area, WidestPathPen + 2))) {
        const TGraphTrain& train = doc.Trains()[stretch.train];
        const PathPen chosen = ChoosePathPen(train, categoryPens[stretch.train], view.ZoomLevel,
                                             view.FindActive, view.FoundTrainNumber);
        const auto pen = std::uint32_t(byBand.pens.size());
        byBand.pens.push_back(chosen);
        const int margin = chosen.width + 1;
        const auto draw = [&](const PathPiece& piece) {
            ++number;
            QPoint from;
            QPoint to;
            if (!PieceMeets(points, piece, area, margin, from, to))
                return;
            const int top = std::min(from.y(), to.y()) - margin;
            const int bottom = std::max(from.y(), to.y()) + margin;
            for (size_t b = 0; b < bands.size(); ++b) {
                const QRect& rows = bands[b].area();
                if (bottom < rows.top() || top > rows.bottom())
                    continue;
                byBand.byBand[b].push_back({from, to, pen, lastOf[b] != 0 && lastOf[b] + 1 == number});
                lastOf[b] = number;
            }
        };
        breakRun();
        PathPoint previous = stretch.first == 0 ? points.at(train.StartPoint, train.StartTime)
                                                : points.at(train.Stops[stretch.first - 1].Point,
                                                            train.Stops[stretch.first - 1].Time);
        for (size_t i = stretch.first; i <= stretch.last; ++i) {
            PathPoint next = points.at(train.Stops[i].Point, train.Stops[i].Time);
            // The stay at a station shows as a gap in the path.
            const bool stay = next.point == previous.point && next.point >= 1;
            // A segment across midnight keeps to the rows between its ends.
            if (!previous.known || !next.known || stay || !RowsMeet(previous.y, next.y, area, margin)) {
                breakRun();
            } else if (const int from = previous.minuteOfDay(), to = next.minuteOfDay();
                       !CrossesMidnight(from, to)) {
                draw({from, previous.y, to, next.y});
            } else {
                // Up to 24:00 at the right of the day, and on from 0:00 at its left, where the
                // segment meets midnight; an arrival at 0:00 itself has nothing after it.
                const int midnight = points.row(KmAtMidnight(from, previous.km, to, next.km));
                draw({from, previous.y, MinutesPerDay, midnight});
                breakRun();
                if (to > 0)
                    draw({0, midnight, to, next.y});
            }
            previous = next;
        }
    }
}

// A band's pieces: consecutive ones of a run go out as one polyline, dotted ones dash by dash.
void DrawPieces(PixelCanvas& band, const std::vector<BandPiece>& pieces, const std::vector<PathPen>& pens,
                const PathDiscs& discs) {
    const QRect& area = band.area();
    PathPainter paths(band, discs);
    std::vector<QPoint> run;
    const PathPen* runPen = nullptr;
    const auto flush = [&] {
        if (runPen)
            paths.polyline(run, *runPen);
        run.clear();
        runPen = nullptr;
    };
    for (const BandPiece& piece : pieces) {
        const PathPen& chosen = pens[piece.stretch];
        if (!piece.joined)
            flush();
        if (chosen.dotted) {
            const int margin = chosen.width + 1;
            paths.dashed(piece.from, piece.to, chosen,
                         QRectF(area).adjusted(-margin, -margin, margin, margin));
            continue;
        }
        if (run.empty()) {
            run.push_back(piece.from);
            runPen = &chosen;
        }
        run.push_back(piece.to);
    }
    flush();
}

} // namespace

std::int64_t PathWork(const DiagramIndex& index, const IndexArea& area, const DiagramGeometry& g) {
    // Measured on the benchmarks' diagrams: a segment in a cell costs some 0.5 us at zoom 2, more the
    // longer and the wider it is drawn, and no more than 4 us once it reaches across the part shown.
    const double perSegment = std::min(300.0 + 100.0 * g.z * PathPenWidth(1, g.z), 4000.0);
    return std::int64_t(index.pathsIn(area) * perSegment);
}

void DrawGridAndPaths(PixelCanvas& canvas, DiagramDrawing& drawing, const DiagramDocument& doc,
                      const DiagramView& view, const DiagramGeometry& g) {
    // What the bands share is made before they begin, and only read while they draw.
    const DiagramIndex& index = CurrentIndex(drawing, doc);
    const std::vector<CategoryPen>& categoryPens = drawing.trainPens.of(doc);
    drawing.pathDiscs.makeEvery();
    const PathDiscs& discs = drawing.pathDiscs;
    const std::int64_t work = PathWork(index, IndexAreaAround(g, canvas.area(), WidestPathPen + 2), g);
    std::vector<PixelCanvas> bands = ChosenBands(canvas, drawing.bands, work);
    PathPieces& pieces = drawing.pathPieces;
    WalkPaths(pieces, canvas, bands, index, categoryPens, doc, view, g);
    DrawEachBand(bands, drawing.bands, [&](PixelCanvas& band, size_t at) {
        band.fill(band.area(), QColor(Qt::white).rgb());
        DrawHourGrid(band, g);
        DrawStationLines(band, doc, g);
        DrawPieces(band, pieces.byBand[at], pieces.pens, discs);
    });
}

void DrawMinuteLabels(PixelCanvas& canvas, DiagramDrawing& drawing, const DiagramDocument& doc,
                      const DiagramGeometry& g, DrawingProgress* progress) {
    if (g.z < 5)
        return;
    const QRect& area = canvas.area();
    ZoomMeasures& measures = CurrentMeasures(drawing, doc, g);
    const int height = measures.digitHeight;
    // The longest text is 7 characters, none wider than a line is high; its pixels lie within a line's
    // height of its box.
    const int reach = 9 * height + 2;
    const std::vector<std::uint32_t> near =
        CurrentIndex(drawing, doc).minuteDigits(doc, IndexAreaAround(g, area, reach));
    // The gauge runs over the digits near the part drawn, which the drawing looks at. They are placed here,
    // which makes their images, and composed in bands side by side.
    StageGauge gauge(progress, DrawingMinuteLabelsText, int(near.size()), MinuteLabelsPerGaugeStep);
    std::vector<PlacedSprite> placed;
    for (std::uint32_t found : near) {
        gauge.counted();
        const TTimeLabel& label = doc.TimeLabels()[found];
        const double y = std::nearbyint(g.imageYReal(label.Km));
        if (y + 2 * height < area.top() || y - height > area.bottom())
            continue;
        const int x = int(std::nearbyint(MinutesOfDay(label.Time) * g.scale));
        if (x - height > area.right() || x + reach < area.left())
            continue;
        const TextImage& digit = measures.digit(label.Text);
        const QPoint corner(x, int(y));
        if (QRect(corner + digit.offset, digit.sprite.size()).intersects(area))
            placed.push_back({corner + digit.offset, &digit.sprite});
    }
    ComposeInBands(canvas, drawing.bands, placed);
}

} // namespace grafikon
