// Train labels as drawn: their font, their turned image and their colour.

#include "grafikon/model/LabelImages.h"
#include "grafikon/model/DiagramFonts.h"
#include "grafikon/model/PathLabels.h"
#include "grafikon/model/PathPens.h"

#include <QFontMetrics>
#include <cmath>
#include <gtest/gtest.h>

using namespace grafikon;

TEST(LabelImages, FontByCategoryAndZoom) {
    const struct {
        const char* text;
        int zoom;
        int points;
        bool serif;
        bool bold;
    } cases[] = {
        {"EC 172", 2, 12, false, false}, {"Os 5401", 2, 6, true, false}, {"R 701", 4, 12, false, true},
        {"Os 5401", 4, 8, true, true},   {"EC 172", 8, 16, false, true}, {"Os 5401", 8, 10, false, true},
    };
    for (const auto& c : cases) {
        const QFont font = TrainLabelFont(QString::fromLatin1(c.text), c.zoom);
        EXPECT_EQ(font.pixelSize(), PixelsOfPoints(c.points)) << c.text << " at " << c.zoom;
        EXPECT_EQ(font.family() == LabelFont().family(), c.serif) << c.text << " at " << c.zoom;
        EXPECT_EQ(font.bold(), c.bold) << c.text << " at " << c.zoom;
    }
}

namespace {

bool HasColour(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

TEST(LabelImages, TurnedImageSizeAndColour) {
    const QFont font = TrainLabelFont(QStringLiteral("Os 5401"), 4);
    const QFontMetrics m(font);
    const int w = m.horizontalAdvance(QStringLiteral("Os 5401"));
    const int h = m.height();
    for (double angle : {0.0, 0.5, -0.5, 1.2}) {
        const QImage image = MakeLabelBitmap(QStringLiteral("Os 5401"), false, angle, font);
        const double b = std::fabs(angle);
        EXPECT_EQ(image.width(), int(std::nearbyint(w * std::cos(b) + h * std::sin(b)))) << angle;
        EXPECT_EQ(image.height(),
                  int(std::nearbyint(std::hypot(w, h) * std::sin(std::atan(double(h) / w) + b))))
            << angle;
        EXPECT_TRUE(HasColour(image, Qt::black)) << angle;
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << angle; // white stays transparent
    }
    EXPECT_TRUE(HasColour(MakeLabelBitmap(QStringLiteral("Mn 8"), false, 0.3, font), PathBlue));
    EXPECT_FALSE(HasColour(MakeLabelBitmap(QStringLiteral("SV 8"), false, 0.3, font), PathBlue));
    EXPECT_TRUE(HasColour(MakeLabelBitmap(QStringLiteral("Mn 8"), true, 0.3, font), PathRed));
    EXPECT_TRUE(MakeLabelBitmap(QString(), false, 0.3, font).isNull());
}

namespace {

// A label centred at 10:00, km 5: at (1200, 60) on an image of the zoom 4 with 10 km.
TTrainLabel& LabelAtTen(DiagramDocument& doc, const QString& text) {
    TTrainLabel& label = NewTrainLabel(doc);
    label.Text = text;
    label.Time = 10.0 / 24;
    label.Km = 5;
    label.Centred = 1;
    return label;
}

} // namespace

TEST(LabelImages, CentredLabelIsDrawnAroundItsPoint) {
    DiagramDocument doc;
    TTrainLabel& label = LabelAtTen(doc, QStringLiteral("Mn 8"));
    label.ColourFlag = 1;
    const DiagramGeometry g{4, 2.0, 10};
    QImage image(1500, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    DrawTrainLabels(p, doc, g, image.rect());
    p.end();
    // Point (1200, 60); the text box is centred on it.
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == PathRed) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0);
    EXPECT_LT(left, 1200);
    EXPECT_GT(right, 1195);
    EXPECT_FALSE(label.Bitmap.isNull()); // kept for the next drawing
}

// "Rušící" ticked in the train editor and the labels made for new trains: the train's label, drawn
// black before, is drawn red at once.
TEST(LabelImages, LabelTurnsRedWithItsCancellingTrain) {
    DiagramDocument doc;
    TGraphTrain train;
    train.Number = LabelAtTen(doc, QStringLiteral("Os 8")).Text;
    train.Stops = {{1, 0.5, 0}};
    doc.Trains = {train};
    const DiagramGeometry g{4, 2.0, 10};
    QImage image(1500, 120, QImage::Format_RGB32);
    const auto draw = [&] {
        image.fill(Qt::white);
        QPainter p(&image);
        DrawTrainLabels(p, doc, g, image.rect());
    };
    draw();
    ASSERT_TRUE(HasColour(image, Qt::black));
    doc.Trains[0].Cancelling = 1;
    CreateLabelsForNewTrains(doc, {2.0, 4, [](const QString&) { return 16; }});
    draw();
    EXPECT_TRUE(HasColour(image, PathRed));
    EXPECT_FALSE(HasColour(image, Qt::black));
}
