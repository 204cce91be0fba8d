/*
 * Finds out which pixels a shape or an image covers and caches that as row spans, so later
 * drawings write pixels straight into the image row by row instead of painting again. A shape is
 * painted once on a scratch image with two marker colours, antialiasing off; the pixels of each
 * marker become the pen and fill spans stored under the shape's key, and FillShapeSpans later
 * fills them with the real colours, shifted by an offset. An image is split into fully opaque runs
 * together with their pixel values, cached by the image's cache key and copied with
 * CopyImageSpans. Each cache is emptied whole once it reaches its capacity.
 */
#include "simulator/panel/PanelShapePixels.h"

#include <algorithm>

namespace {

// Enough for every element, lamp and knob of both panels.
constexpr std::size_t ShapeCapacity = 8192;

// The two marker colours differ from each other and from the cleared colour, so spansOf can tell
// pen pixels from fill pixels from pixels not drawn.
constexpr QRgb Untouched = 0xFF000000u;
constexpr QRgb PenMark = 0xFFFF0000u;
constexpr QRgb FillMark = 0xFF00FF00u;

// Runs of one colour in the rows of area.
std::vector<PanelShapeSpan> spansOf(const QImage& image, const QRect& area, QRgb colour) {
    // Spans are half-open: marker pixels at x = 3, 4, 5 of row y give {y, 3, 6}.
    std::vector<PanelShapeSpan> spans;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = area.left();
        while (x <= area.right()) {
            if (line[x] != colour) {
                ++x;
                continue;
            }
            const int left = x;
            while (x <= area.right() && line[x] == colour)
                ++x;
            spans.push_back({y, left, x});
        }
    }
    return spans;
}

PanelShapePixels findPixels(QImage& scratch, const QRect& reach, const PanelShapeDrawer& draw) {
    // Clipped to the scratch image so every scan line read or written exists; whatever the drawer
    // paints outside reach is neither cleared beforehand nor scanned.
    const QRect area = reach.intersected(scratch.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(scratch.scanLine(y));
        std::fill(line + area.left(), line + area.right() + 1, Untouched);
    }
    {
        // The painter is scoped so it has ended before the scan reads the image.
        QPainter painter(&scratch);
        // Without antialiasing each pixel is either a marker colour or untouched; blended edge
        // pixels would match neither and be lost.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        draw(painter, QColor::fromRgb(PenMark), QColor::fromRgb(FillMark));
    }
    return {spansOf(scratch, area, PenMark), spansOf(scratch, area, FillMark)};
}

} // namespace

const PanelShapePixels& CachedShapePixels(PanelCanvasState& st, const QSize& imageSize,
                                          const PanelShapeKey& key, const QRect& reach,
                                          const PanelShapeDrawer& draw) {
    // A hit returns without painting, so the key must capture everything that changes the shape's
    // pixels.
    auto found = st.ShapePixels.find(key);
    if (found != st.ShapePixels.end())
        return found->second;
    // Clearing invalidates every reference handed out earlier, so a returned reference holds only
    // until the next call that misses.
    if (st.ShapePixels.size() >= ShapeCapacity)
        st.ShapePixels.clear();
    // The scratch image is allocated again only when the image size changes, and is reused
    // otherwise.
    if (st.ShapeScratch.size() != imageSize)
        st.ShapeScratch = QImage(imageSize, QImage::Format_RGB32);
    return st.ShapePixels.emplace(key, findPixels(st.ShapeScratch, reach, draw)).first->second;
}

namespace {

QRgb* rowOf(uchar* bits, qsizetype bytesPerLine, int y) {
    return reinterpret_cast<QRgb*>(bits + bytesPerLine * y);
}

// Images drawn on the panel: the button images and their kind, a few dozen.
constexpr std::size_t ImageCapacity = 256;

PanelImageSpans findImageSpans(const QImage& image) {
    PanelImageSpans spans;
    const QImage::Format format = image.format();
    // Any other format gives empty spans with Exact false.
    if (format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied &&
        format != QImage::Format_RGB32)
        return spans;
    const bool opaque = format == QImage::Format_RGB32;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            // RGB32 pixels count as fully opaque.
            const int alpha = opaque ? 255 : qAlpha(line[x]);
            if (alpha == 0) {
                ++x;
                continue;
            }
            // A partly transparent pixel ends the search with empty spans and Exact false.
            if (alpha != 255)
                return PanelImageSpans{};
            const int left = x;
            spans.Starts.push_back(int(spans.Pixels.size()));
            // The run's pixels go into Pixels back to back; Starts[k] is the index of run k's
            // first pixel.
            while (x < image.width() && (opaque || qAlpha(line[x]) == 255))
                spans.Pixels.push_back(line[x++] | 0xFF000000u);
            // A run that stopped at a partly transparent pixel also abandons the search.
            if (x < image.width() && qAlpha(line[x]) != 0)
                return PanelImageSpans{};
            spans.Runs.push_back({y, left, x});
        }
    }
    // Exact is reached only when every pixel is either fully transparent or fully opaque.
    spans.Exact = true;
    return spans;
}

} // namespace

void FillShapeSpans(QImage& image, const std::vector<PanelShapeSpan>& spans, const QColor& colour,
                    QPoint offset) {
    const QRgb value = colour.rgb();
    uchar* bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    // Spans found on the image itself are inside it.
    if (offset.isNull()) {
        for (const PanelShapeSpan& span : spans) {
            QRgb* line = rowOf(bits, bytesPerLine, span.Y);
            // No clipping here: the spans must lie inside the image.
            std::fill(line + span.Left, line + span.Right, value);
        }
        return;
    }
    const QRect bounds = image.rect();
    for (const PanelShapeSpan& span : spans) {
        const int y = span.Y + offset.y();
        // Clipped to the image: span {y, 5, 10} with offset x = -7 fills columns 0..2.
        const int left = std::max(span.Left + offset.x(), 0);
        const int right = std::min(span.Right + offset.x(), bounds.width());
        if (y < 0 || y >= bounds.height() || left >= right)
            continue;
        QRgb* line = rowOf(bits, bytesPerLine, y);
        std::fill(line + left, line + right, value);
    }
}

void FillShapeRect(QImage& image, const QRect& rect, const QColor& colour) {
    const QRect area = rect.intersected(image.rect());
    if (area.isEmpty())
        return;
    const QRgb value = colour.rgb();
    uchar* bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    // QRect's right and bottom are inclusive, hence the +1 on the fill end.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* line = rowOf(bits, bytesPerLine, y);
        std::fill(line + area.left(), line + area.right() + 1, value);
    }
}

const PanelImageSpans& CachedImageSpans(PanelCanvasState& st, const QImage& image) {
    // The cache key changes when an image is modified, so a changed image gets its own entry.
    const qint64 key = image.cacheKey();
    auto found = st.ImageSpans.find(key);
    if (found != st.ImageSpans.end())
        return found->second;
    if (st.ImageSpans.size() >= ImageCapacity)
        st.ImageSpans.clear();
    return st.ImageSpans.emplace(key, findImageSpans(image)).first->second;
}

void CopyImageSpans(QImage& image, const PanelImageSpans& spans, QPoint at) {
    uchar* bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    const QRect bounds = image.rect();
    for (std::size_t k = 0; k < spans.Runs.size(); ++k) {
        const PanelShapeSpan& run = spans.Runs[k];
        const int y = run.Y + at.y();
        const int left = std::max(run.Left + at.x(), 0);
        const int right = std::min(run.Right + at.x(), bounds.width());
        if (y < 0 || y >= bounds.height() || left >= right)
            continue;
        // Skips the pixels clipped on the left: run Left = 0 at x = -3 starts 3 pixels into the
        // run.
        const QRgb* from = spans.Pixels.data() + spans.Starts[k] + (left - run.Left - at.x());
        std::copy(from, from + (right - left), rowOf(bits, bytesPerLine, y) + left);
    }
}

void CopyImageRect(QImage& image, const QImage& source, const QRect& area) {
    // The same area is read from the source and written to the image, so it is clipped to both.
    const QRect copied = area.intersected(image.rect()).intersected(source.rect());
    if (copied.isEmpty())
        return;
    uchar* bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    for (int y = copied.top(); y <= copied.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y)) + copied.left();
        std::copy(from, from + copied.width(), rowOf(bits, bytesPerLine, y) + copied.left());
    }
}
