#pragma once

#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/drawing/Sprite.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

namespace grafikon {

// The pens of the hour grid and the station lines, along an axis as the painter strokes them.
enum class AxisLineStyle { Solid, Dash, Dot };
struct AxisPen {
    QRgb colour;
    int width; // 1, 2 or 3
    AxisLineStyle style = AxisLineStyle::Solid;
};

// Drawing straight into the pixels of the paint box's image in the coordinates of the diagram image.
// Which pixels a part covers follows from the part and those coordinates alone, never from where the
// paint box lies or from what it clips, so that a part of the diagram comes out the same in every
// drawing that shows it: a picture moved by a scroll step is the picture drawn afresh there.
class PixelCanvas {
public:
    // Diagram image point p lies at p + shift in the target, an image of 32-bit opaque pixels (RGB32 or
    // ARGB32, either premultiplied or not); only the clip (target coordinates) is written. Any other image
    // is refused with std::invalid_argument: its rows would be written past their ends.
    PixelCanvas(QImage& target, QPoint shift, const QRect& clip);

    // Whether the canvas writes into the image: 32-bit pixels it can write opaque.
    static bool Writes(const QImage& image);

    // The part of the diagram image that is written.
    const QRect& area() const { return area_; }
    // The same canvas writing only the rows of its area from top to bottom.
    PixelCanvas rows(int top, int bottom) const;

    void fill(const QRect& rect, QRgb colour);
    // One pixel wide from a to b, both ends included.
    void line(QPoint a, QPoint b, QRgb colour);
    // `width` pixels wide, cut square at a and b.
    void wideLine(QPoint a, QPoint b, int width, QRgb colour);
    // A disc `width` pixels across, centred where a wide line through the point is centred: on the
    // point for an odd width, on its top left corner for an even one. Every pixel whose centre lies
    // within half the width of that centre is covered, so the disc is as wide as it is high and the same
    // on every side.
    void disc(QPoint centre, int width, QRgb colour);
    // A horizontal or vertical line from a to b as the painter strokes it with the pen: a wider pen
    // reaches one pixel past the ends, a dashed or dotted one begins its pattern at the top or left end.
    void axisLine(QPoint a, QPoint b, const AxisPen& pen);
    // A premultiplied image composed over what lies there, its top left corner at the point.
    void image(QPoint topLeft, const QImage& image);
    // The same, reading of each row only the columns the sprite holds pixels in.
    void image(QPoint topLeft, const Sprite& sprite);

private:
    QRgb* pixelRow(int imageY) { return reinterpret_cast<QRgb*>(bits_ + (imageY + shift_.y()) * stride_); }
    void span(int imageY, int left, int right, QRgb colour);
    // Premultiplied pixels of that size composed over what lies there, their top left corner at the
    // point; `pixels` gives those of a row (RowPixels in the source), each opaque or 0 where OpaqueOrClear.
    template <bool OpaqueOrClear, typename RowPixels>
    void compose(QPoint topLeft, QSize size, RowPixels pixels);

    uchar* bits_;
    qsizetype stride_;
    QPoint shift_;
    QRect area_;
};

} // namespace grafikon
