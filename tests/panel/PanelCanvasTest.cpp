#include "simulator/panel/PanelCanvas.h"

#include "simulator/panel/PanelColours.h"

#include <gtest/gtest.h>

namespace {

struct CanvasFixture : testing::Test {
    QImage image{40, 40, QImage::Format_RGB32};
    PanelCanvasState st;
    PanelCanvas canvas{image, st};
    void SetUp() override { image.fill(Qt::white); }
    QColor at(int x, int y) const { return image.pixelColor(x, y); }
};

} // namespace

TEST(PanelCanvasFonts, PointsToPixelsAt96Dpi) {
    const std::vector<std::pair<int, int>> cases{{6, 8}, {7, 9}, {8, 11}, {9, 12}};
    for (const auto& [points, pixels] : cases)
        EXPECT_EQ(FontPixelSize(points), pixels) << points;
    EXPECT_EQ(PanelFontFamily(QStringLiteral("Arial CE")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(PanelFontFamily(QStringLiteral("MS Serif")), QStringLiteral("Liberation Serif"));
}

TEST_F(CanvasFixture, RectangleLeavesOutRightAndBottomEdge) {
    canvas.setPenColor(Qt::red);
    canvas.setBrushColor(Qt::blue);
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
    EXPECT_EQ(at(15, 5), QColor(Qt::white));
    // The next line continues from the pen point.
    canvas.lineTo(15, 20);
    EXPECT_EQ(at(15, 5), QColor(Qt::black));
    EXPECT_EQ(at(15, 19), QColor(Qt::black));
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
    EXPECT_EQ(at(2, 2), QColor(Qt::black));
    EXPECT_EQ(at(1, 2), QColor(Qt::white));
}

TEST_F(CanvasFixture, ImagesAreDrawnWithTransparentBlack) {
    QImage button(4, 4, QImage::Format_ARGB32);
    button.fill(QColor(Qt::green));
    button.setPixel(0, 0, qRgba(0, 0, 0, 0));
    canvas.drawImage(20, 20, button);
    EXPECT_EQ(at(20, 20), QColor(Qt::white));
    EXPECT_EQ(at(21, 21), QColor(Qt::green));
}

TEST(PanelCanvasWithoutImage, EveryCallDoesNothing) {
    QImage none;
    PanelCanvasState st;
    PanelCanvas canvas(none, st);
    EXPECT_FALSE(canvas.active());
    canvas.moveTo(1, 1);
    canvas.lineTo(10, 10);
    canvas.rectangle(0, 0, 5, 5);
    canvas.ellipse(0, 0, 5, 5);
    canvas.textOut(0, 0, QStringLiteral("x"));
    canvas.copyFrom(QImage(5, 5, QImage::Format_RGB32), QRect(0, 0, 5, 5));
    EXPECT_TRUE(none.isNull());
}
