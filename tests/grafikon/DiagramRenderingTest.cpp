// The diagram as the paint box shows it, checked on its pixels at two zoom levels.

#include "grafikon/drawing/DiagramRendering.h"
#include "DiagramFixture.h"
#include "NetworkDiagram.h"
#include "common/TimeOfDay.h"
#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/drawing/DiagramFrame.h"
#include "grafikon/drawing/KmStrip.h"
#include "grafikon/drawing/Legend.h"
#include "grafikon/drawing/PathPens.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/LabelMaking.h"

#include <gtest/gtest.h>

using namespace grafikon;

namespace {

// Three stations 10 km apart and one freight train (blue) rising through them.
DiagramContent RisingContent() {
    DiagramContent content;
    content.Stations = {{QStringLiteral("A"), 0, nullptr},
                        {QStringLiteral("B"), 10, nullptr},
                        {QStringLiteral("C"), 20, nullptr}};
    LinkStationKinds(content, MissingKind::AddDopravna);
    TGraphTrain train;
    train.Number = QStringLiteral("Mn 1");
    train.StartPoint = 1;
    train.StartTime = At(6, 0);
    train.Stops = {{2, At(6, 30), 0}, {2, At(6, 40), 0}, {3, At(7, 20), 0}};
    content.Trains = {train};
    return content;
}

DiagramDocument RisingLine() {
    return DiagramDocument(RisingContent());
}

DiagramView ViewAt(int zoom, int hScroll) {
    DiagramView view;
    view.ZoomLevel = zoom;
    view.Scale = zoom / 2.0;
    view.HScrollPos = hScroll;
    return view;
}

QImage Box() {
    QImage box(1000, 600, QImage::Format_RGB32);
    box.fill(Qt::black);
    return box;
}

// The diagram drawn afresh, by a drawing that keeps nothing from before.
DrawResult DrawAfresh(QImage& box, const DiagramDocument& doc, const DiagramView& view,
                      DrawingProgress* progress = nullptr) {
    DiagramDrawing drawing;
    return DrawGraph(box, drawing, doc, view, progress);
}

int PaintX(const DiagramView& view, double time) {
    return int(std::nearbyint(MinutesOfDay(time) * view.Scale)) + 40 - 5 * view.HScrollPos;
}

int PaintY(const DiagramView& view, int maxKm, int km) {
    return 2 * view.ZoomLevel * maxKm + 20 - 2 * view.ZoomLevel * km - 2 * view.VScrollPos;
}

std::vector<int> BlueColumns(const QImage& image, int y) {
    std::vector<int> columns;
    for (int x = 40; x < image.width(); ++x)
        if (image.pixelColor(x, y) == PathBlue)
            columns.push_back(x);
    return columns;
}

} // namespace

class RenderingAtZoom : public testing::TestWithParam<int> {};

TEST_P(RenderingAtZoom, PathCrossesTheStationLinesAtItsStopTimes) {
    DiagramDocument doc = RisingLine();
    const DiagramView view = ViewAt(GetParam(), 70 * GetParam() / 2);
    QImage box = Box();
    const DrawResult r = DrawAfresh(box, doc, view);
    ASSERT_EQ(r.AxisY, PaintY(view, 20, 0)); // the bottom station line lies on the time axis
    const struct {
        int km;
        std::vector<double> times;
    } rows[] = {{10, {At(6, 30), At(6, 40)}}, {20, {At(7, 20)}}}; // km 0 lies under the time axis
    for (const auto& row : rows) {
        const std::vector<int> blue = BlueColumns(box, PaintY(view, 20, row.km));
        ASSERT_FALSE(blue.empty()) << row.km;
        const auto near = [&](int x, double time, int tolerance) {
            return std::abs(x - PaintX(view, time)) <= tolerance;
        };
        for (double time : row.times)
            EXPECT_TRUE(std::any_of(blue.begin(), blue.end(), [&](int x) { return near(x, time, 1); }))
                << row.km;
        // The stay at B leaves a gap: nothing blue between arrival and departure on the station line.
        for (int x : blue)
            EXPECT_TRUE(near(x, row.times.front(), 2) || near(x, row.times.back(), 2))
                << row.km << " at " << x;
    }
}

TEST_P(RenderingAtZoom, HourGridFallsOnTheHourColumns) {
    DiagramDocument doc = RisingLine();
    const DiagramView view = ViewAt(GetParam(), 70 * GetParam() / 2);
    QImage box = Box();
    DrawAfresh(box, doc, view);
    const int y = PaintY(view, 20, 5); // between two station lines
    for (int hour : {6, 7}) {
        const int x = PaintX(view, At(hour, 0));
        EXPECT_EQ(box.pixelColor(x, y), Olive) << hour;
        EXPECT_EQ(box.pixelColor(x + 3, y), QColor(Qt::white)) << hour;
    }
    // Ten-minute lines between the hours, thinner.
    EXPECT_EQ(box.pixelColor(PaintX(view, At(6, 10)), y), Olive);
    EXPECT_EQ(box.pixelColor(PaintX(view, At(6, 10)) + 1, y), QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Zoom, RenderingAtZoom, testing::Values(4, 8));

TEST(DiagramRendering, EmptyDiagramShowsTheTimeAxisOnly) {
    DiagramDocument doc;
    QImage box = Box();
    const DiagramView view = ViewAt(4, 0);
    const DrawResult r = DrawAfresh(box, doc, view);
    const int y0 = 5 * 4 + 20;
    EXPECT_EQ(r.GraphHeight, 60);
    EXPECT_EQ(r.GraphWidth, 1440 * 4 + 80);
    EXPECT_EQ(box.pixelColor(200, y0), Olive);
    EXPECT_EQ(box.pixelColor(200, y0 + 30), QColor(Qt::white));
    // Half-hour marks 30·z px apart reach 5·z up.
    EXPECT_EQ(box.pixelColor(40 + 120, y0 - 19), Olive);
    EXPECT_EQ(box.pixelColor(40 + 121, y0 - 10), QColor(Qt::white));
}

TEST(DiagramRendering, LongLineAtTopZoomDrawsOnlyTheVisiblePart) {
    DiagramContent content = RisingContent();
    content.Stations[2].Km = 9999;
    const DiagramDocument doc(std::move(content));
    DiagramView view = ViewAt(21, 0);
    // Scrolled near the bottom; the whole image would be 30 000 x 420 000 px.
    view.VScrollPos = (2 * 21 * 9999 + 20 - 500) / 2;
    QImage box = Box();
    const DrawResult r = DrawAfresh(box, doc, view);
    EXPECT_GT(r.VerticalMax, view.VScrollPos);
    EXPECT_EQ(r.AxisY, 500);
    const int y = PaintY(view, 9999, 10);
    ASSERT_GT(y, 0);
    ASSERT_LT(y, r.AxisY);
    EXPECT_NE(box.pixelColor(300, y), QColor(Qt::white)); // the bottom station line
}

TEST(DiagramRendering, VerticalDottedSegmentsAndEmptyLabelsDrawWithoutFault) {
    DiagramContent content = RisingContent();
    content.Trains[0].OnDemand = 1;
    content.Trains[0].Stops = {{3, At(6, 0), 0}};
    TTrainLabel empty;
    empty.Time = At(6, 5);
    empty.Km = 5;
    empty.Centred = 1;
    content.TrainLabels = {empty};
    const DiagramDocument doc(std::move(content));
    const DiagramView view = ViewAt(8, 70 * 4);
    QImage box = Box();
    DrawAfresh(box, doc, view);
    const int x = PaintX(view, At(6, 0));
    const int y = PaintY(view, 20, 0) - 3;
    EXPECT_TRUE(box.pixelColor(x, y) == PathBlue || box.pixelColor(x - 1, y) == PathBlue);
}

TEST(DiagramRendering, MinuteDigitsFromZoomFive) {
    for (int zoom : {4, 5}) {
        DiagramContent content = RisingContent();
        content.Trains[0].Number = QStringLiteral("Os 1");
        DiagramDocument doc(std::move(content));
        BuildTimeLabels(doc);
        const DiagramView view = ViewAt(zoom, 70 * zoom / 2);
        QImage box = Box();
        DrawAfresh(box, doc, view);
        bool grey = false;
        for (int y = 0; y < 300 && !grey; ++y)
            for (int x = 40; x < box.width() && !grey; ++x)
                grey = box.pixelColor(x, y) == MinuteGrey;
        EXPECT_EQ(grey, zoom == 5) << zoom;
    }
}

TEST(DiagramRendering, StripNumbersOfCloseStationsAlternateColumns) {
    DiagramDocument doc;
    DocumentCommands::SetStations(doc, {{QStringLiteral("A"), 0, nullptr},
                                        {QStringLiteral("B"), 1, nullptr},
                                        {QStringLiteral("C"), 2, nullptr},
                                        {QStringLiteral("D"), 30, nullptr}});
    const DiagramGeometry g{2, 1.0, doc.MaxKm()};
    EXPECT_EQ(StripSecondColumn(doc, g), (std::vector<bool>{false, true, false, false}));
}

TEST(DiagramRendering, LegendBreaksBeforeTheEntryThatWouldNotFit) {
    DiagramDocument doc;
    DocumentCommands::SetStations(doc, {{QStringLiteral("Alfa"), 0, nullptr},
                                        {QStringLiteral("Beta"), 1, nullptr},
                                        {QStringLiteral("Gama"), 2, nullptr}});
    QFont font;
    const QFontMetrics m(font);
    const int twoEntries = m.horizontalAdvance(QStringLiteral("1 - Alfa, 2 - Beta"));
    EXPECT_EQ(LegendLines(doc, m, twoEntries),
              (QStringList{QStringLiteral("1 - Alfa, 2 - Beta"), QStringLiteral("3 - Gama")}));
    EXPECT_EQ(LegendLines(doc, m, 1).size(), 3);
}

TEST(DiagramRendering, BareKilometreAboveTheTopStationIsDrawnAtItsOwnKilometre) {
    DiagramContent content = RisingContent();
    content.Trains[0].Stops = {{-975, At(6, 30), 0}}; // km 25, above the top station at 20
    const DiagramDocument doc(std::move(content));
    const DiagramView view = ViewAt(4, 70 * 2);
    QImage box = Box();
    DrawAfresh(box, doc, view);
    const int top = PaintY(view, 20, 20);
    // Rows above the top station line hold the path; the strip keeps nothing of it.
    bool above = false;
    for (int y = std::max(0, top - 40); y < top - 2; ++y)
        above = above || !BlueColumns(box, y).empty();
    EXPECT_TRUE(above);
}

// Segments to points past the station list or below the lowest bare kilometre are left out; the rest
// of the path is drawn.
TEST(DiagramRendering, SegmentsToPointsOffTheDiagramAreLeftOut) {
    DiagramContent content = RisingContent();
    content.Trains[0].Stops = {{2, At(6, 30), 0},    {4, At(7, 0), 0},  {2, At(7, 30), 0},
                               {-2500, At(8, 0), 0}, {3, At(8, 30), 0}, {3, At(8, 40), 0}};
    const DiagramDocument doc(std::move(content));
    const DiagramView view = ViewAt(4, 70 * 2);
    QImage box = Box();
    DrawAfresh(box, doc, view);
    const auto blueBetween = [&](double from, double to) {
        for (int y = 0; y < PaintY(view, 20, 0); ++y)
            for (int x : BlueColumns(box, y))
                if (x > PaintX(view, from) + 2 && x < PaintX(view, to) - 2)
                    return true;
        return false;
    };
    EXPECT_TRUE(blueBetween(At(6, 0), At(6, 30)));
    EXPECT_FALSE(blueBetween(At(6, 30), At(8, 30)));
}

// The strip reaches 5 px below the time axis: the number of the bottom station, whose line lies on the
// axis, keeps its lower half there instead of being wiped by the white under the axis.
TEST(DiagramRendering, BottomStationNumberStandsAcrossTheTimeAxis) {
    DiagramDocument doc = RisingLine();
    const DiagramView view = ViewAt(4, 0);
    QImage box = Box();
    const DrawResult r = DrawAfresh(box, doc, view);
    ASSERT_EQ(r.AxisY, PaintY(view, 20, 0));
    bool below = false;
    for (int y = r.AxisY - 1; y < r.AxisY + 5; ++y)
        for (int x = 20; x < 36; ++x)
            below = below || box.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(below);
}

namespace {

// Every report of a drawing's progress, in order.
struct RecordedProgress : DrawingProgress {
    void stage(const QString& message, int gaugeMaximum) override {
        stages.append(message);
        maxima.push_back(gaugeMaximum);
        positions.emplace_back();
    }
    void advance(int position) override { positions.back().push_back(position); }
    void finished() override { ++finishes; }

    QStringList stages;
    std::vector<int> maxima;
    std::vector<std::vector<int>> positions; // per stage
    int finishes = 0;
};

// Positions a gauge of `count` items advanced at every `step`-th one shows.
std::vector<int> Steps(int count, int step) {
    std::vector<int> steps;
    for (int p = step; p <= count; p += step)
        steps.push_back(p);
    return steps;
}

} // namespace

TEST(DiagramRendering, FullDrawingTellsItsStagesAndTheirGauges) {
    DiagramDocument doc = NetworkDiagram(40, 60);
    CreateTrainLabels(doc, StartMetrics());
    BuildTimeLabels(doc);
    ASSERT_GT(doc.TimeLabelCount(), 1000);
    QImage box = Box();
    for (int zoom : {5, 4}) {
        RecordedProgress progress;
        DrawAfresh(box, doc, ViewAt(zoom, 0), &progress);
        QStringList stages{ResizingBitmapText, DrawingPathsText, DrawingTrainLabelsText};
        if (zoom >= 5) // minute digits are drawn from zoom 5 only
            stages.insert(2, DrawingMinuteLabelsText);
        EXPECT_EQ(progress.stages, stages) << zoom;
        ASSERT_EQ(progress.maxima.size(), size_t(stages.size()));
        EXPECT_EQ(progress.maxima.front(), 0);
        // The gauges run over the labels and digits near the view, here a part of the day.
        EXPECT_GT(progress.maxima.back(), 0) << zoom;
        EXPECT_LT(progress.maxima.back(), doc.TrainLabelCount()) << zoom;
        EXPECT_EQ(progress.positions.back(), Steps(progress.maxima.back(), TrainLabelsPerGaugeStep));
        if (zoom >= 5) {
            EXPECT_GT(progress.maxima[2], 0);
            EXPECT_LT(progress.maxima[2], doc.TimeLabelCount());
            EXPECT_EQ(progress.positions[2], Steps(progress.maxima[2], MinuteLabelsPerGaugeStep));
        }
        EXPECT_EQ(progress.finishes, 1) << zoom;
    }
    // A repaint of the same diagram (scrolling, a window uncovered) is no full drawing: no word of it.
    DiagramDrawing kept;
    DiagramView view = ViewAt(5, 0);
    ShowView(kept, box.size(), doc, view);
    RecordedProgress repaint;
    view.HScrollPos = 40;
    ShowView(kept, box.size(), doc, view, &repaint);
    ShowView(kept, box.size(), doc, view, &repaint);
    EXPECT_TRUE(repaint.stages.isEmpty());
    EXPECT_EQ(repaint.finishes, 0);
    // A change of the document is drawn afresh, and told.
    DocumentCommands::SetTrainLabel(doc, 0, doc.TrainLabels()[0]);
    RecordedProgress changed;
    ShowView(kept, box.size(), doc, view, &changed);
    EXPECT_EQ(changed.stages.size(), 4);
    EXPECT_EQ(changed.finishes, 1);
}

// A drawing's gauges cost what the view shows, not what the document holds: trains added in the afternoon
// add nothing to the gauges of a morning's view.
TEST(DiagramRendering, GaugesFollowTheViewNotTheDocument) {
    DiagramDocument morning = NetworkDiagram(40, 60);
    DiagramDocument more = morning;
    const TGraphTrain first = morning.Trains().front();
    for (int i = 0; i < 200; ++i) {
        TGraphTrain evening = first;
        const double shift = At(16, 0) + i * OneMinute / 2 - first.StartTime;
        evening.StartTime += shift;
        for (TGraphStop& stop : evening.Stops)
            stop.Time += shift;
        DocumentCommands::AppendTrain(more, evening);
    }
    std::vector<int> maxima[2];
    int labels[2] = {};
    int digits[2] = {};
    for (int d = 0; d < 2; ++d) {
        DiagramDocument& doc = d == 0 ? morning : more;
        CreateTrainLabels(doc, StartMetrics());
        BuildTimeLabels(doc);
        labels[d] = doc.TrainLabelCount();
        digits[d] = doc.TimeLabelCount();
        QImage box = Box();
        RecordedProgress progress;
        DrawAfresh(box, doc, ViewAt(6, 0), &progress); // 0:00 to 5:20
        maxima[d] = progress.maxima;
    }
    ASSERT_GT(labels[1], labels[0]);
    ASSERT_GT(digits[1], digits[0]);
    // The index may hold the larger document in finer cells, which find no more near the view.
    ASSERT_EQ(maxima[1].size(), maxima[0].size());
    for (size_t stage = 0; stage < maxima[0].size(); ++stage)
        EXPECT_LE(maxima[1][stage], maxima[0][stage]) << "stage " << stage;
}
