#include "simulator/panel/PanelShapePixels.h"

#include <algorithm>

namespace {

// Enough for every element, lamp and knob of both panels.
constexpr std::size_t ShapeCapacity = 8192;

constexpr QRgb Untouched = 0xFF000000u;
constexpr QRgb PenMark = 0xFFFF0000u;
constexpr QRgb FillMark = 0xFF00FF00u;

// Runs of one colour in the rows of area.
std::vector<PanelShapeSpan> spansOf(const QImage& image, const QRect& area, QRgb colour) {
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
    const QRect area = reach.intersected(scratch.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(scratch.scanLine(y));
        std::fill(line + area.left(), line + area.right() + 1, Untouched);
    }
    {
        QPainter painter(&scratch);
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
    auto found = st.ShapePixels.find(key);
    if (found != st.ShapePixels.end())
        return found->second;
    if (st.ShapePixels.size() >= ShapeCapacity)
        st.ShapePixels.clear();
    if (st.ShapeScratch.size() != imageSize)
        st.ShapeScratch = QImage(imageSize, QImage::Format_RGB32);
    return st.ShapePixels.emplace(key, findPixels(st.ShapeScratch, reach, draw)).first->second;
}

void FillShapeSpans(QImage& image, const std::vector<PanelShapeSpan>& spans, const QColor& colour,
                    const std::optional<QRect>& clip) {
    const QRgb value = colour.rgb();
    for (const PanelShapeSpan& span : spans) {
        int left = span.Left;
        int right = span.Right;
        if (clip) {
            if (span.Y < clip->top() || span.Y > clip->bottom())
                continue;
            left = std::max(left, clip->left());
            right = std::min(right, clip->right() + 1);
            if (left >= right)
                continue;
        }
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(span.Y));
        std::fill(line + left, line + right, value);
    }
}
