/*
 * Renders a text once into a transparent scratch image with antialiasing off and checks that every
 * covered pixel is fully opaque. If so, it keeps the cropped pixels, their offset and their runs
 * per row, all relative to the text's origin. CachedTextImage looks the result up by font size,
 * colour, text and font name, and builds it on a miss.
 */
#include "simulator/panel/PanelTextImages.h"

#include "simulator/panel/PanelCanvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Enough for counters that change every few seconds and the labels of both panels and the network view.
constexpr std::size_t TextImageCapacity = 1024;

// The bounds of the pixels that are not transparent; false when a pixel is only partly covered.
bool solidBounds(const QImage& image, QRect& bounds) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0)
                continue;
            // The first partly covered pixel ends the scan and leaves bounds unfinished. An
            // all-transparent image returns true with empty bounds.
            if (alpha != 255)
                return false;
            bounds |= QRect(x, y, 1, 1);
        }
    }
    return true;
}

PanelTextImage makeTextImage(const QFont& font, const QColor& colour, const QString& text) {
    const QFontMetrics metrics(font);
    PanelTextImage made;
    made.Width = metrics.horizontalAdvance(text);
    made.Height = metrics.height();
    // Room for accents above the ascent and glyphs reaching past their advance.
    const int margin = made.Height + 4;
    // For example, a height of 13 gives a margin of 17, so a text 40 wide is drawn on a 74 x 47
    // image with its box at (17, 17).
    QImage canvas(made.Width + 2 * margin, made.Height + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QPoint(margin, margin + metrics.ascent()), text);
    }
    QRect bounds;
    made.Exact = solidBounds(canvas, bounds);
    if (made.Exact && !bounds.isEmpty()) {
        made.Pixels = canvas.copy(bounds);
        // Offset and span coordinates are relative to the top-left of the text box, so they go
        // negative where glyphs reach above or left of it.
        made.Offset = bounds.topLeft() - QPoint(margin, margin);
        for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
            for (int x = bounds.left(); x <= bounds.right();) {
                if (qAlpha(line[x]) == 0) {
                    ++x;
                    continue;
                }
                const int left = x;
                while (x <= bounds.right() && qAlpha(line[x]) != 0)
                    ++x;
                // Right is the first transparent pixel past the run: with a margin of 17, opaque
                // pixels 18 to 21 of row 20 give Y 3, Left 1, Right 5.
                made.Spans.push_back({y - margin, left - margin, x - margin});
            }
        }
    }
    return made;
}

} // namespace

const PanelTextImage& CachedTextImage(PanelCanvasState& st, const QString& text) {
    PanelTextKey key{st.FontSize, st.FontColor.rgba(), text, st.FontName};
    auto found = st.TextImages.find(key);
    if (found != st.TextImages.end())
        return found->second;
    // At capacity the whole cache is emptied, which ends the life of every reference returned
    // before.
    if (st.TextImages.size() >= TextImageCapacity)
        st.TextImages.clear();
    const PanelTextImage made = makeTextImage(PanelFont(st.FontName, st.FontSize), st.FontColor, text);
    return st.TextImages.emplace(std::move(key), made).first->second;
}
