// Train labels as drawn: their font, their turned image and their colour.

#include "grafikon/drawing/LabelImages.h"
#include "grafikon/drawing/PathPens.h"
#include "grafikon/model/DiagramFonts.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/LabelMaking.h"
#include "grafikon/model/TrainEditing.h"

#include <QFontMetrics>
#include <QPainter>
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
TTrainLabel LabelAtTen(const QString& text) {
    TTrainLabel label;
    label.Text = text;
    label.Time = 10.0 / 24;
    label.Km = 5;
    label.Centred = 1;
    return label;
}

} // namespace

TEST(LabelImages, CentredLabelIsDrawnAroundItsPoint) {
    DiagramDocument doc;
    TTrainLabel label = LabelAtTen(QStringLiteral("Mn 8"));
    label.ColourFlag = 1;
    DocumentCommands::PutTrainLabelFirst(doc, label);
    const DiagramGeometry g{4, 2.0, 10};
    QImage image(1500, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    DiagramDrawing drawing;
    QPainter p(&image);
    DrawTrainLabels(p, drawing, doc, g, image.rect());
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
    EXPECT_FALSE(drawing.labelImages.of(0)[size_t(PaintBoxFontClass(4))].isNull()); // kept for the next
}

// "Rušící" ticked in the train editor and the labels made for new trains: the train's label, drawn
// black before, is drawn red at once.
TEST(LabelImages, LabelTurnsRedWithItsCancellingTrain) {
    DiagramDocument doc;
    DocumentCommands::PutTrainLabelFirst(doc, LabelAtTen(QStringLiteral("Os 8")));
    TGraphTrain train;
    train.Number = QStringLiteral("Os 8");
    train.Stops = {{1, 0.5, 0}};
    DocumentCommands::AppendTrain(doc, train);
    const DiagramGeometry g{4, 2.0, 10};
    QImage image(1500, 120, QImage::Format_RGB32);
    DiagramDrawing drawing;
    const auto draw = [&] {
        image.fill(Qt::white);
        QPainter p(&image);
        DrawTrainLabels(p, drawing, doc, g, image.rect());
    };
    draw();
    ASSERT_TRUE(HasColour(image, Qt::black));
    SetCancelling(doc, 0, true);
    CreateLabelsForNewTrains(doc, {2.0, 4, [](const QString&) { return 16; }});
    draw();
    EXPECT_TRUE(HasColour(image, PathRed));
    EXPECT_FALSE(HasColour(image, Qt::black));
}

namespace {

// The turning rule pixel by pixel: each pixel of the text, column 0 left out, copied forward to where its
// angle and distance from the text's corner, turned, take it.
QImage TurnedByTheRule(const QString& text, const QColor& colour, double angle, const QFont& font) {
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    QImage source(w, h, QImage::Format_RGB32);
    source.fill(Qt::white);
    {
        QPainter p(&source);
        p.setFont(font);
        p.setPen(colour);
        p.drawText(QRect(0, 0, w, h), Qt::AlignLeft | Qt::AlignTop, text);
    }
    const double b = std::fabs(angle);
    QImage target(LabelImageSize(w, h, angle), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w; ++x) {
            if (source.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            const int v = angle >= 0 ? y : h - y;
            const double theta = std::atan(double(v) / x) + b;
            const double r = angle >= 0 ? std::hypot(x, y) : std::hypot(h - y, x);
            const int tx = int(std::trunc(r * std::cos(theta) + h * std::sin(b)));
            const int turnedY = int(std::trunc(r * std::sin(theta)));
            const int ty = angle >= 0 ? turnedY : target.height() - turnedY;
            if (tx >= 0 && ty >= 0 && tx < target.width() && ty < target.height())
                target.setPixel(tx, ty, source.pixel(x, y));
        }
    return target;
}

} // namespace

// Every label font, every way a label is turned (level, nudged off level and upright, steep, and many
// between), pixel for pixel as the rule places them.
TEST(LabelImages, TurnedImagesPlaceEveryPixelByTheRule) {
    std::vector<double> angles = {0.0, 0.0001, -0.0001,         1.570796327 + 0.00001, -1.570796327 - 0.0001,
                                  0.5, -0.5,   3.141592654 / 4, -3.141592654 / 4,      1.2};
    for (int i = 1; i < 60; ++i)
        angles.push_back(-1.57 + i * 0.0531);
    const struct {
        const char* text;
        QColor colour;
    } labels[] = {
        {"Os 5401", Qt::black}, {"EC 172", Qt::black}, {"Mn 84312", PathBlue}, {"Pn 123456789012", PathBlue}};
    for (const auto& label : labels)
        for (int zoom : {2, 4, 8, 21})
            for (double angle : angles) {
                const QString text = QString::fromLatin1(label.text);
                const QFont font = TrainLabelFont(text, zoom);
                EXPECT_EQ(MakeLabelBitmap(text, false, angle, font),
                          TurnedByTheRule(text, label.colour, angle, font))
                    << label.text << " at zoom " << zoom << " turned by " << angle;
            }
}

// Whatever a label holds, its image is the text written in its box and turned by the rule: every
// character up to Latin Extended-A a few at a time, characters another font stands in for, a tab and a
// line break, in every label font; one maker after another, a long text before a short one.
TEST(LabelImages, EveryCharacterIsWrittenAsInItsBox) {
    std::vector<QString> texts;
    QString run;
    for (char16_t u = 0x20; u < 0x180; ++u) {
        if (u >= 0x7F && u < 0xA0)
            continue;
        run += QChar(u);
        if (run.size() == 7) {
            texts.push_back(run);
            run.clear();
        }
    }
    texts.push_back(run);
    for (const char* odd :
         {"Os\t5401", "R 70\n1", "Ex 12\u5217", "Sp \u05D0\u05D1 7", "Mn 8\u0301", "EC \U0001F682 9"})
        texts.push_back(QString::fromUtf8(odd));
    texts.push_back(QStringLiteral("Pn 123456789012"));
    texts.push_back(QStringLiteral("Os 1"));
    for (int zoom : {2, 4, 8})
        for (const char* category : {"Os ", "EC "}) {
            const QFont font = TrainLabelFont(QString::fromLatin1(category), zoom);
            const QFontMetrics metrics(font);
            LabelImageMaker maker(font);
            for (const QString& text : texts)
                for (double angle : {0.3, -1.2})
                    EXPECT_EQ(maker.make(text, true, angle, metrics.horizontalAdvance(text)),
                              TurnedByTheRule(text, PathRed, angle, font))
                        << text.toStdString() << " at zoom " << zoom << " turned by " << angle;
        }
}

// A label's turned image is made once in each size of the paint-box font: zoomed away to another size and
// back, the label is drawn from the image made before.
TEST(LabelImages, EachFontSizesImageIsKeptAcrossZoomSteps) {
    DiagramDocument doc;
    TTrainLabel label = LabelAtTen(QStringLiteral("Os 8"));
    label.Angle = 0.4;
    DocumentCommands::PutTrainLabelFirst(doc, label);
    QImage image(1500, 300, QImage::Format_RGB32);
    DiagramDrawing drawing;
    const auto drawAt = [&](int zoom) {
        QPainter p(&image);
        DrawTrainLabels(p, drawing, doc, DiagramGeometry{zoom, zoom / 2.0, 10},
                        QRect(-100000, -100000, 200000, 200000));
        return drawing.labelImages.of(0)[size_t(PaintBoxFontClass(zoom))].image().cacheKey();
    };
    const qint64 atFour = drawAt(4);
    const qint64 atEight = drawAt(8);
    EXPECT_NE(atEight, atFour);
    EXPECT_EQ(drawAt(3), atFour);
    EXPECT_EQ(drawAt(9), atEight);
    // Turned, it is made anew in each size.
    label.Angle = -0.4;
    DocumentCommands::SetTrainLabel(doc, 0, label);
    EXPECT_NE(drawAt(4), atFour);
}

// The body's canvas composes each label pixel for pixel as the painter draws its image, also where the
// part drawn cuts through it: of a turned label it reads only the pixels between each row's first and
// last letter pixel.
TEST(LabelImages, CanvasComposesEveryLabelAsThePainterDrawsIt) {
    DiagramDocument doc;
    const struct {
        const char* text;
        double hour;
        double angle;
        bool red;
    } labels[] = {
        {"Os 5401", 9.0, 0.0, false}, {"Mn 84512", 9.5, 0.4, false}, {"EC 172", 10.0, -0.7, true},
        {"R 771", 10.5, 1.2, false},  {"Sv 8", 11.0, -1.4, false},
    };
    for (const auto& l : labels) {
        TTrainLabel label = LabelAtTen(QString::fromLatin1(l.text));
        label.Time = l.hour / 24;
        label.Angle = l.angle;
        label.ColourFlag = l.red ? 1 : 0;
        DocumentCommands::PutTrainLabelFirst(doc, label);
    }
    const DiagramGeometry g{4, 2.0, 10};
    const QRgb background = qRgb(200, 210, 190);
    const QRect parts[] = {QRect(0, 0, 1500, 120), QRect(1070, 52, 160, 11), QRect(1201, 0, 37, 120),
                           QRect(1319, 40, 23, 31)};
    for (const QRect& part : parts) {
        QImage painted(1500, 120, QImage::Format_RGB32);
        painted.fill(background);
        QImage composed = painted.copy();
        {
            DiagramDrawing drawing;
            QPainter p(&painted);
            p.setClipRect(part);
            DrawTrainLabels(p, drawing, doc, g, part);
        }
        DiagramDrawing drawing;
        PixelCanvas canvas(composed, QPoint(0, 0), part);
        DrawTrainLabels(canvas, drawing, doc, g);
        int written = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                written += painted.pixel(x, y) != background ? 1 : 0;
        EXPECT_GT(written, 0) << "no label reaches " << part.x() << "," << part.y();
        EXPECT_EQ(composed, painted) << "in " << part.x() << "," << part.y() << " " << part.width() << "x"
                                     << part.height();
    }
}
