#include "grafikon/drawing/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace grafikon {

namespace {

// The floor and the ceiling of n / d for any signs.
qint64 FloorDiv(qint64 n, qint64 d) {
    const qint64 q = n / d;
    return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

qint64 CeilDiv(qint64 n, qint64 d) {
    const qint64 q = n / d;
    return (n % d != 0 && ((n < 0) == (d < 0))) ? q + 1 : q;
}

// Each of the four bytes of x times a / 255, rounded as the painter rounds it.
QRgb ByteMultiply(QRgb x, uint a) {
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

// The integers u with lo <= m·u + c < hi: none when first > last.
struct Range {
    qint64 first;
    qint64 last;
};

Range SolveHalfOpen(double m, double c, double lo, double hi) {
    if (m > 0)
        return {qint64(std::ceil((lo - c) / m)), qint64(std::ceil((hi - c) / m)) - 1};
    return {qint64(std::floor((hi - c) / m)) + 1, qint64(std::floor((lo - c) / m))};
}

} // namespace

bool PixelCanvas::Writes(const QImage& image) {
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

PixelCanvas::PixelCanvas(QImage& target, QPoint shift, const QRect& clip)
    : bits_(Writes(target)
                ? target.bits()
                : throw std::invalid_argument("the pixel canvas writes only images of 32-bit pixels")),
      stride_(target.bytesPerLine()), shift_(shift),
      area_(clip.intersected(target.rect()).translated(-shift)) {}

void PixelCanvas::span(int imageY, int left, int right, QRgb colour) {
    if (imageY < area_.top() || imageY > area_.bottom())
        return;
    left = std::max(left, area_.left());
    right = std::min(right, area_.right());
    if (left > right)
        return;
    QRgb* row = pixelRow(imageY) + shift_.x();
    std::fill(row + left, row + right + 1, colour);
}

void PixelCanvas::fill(const QRect& rect, QRgb colour) {
    const QRect part = rect.intersected(area_);
    for (int y = part.top(); y <= part.bottom(); ++y)
        span(y, part.left(), part.right(), colour);
}

void PixelCanvas::line(QPoint a, QPoint b, QRgb colour) {
    const bool alongX = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    // Walked along its longer extent from its lower end, so that a segment covers the same pixels
    // whichever way it was given: at every step the nearer pixel across, half rounded up.
    const auto major = [&](QPoint p) { return alongX ? p.x() : p.y(); };
    const auto minor = [&](QPoint p) { return alongX ? p.y() : p.x(); };
    if (major(a) > major(b))
        std::swap(a, b);
    const qint64 dMajor = qint64(major(b)) - major(a);
    const qint64 dMinor = qint64(minor(b)) - minor(a);
    const int first = std::max(major(a), alongX ? area_.left() : area_.top());
    const int last = std::min(major(b), alongX ? area_.right() : area_.bottom());
    const int minorLow = alongX ? area_.top() : area_.left();
    const int minorHigh = alongX ? area_.bottom() : area_.right();
    if (dMajor == 0) {
        if (area_.contains(a))
            pixelRow(a.y())[a.x() + shift_.x()] = colour;
        return;
    }
    // minor = minor(a) + floor((2·(major - major(a))·dMinor + dMajor) / (2·dMajor)), kept as a quotient
    // and a remainder from the first step in the area on.
    const qint64 den = 2 * dMajor;
    const qint64 num = 2 * (first - qint64(major(a))) * dMinor + dMajor;
    qint64 quotient = FloorDiv(num, den);
    qint64 remainder = num - quotient * den;
    for (int step = first; step <= last; ++step) {
        const qint64 across = minor(a) + quotient;
        if (across >= minorLow && across <= minorHigh) {
            if (alongX)
                pixelRow(int(across))[step + shift_.x()] = colour;
            else
                pixelRow(step)[int(across) + shift_.x()] = colour;
        }
        remainder += 2 * dMinor;
        if (remainder >= den) {
            remainder -= den;
            ++quotient;
        } else if (remainder < 0) {
            remainder += den;
            --quotient;
        }
    }
}

void PixelCanvas::wideLine(QPoint a, QPoint b, int width, QRgb colour) {
    if (a == b || width <= 0)
        return;
    // A pixel is covered when its point lies between the ends, (u, v)·d in 0..|d|², and within half the
    // width across, measured along the normal that points down for a flat line and right for a steep
    // one, the far side open: exactly `width` pixels across a level or upright line.
    const qint64 dx = qint64(b.x()) - a.x();
    const qint64 dy = qint64(b.y()) - a.y();
    const qint64 lengthSquared = dx * dx + dy * dy;
    const double halfWidth = width / 2.0 * std::sqrt(double(lengthSquared));
    const bool flat = std::abs(dx) >= std::abs(dy);
    const int sign = flat ? (dx > 0 ? -1 : 1) : (dy > 0 ? 1 : -1);
    const int top = std::max(std::min(a.y(), b.y()) - width, area_.top());
    const int bottom = std::min(std::max(a.y(), b.y()) + width, area_.bottom());
    for (int y = top; y <= bottom; ++y) {
        const qint64 v = qint64(y) - a.y();
        // Along: 0 <= u·dx + v·dy <= |d|².
        Range u{std::numeric_limits<qint64>::min() / 4, std::numeric_limits<qint64>::max() / 4};
        const qint64 alongAtZero = v * dy;
        if (dx == 0) {
            if (alongAtZero < 0 || alongAtZero > lengthSquared)
                continue;
        } else if (dx > 0) {
            u = {CeilDiv(-alongAtZero, dx), FloorDiv(lengthSquared - alongAtZero, dx)};
        } else {
            u = {CeilDiv(lengthSquared - alongAtZero, dx), FloorDiv(-alongAtZero, dx)};
        }
        // Across: -halfWidth <= sign·(u·dy - v·dx) < halfWidth.
        const double slope = double(sign * dy);
        const double acrossAtZero = -double(sign) * double(v * dx);
        if (slope == 0) {
            if (acrossAtZero < -halfWidth || acrossAtZero >= halfWidth)
                continue;
        } else {
            const Range across = SolveHalfOpen(slope, acrossAtZero, -halfWidth, halfWidth);
            u = {std::max(u.first, across.first), std::min(u.last, across.last)};
        }
        const qint64 left = std::max<qint64>(u.first + a.x(), area_.left());
        const qint64 right = std::min<qint64>(u.last + a.x(), area_.right());
        if (left <= right)
            span(y, int(left), int(right), colour);
    }
}

void PixelCanvas::disc(QPoint centre, int width, QRgb colour) {
    if (width <= 0)
        return;
    // In half pixels from the disc's centre, a pixel's centre lies 2·offset + odd from it (odd is 1 for
    // an even width, whose centre lies half a pixel up and left of the point).
    const int odd = width % 2 == 0 ? 1 : 0;
    const int reach = width / 2;
    for (int j = -reach; j <= reach; ++j) {
        const int v = 2 * j + odd;
        const int room = width * width - v * v;
        if (room < 0)
            continue;
        int i = 0;
        while ((2 * (i + 1) + odd) * (2 * (i + 1) + odd) <= room)
            ++i;
        // Columns -i - odd .. i: the offsets u = 2·column + odd with u² within the room.
        span(centre.y() + j, centre.x() - i - odd, centre.x() + i, colour);
    }
}

void PixelCanvas::axisLine(QPoint a, QPoint b, const AxisPen& pen) {
    const bool vertical = a.x() == b.x();
    const int across = vertical ? a.x() : a.y();
    const int low = vertical ? std::min(a.y(), b.y()) : std::min(a.x(), b.x());
    const int high = vertical ? std::max(a.y(), b.y()) : std::max(a.x(), b.x());
    // The painter's square ends and width: a pen of 2 reaches one pixel before the line and across to
    // the left or above it, a pen of 3 one pixel on every side.
    const int before = pen.width >= 2 ? 1 : 0;
    const int after = pen.width >= 3 ? 1 : 0;
    const auto draw = [&](int from, int to) {
        const QRect rect = vertical ? QRect(QPoint(across - before, from), QPoint(across + after, to))
                                    : QRect(QPoint(from, across - before), QPoint(to, across + after));
        fill(rect, pen.colour);
    };
    if (pen.style == AxisLineStyle::Solid) {
        draw(low - before, high + after);
        return;
    }
    // One pixel wide in runs from the line's top or left end: a dash of 4 and a gap of 2, or a dot and a
    // gap of 2.
    const int period = pen.style == AxisLineStyle::Dash ? 6 : 3;
    const int on = pen.style == AxisLineStyle::Dash ? 4 : 1;
    const int areaLow = vertical ? area_.top() : area_.left();
    const int areaHigh = std::min(high, vertical ? area_.bottom() : area_.right());
    int start = low;
    if (areaLow > low)
        start += (areaLow - low) / period * period;
    for (; start <= areaHigh; start += period)
        draw(start, std::min(start + on - 1, high));
}

void PixelCanvas::image(QPoint topLeft, const QImage& picture) {
    if (picture.isNull())
        return;
    const QImage& source = picture.format() == QImage::Format_ARGB32_Premultiplied
                               ? picture
                               : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect part = QRect(topLeft, source.size()).intersected(area_);
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y - topLeft.y())) - topLeft.x();
        QRgb* to = pixelRow(y) + shift_.x();
        for (int x = part.left(); x <= part.right(); ++x) {
            const QRgb pixel = from[x];
            const uint alpha = qAlpha(pixel);
            if (alpha == 255)
                to[x] = pixel;
            else if (alpha != 0)
                to[x] = pixel + ByteMultiply(to[x], 255 - alpha);
        }
    }
}

} // namespace grafikon
