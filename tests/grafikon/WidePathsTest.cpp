// Wide train paths, as the diagram draws them at every zoom: each covers exactly the pixels its pen
// covers, solid and dotted, rising, falling and level.

#include "DiagramFixture.h"
#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/drawing/DiagramRendering.h"
#include "grafikon/drawing/PathPens.h"
#include "grafikon/model/DocumentCommands.h"

#include <QPainter>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

using namespace grafikon;

namespace {

// Three stations 10 km apart and four cancelling trains (drawn red, which nothing else is): the medium
// and the wide pen, each solid and dotted (on demand), every one rising from A to C, falling to B and
// running level to a bare kilometre at B's.
DiagramDocument WidePaths() {
    DiagramContent content;
    content.Stations = {{QStringLiteral("A"), 0, nullptr},
                        {QStringLiteral("B"), 10, nullptr},
                        {QStringLiteral("C"), 20, nullptr}};
    LinkStationKinds(content, MissingKind::AddDopravna);
    const struct {
        const char* number;
        int hour;
        bool dotted;
    } trains[] = {{"RN 1", 6, false}, {"EC 2", 8, false}, {"RN 3", 10, true}, {"EC 4", 12, true}};
    for (const auto& t : trains) {
        TGraphTrain train;
        train.Number = QString::fromLatin1(t.number);
        train.Cancelling = 1;
        train.OnDemand = t.dotted ? 1 : 0;
        train.StartPoint = 1;
        train.StartTime = At(t.hour, 0);
        train.Stops = {{3, At(t.hour, 30), 0}, {2, At(t.hour, 50), 0}, {-990, At(t.hour + 1, 30), 0}};
        content.Trains.push_back(train);
    }
    DiagramDocument doc(std::move(content));
    return doc;
}

// The pixels a path covers, in the diagram image's coordinates, kept for the part of the image shown.
class PenPixels {
public:
    explicit PenPixels(const QRect& shown) : shown_(shown), mask_(shown.size(), QImage::Format_RGB32) {
        mask_.fill(Qt::white);
    }

    bool covers(QPoint p) const { return mask_.pixel(p - shown_.topLeft()) == PathRed.rgb(); }

    // A stretch from a to b of the pen's width covers every pixel whose point lies between its ends (its
    // projection onto the stretch within it) and within half the width across it, measured along the
    // normal that points down from a flat stretch and right from a steep one, the far side open: a level
    // or upright stretch is exactly `width` pixels across. Worked out exactly, in whole numbers.
    void stretch(QPoint a, QPoint b, int width) {
        if (a == b)
            return;
        const std::int64_t dx = b.x() - a.x();
        const std::int64_t dy = b.y() - a.y();
        const std::int64_t lengthSquared = dx * dx + dy * dy;
        const bool flat = std::abs(dx) >= std::abs(dy);
        // The normal (nx, ny) times the length: down for a flat stretch, right for a steep one.
        const std::int64_t nx = flat ? (dx > 0 ? -dy : dy) : (dy > 0 ? dy : -dy);
        const std::int64_t ny = flat ? (dx > 0 ? dx : -dx) : (dy > 0 ? -dx : dx);
        const std::int64_t reach = width * width * lengthSquared; // (2 · half width · length)²
        const QRect box = QRect(a, b).normalized().adjusted(-width, -width, width, width).intersected(shown_);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const std::int64_t u = x - a.x();
                const std::int64_t v = y - a.y();
                const std::int64_t along = u * dx + v * dy;
                if (along < 0 || along > lengthSquared)
                    continue;
                const std::int64_t across = 2 * (u * nx + v * ny); // twice the distance times the length
                const bool inside = across < 0 ? across * across <= reach : across * across < reach;
                if (inside)
                    set(QPoint(x, y));
            }
    }
    // A dash's round end: every pixel whose centre lies within half the width of the path's centre
    // line there, which runs through the point for an odd width and half a pixel up and left of it for
    // an even one (as a level or upright stretch lies). In half pixels, in whole numbers.
    void centredDisc(QPoint centre, int width) {
        const int odd = width % 2 == 0 ? 1 : 0;
        for (int y = centre.y() - width; y <= centre.y() + width; ++y)
            for (int x = centre.x() - width; x <= centre.x() + width; ++x) {
                const int u = 2 * (x - centre.x()) + odd;
                const int v = 2 * (y - centre.y()) + odd;
                if (u * u + v * v <= width * width && shown_.contains(x, y))
                    set(QPoint(x, y));
            }
    }
    // The round end and join of a solid path at a point: the disc of the pen's width as the painter
    // fills it.
    void disc(QPoint centre, int width) {
        QPainter p(&mask_);
        p.translate(-shown_.topLeft());
        p.setPen(Qt::NoPen);
        p.setBrush(PathRed);
        const int half = (width + 2) / 2;
        p.drawEllipse(QPointF(centre.x() - half + (width + 2) / 2.0, centre.y() - half + (width + 2) / 2.0),
                      width / 2.0, width / 2.0);
    }

private:
    void set(QPoint p) { mask_.setPixel(p - shown_.topLeft(), PathRed.rgb()); }

    QRect shown_;
    QImage mask_;
};

// What the trains' paths cover in the part of the image shown: their stretches cut square, and a disc on
// every point of a solid path and a centred one at both ends of every dash of a dotted one.
PenPixels ExpectedPaths(const DiagramDocument& doc, const DiagramView& view, const QRect& shown) {
    const DiagramGeometry g{view.ZoomLevel, view.Scale, doc.MaxKm()};
    PenPixels expected(shown);
    for (const TGraphTrain& train : doc.Trains()) {
        const PathPen pen = ChoosePathPen(train, view.ZoomLevel, false, QString());
        std::vector<QPoint> points{
            {g.imageX(train.StartTime), g.imageY(*PathPointKm(doc, train.StartPoint))}};
        for (const TGraphStop& stop : train.Stops)
            points.emplace_back(g.imageX(stop.Time), g.imageY(*PathPointKm(doc, stop.Point)));
        for (size_t i = 1; i < points.size(); ++i) {
            if (!pen.dotted) {
                expected.stretch(points[i - 1], points[i], pen.width);
                continue;
            }
            WalkDashes(points[i - 1], points[i], pen.width, std::nullopt, [&](QPointF from, QPointF to) {
                expected.stretch(from.toPoint(), to.toPoint(), pen.width);
                expected.centredDisc(from.toPoint(), pen.width);
                expected.centredDisc(to.toPoint(), pen.width);
            });
        }
        if (!pen.dotted)
            for (const QPoint& point : points)
                expected.disc(point, pen.width);
    }
    return expected;
}

} // namespace

// The zoom drawn.
class WidePathsAtZoom : public testing::TestWithParam<int> {};

// Each train's paths in view in turn: the red pixels of the body are exactly those the pens cover.
TEST_P(WidePathsAtZoom, EveryPenCoversItsPixels) {
    const DiagramDocument doc = WidePaths();
    const QSize box(1200, 1000);
    const int zoom = GetParam();
    for (const TGraphTrain& train : doc.Trains()) {
        DiagramView view;
        view.ZoomLevel = zoom;
        view.Scale = zoom / 2.0;
        const DiagramGeometry g{zoom, view.Scale, doc.MaxKm()};
        view.HScrollPos = std::max(g.imageX(train.StartTime) - 100, 0) / 5;
        QImage drawn(box, QImage::Format_RGB32);
        DiagramDrawing drawing;
        const DrawResult r = DrawGraph(drawn, drawing, doc, view);
        const QRect shown = BodyArea(doc, view, box, r);
        ASSERT_FALSE(shown.isEmpty());
        const QPoint shift(40 - 5 * view.HScrollPos, -2 * view.VScrollPos); // image to paint box
        const PenPixels expected = ExpectedPaths(doc, view, shown);
        int apart = 0;
        std::string first;
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            for (int x = shown.left(); x <= shown.right(); ++x) {
                const bool red = drawn.pixel(QPoint(x, y) + shift) == PathRed.rgb();
                if (red == expected.covers(QPoint(x, y)))
                    continue;
                if (apart++ == 0)
                    first = std::to_string(x) + "," + std::to_string(y) + (red ? " drawn" : " missing");
            }
        EXPECT_EQ(apart, 0) << train.Number.toStdString() << " at zoom " << zoom << ", first at " << first;
    }
}

// Every zoom band's pens (2 and 3 pixels up to zoom 6, 4 and 7 up to zoom 10, 7 and 9 above), at its
// edges and between them.
INSTANTIATE_TEST_SUITE_P(WidePaths, WidePathsAtZoom, testing::Values(2, 4, 6, 7, 8, 10, 11, 15, 21));

namespace {

// The pixels of a dotted path of the pen's width drawn on white, the picture's pixels the diagram's.
QImage OneDash(QPoint from, QPoint to, int width) {
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    PixelCanvas canvas(image, QPoint(0, 0), image.rect());
    PathPainter(canvas).dashed(from, to, {PathRed, width, true}, QRectF(image.rect()));
    return image;
}

// Whether the picture is the same mirrored about the column (or row) at `twiceAxis` / 2.
bool MirroredAlike(const QImage& image, bool acrossRows, int twiceAxis) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPoint mirror = acrossRows ? QPoint(x, twiceAxis - y) : QPoint(twiceAxis - x, y);
            const bool red = image.pixel(x, y) == PathRed.rgb();
            const bool mirrorRed = image.valid(mirror) && image.pixel(mirror) == PathRed.rgb();
            if (red != mirrorRed)
                return false;
        }
    return true;
}

} // namespace

// A dash of every dotted pen's width, exactly one dash long, level and upright: its round ends reach as
// far above the path as below it and as far left as right, about the path's centre line (through the
// points for an odd width, half a pixel up or left of them for an even one, as a stretch lies); and a
// dash of an odd width is as long before its middle as after it.
TEST(WidePaths, DashesAreCappedAlikeOnEverySide) {
    for (int width : {2, 3, 4, 7, 9}) {
        const int dash = DashLength(width);
        const int halfUp = width % 2 == 0 ? 1 : 0; // an even width lies half a pixel up or left
        const QImage level = OneDash(QPoint(20, 40), QPoint(20 + dash, 40), width);
        EXPECT_TRUE(MirroredAlike(level, true, 2 * 40 - halfUp))
            << "level, width " << width << ", above and below";
        const QImage upright = OneDash(QPoint(40, 20), QPoint(40, 20 + dash), width);
        EXPECT_TRUE(MirroredAlike(upright, false, 2 * 40 - halfUp))
            << "upright, width " << width << ", left and right";
        if (halfUp == 0) {
            EXPECT_TRUE(MirroredAlike(level, false, 2 * 20 + dash))
                << "level, width " << width << ", its ends";
            EXPECT_TRUE(MirroredAlike(upright, true, 2 * 20 + dash))
                << "upright, width " << width << ", its ends";
        }
    }
}

// A dotted medium path at zoom 8 (4 pixels wide, dashes of 8) falls 10 km in a minute to the lowest station,
// 160.05 pixels: its last dash starts a twentieth of a pixel before the station, so it is one pixel long, its
// round end alone. The time axis covers the station line and the row above it; the dash's end shows its top
// row above them, two pixels wide, as a round end of 4 pixels reaches 2 above its point.
TEST(WidePaths, TheLastDashOfOnePixelShowsAboveTheTimeAxis) {
    DiagramContent content;
    content.Stations = {{QStringLiteral("A"), 0, nullptr}, {QStringLiteral("B"), 10, nullptr}};
    LinkStationKinds(content, MissingKind::AddDopravna);
    TGraphTrain train;
    train.Number = QStringLiteral("RN 5");
    train.Cancelling = 1;
    train.OnDemand = 1;
    train.StartPoint = 2;
    train.StartTime = At(10, 0);
    train.Stops = {{1, At(10, 1), 0}};
    content.Trains.push_back(train);
    DiagramDocument doc(std::move(content));
    DiagramView view;
    view.ZoomLevel = 8;
    view.Scale = 4.0;
    view.HScrollPos = 400 * 4 / 5; // 6:40 at the left edge
    QImage drawn(QSize(1200, 600), QImage::Format_RGB32);
    DiagramDrawing drawing;
    const DrawResult r = DrawGraph(drawn, drawing, doc, view);
    ASSERT_EQ(r.AxisY, 2 * 8 * 10 + 20);              // the lowest station's line, under the axis
    const int x = 40 - 5 * view.HScrollPos + 601 * 4; // 10:01
    std::string row;
    for (int dx = -3; dx <= 3; ++dx)
        row += drawn.pixel(x + dx, r.AxisY - 2) == PathRed.rgb() ? '#' : '.';
    EXPECT_EQ(row, "..##...");
}
