// The print-to-bitmap dialog's arithmetic.

#include "grafikon/model/PrintSizing.h"
#include "DiagramFixture.h"

#include <gtest/gtest.h>

using namespace grafikon;

TEST(PrintSizing, WidthOfThePrint) {
    const struct {
        int layers, overlap, scale;
        bool wholeDay;
        const char* from;
        const char* to;
        int px;
        int mm;
    } cases[] = {
        {1, 0, 100, true, "00:00", "23:59", 5800, 1338}, // the defaults at opening
        {2, 30, 100, true, "00:00", "23:59", 2980, 688},
        {2, 30, 100, false, "06:00", "18:00", 1540, 355},
        {1, 0, 100, false, "06:00", "18:00", 2920, 674},
        {0, 0, 50, true, "00:00", "23:59", 2920, 674},               // L below 1 is taken as 1
        {45, 0, 525, true, "00:00", "23:59", 1048, 242},             // and above 30 as 30
        {1, 0, 100, false, "18:00", "06:00", 4 * 64816 + 40, 59839}, // a span below 0 wraps as 16 bits
    };
    for (const auto& c : cases) {
        PrintWidthInput in{
            c.layers, c.overlap, c.scale, c.wholeDay, QString::fromLatin1(c.from), QString::fromLatin1(c.to)};
        const int px = PrintWidthPixels(in);
        EXPECT_EQ(px, c.px) << c.layers << ' ' << c.from;
        EXPECT_EQ(PixelsToMm(px), c.mm) << c.layers << ' ' << c.from;
    }
}

TEST(PrintSizing, HeightPaperScaleAndResolution) {
    EXPECT_EQ(PrintHeightPixels({2, 100, KmRange::All, 0, 60, 15, 14}), 2 * 4 * 14 * 2 + 60);
    EXPECT_EQ(PrintHeightPixels({2, 100, KmRange::Stations, 8, 0, 15, 14}), (5 * 15 + 2 * 4 * 8 + 13) * 2);
    EXPECT_EQ(PrintHeightPixels({1, 200, KmRange::Kilometres, 100, 0, 15, 14}), 5 * 15 + 2 * 8 * 100 + 13);
    EXPECT_EQ(PrinterPixelsToMm(4960, 300), 423);
    EXPECT_EQ(PrinterPixelsToMm(3508, 300), 299);
    EXPECT_EQ(ScaleOnLeaving(130), 125);
    EXPECT_EQ(ScaleOnLeaving(525), 525);
    EXPECT_EQ(ScaleOnLeaving(74), 50);
    EXPECT_EQ(DpiOfChoice(QStringLiteral("75 X 75")), 75);
    EXPECT_EQ(DpiOfChoice(QStringLiteral("300 X 300")), 300);
    EXPECT_EQ(DpiOfChoice(QStringLiteral("144 X 144")), 144);
    EXPECT_TRUE(TimeRangeAccepted(QStringLiteral("06:00"), QStringLiteral("18:00")));
    EXPECT_FALSE(TimeRangeAccepted(QStringLiteral("06:00"), QStringLiteral("05:00")));
    EXPECT_FALSE(TimeRangeAccepted(QStringLiteral("25:00"), QStringLiteral("05:00")));
}

TEST(PrintSizing, TrainNumbersGoBelowTheCaptionsTheyOverlap) {
    const TextSizeFn fixed = [](const QString& text) { return QSize(6 * int(text.size()), 10); };
    DiagramDocument doc = FixtureDocument();
    DiagramDocument none;
    const int captionsOnly = CaptionLayoutHeight(none, 100, 0, 999, fixed);
    EXPECT_EQ(captionsOnly, 10 + 15);
    // Both trains start at stations within the range and overlap the captions: each goes below them.
    const int withTrains = CaptionLayoutHeight(doc, 100, 0, 999, fixed);
    EXPECT_EQ(withTrains, captionsOnly + 15);
    // Only the freight train starts above km 10.
    EXPECT_EQ(CaptionLayoutHeight(doc, 100, 0, 5, fixed), captionsOnly + 15);
    EXPECT_EQ(CaptionLayoutHeight(doc, 100, 20, 30, fixed), captionsOnly);
}
