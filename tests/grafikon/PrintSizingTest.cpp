// The print-to-bitmap dialog's arithmetic.

#include "grafikon/model/PrintSizing.h"
#include "DiagramFixture.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/PathLabels.h"

#include <QRandomGenerator>
#include <QRect>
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

TEST(PrintSizing, HeightScaleAndResolution) {
    EXPECT_EQ(PrintHeightPixels({2, 100, KmRange::All, 0, 60, 15, 14}), 2 * 4 * 14 * 2 + 60);
    EXPECT_EQ(PrintHeightPixels({2, 100, KmRange::Stations, 8, 0, 15, 14}), (5 * 15 + 2 * 4 * 8 + 13) * 2);
    EXPECT_EQ(PrintHeightPixels({1, 200, KmRange::Kilometres, 100, 0, 15, 14}), 5 * 15 + 2 * 8 * 100 + 13);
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

namespace {

// The layout as its procedure reads: every train number moved below whatever it overlaps, pass after
// pass over all captions placed so far, until it overlaps nothing.
int CaptionLayoutByPasses(const DiagramDocument& doc, int scalePercent, const TextSizeFn& textSize) {
    const int s = PrintPixelsPerMinute(scalePercent);
    std::vector<QRect> placed;
    int lowest = 0;
    for (int minutes = 0; minutes <= 1440; minutes += 20) {
        const QString text =
            QString::number(minutes / 60) + u':' + QString::number(minutes % 60).rightJustified(2, u'0');
        const QSize size = textSize(text) + QSize(4, 5);
        placed.emplace_back(40 + s * minutes - size.width() / 2, 10, size.width(), size.height());
        lowest = std::max(lowest, placed.back().bottom() + 1);
    }
    for (const TGraphTrain& train : doc.Trains()) {
        const QSize size = textSize(train.Number) + QSize(4, 5);
        QRect box(std::max(40 + s * MinutesOfDay(train.StartTime) - size.width() / 2, 42), 5, size.width(),
                  size.height());
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRect& other : placed)
                if (box.intersects(other)) {
                    box.moveTop(other.bottom() + 1);
                    moved = true;
                }
        }
        placed.push_back(box);
        lowest = std::max(lowest, box.bottom() + 1);
    }
    return lowest;
}

} // namespace

// Each number goes to the first free place from the top: the same place as moving it pass after pass.
TEST(PrintSizing, TrainNumbersFindTheirPlacesAsPassAfterPassWould) {
    const TextSizeFn fixed = [](const QString& text) { return QSize(6 * int(text.size()), 10); };
    QRandomGenerator random(7);
    for (int round = 0; round < 20; ++round) {
        DiagramDocument doc;
        DocumentCommands::SetStations(doc, {{QStringLiteral("A"), 0, nullptr}});
        const int trains = 1 + int(random.bounded(150));
        for (int t = 0; t < trains; ++t) {
            TGraphTrain train;
            train.Number = QString(int(random.bounded(1, 16)), u'8');
            train.StartPoint = 1;
            train.StartTime = At(0, int(random.bounded(round < 10 ? 1440 : 60)));
            DocumentCommands::AppendTrain(doc, train);
        }
        const int scale = 50 + 25 * int(random.bounded(20));
        EXPECT_EQ(CaptionLayoutHeight(doc, scale, 0, 999, fixed), CaptionLayoutByPasses(doc, scale, fixed))
            << round;
    }
    // Numbers of trains that all start at one time stack one under another.
    DiagramDocument stacked;
    DocumentCommands::SetStations(stacked, {{QStringLiteral("A"), 0, nullptr}});
    for (int t = 0; t < 300; ++t)
        DocumentCommands::AppendTrain(stacked, {0, QStringLiteral("Os 1"), 1, At(6, 0), 0, 0, {}});
    EXPECT_EQ(CaptionLayoutHeight(stacked, 100, 0, 999, fixed), 10 + 15 + 300 * 15);
}
