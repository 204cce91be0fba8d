/*
 * Checks the planned-occupancy chart by drawing it and then reading pixels back from PlanBitmap.
 * The fixture builds the day, sets the sim time to 10:00:20 and a 1000×1000 plan area. Each test
 * then calls DrawPlannedOccupancy, either as a full redraw (true) or a minute update (false). The
 * helpers count exact-colour pixels along a row or down a column. They turn a minute offset and a
 * track row into pixel coordinates using the chart's label width, header height and bitmap height.
 * The tests cover bar extents, continuations, splitting a low area into two layers, and the moving
 * time line.
 */
#include "simulator/reports/PlannedOccupancy.h"
#include "DayFixture.h"

#include <gtest/gtest.h>

namespace {

// Compared as an exact QRgb, so a pixel of any other shade, such as an edge blend, is not counted
// as bar.
const QRgb Green = qRgb(0, 128, 0);

// Inclusive on both ends, so a range with fromX greater than toX counts nothing and returns 0.
int countColour(const QImage& image, int y, int fromX, int toX, QRgb colour) {
    // Counts pixels of this exact colour in row y from fromX to toX.
    int n = 0;
    for (int x = fromX; x <= toX; ++x)
        n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

// Counts pure black pixels down column x from fromY, leaving out the bottom five rows of the
// image.
int blackInColumn(const QImage& image, int x, int fromY) {
    int n = 0;
    for (int y = fromY; y < image.height() - 5; ++y)
        n += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    return n;
}

// DrawPlannedOccupancy fills in PlanLayerCount, PlanStartMinute, PlanLabelWidth, PlanHeaderHeight
// and PlanBitmap, and the helpers below read those values back.
struct Chart : ::testing::Test {
    DayFixture day;
    // Binds to day.state. It works because day is declared first and so is constructed before this
    // reference is bound.
    SimState& s = day.state;
    PlannedOccupancyChart chart;
    void SetUp() override {
        // At 10:00:20 the tests expect PlanStartMinute 600 (10 × 60), so the chart starts at the
        // whole minute and drops the 20 seconds.
        s.SimTime = HoursMinutesSeconds(10, 0, 20);
        // The drawing reads this area size, so a test that wants another size sets it before
        // calling DrawPlannedOccupancy.
        chart.PlanAreaSize = QSize(1000, 1000);
    }
    // Pixel x of a minute count after the chart's first minute in layer 1.
    int x(int minutes) const { return chart.PlanLabelWidth[1] + 2 * minutes; }
    // The row height is the bitmap height below the header divided by 34 rows, and each sample
    // sits 13 px below the row's top. Example: with a header of h and a bitmap h + 680 tall, H =
    // 20 and row 3 samples y = 2 × 20 + h + 13 = h + 53.
    int barY(int row) const {
        // Integer division: any leftover pixels below the 34th row are not part of any row.
        const int H = (chart.PlanBitmap.height() - chart.PlanHeaderHeight) / 34;
        return (row - 1) * H + chart.PlanHeaderHeight + 13;
    }
};

// After a full redraw the fixture's day fits in one layer starting at minute 600 on a 975 px wide
// bitmap.
TEST_F(Chart, BarRunsFromPlannedArrivalToDeparture) {
    DrawPlannedOccupancy(s, chart, true);
    EXPECT_EQ(chart.PlanLayerCount, 1);
    EXPECT_EQ(chart.PlanStartMinute, 600);
    EXPECT_EQ(chart.PlanBitmap.width(), 975);
    // Os 5432 on track 1 (the first row) from 10:10 to 10:15.
    const int y = barY(1);
    // At 2 px per minute, x(10) is 20 px past the label, so this span covers 10:10 to 10:15.
    EXPECT_GT(countColour(chart.PlanBitmap, y, x(10), x(15), Green), 0);
    // The 2 px margins keep the bar's own end pixels out of the empty-range checks, here and on
    // the line below.
    EXPECT_EQ(countColour(chart.PlanBitmap, y, x(15) + 2, x(20) - 2, Green), 0);
    EXPECT_EQ(countColour(chart.PlanBitmap, y, x(1), x(10) - 2, Green), 0);
    // R 77 on track 4 (the third row) from 12:20 to 12:22.
    EXPECT_GT(countColour(chart.PlanBitmap, barY(3), x(140), x(142), Green) +
                  countColour(chart.PlanBitmap, barY(3), x(142), x(144), Green),
              0);
    // Sp 1234 has no planned arrival and is not placed: no bar on track 2.
    EXPECT_EQ(countColour(chart.PlanBitmap, barY(2), x(1), x(9), Green), 0);
}

// A train that has a planned arrival but no departure ends its bar where the train it continues as
// ends.
TEST_F(Chart, ContinuationEndsTheBarAtItsDepartureOrTheCancelTime) {
    // Entry 2 at station 1 is Sp 1234. Giving it an arrival of 10:03 places it on the chart, and
    // NoTime leaves the end open.
    TTimetableEntry& sp = day.entry(1, 2);
    sp.PlanArrival = HoursMinutesSeconds(10, 3, 0);
    sp.PlanDeparture = NoTime;
    // With no departure of its own, the bar is expected to run to 10:15, Os 5432's departure from
    // track 1.
    s.LiveTrains[2].ContinuesAs = 1; // Os 5432 leaves track 1 at 10:15
    DrawPlannedOccupancy(s, chart, true);
    EXPECT_GT(countColour(chart.PlanBitmap, barY(2), x(3), x(15), Green), 0);
    EXPECT_EQ(countColour(chart.PlanBitmap, barY(2), x(15) + 2, x(20) - 2, Green), 0);

    // A continuation without an entry here: the train's own cancel time.
    TTrain extra;
    extra.TrainNumber = 4711;
    s.LiveTrains.add(extra);
    // ContinuesAs now points at record 5, which has no timetable entry at this station. The bar is
    // then expected to end at the train's own CancelTime of 10:25.
    s.LiveTrains[2].ContinuesAs = 5;
    s.LiveTrains[2].CancelTime = HoursMinutesSeconds(10, 25, 0);
    // A second full redraw over the same chart object, so the old bar must not be left behind.
    DrawPlannedOccupancy(s, chart, true);
    EXPECT_GT(countColour(chart.PlanBitmap, barY(2), x(21), x(25), Green), 0);
    EXPECT_EQ(countColour(chart.PlanBitmap, barY(2), x(25) + 2, x(30) - 2, Green), 0);
}

// With only 400 px of height the rows are split across two layers, and the second layer gets its
// own label width.
TEST_F(Chart, LowAreaGivesTwoLayers) {
    chart.PlanAreaSize = QSize(1000, 400);
    DrawPlannedOccupancy(s, chart, true);
    EXPECT_EQ(chart.PlanLayerCount, 2);
    EXPECT_GT(chart.PlanLabelWidth[2], 0);
    // The bitmap is then shorter than 34 rows of 20 px.
    EXPECT_LT(chart.PlanBitmap.height(), 34 * 20);
}

// A minute update (false) is expected to redraw only the black time line and keep the chart's
// start minute.
TEST_F(Chart, MinuteUpdateMovesOnlyTheTimeLine) {
    DrawPlannedOccupancy(s, chart, true);
    const int top = chart.PlanHeaderHeight;
    // At 10:00:20 the line is at minute 0, the chart's first column.
    EXPECT_GT(blackInColumn(chart.PlanBitmap, x(0), top), 0);
    s.SimTime = HoursMinutesSeconds(10, 1, 0);
    // A partial update after the clock moves to 10:01.
    DrawPlannedOccupancy(s, chart, false);
    EXPECT_GT(blackInColumn(chart.PlanBitmap, x(1), top), 0);
    s.SimTime = HoursMinutesSeconds(10, 2, 0);
    DrawPlannedOccupancy(s, chart, false);
    // After the move to 10:02 the old line at minute 1 must be erased, not only the new one drawn.
    EXPECT_EQ(blackInColumn(chart.PlanBitmap, x(1), top), 0);
    EXPECT_GT(blackInColumn(chart.PlanBitmap, x(2), top), 0);
    // The partial updates leave PlanStartMinute at 600.
    EXPECT_EQ(chart.PlanStartMinute, 600);
}

} // namespace
