/*
 * Builds and caches what drawing at one zoom needs: fonts, metrics, label widths, and text images
 * that the drawing copies instead of writing the text anew. Images are made on first request and
 * kept per key. The legend and the strip's columns stay until stationsChanged; the legend is also
 * rebuilt for a new box width. CurrentMeasures keeps one set in the document and builds a new one
 * whenever the geometry's zoom differs.
 */
#include "grafikon/model/ZoomMeasures.h"

#include "grafikon/model/DiagramFonts.h"
#include "grafikon/model/DiagramRendering.h"
#include "grafikon/model/LabelImages.h"
#include "grafikon/model/PathPens.h"

#include <algorithm>
#include <cstring>

namespace grafikon {

namespace {

template <typename Key, typename Make>
const TextImage& Remembered(std::unordered_map<Key, TextImage>& images, const Key& key, Make make) {
    // make runs only on a miss; the reference returned points into the map's node.
    auto found = images.find(key);
    if (found == images.end())
        found = images.emplace(key, make()).first;
    return found->second;
}

} // namespace

TextImage MakeTextImage(const QString& text, const QFont& font, const QColor& colour, int boxWidth) {
    const QFontMetrics metrics(font);
    TextImage made;
    made.width = metrics.horizontalAdvance(text);
    // Written a line's height in from the edges, so that no pixel reaching out of the box is lost, and
    // cut to the pixels written.
    const int margin = metrics.height();
    // The canvas is wide enough for the text or the box, whichever is larger, plus a margin on
    // each side. It is three lines high, so the text's line has a free line above and below it.
    QImage canvas(std::max({made.width, boxWidth, 0}) + 2 * margin, 3 * margin,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The painter is ended by the end of this scope, before the pixels are read.
        QPainter p(&canvas);
        p.setFont(font);
        p.setPen(colour);
        p.drawText(QRect(margin, margin, boxWidth, metrics.height()), Qt::AlignLeft | Qt::AlignTop, text);
    }
    // Premultiplied, a transparent pixel is all zero: most rows are, and are passed over whole.
    const std::vector<QRgb> blank(size_t(canvas.width()), 0);
    const size_t rowBytes = blank.size() * sizeof(QRgb);
    int left = canvas.width();
    int right = -1;
    int top = canvas.height();
    int bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        if (std::memcmp(row, blank.data(), rowBytes) == 0)
            continue;
        // This row holds a nonzero pixel, so both searches stop inside it.
        int first = 0;
        while (row[first] == 0)
            ++first;
        int last = canvas.width() - 1;
        while (row[last] == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    // When nothing was written, the image stays null and DrawTextImage draws nothing.
    if (right >= 0) {
        const QRect written(QPoint(left, top), QPoint(right, bottom));
        made.image = canvas.copy(written);
        // The offset is relative to the box corner and may be negative. A first pixel at (17, 19)
        // with margin 16 gives (1, 3).
        made.offset = written.topLeft() - QPoint(margin, margin);
    }
    return made;
}

void DrawTextImage(QPainter& p, QPoint boxCorner, const TextImage& text) {
    if (!text.image.isNull())
        p.drawImage(boxCorner + text.offset, text.image);
}

// widestLabelCharacter is twice the wider maxWidth of the two label fonts. Digits use 7 points
// below zoom 10, and the box font's point size from zoom 10 on.
ZoomMeasures::ZoomMeasures(int zoom)
    : zoomLevel(zoom), boxFont(PaintBoxFont(zoom)), boxMetrics(boxFont), digitHeight(0),
      largeLabelFont(TrainLabelFont(QStringLiteral("EC"), zoom)), largeLabelMetrics(largeLabelFont),
      otherLabelFont(TrainLabelFont(QString(), zoom)), otherLabelMetrics(otherLabelFont),
      widestLabelCharacter(2 * std::max(largeLabelMetrics.maxWidth(), otherLabelMetrics.maxWidth())),
      highestLabel(std::max(largeLabelMetrics.height(), otherLabelMetrics.height())),
      hourFont_(PaintBoxFontAt(zoom, 14)), stripFont_(PlainFont(7)),
      digitFont_(PlainFont(zoom < 10 ? 7 : PaintBoxFontPoints(zoom))) {
    // digitHeight is declared before digitFont_, so it cannot be taken from that font in the
    // initialiser list.
    digitHeight = QFontMetrics(digitFont_).height();
}

const TextImage& ZoomMeasures::digit(const QString& text) {
    // Nothing cuts a digit short: its box reaches far beyond it.
    return Remembered(digits_, text, [&] {
        return MakeTextImage(text, digitFont_, MinuteGrey,
                             2 * QFontMetrics(digitFont_).horizontalAdvance(text));
    });
}

const TextImage& ZoomMeasures::hourNumber(int hour) {
    // Centred on the hour's column in a box one pixel wider than the number.
    return Remembered(hourNumbers_, hour, [&] {
        const QString text = QString::number(hour);
        return MakeTextImage(text, hourFont_, Olive, QFontMetrics(hourFont_).horizontalAdvance(text) + 1);
    });
}

const TextImage& ZoomMeasures::stationNumber(int number) {
    // Right aligned in a box of the number's width.
    return Remembered(stationNumbers_, number, [&] {
        const QString text = QString::number(number);
        return MakeTextImage(text, stripFont_, Olive, QFontMetrics(stripFont_).horizontalAdvance(text));
    });
}

const std::vector<TextImage>& ZoomMeasures::legend(const DiagramDocument& doc, int boxWidth) {
    // The lines are rebuilt only for a new box width. stationsChanged sets the remembered width to
    // -1, so the next call with any other width rebuilds them.
    if (boxWidth != legendBoxWidth_) {
        legend_.clear();
        // Lines are broken for a width 60 px less than the box.
        for (const QString& line : LegendLines(doc, boxMetrics, boxWidth - 60))
            legend_.push_back(MakeTextImage(line, boxFont, Olive, boxWidth)); // from x 40 to the box's width
        legendBoxWidth_ = boxWidth;
    }
    return legend_;
}

const std::vector<bool>& ZoomMeasures::stripSecondColumn(const DiagramDocument& doc,
                                                         const DiagramGeometry& g) {
    // The columns follow the distances between the stations' rows, which the zoom alone sets.
    if (!stripMeasured_) {
        stripSecondColumn_ = StripSecondColumn(doc, g);
        stripMeasured_ = true;
    }
    return stripSecondColumn_;
}

void ZoomMeasures::stationsChanged() {
    legend_.clear();
    legendBoxWidth_ = -1;
    stripSecondColumn_.clear();
    stripMeasured_ = false;
}

int ZoomMeasures::labelWidth(const QString& text, bool large) {
    // Each font keeps its own map, since the same text measures differently in each.
    auto& widths = large ? largeLabelWidths_ : otherLabelWidths_;
    auto found = widths.find(text);
    if (found == widths.end())
        found = widths.emplace(text, (large ? largeLabelMetrics : otherLabelMetrics).horizontalAdvance(text))
                    .first;
    return found->second;
}

ZoomMeasures& CurrentMeasures(DiagramDocument& doc, const DiagramGeometry& g) {
    // Any other zoom replaces the measures whole, dropping every cached image and width.
    if (!doc.Measures || doc.Measures->zoomLevel != g.z)
        doc.Measures.emplace(g.z);
    return *doc.Measures;
}

} // namespace grafikon
