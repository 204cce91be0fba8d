#include "panel/PanelTestSupport.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/panel/SignalBoxDrawing.h"
#include "simulator/station/StationBuild.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>
#include <set>

// Where the signal-box panel's elements lie: inside the image; labels clear of each other, of the levers,
// lamps and signals, of the track lines and of the strokes; strokes clear of the switch levers' squares
// unless the lever redraws them; track lines under a button only along its axis.

namespace {

struct Box {
    QString what;
    QRect rect;
};

QRect inkOf(const TPanelLabel& l) {
    QFont font(PanelFontFamily(QStringLiteral("Arial CE")));
    font.setPixelSize(FontPixelSize(l.FontSize));
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    return metrics.tightBoundingRect(l.Text).translated(l.X, l.Y + metrics.ascent());
}

QRect buttonRect(int x, int y) {
    return QRect(x - 4, y - 9, 9, 12);
}

QRect circleRect(int x, int y, int radius) {
    return QRect(x - radius, y - radius, 2 * radius, 2 * radius);
}

// The square a switch lever keeps under it and restores before each drawing.
QRect leverSquare(const TSwitchLever& l) {
    return QRect(l.X - 10, l.Y - 10, 20, 20);
}

// The box a signal's body and head fill, by orientation and number of lamps.
QRect signalRect(const TSignal& s) {
    int n = 0;
    for (SignalLampState lamp : {s.YellowLamp, s.GreenLamp, s.RedLamp, s.WhiteLamp, s.GreenStripe})
        n += lamp != SignalLampState::Absent;
    const int m = 4 * n - 1;
    const int X = s.X;
    const int Y = s.Y;
    switch (s.Orientation) {
    case SignalBoxOrientation::Right:
        return QRect(QPoint(X, Y - 1), QPoint(X + 5 * n + 3, Y + 5));
    case SignalBoxOrientation::DownRight:
        return QRect(QPoint(X - 5, Y - 1), QPoint(X + m + 1, Y + m + 5));
    case SignalBoxOrientation::Down:
        return QRect(QPoint(X - 6, Y), QPoint(X, Y + 5 * n + 3));
    case SignalBoxOrientation::DownLeft:
        return QRect(QPoint(X - m - 1, Y - 1), QPoint(X + 4, Y + m + 5));
    default:
        return QRect(QPoint(X - 5 * n - 4, Y - 6), QPoint(X - 1, Y));
    }
}

// Labels, strokes and track lines whose place is given with the panel; the rest is laid out here.
const std::set<int> GivenLabels{3, 6, 13, 30, 75};
const std::set<int> GivenStrokes{1, 2, 3, 81, 133, 176};
const std::set<int> GivenLines{1, 2, 15, 59, 78};
constexpr int LastStroke = 176;

// A label keeps this gap to everything around it: two pixels beside it, one above and below.
QRect around(const QRect& ink) {
    return ink.adjusted(-2, -1, 2, 1);
}

const QColor Blank(1, 2, 3);

// A window that holds whatever is drawn between two points with a pen up to four pixels wide.
QRect around(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
        .adjusted(-4, -4, 4, 4);
}

struct SignalBoxLayout : testing::Test {
    SimState state;
    PanelView view;
    std::vector<Box> furniture; // everything but labels, strokes and track
    std::vector<std::pair<int, QRect>> labels;

    template <typename Array> void buttons(const QString& kind, const Array& levers) {
        for (int i = 1; i <= levers.count(); ++i)
            furniture.push_back({kind + QString::number(i), buttonRect(levers[i].X, levers[i].Y)});
    }

    void SetUp() override {
        BuildBuiltinStation(state);
        state.ActivePanel = StationPanel::SignalBox;
        buttons(QStringLiteral("signal lever "), state.SignalLevers);
        buttons(QStringLiteral("route-lock lever "), state.RouteLockLevers);
        buttons(QStringLiteral("release lever "), state.ReleaseLevers);
        buttons(QStringLiteral("route-set lever "), state.RouteSetLevers);
        buttons(QStringLiteral("signal-clear lever "), state.SignalClearLevers);
        for (int i = 1; i <= state.SwitchLevers.count(); ++i)
            furniture.push_back(
                {QStringLiteral("switch lever %1").arg(i), leverSquare(state.SwitchLevers[i])});
        for (int i = 1; i <= state.PanelDots.count(); ++i)
            furniture.push_back(
                {QStringLiteral("dot %1").arg(i), circleRect(state.PanelDots[i].X, state.PanelDots[i].Y, 4)});
        furniture.push_back(
            {QStringLiteral("lamp test"), circleRect(state.LampTestButton.X, state.LampTestButton.Y, 4)});
        for (int i = 1; i <= state.ReleaseLampPairs.count(); ++i) {
            const TReleaseLampPair& p = state.ReleaseLampPairs[i];
            furniture.push_back({QStringLiteral("lamp pair %1").arg(i), circleRect(p.X1, p.Y1, 4)});
            furniture.push_back({QStringLiteral("lamp pair %1").arg(i), circleRect(p.X2, p.Y2, 4)});
        }
        for (int i = LastStroke + 1; i <= state.SignalBoxElements.count(); ++i)
            furniture.push_back(
                {QStringLiteral("lamp %1").arg(i),
                 circleRect(state.SignalBoxElements[i].X1, state.SignalBoxElements[i].Y1, 3)});
        for (int i = 1; i <= state.Signals.count(); ++i)
            furniture.push_back({QStringLiteral("signal %1").arg(i), signalRect(state.Signals[i])});
        for (int i = 1; i <= state.SignalBoxLabels.count(); ++i)
            labels.push_back({i, inkOf(state.SignalBoxLabels[i])});
        view.PanelBitmap = QImage(PanelImageWidth, PanelImageHeight, QImage::Format_RGB32);
        view.PanelBitmap.fill(Blank);
    }

    // The pixels that `draw` paints on the blank image within `window`; the image is blank again
    // afterwards.
    template <typename Draw> std::vector<QPoint> painted(const QRect& window, Draw draw) {
        draw();
        std::vector<QPoint> pixels;
        const QRect area = window.intersected(view.PanelBitmap.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (view.PanelBitmap.pixelColor(x, y) != Blank) {
                    pixels.emplace_back(x, y);
                    view.PanelBitmap.setPixelColor(x, y, Blank);
                }
        return pixels;
    }

    // Stroke n as the full repaint draws it: a two-pixel pen.
    std::vector<QPoint> strokePixels(int n) {
        const TIndicationElement& e = state.SignalBoxElements[n];
        return painted(around(e.X1, e.Y1, e.X2, e.Y2), [&] {
            view.Canvas.PenWidth = 2;
            DrawIndicationElement(view, state, n);
            view.Canvas.PenWidth = 1;
        });
    }

    // The track lines, each one drawn at least as wide as the full repaint draws it.
    std::vector<std::pair<int, std::vector<QPoint>>> linePixels() {
        std::vector<std::pair<int, std::vector<QPoint>>> lines;
        int n = 0;
        for (const TPanelLine& line : SignalBoxLineList(state)) {
            ++n;
            lines.push_back({n, painted(around(line.X1, line.Y1, line.X2, line.Y2), [&] {
                                 PanelCanvas canvas(view);
                                 DrawPanelLines(canvas, PanelLineList{line}, 4);
                             })});
        }
        return lines;
    }
};

// The distance of a point from a segment.
double distanceTo(const QLineF& segment, QPointF p) {
    const QPointF d = segment.p2() - segment.p1();
    const double length2 = QPointF::dotProduct(d, d);
    const double t =
        length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - segment.p1(), d) / length2, 0.0, 1.0);
    return QLineF(segment.p1() + t * d, p).length();
}

QLineF segmentOf(const TPanelLine& l) {
    return QLineF(l.X1, l.Y1, l.X2, l.Y2);
}

// Whether line n's end point lies on another line of the list: a joint, not an end of the track.
bool joinsAnotherLine(const PanelLineList& list, int n, QPointF end) {
    for (std::size_t m = 0; m < list.size(); ++m)
        if (int(m) + 1 != n && distanceTo(segmentOf(list[m]), end) < 0.5)
            return true;
    return false;
}

bool anyIn(const std::vector<QPoint>& pixels, const QRect& rect) {
    return std::any_of(pixels.begin(), pixels.end(), [&](QPoint p) { return rect.contains(p); });
}

} // namespace

TEST_F(SignalBoxLayout, NothingIsClippedAtTheImageEdges) {
    const QRect image(0, 0, PanelImageWidth, PanelImageHeight);
    for (const Box& b : furniture)
        EXPECT_TRUE(image.contains(b.rect)) << qPrintable(b.what);
    for (const auto& [n, ink] : labels)
        EXPECT_TRUE(image.contains(ink)) << "label " << n;
}

TEST_F(SignalBoxLayout, LabelsKeepClearOfEachOtherAndTheFurniture) {
    for (const auto& [n, ink] : labels) {
        if (GivenLabels.count(n))
            continue;
        for (const auto& [m, other] : labels)
            if (m != n) {
                EXPECT_FALSE(around(ink).intersects(other)) << "labels " << n << " and " << m;
            }
        for (const Box& b : furniture)
            EXPECT_FALSE(around(ink).intersects(b.rect)) << "label " << n << " and " << qPrintable(b.what);
    }
}

TEST_F(SignalBoxLayout, LabelsKeepClearOfTrackLinesAndStrokes) {
    std::vector<std::pair<int, std::vector<QPoint>>> drawn = linePixels();
    for (int n = 1; n <= LastStroke; ++n)
        drawn.push_back({-n, strokePixels(n)});
    for (const auto& [n, ink] : labels) {
        if (GivenLabels.count(n))
            continue;
        for (const auto& [m, pixels] : drawn)
            EXPECT_FALSE(anyIn(pixels, around(ink)))
                << "label " << n << " " << qPrintable(state.SignalBoxLabels[n].Text) << " and "
                << (m > 0 ? "track line " : "stroke ") << std::abs(m);
    }
}

// A switch lever's drawing restores its square and redraws only its listed strokes: any other stroke in
// the square would keep the look it had when the lever was first drawn.
TEST_F(SignalBoxLayout, StrokesCrossOnlyTheSquaresOfTheLeversThatRedrawThem) {
    for (int n = 1; n <= LastStroke; ++n) {
        if (GivenStrokes.count(n))
            continue;
        const std::vector<QPoint> pixels = strokePixels(n);
        ASSERT_FALSE(pixels.empty()) << "stroke " << n;
        for (int k = 1; k <= state.SwitchLevers.count(); ++k) {
            const TSwitchLever& lever = state.SwitchLevers[k];
            const bool listed = std::count(lever.Elements.begin(), lever.Elements.end(), n) != 0;
            EXPECT_EQ(anyIn(pixels, leverSquare(lever)), listed)
                << "stroke " << n << (listed ? " redrawn by" : " in the square of") << " switch lever " << k;
        }
    }
}

// A button sits in its track: a line under it runs through its point, and no track ends under a button or
// just beside it, where the end would peek out from behind the button.
TEST_F(SignalBoxLayout, TrackLinesPassUnderButtonsThroughTheirPointAndEndClearOfThem) {
    std::vector<Box> buttonBoxes;
    for (const Box& b : furniture)
        if (b.what.contains(QStringLiteral(" lever ")) && !b.what.startsWith(QStringLiteral("switch")))
            buttonBoxes.push_back(b);
    const PanelLineList& list = SignalBoxLineList(state);
    for (const auto& [n, pixels] : linePixels()) {
        if (GivenLines.count(n))
            continue;
        const QLineF line = segmentOf(list[std::size_t(n - 1)]);
        for (const Box& b : buttonBoxes) {
            const QPointF point(b.rect.left() + 4, b.rect.top() + 9);
            if (anyIn(pixels, b.rect)) {
                EXPECT_LE(distanceTo(line, point), 1.0)
                    << "track line " << n << " under " << qPrintable(b.what);
            }
            for (const QPointF end : {line.p1(), line.p2()})
                if (!joinsAnotherLine(list, n, end)) {
                    EXPECT_FALSE(b.rect.adjusted(-4, -4, 4, 4).contains(end.toPoint()))
                        << "track line " << n << " ends at " << qPrintable(b.what);
                }
        }
    }
}
