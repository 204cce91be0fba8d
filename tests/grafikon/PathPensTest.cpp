// Pens of the train paths and the dashes of dotted ones.

#include "grafikon/drawing/PathPens.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace grafikon;

// The category is the number's first two characters upper-cased as the Czech letters are: a blank
// counts, a missing character is none.
TEST(PathPens, CategoryIsTheFirstTwoCharactersUpperCased) {
    const struct {
        const char16_t* number;
        bool freight;
        bool wide;
        bool medium;
        bool large;
    } cases[] = {
        {u"R 701", false, true, false, true},     {u"r 701", false, true, false, true},
        {u"R", false, false, false, false},       {u"R701", false, false, false, false},
        {u"rn 5", true, false, true, true},       {u"sV", true, false, false, false},
        {u"Os 1", false, false, false, false},    {u"", false, false, false, false},
        {u"En 4", false, false, false, true},     {u"ne", true, true, false, true},
        {u"\u00e9c", false, false, false, false},
    };
    for (const auto& c : cases) {
        const TrainCategory category(QString::fromUtf16(c.number));
        const QString number = QString::fromUtf16(c.number);
        EXPECT_EQ(InFreightSet(category), c.freight) << number.toStdString();
        EXPECT_EQ(InWideSet(category), c.wide) << number.toStdString();
        EXPECT_EQ(InMediumSet(category), c.medium) << number.toStdString();
        EXPECT_EQ(LargeLabelCategory(category), c.large) << number.toStdString();
    }
    EXPECT_TRUE(TrainCategory(QStringLiteral("\u010d\u0159 1")).in({u"\u010c\u0158"}));
}

TEST(PathPens, ColourAndWidthByCategoryZoomAndState) {
    const struct {
        const char* number;
        int zoom;
        bool cancelling;
        bool onDemand;
        bool found;
        QColor colour;
        int width;
        bool dotted;
    } cases[] = {
        {"Os 5401", 4, false, false, false, Qt::black, 1, false},
        {"EC 172", 4, false, false, false, Qt::black, 3, false},
        {"ec 172", 8, false, false, false, Qt::black, 7, false},
        {"RN 12", 11, false, false, false, PathBlue, 7, false},
        {"Mn 8", 7, false, false, false, PathBlue, 2, false},
        {"SV 1", 4, false, false, false, PathBlue, 1, false},
        {"R 701", 21, false, true, false, Qt::black, 9, true},
        {"Os 2", 4, true, false, false, PathRed, 1, false},
        {"Os 2", 4, true, false, true, PathGreen, 1, false},
    };
    for (const auto& c : cases) {
        TGraphTrain train;
        train.Number = QString::fromLatin1(c.number);
        train.Cancelling = c.cancelling;
        train.OnDemand = c.onDemand;
        const PathPen pen = ChoosePathPen(train, c.zoom, c.found, c.found ? train.Number : QString());
        EXPECT_EQ(pen.colour, c.colour) << c.number << " at " << c.zoom;
        EXPECT_EQ(pen.width, c.width) << c.number << " at " << c.zoom;
        EXPECT_EQ(pen.dotted, c.dotted) << c.number;
    }
}

// The bands of a drawing take every disc from those made ahead: every pen a train of any category,
// freight or not, cancelled or found, takes at any zoom has its disc there.
TEST(PathPens, EveryPenChosenHasItsDiscMadeAhead) {
    PathDiscs discs;
    discs.makeEvery();
    for (const char* number : {"Os 1", "EC 1", "RN 1", "Mn 1", "R 1", "SV 1", "Sp 1", "Pn 1"})
        for (int zoom = MinZoomLevel; zoom <= MaxZoomLevel; ++zoom)
            for (const bool cancelling : {false, true})
                for (const bool found : {false, true}) {
                    TGraphTrain train;
                    train.Number = QString::fromLatin1(number);
                    train.Cancelling = cancelling;
                    const PathPen pen = ChoosePathPen(train, zoom, found, train.Number);
                    if (pen.width > 1) {
                        EXPECT_NE(discs.made(pen.colour.rgb(), pen.width), nullptr)
                            << number << " at " << zoom << ", width " << pen.width;
                    }
                }
}

TEST(PathPens, DashLengthByWidth) {
    const int expected[] = {5, 5, 8, 8, 11, 11, 14, 14, 17, 17, 20, 20};
    for (int width = 1; width <= 12; ++width)
        EXPECT_EQ(DashLength(width), expected[width - 1]) << width;
}

namespace {

QImage DashedOnWhite(QPointF from, QPointF to, const std::optional<QRectF>& shown = std::nullopt) {
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    DashedLineTo(p, from, to, 1, shown);
    return image;
}

bool Black(const QImage& image, int x, int y) {
    return image.pixelColor(x, y) == Qt::black;
}

} // namespace

TEST(PathPens, DashesAlternateFromTheStartAndEndAtTheTarget) {
    const QImage across = DashedOnWhite({0, 10}, {23, 10});
    EXPECT_TRUE(Black(across, 2, 10));
    EXPECT_FALSE(Black(across, 8, 10));
    EXPECT_TRUE(Black(across, 12, 10));
    EXPECT_TRUE(Black(across, 22, 10));
    EXPECT_TRUE(Black(across, 23, 10)); // the last drawn stretch reaches the target
    EXPECT_FALSE(Black(DashedOnWhite({0, 10}, {28, 10}), 27, 10)); // a skipped one only moves
    // A segment with no time extent is walked along y.
    const QImage down = DashedOnWhite({10, 0}, {10, 40});
    EXPECT_TRUE(Black(down, 10, 2));
    EXPECT_FALSE(Black(down, 10, 7));
    EXPECT_TRUE(Black(down, 10, 12));
    // Nothing for a point.
    const QImage point = DashedOnWhite({10, 10}, {10, 10});
    EXPECT_FALSE(Black(point, 10, 10));
}

// Told the area shown, a long dotted segment draws there exactly the dashes of the whole walk.
TEST(PathPens, DashesOfALongSegmentInTheAreaShownAreThoseOfTheWholeWalk) {
    const QRectF shown(0, 0, 60, 60);
    const struct {
        QPointF from;
        QPointF to;
    } segments[] = {{{30, -5000}, {30, 5000}},
                    {{-4000, -3000}, {600, 450}},
                    {{5000, 20}, {-5000, 40}},
                    {{70, 0}, {90, 50}}};
    for (const auto& s : segments)
        EXPECT_EQ(DashedOnWhite(s.from, s.to, shown), DashedOnWhite(s.from, s.to))
            << s.from.x() << "," << s.from.y() << " to " << s.to.x() << "," << s.to.y();
}
