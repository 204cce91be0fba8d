// Trains that run past midnight: their paths go up to 24:00 at the right of the day and on from 0:00 at
// its left, where they meet midnight, in every pen, every view and every drawing kept from another view;
// their labels and minute digits stand where the same train an hour earlier has its own.

#include "DiagramFixture.h"
#include "DrawnAfresh.h"
#include "common/TimeOfDay.h"
#include "grafikon/drawing/DiagramFrame.h"
#include "grafikon/drawing/DiagramIndex.h"
#include "grafikon/drawing/PathPens.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/LabelMaking.h"
#include "grafikon/model/PathSegments.h"

#include <QImage>
#include <gtest/gtest.h>
#include <string>

using namespace grafikon;

namespace {

// How the night train is drawn: its number (category and width), on demand (dotted), found (green
// instead of the red of a cancelling train), and the zoom.
struct NightPen {
    const char* number;
    bool onDemand;
    bool found;
    int zoom;
};

std::string Named(const NightPen& pen) {
    return std::string(pen.number) + (pen.onDemand ? " dotted" : "") + (pen.found ? " found" : "") +
           " at zoom " + std::to_string(pen.zoom);
}

// Four stations 10 km apart and a night train from A at 23:40 through B at 23:50 and C at 0:10 to D at
// 0:25: from B to C it runs ten minutes before midnight and ten after, so it meets midnight at km 15. A
// day train runs beside it in black. No digits or labels, which would be written over the paths.
DiagramDocument NightLine(const NightPen& pen) {
    DiagramContent content;
    content.Stations = {{QStringLiteral("A"), 0, nullptr},
                        {QStringLiteral("B"), 10, nullptr},
                        {QStringLiteral("C"), 20, nullptr},
                        {QStringLiteral("D"), 30, nullptr}};
    LinkStationKinds(content, MissingKind::AddDopravna);
    TGraphTrain night;
    night.Number = QString::fromLatin1(pen.number);
    night.Cancelling = 1;
    night.OnDemand = pen.onDemand ? 1 : 0;
    night.StartPoint = 1;
    night.StartTime = At(23, 40);
    night.Stops = {{2, At(23, 50), 0}, {3, At(0, 10), 0}, {4, At(0, 25), 0}};
    TGraphTrain day;
    day.Number = QStringLiteral("Os 2");
    day.StartPoint = 4;
    day.StartTime = At(12, 0);
    day.Stops = {{1, At(12, 40), 0}};
    content.Trains = {night, day};
    DiagramDocument doc(std::move(content));
    return doc;
}

DiagramView ViewOf(const NightPen& pen, const DiagramDocument& doc) {
    DiagramView view;
    view.ZoomLevel = pen.zoom;
    view.Scale = pen.zoom / 2.0;
    view.FindActive = pen.found;
    view.FoundTrainNumber = pen.found ? doc.Trains().front().Number : QString();
    return view;
}

QRgb NightColour(const NightPen& pen, const DiagramDocument& doc) {
    return ChoosePathPen(doc.Trains().front(), pen.zoom, pen.found, doc.Trains().front().Number).colour.rgb();
}

// The night train's path as two paths: from A through B to 24:00 at km 15, and from 0:00 at km 15 through
// C to D, in the diagram image's pixels.
QImage PathToMidnightAndOn(const NightPen& pen, const DiagramDocument& doc) {
    const DiagramGeometry g{pen.zoom, pen.zoom / 2.0, doc.MaxKm()};
    QImage image(g.imageWidth(), g.imageHeight() + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    PixelCanvas canvas(image, QPoint(0, 0), image.rect());
    PathPainter painter(canvas);
    const PathPen chosen =
        ChoosePathPen(doc.Trains().front(), pen.zoom, pen.found, doc.Trains().front().Number);
    const int midnight = int(1440 * g.scale);
    const std::vector<QPoint> before{
        {g.imageX(At(23, 40)), g.imageY(0)}, {g.imageX(At(23, 50)), g.imageY(10)}, {midnight, g.imageY(15)}};
    const std::vector<QPoint> after{
        {0, g.imageY(15)}, {g.imageX(At(0, 10)), g.imageY(20)}, {g.imageX(At(0, 25)), g.imageY(30)}};
    for (const auto* path : {&before, &after}) {
        if (!chosen.dotted) {
            painter.polyline(*path, chosen);
            continue;
        }
        for (size_t i = 1; i < path->size(); ++i)
            painter.dashed((*path)[i - 1], (*path)[i], chosen, QRectF(image.rect()));
    }
    return image;
}

// Where a view's body shows the night train's colour and the expected picture does not, or the other
// way round; and how many of its pixels lie between 1:00 and 23:00.
struct Compared {
    int apart = 0;
    std::string first;
    int inTheDay = 0;
    int drawn = 0;
};

Compared CompareBody(const QImage& shown, const DiagramView& view, const DrawResult& r,
                     const DiagramDocument& doc, const QImage& expected, QRgb colour) {
    const QRect body = BodyArea(doc, view, shown.size(), r);
    const QPoint shift(40 - 5 * view.HScrollPos, -2 * view.VScrollPos); // image to paint box
    const DiagramGeometry g{view.ZoomLevel, view.Scale, doc.MaxKm()};
    Compared c;
    for (int y = body.top(); y <= body.bottom(); ++y)
        for (int x = body.left(); x <= body.right(); ++x) {
            const bool night = shown.pixel(QPoint(x, y) + shift) == colour;
            c.drawn += night;
            if (night && x > g.imageX(At(1, 0)) && x < g.imageX(At(23, 0)))
                ++c.inTheDay;
            if (night == (expected.pixel(x, y) == colour))
                continue;
            if (c.apart++ == 0)
                c.first = std::to_string(x) + "," + std::to_string(y) + (night ? " drawn" : " missing");
        }
    return c;
}

const NightPen Pens[] = {
    {"Os 1", false, false, 4}, {"Os 1", false, true, 4},   {"Os 1", true, false, 5},
    {"EC 1", false, false, 2}, {"EC 1", true, false, 4},   {"RN 1", true, false, 8},
    {"EC 1", false, false, 8}, {"EC 1", true, true, 10},   {"EC 1", false, true, 11},
    {"EC 1", true, false, 21}, {"Os 1", false, false, 21},
};

} // namespace

// In every pen (one pixel, medium and wide, solid and dotted, red and found), at zooms from the farthest to
// the closest, the whole day in one paint box: the night train's pixels are those of its path drawn up to
// 24:00 and on from 0:00, and none lies between 1:00 and 23:00.
TEST(NightTrains, PathRunsUpToMidnightAndOnFromIt) {
    for (const NightPen& pen : Pens) {
        const DiagramDocument doc = NightLine(pen);
        DiagramView view = ViewOf(pen, doc);
        const DiagramGeometry g{pen.zoom, view.Scale, doc.MaxKm()};
        QImage shown(QSize(g.graphWidth() + 40, g.imageHeight() + 120), QImage::Format_RGB32);
        DiagramDrawing drawing;
        const DrawResult r = DrawGraph(shown, drawing, doc, view);
        ASSERT_EQ(BodyArea(doc, view, shown.size(), r).width(), g.imageWidth()) << "the whole day in view";
        const Compared c =
            CompareBody(shown, view, r, doc, PathToMidnightAndOn(pen, doc), NightColour(pen, doc));
        EXPECT_GT(c.drawn, 0) << Named(pen);
        EXPECT_EQ(c.apart, 0) << Named(pen) << ", first at " << c.first;
        EXPECT_EQ(c.inTheDay, 0) << Named(pen);
    }
}

// A paint box as small as a window's shows only the early morning or only the late evening: each draws
// its part of the night train, found through the drawing's index, and the evening's view scrolled back to
// the morning step by step (its picture kept and moved, and the strips that come into view drawn) shows
// what a fresh drawing shows.
TEST(NightTrains, MorningAndEveningViewsDrawTheirPartsOfIt) {
    for (const NightPen& pen : Pens) {
        const DiagramDocument doc = NightLine(pen);
        const QImage expected = PathToMidnightAndOn(pen, doc);
        DiagramView view = ViewOf(pen, doc);
        // Narrower than the day at every zoom; as high as the whole line.
        const QSize box(600, DiagramGeometry{pen.zoom, view.Scale, doc.MaxKm()}.imageHeight() + 100);
        const auto compare = [&](const DiagramDrawing& drawing, const DiagramView& v, const DrawResult& r,
                                 const std::string& what) {
            const Compared c = CompareBody(drawing.frame.image, v, r, doc, expected, NightColour(pen, doc));
            EXPECT_GT(c.drawn, 0) << Named(pen) << ", " << what;
            EXPECT_EQ(c.apart, 0) << Named(pen) << ", " << what << ", first at " << c.first;
        };
        DiagramDrawing morning;
        DiagramView morningView = view;
        compare(morning, morningView, ShowView(morning, box, doc, morningView), "the morning drawn afresh");
        DiagramDrawing kept;
        view.HScrollPos = 1 << 20; // the end of the day
        compare(kept, view, ShowView(kept, box, doc, view), "the evening drawn afresh");
        while (view.HScrollPos > 0) {
            view.HScrollPos = std::max(view.HScrollPos - 50, 0); // Shift and the right arrow
            const DrawResult r = ShowView(kept, box, doc, view);
            ASSERT_TRUE(kept.frame.image == FreshPicture(doc, view, box))
                << Named(pen) << ", scrolled to " << view.HScrollPos;
            if (view.HScrollPos == 0)
                compare(kept, view, r, "the morning scrolled to from the evening");
        }
    }
}

// The index keeps a segment across midnight where it is drawn: the night train is found in the views of
// both ends of the day and in no view of the day between them, so it costs nothing there.
TEST(NightTrains, IndexFindsItAtBothEndsOfTheDayOnly) {
    const DiagramDocument doc = NightLine(Pens[0]);
    const DiagramIndex index = BuildDiagramIndex(doc);
    const auto finds = [&](int firstMinute, int lastMinute, double lowKm, double highKm) {
        for (const PathStretch& s : index.paths(doc, {firstMinute, lastMinute, lowKm, highKm}))
            if (s.train == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(finds(0, 5, 14, 16)) << "just after midnight, where it goes on";
    EXPECT_TRUE(finds(1435, 1440, 14, 16)) << "just before midnight, where it goes up to";
    EXPECT_TRUE(finds(20, 30, 25, 35)) << "its arrival";
    EXPECT_FALSE(finds(60, 1380, -10, 40)) << "the day between";
}

// A segment runs across midnight when its end falls more than half a day earlier than its start; it meets
// midnight at the kilometre it has run in the minutes before it.
TEST(NightTrains, SegmentsAcrossMidnight) {
    const struct {
        int from;
        int to;
        bool crosses;
    } cases[] = {{1430, 10, true},  {1430, 0, true},   {800, 79, true},   {800, 80, false},
                 {600, 590, false}, {10, 1430, false}, {700, 700, false}, {0, 1439, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CrossesMidnight(c.from, c.to), c.crosses) << c.from << " to " << c.to;
    EXPECT_DOUBLE_EQ(KmAtMidnight(1430, 10.0, 10, 20.0), 15.0);
    EXPECT_DOUBLE_EQ(KmAtMidnight(1430, 10.0, 10, 30.0), 20.0);
    EXPECT_DOUBLE_EQ(KmAtMidnight(1420, 40.0, 0, 20.0), 20.0);
    EXPECT_DOUBLE_EQ(KmAtMidnight(1439, 0.0, 59, 60.0), 1.0);
}

// The night train's minute digits and its label, made from its times, stand where those of the same train
// run an hour earlier stand, an hour on: at the right of the day before midnight and at its left after it.
// Its first segment across midnight turns and places its label as it turns and places the earlier one's,
// rising or falling.
TEST(NightTrains, MinuteDigitsAndLabelStandAsAnHourEarlier) {
    for (bool rising : {true, false}) {
        DiagramContent content;
        content.Stations = {{QStringLiteral("A"), 0, nullptr},
                            {QStringLiteral("B"), 10, nullptr},
                            {QStringLiteral("C"), 20, nullptr}};
        LinkStationKinds(content, MissingKind::AddDopravna);
        for (int hour : {0, -1}) {
            TGraphTrain train;
            train.Number = QStringLiteral("Os %1").arg(hour + 2);
            train.StartPoint = rising ? 1 : 3;
            train.StartTime = At(23, 55) + hour * OneHour;
            train.Stops = {{2, At(0, 5) + hour * OneHour, 0},
                           {2, At(0, 7) + hour * OneHour, -3},
                           {rising ? 3 : 1, At(0, 21) + hour * OneHour, 12}};
            if (train.Stops.front().Time < 0)
                for (TGraphStop& stop : train.Stops)
                    stop.Time += 1.0;
            content.Trains.push_back(train);
        }
        DiagramDocument doc(std::move(content));
        BuildTimeLabels(doc);
        const std::string way = rising ? "rising" : "falling";
        // Each train's digits, put first in turn: the earlier train's lead, the night train's follow.
        const size_t count = doc.TimeLabels().size() / 2;
        ASSERT_EQ(count * 2, doc.TimeLabels().size());
        for (size_t i = 0; i < count; ++i) {
            const TTimeLabel& earlier = doc.TimeLabels()[i];
            const TTimeLabel& night = doc.TimeLabels()[count + i];
            EXPECT_EQ(night.Text, earlier.Text) << way << " digit " << i;
            EXPECT_EQ(MinutesOfDay(night.Time), (MinutesOfDay(earlier.Time) + 60) % 1440)
                << way << " digit " << i;
            EXPECT_DOUBLE_EQ(night.Km, earlier.Km) << way << " digit " << i;
        }
        const auto night = MakeTrainLabel(doc, doc.Trains()[0], StartMetrics());
        const auto earlier = MakeTrainLabel(doc, doc.Trains()[1], StartMetrics());
        ASSERT_TRUE(night && earlier) << way;
        EXPECT_NEAR(night->Angle, earlier->Angle, 1e-9) << way;
        EXPECT_NEAR(night->Km, earlier->Km, 1e-9) << way;
        EXPECT_EQ(MinutesOfDay(night->Time), (MinutesOfDay(earlier->Time) + 60) % 1440) << way;
    }
}
