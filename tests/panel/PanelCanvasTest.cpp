/*
 * Tests PanelCanvas, which draws onto a QImage and keeps its pen position and its caches of shape
 * pixels and text images in a PanelCanvasState passed in from outside. The first group checks
 * plain geometry: how font points turn into pixels, which edge pixels rectangles, ellipses and
 * lines leave out, where text lands, and that a canvas over a null image does nothing. The last
 * two tests draw each shape or text several times through one shared state, with a new canvas each
 * time, and require each result to equal QPainter's drawing pixel for pixel. They also require
 * exactly one cache entry per shape or text.
 */
#include "simulator/panel/PanelCanvas.h"

#include "simulator/panel/PanelColours.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct CanvasFixture : testing::Test {
    // image and st are declared before canvas, and members are built in declaration order, so the
    // canvas receives both already constructed.
    QImage image{40, 40, QImage::Format_RGB32};
    PanelCanvasState st;
    PanelCanvas canvas{image, st};
    void SetUp() override { image.fill(Qt::white); }
    QColor at(int x, int y) const { return image.pixelColor(x, y); }
};

} // namespace

TEST(PanelCanvasFonts, PointsToPixelsAt96Dpi) {
    // Pixel size is points × 96 / 72 rounded to the nearest pixel: 7 points give 9.33, so 9; 8
    // points give 10.67, so 11.
    const std::vector<std::pair<int, int>> cases{{6, 8}, {7, 9}, {8, 11}, {9, 12}};
    for (const auto& [points, pixels] : cases)
        EXPECT_EQ(FontPixelSize(points), pixels) << points;
    EXPECT_EQ(PanelFontFamily(QStringLiteral("Arial CE")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(PanelFontFamily(QStringLiteral("MS Serif")), QStringLiteral("Liberation Serif"));
}

TEST_F(CanvasFixture, RectangleLeavesOutRightAndBottomEdge) {
    canvas.setPenColor(Qt::red);
    canvas.setBrushColor(Qt::blue);
    // The arguments are two corners, with the right and bottom ones excluded: the outline runs
    // from (10, 10) to (19, 15), and column 20 and row 16 stay white.
    canvas.rectangle(10, 10, 20, 16);
    EXPECT_EQ(at(10, 10), QColor(Qt::red));
    EXPECT_EQ(at(19, 15), QColor(Qt::red));
    EXPECT_EQ(at(15, 13), QColor(Qt::blue));
    EXPECT_EQ(at(20, 13), QColor(Qt::white));
    EXPECT_EQ(at(15, 16), QColor(Qt::white));
}

TEST_F(CanvasFixture, EllipseStaysInsideItsBox) {
    canvas.setPenColor(Qt::red);
    canvas.setBrushColor(Qt::blue);
    // The box is 10 to 16 with the far edge excluded, so the ellipse covers at most columns and
    // rows 10 to 15, and column 16 and row 16 stay white.
    canvas.ellipse(10, 10, 16, 16);
    EXPECT_EQ(at(13, 13), QColor(Qt::blue));
    for (int i = 8; i <= 18; ++i) {
        EXPECT_EQ(at(16, i), QColor(Qt::white)) << i;
        EXPECT_EQ(at(i, 16), QColor(Qt::white)) << i;
    }
}

TEST_F(CanvasFixture, ThinLineLeavesOutItsEndPointAndMovesThePen) {
    canvas.setPenColor(Qt::black);
    canvas.moveTo(5, 5);
    canvas.lineTo(15, 5);
    EXPECT_EQ(at(5, 5), QColor(Qt::black));
    EXPECT_EQ(at(14, 5), QColor(Qt::black));
    // The end point (15, 5) is left out of the first line; the second line starts there and draws
    // it.
    EXPECT_EQ(at(15, 5), QColor(Qt::white));
    // The next line continues from the pen point.
    canvas.lineTo(15, 20);
    EXPECT_EQ(at(15, 5), QColor(Qt::black));
    EXPECT_EQ(at(15, 19), QColor(Qt::black));
    // lineTo stores its end point in the shared state as the new pen position.
    EXPECT_EQ(st.PenPos, QPoint(15, 20));
}

TEST_F(CanvasFixture, TextIsPlacedByItsTopLeftCorner) {
    canvas.setBrushClear();
    canvas.setFontColor(Qt::black);
    canvas.setFontSize(9);
    canvas.textOut(10, 10, QStringLiteral("H"));
    int top = 40, left = 40;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (at(x, y) == QColor(Qt::black)) {
                top = std::min(top, y);
                left = std::min(left, x);
            }
    EXPECT_GE(top, 10);
    // The glyph's ink may start a few pixels right of and below the given corner because of the
    // font's bearings, hence a range rather than an exact pixel.
    EXPECT_LE(top, 13);
    EXPECT_GE(left, 10);
    EXPECT_LE(left, 12);
    EXPECT_EQ(at(5, 5), QColor(Qt::white)); // a clear brush paints no background
}

TEST_F(CanvasFixture, TextOnASolidBrushFillsItsCell) {
    canvas.setBrushColor(Qt::black);
    canvas.setFontColor(Qt::white);
    canvas.setFontSize(7);
    canvas.textOut(2, 2, QStringLiteral("0000"));
    // With a solid brush the whole text cell is filled from its top-left corner, even where there
    // is no ink; the pixel just left of the cell stays white.
    EXPECT_EQ(at(2, 2), QColor(Qt::black));
    EXPECT_EQ(at(1, 2), QColor(Qt::white));
}

TEST_F(CanvasFixture, ImagesAreDrawnWithTransparentBlack) {
    QImage button(4, 4, QImage::Format_ARGB32);
    button.fill(QColor(Qt::green));
    button.setPixel(0, 0, qRgba(0, 0, 0, 0));
    canvas.drawImage(20, 20, button);
    // A fully transparent source pixel leaves the background as it was, while opaque pixels are
    // copied.
    EXPECT_EQ(at(20, 20), QColor(Qt::white));
    EXPECT_EQ(at(21, 21), QColor(Qt::green));
}

TEST(PanelCanvasWithoutImage, EveryCallDoesNothing) {
    QImage none;
    PanelCanvasState st;
    PanelCanvas canvas(none, st);
    // A canvas over a null image reports itself inactive, and each call below must do nothing and
    // leave the image null.
    EXPECT_FALSE(canvas.active());
    canvas.moveTo(1, 1);
    canvas.lineTo(10, 10);
    canvas.rectangle(0, 0, 5, 5);
    canvas.ellipse(0, 0, 5, 5);
    canvas.textOut(0, 0, QStringLiteral("x"));
    canvas.copyFrom(QImage(5, 5, QImage::Format_RGB32), QRect(0, 0, 5, 5));
    EXPECT_TRUE(none.isNull());
}

namespace {

// A line from (x1, y1) to (x2, y2) with a pen of that width, or an ellipse in that box.
struct Shape {
    const char* name;
    bool line;
    int width;
    int x1, y1, x2, y2;
    bool clear;
    // The brush is cleared only for clear shapes; otherwise the brush colour the caller set stays.
    // An ellipse takes x1, y1, x2, y2 as its box, and moveTo runs before both kinds.
    void draw(PanelCanvas& c) const {
        c.setPenWidth(width);
        if (clear)
            c.setBrushClear();
        c.moveTo(x1, y1);
        if (line)
            c.lineTo(x2, y2);
        else
            c.ellipse(x1, y1, x2, y2);
    }
};

// The same drawing on an image the canvas draws on with a painter (32-bit with alpha), as it looks on
// the panel's image format.
QImage drawnByPainter(const std::function<void(PanelCanvas&)>& draw) {
    // An ARGB32 image makes the canvas draw with the painter; converting to RGB32 lets the result
    // be compared with the panel's image format.
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    PanelCanvasState st;
    PanelCanvas canvas(image, st);
    draw(canvas);
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Lines and ellipses on the panel's image set the pixels found the first time a shape was drawn there;
// drawn again, in other colours too, they look exactly as the painter draws them.
TEST(PanelCanvasKeptShapes, DrawAgainLikeThePainterInAnyColour) {
    const std::vector<Shape> shapes{
        {"thin line", true, 1, 3, 5, 30, 5, false},    {"thin diagonal", true, 1, 3, 30, 20, 12, false},
        {"wide line", true, 4, 5, 20, 33, 20, false},  {"wide diagonal", true, 2, 6, 6, 25, 25, false},
        {"steep line", true, 3, 10, 3, 14, 35, false}, {"lamp", false, 1, 17, 17, 23, 23, false},
        {"knob", false, 1, 6, 9, 14, 17, false},       {"oval", false, 1, 20, 4, 27, 14, false},
        {"ring", false, 1, 11, 21, 19, 29, true},
    };
    const std::vector<std::pair<QColor, QColor>> colours{{Qt::red, Qt::blue},
                                                         {PanelColour::Gray, PanelColour::Gray},
                                                         {PanelColour::White, PanelColour::DarkRed}};
    for (const Shape& shape : shapes) {
        QImage image(40, 40, QImage::Format_RGB32);
        // One state per shape survives all three colour pairs, so the first pass records the
        // shape's pixels and later passes draw from that record.
        PanelCanvasState st;
        for (const auto& [pen, brush] : colours) {
            auto draw = [&](PanelCanvas& c) {
                c.setPenColor(pen);
                c.setBrushColor(brush);
                shape.draw(c);
            };
            image.fill(Qt::white);
            PanelCanvas canvas(image, st);
            draw(canvas);
            EXPECT_EQ(image, drawnByPainter(draw)) << shape.name << " " << qPrintable(pen.name());
        }
        // Three colour pairs leave exactly one ShapePixels entry per shape, so the recorded shape
        // does not depend on colour.
        EXPECT_EQ(st.ShapePixels.size(), 1u) << shape.name;
    }
}

// A text is kept as the image of its pixels; drawn from it, on a solid or a clear brush, it is the text
// the painter draws in the panel's font.
TEST(PanelCanvasKeptTexts, DrawLikeTheTextItself) {
    // The texts cover accented capitals, descenders and digits.
    const QStringList texts{QStringLiteral("Nákladní nádraží"), QStringLiteral("ČŠŽ jy"),
                            QStringLiteral("0017")};
    for (const QString& text : texts) {
        for (const bool clear : {true, false}) {
            QImage expected(120, 30, QImage::Format_RGB32);
            expected.fill(PanelColour::Silver);
            {
                const QFont font = PanelFont(QStringLiteral("Arial CE"), 8);
                const QFontMetrics metrics(font);
                QPainter painter(&expected);
                painter.setRenderHint(QPainter::TextAntialiasing, false);
                // The reference fills the text cell, of advance width and font height, at (5, 6)
                // only for a solid brush, matching textOut's placement by the top-left corner.
                if (!clear)
                    painter.fillRect(QRect(5, 6, metrics.horizontalAdvance(text), metrics.height()),
                                     Qt::black);
                painter.setFont(font);
                painter.setPen(Qt::white);
                // QPainter places text by its baseline, so the reference adds the ascent to y = 6.
                painter.drawText(QPoint(5, 6 + metrics.ascent()), text);
            }
            PanelCanvasState st;
            QImage image(120, 30, QImage::Format_RGB32);
            PanelCanvas canvas(image, st);
            canvas.setFontColor(Qt::white);
            canvas.setBrushColor(Qt::black);
            if (clear)
                canvas.setBrushClear();
            // The first pass draws the text and records its image; the second draws from the
            // record, and both passes must equal the reference.
            for (int pass = 0; pass < 2; ++pass) {
                image.fill(PanelColour::Silver);
                canvas.textOut(5, 6, text);
                EXPECT_EQ(image, expected) << qPrintable(text) << " clear " << clear << " pass " << pass;
            }
            // Both passes together leave a single text image, and it is marked exact.
            ASSERT_EQ(st.TextImages.size(), 1u);
            EXPECT_TRUE(st.TextImages.begin()->second.Exact) << qPrintable(text);
        }
    }
}
