#include "grafikon/drawing/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace grafikon {

namespace {

// Of one row of an image composed over the canvas: its columns from first to last, and the pixel of the
// first (of none when first > last).
struct RowPixels {
    int first;
    int last;
    const QRgb* atFirst;
};

// The floor of n / d for any signs.
qint64 FloorDiv(qint64 n, qint64 d) {
    const qint64 q = n / d;
    return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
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

// The integers u from first to last: none when first > last.
struct Range {
    qint64 first;
    qint64 last;
};

// n / d for a positive d as a floor and what is left, while n grows by the same step from row to row.
class SteppedQuotient {
public:
    // The step's own quotient and remainder by d, which every row adds.
    struct Step {
        Step(qint64 step, qint64 d) : quotient(FloorDiv(step, d)), left(step - quotient * d) {}
        qint64 quotient;
        qint64 left;
    };

    SteppedQuotient(qint64 n, qint64 d, const Step& step)
        : d_(d), quotient_(FloorDiv(n, d)), left_(n - quotient_ * d), step_(step) {}

    qint64 floor() const { return quotient_; }
    qint64 ceil() const { return left_ != 0 ? quotient_ + 1 : quotient_; }
    void step() {
        quotient_ += step_.quotient;
        left_ += step_.left;
        if (left_ >= d_) {
            left_ -= d_;
            ++quotient_;
        }
    }

private:
    qint64 d_;
    qint64 quotient_;
    qint64 left_; // 0 <= left < d
    Step step_;
};

// The whole numbers t with -w·|d|/2 <= t < w·|d|/2: how far across a covered pixel may lie, in the
// measure where the line's direction has the length |d|. Worked out in whole numbers, so that no
// rounding decides a pixel on the edge of the pen.
Range AcrossReach(int width, qint64 lengthSquared) {
    using Wide = unsigned __int128;
    const Wide k = Wide(unsigned(width)) * unsigned(width) * quint64(lengthSquared); // (w·|d|)²
    // r = the floor of w·|d|, from the nearest double put right.
    auto r = quint64(std::sqrt(double(k)));
    while (Wide(r) * r > k)
        --r;
    while (Wide(r + 1) * (r + 1) <= k)
        ++r;
    const bool whole = Wide(r) * r == k;
    // 2t < w·|d|: 2t <= r, or 2t <= r - 1 when w·|d| is whole; -2t <= w·|d|: -2t <= r.
    return {-qint64(r / 2), whole ? qint64((r - 1) / 2) : qint64(r / 2)};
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

PixelCanvas PixelCanvas::rows(int top, int bottom) const {
    PixelCanvas narrowed = *this;
    narrowed.area_ = area_.intersected(QRect(QPoint(area_.left(), top), QPoint(area_.right(), bottom)));
    return narrowed;
}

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
    if (part.isEmpty())
        return;
    // An upright line of the grid is a thousand rows of one to three pixels: written at once.
    for (int y = part.top(); y <= part.bottom(); ++y) {
        QRgb* row = pixelRow(y) + shift_.x();
        std::fill(row + part.left(), row + part.right() + 1, colour);
    }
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
    int first = std::max(major(a), alongX ? area_.left() : area_.top());
    int last = std::min(major(b), alongX ? area_.right() : area_.bottom());
    const int minorLow = alongX ? area_.top() : area_.left();
    const int minorHigh = alongX ? area_.bottom() : area_.right();
    if (dMajor == 0) {
        if (area_.contains(a))
            pixelRow(a.y())[a.x() + shift_.x()] = colour;
        return;
    }
    // Only the steps whose pixel across may lie in the area are walked, so that a band of rows walks
    // its own part of a flat line, not the whole of it. At step t from a the pixel across is
    // floor(t·dMinor/dMajor + 1/2) from minor(a): within minorLow..minorHigh only for t between
    // (2·(minorLow - minor(a)) - 1)·dMajor / (2·dMinor) and (2·(minorHigh - minor(a)) + 1)·dMajor /
    // (2·dMinor). The bounds are widened by a step; each step is still checked below.
    if (dMinor == 0) {
        if (minor(a) < minorLow || minor(a) > minorHigh)
            return;
    } else {
        using Wide = __int128;
        const auto floorDiv = [](Wide n, Wide d) {
            const Wide q = n / d;
            return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
        };
        const Wide low = floorDiv((2 * (Wide(minorLow) - minor(a)) - 1) * dMajor, 2 * Wide(dMinor));
        const Wide high = floorDiv((2 * (Wide(minorHigh) - minor(a)) + 1) * dMajor, 2 * Wide(dMinor));
        const Wide from = std::min(low, high) - 1 + major(a);
        const Wide to = std::max(low, high) + 1 + major(a);
        if (from > first)
            first = int(std::min<Wide>(from, Wide(last) + 1));
        if (to < last)
            last = int(std::max<Wide>(to, Wide(first) - 1));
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
    // A pixel (u, v) from a is covered when it lies between the ends, 0 <= u·dx + v·dy <= |d|², and
    // within half the width across, -w·|d|/2 <= sign·(u·dy - v·dx) < w·|d|/2, measured along the normal
    // that points down for a flat line and right for a steep one, the far side open: exactly `width`
    // pixels across a level or upright line.
    const qint64 dx = qint64(b.x()) - a.x();
    const qint64 dy = qint64(b.y()) - a.y();
    const qint64 lengthSquared = dx * dx + dy * dy;
    const bool flat = std::abs(dx) >= std::abs(dy);
    const int sign = flat ? (dx > 0 ? -1 : 1) : (dy > 0 ? 1 : -1);
    // No covered pixel lies more than half the width above or below the ends.
    const int reach = width / 2 + 1;
    const int top = std::max(std::min(a.y(), b.y()) - reach, area_.top());
    const int bottom = std::min(std::max(a.y(), b.y()) + reach, area_.bottom());
    if (top > bottom)
        return;
    const Range acrossReach = AcrossReach(width, lengthSquared);
    const qint64 firstV = qint64(top) - a.y();
    // Each bound on u is a quotient whose numerator moves by the same amount from row to row: stepped,
    // not divided, along the rows. Along: u from the ceiling of one quotient by dx to the floor of
    // another.
    const qint64 alongDivisor = std::max<qint64>(std::abs(dx), 1);
    const SteppedQuotient::Step alongStep(dx > 0 ? -dy : dy, alongDivisor);
    const qint64 alongAtFirst = firstV * dy;
    SteppedQuotient alongLow(dx > 0 ? -alongAtFirst : alongAtFirst - lengthSquared, alongDivisor, alongStep);
    SteppedQuotient alongHigh(dx > 0 ? lengthSquared - alongAtFirst : alongAtFirst, alongDivisor, alongStep);
    // Across: m·u + c within the reach, m = sign·dy, c = -sign·v·dx.
    const qint64 m = sign * dy;
    const qint64 acrossAtFirst = -sign * firstV * dx;
    const qint64 acrossDivisor = std::max<qint64>(std::abs(m), 1);
    const SteppedQuotient::Step acrossStep(m > 0 ? sign * dx : -sign * dx, acrossDivisor);
    SteppedQuotient acrossLow(m > 0 ? acrossReach.first - acrossAtFirst : acrossAtFirst - acrossReach.last,
                              acrossDivisor, acrossStep);
    SteppedQuotient acrossHigh(m > 0 ? acrossReach.last - acrossAtFirst : acrossAtFirst - acrossReach.first,
                               acrossDivisor, acrossStep);
    qint64 across = acrossAtFirst;
    for (int y = top; y <= bottom;
         ++y, alongLow.step(), alongHigh.step(), acrossLow.step(), acrossHigh.step(), across -= sign * dx) {
        Range u{std::numeric_limits<qint64>::min() / 4, std::numeric_limits<qint64>::max() / 4};
        if (dx == 0) {
            const qint64 alongAtZero = (qint64(y) - a.y()) * dy;
            if (alongAtZero < 0 || alongAtZero > lengthSquared)
                continue;
        } else {
            u = {alongLow.ceil(), alongHigh.floor()};
        }
        if (m == 0) {
            if (across < acrossReach.first || across > acrossReach.last)
                continue;
        } else {
            u = {std::max(u.first, acrossLow.ceil()), std::min(u.last, acrossHigh.floor())};
        }
        const qint64 left = std::max<qint64>(u.first + a.x(), area_.left());
        const qint64 right = std::min<qint64>(u.last + a.x(), area_.right());
        // The row lies in the area and the ends were cut to it: the pixels are written at once.
        QRgb* row = pixelRow(y) + shift_.x();
        for (qint64 x = left; x <= right; ++x)
            row[x] = colour;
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

template <bool OpaqueOrClear, typename RowPixels>
void PixelCanvas::compose(QPoint topLeft, QSize size, RowPixels pixels) {
    // The part of the image in the area, worked out here, so that composing a sprite (a disc on every
    // point of a wide path) calls nothing out of line.
    const int partLeft = std::max(topLeft.x(), area_.left());
    const int partRight = std::min(topLeft.x() + size.width() - 1, area_.right());
    const int partTop = std::max(topLeft.y(), area_.top());
    const int partBottom = std::min(topLeft.y() + size.height() - 1, area_.bottom());
    if (partLeft > partRight || partTop > partBottom)
        return;
    for (int y = partTop; y <= partBottom; ++y) {
        const auto [first, last, atFirst] = pixels(y - topLeft.y());
        const int left = std::max(partLeft, topLeft.x() + first);
        const int right = std::min(partRight, topLeft.x() + last);
        if (left > right)
            continue;
        const QRgb* from = atFirst + (left - topLeft.x() - first);
        QRgb* to = pixelRow(y) + shift_.x() + left;
        if constexpr (OpaqueOrClear) {
            // Chosen without a branch: the letters' pixels and their gaps follow no pattern a guess
            // would.
            for (int i = 0; i <= right - left; ++i)
                to[i] = from[i] != 0 ? from[i] : to[i];
            continue;
        }
        for (int i = 0; i <= right - left; ++i) {
            const QRgb pixel = from[i];
            const uint alpha = qAlpha(pixel);
            if (alpha == 255)
                to[i] = pixel;
            else if (alpha != 0)
                to[i] = pixel + ByteMultiply(to[i], 255 - alpha);
        }
    }
}

void PixelCanvas::image(QPoint topLeft, const QImage& picture) {
    if (picture.isNull())
        return;
    if (picture.format() != QImage::Format_ARGB32_Premultiplied) {
        image(topLeft, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        return;
    }
    const uchar* bits = picture.constBits();
    const qsizetype stride = picture.bytesPerLine();
    const int width = picture.width();
    compose<false>(topLeft, picture.size(), [=](int row) {
        return RowPixels{0, width - 1, reinterpret_cast<const QRgb*>(bits + row * stride)};
    });
}

void PixelCanvas::image(QPoint topLeft, const Sprite& sprite) {
    if (sprite.isNull())
        return;
    const Sprite::Row* rows = sprite.rows().data();
    const QRgb* packed = sprite.packed().data();
    const auto pixels = [=](int row) {
        const Sprite::Row& r = rows[row];
        return RowPixels{r.first, r.last, packed + r.packedAt};
    };
    if (sprite.opaqueOrClear())
        compose<true>(topLeft, sprite.size(), pixels);
    else
        compose<false>(topLeft, sprite.size(), pixels);
}

} // namespace grafikon
