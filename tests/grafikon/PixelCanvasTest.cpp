// The canvas the diagram body is drawn on: the grid and station lines as the painter strokes them, images
// composed as the painter composes them, and every part's pixels the same wherever the paint box lies
// and whatever it clips.

#include "grafikon/drawing/PixelCanvas.h"
#include "DiagramFixture.h"

#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace grafikon;

// Every pen of the hour grid and the station lines, level and upright, in both directions.
TEST(PixelCanvas, AxisLinesAreThePaintersStrokes) {
    const struct {
        QPen pen;
        AxisPen axis;
    } pens[] = {
        {QPen(Qt::black, 1), {QColor(Qt::black).rgb(), 1}},
        {QPen(Qt::black, 2), {QColor(Qt::black).rgb(), 2}},
        {QPen(Qt::black, 3), {QColor(Qt::black).rgb(), 3}},
        {QPen(Qt::black, 1, Qt::DashLine), {QColor(Qt::black).rgb(), 1, AxisLineStyle::Dash}},
        {QPen(Qt::black, 1, Qt::DotLine), {QColor(Qt::black).rgb(), 1, AxisLineStyle::Dot}},
    };
    const struct {
        QPoint from;
        QPoint to;
    } lines[] = {{{5, 20}, {30, 20}}, {{20, 5}, {20, 30}}, {{20, 6}, {20, 33}}, {{7, 9}, {7, 9}}};
    for (const auto& p : pens)
        for (const auto& l : lines) {
            // The painter strokes from the top or left end, as the grid is drawn.
            QImage painted = WhiteImage(QSize(40, 40));
            {
                QPainter painter(&painted);
                painter.setPen(p.pen);
                painter.drawLine(l.from, l.to);
            }
            QImage drawn = WhiteImage(QSize(40, 40));
            PixelCanvas(drawn, {}, drawn.rect()).axisLine(l.to, l.from, p.axis);
            EXPECT_EQ(drawn, painted)
                << "width " << p.axis.width << " style " << int(p.axis.style) << " from " << l.from.x() << ","
                << l.from.y() << " to " << l.to.x() << "," << l.to.y();
        }
}

// Opaque, transparent and half-covering pixels, as the painter draws an image over the paint box.
TEST(PixelCanvas, ImagesAreComposedAsThePainterComposesThem) {
    QImage picture(16, 8, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(17 * x, 30 * y, 200, (x * 37 + y * 11) % 256));
    QImage background(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixel(x, y, qRgb(7 * x, 255 - 5 * y, 3 * (x + y)));
    for (const QPoint corner : {QPoint(3, 4), QPoint(-5, 25), QPoint(30, -2)}) {
        QImage painted = background.copy();
        QPainter(&painted).drawImage(corner, picture);
        QImage drawn = background.copy();
        PixelCanvas(drawn, {}, drawn.rect()).image(corner, picture);
        EXPECT_EQ(drawn, painted) << corner.x() << "," << corner.y();
    }
}

// Lines of every slope and width, images and grid lines drawn once whole, and again with the image moved
// in the paint box and cut to many parts of it: each pixel comes out as in the whole drawing.
TEST(PixelCanvas, EveryPartDrawsTheSamePixelsWhereverTheBoxLiesAndWhateverItClips) {
    QRandomGenerator random(49);
    QImage dot(5, 5, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::transparent);
    QPainter(&dot).fillRect(1, 1, 3, 3, Qt::red);
    const auto drawAll = [&](PixelCanvas& canvas) {
        QRandomGenerator parts(7);
        canvas.fill(QRect(-50, -50, 400, 400), QColor(Qt::white).rgb());
        canvas.axisLine({0, 30}, {250, 30}, {QColor(Qt::gray).rgb(), 1, AxisLineStyle::Dot});
        canvas.axisLine({60, 300}, {60, 3}, {QColor(Qt::gray).rgb(), 1, AxisLineStyle::Dash});
        canvas.axisLine({0, 90}, {250, 90}, {QColor(Qt::gray).rgb(), 3});
        for (int i = 0; i < 120; ++i) {
            const QPoint a(parts.bounded(-40, 300), parts.bounded(-40, 300));
            const QPoint b(parts.bounded(-40, 300), parts.bounded(-40, 300));
            const QRgb colour = qRgb(parts.bounded(256), parts.bounded(256), parts.bounded(256));
            const int width = parts.bounded(1, 10);
            if (width == 1)
                canvas.line(a, b, colour);
            else
                canvas.wideLine(a, b, width, colour);
            canvas.image(a, dot);
        }
    };
    QImage whole = WhiteImage(QSize(260, 260));
    PixelCanvas wholeCanvas(whole, {}, whole.rect());
    drawAll(wholeCanvas);
    for (int round = 0; round < 40; ++round) {
        const QPoint shift(random.bounded(-200, 200), random.bounded(-200, 200));
        QImage moved(QSize(180, 150), QImage::Format_RGB32);
        moved.fill(Qt::black);
        const QRect clip(random.bounded(-20, 170), random.bounded(-20, 140), random.bounded(1, 120),
                         random.bounded(1, 120));
        PixelCanvas canvas(moved, shift, clip);
        drawAll(canvas);
        const QRect shown = canvas.area().intersected(whole.rect());
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            for (int x = shown.left(); x <= shown.right(); ++x)
                ASSERT_EQ(moved.pixel(QPoint(x, y) + shift), whole.pixel(x, y))
                    << "at " << x << "," << y << " shifted by " << shift.x() << "," << shift.y();
    }
}

// A line covers the same pixels whichever end it is drawn from.
TEST(PixelCanvas, LinesCoverTheSamePixelsFromEitherEnd) {
    QRandomGenerator random(3);
    for (int i = 0; i < 200; ++i) {
        const QPoint a(random.bounded(40), random.bounded(40));
        const QPoint b(random.bounded(40), random.bounded(40));
        const int width = random.bounded(1, 8);
        QImage forth = WhiteImage(QSize(60, 60));
        QImage back = WhiteImage(QSize(60, 60));
        PixelCanvas one(forth, QPoint(10, 10), forth.rect());
        PixelCanvas other(back, QPoint(10, 10), back.rect());
        if (width == 1) {
            one.line(a, b, 0xff000000);
            other.line(b, a, 0xff000000);
        } else {
            one.wideLine(a, b, width, 0xff000000);
            other.wideLine(b, a, width, 0xff000000);
        }
        ASSERT_EQ(forth, back) << a.x() << "," << a.y() << " to " << b.x() << "," << b.y() << " width "
                               << width;
        // Both ends of a thin line are drawn.
        if (width == 1) {
            EXPECT_EQ(forth.pixel(a + QPoint(10, 10)), 0xff000000);
            EXPECT_EQ(forth.pixel(b + QPoint(10, 10)), 0xff000000);
        }
    }
}

// The canvas writes 32-bit pixels only: an image of any other pixels (fewer bits, whose rows it would write
// past their ends, or 32 in another order) is refused when the canvas is made. The three it writes are
// taken.
TEST(PixelCanvas, RefusesAnImageWhosePixelsAreNot32Bits) {
    for (const QImage::Format format :
         {QImage::Format_RGB16, QImage::Format_Indexed8, QImage::Format_Grayscale8, QImage::Format_RGB888,
          QImage::Format_Mono, QImage::Format_RGBA64, QImage::Format_RGBA8888}) {
        QImage image(20, 10, format);
        image.fill(0);
        EXPECT_THROW(PixelCanvas(image, {}, image.rect()), std::invalid_argument) << int(format);
    }
    QImage none;
    EXPECT_THROW(PixelCanvas(none, {}, QRect(0, 0, 5, 5)), std::invalid_argument);
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage image(20, 10, format);
        image.fill(Qt::white);
        PixelCanvas(image, {}, image.rect()).fill(QRect(0, 0, 20, 10), 0xff000000);
        EXPECT_EQ(image.pixel(19, 9), 0xff000000) << int(format);
    }
}
