/*
 * Turns the diagram's recurring texts into cropped images and caches them with their widths, so
 * that each is drawn and measured only once. MakeTextImage draws a text with margins around it and
 * keeps only the rectangle of pixels it wrote. TextImages and TextWidths cache by text.
 * DrawingMeasures owns these caches, keyed by point size, boldness, paint-box font class or zoom,
 * and ZoomMeasures holds references into them for one zoom. KeptMeasures creates a DrawingMeasures
 * on first use and drops its station-derived caches when the stations differ from those last
 * recorded.
 */
#include "grafikon/drawing/ZoomMeasures.h"

#include "grafikon/drawing/KmStrip.h"
#include "grafikon/drawing/Legend.h"
#include "grafikon/drawing/PathPens.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramFonts.h"
#include "grafikon/model/TrainLabelBoxes.h"

#include <algorithm>
#include <cstring>

namespace grafikon {

TextImage MakeTextImage(const QString& text, const QFont& font, const QColor& colour, int boxWidth) {
    const QFontMetrics metrics(font);
    TextImage made;
    // The width kept is the text's advance in the font, not the width of the cropped image.
    made.width = metrics.horizontalAdvance(text);
    // Written a line's height in from the edges, so that no pixel reaching out of the box is lost, and
    // cut to the pixels written.
    const int margin = metrics.height();
    // With a font height of 12, a text 30 wide and a box 60 wide, the canvas is 84 by 36, and the
    // text's box lies at (12, 12) with size 60 by 12.
    QImage canvas(std::max({made.width, boxWidth, 0}) + 2 * margin, 3 * margin,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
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
        int first = 0;
        // These scans end within the row because the memcmp above has already shown that the row
        // holds a nonzero pixel.
        while (row[first] == 0)
            ++first;
        int last = canvas.width() - 1;
        while (row[last] == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        // Rows are visited top to bottom, so the last row that is written is the bottom.
        bottom = y;
    }
    // If nothing was written, right stays -1 and the image, offset and sprite keep their defaults;
    // DrawTextImage then draws nothing.
    if (right >= 0) {
        const QRect written(QPoint(left, top), QPoint(right, bottom));
        made.image = canvas.copy(written);
        // A written rectangle whose corner is at (13, 14) with a margin of 12 gives an offset of
        // (1, 2) from the box's corner.
        made.offset = written.topLeft() - QPoint(margin, margin);
        made.sprite = Sprite(made.image);
    }
    return made;
}

void DrawTextImage(QPainter& p, QPoint boxCorner, const TextImage& text) {
    if (!text.image.isNull())
        p.drawImage(boxCorner + text.offset, text.image);
}

int PaintBoxFontClass(int zoomLevel) {
    const int points = PaintBoxFontPoints(zoomLevel);
    // For example, 6 points gives class 0, 7 or 8 gives 1, and 10 gives 2.
    return points <= 6 ? 0 : points <= 8 ? 1 : 2;
}

TextImages::TextImages(QFont font, QColor colour, int (*boxWidth)(int textWidth))
    : font_(std::move(font)), metrics_(font_), colour_(colour), boxWidth_(boxWidth) {}

const TextImage& TextImages::operator()(const QString& text) {
    auto found = images_.find(text);
    if (found == images_.end())
        found = images_
                    .emplace(text,
                             MakeTextImage(text, font_, colour_, boxWidth_(metrics_.horizontalAdvance(text))))
                    .first;
    return found->second;
}

int TextWidths::operator()(const QString& text) {
    auto found = widths_.find(text);
    if (found == widths_.end())
        found = widths_.emplace(text, metrics_.horizontalAdvance(text)).first;
    return found->second;
}

namespace {

// Nothing cuts a minute digit short: its box reaches far beyond it.
int DigitBox(int width) {
    return 2 * width;
}

// An hour number is centred on its column in a box one pixel wider than the number.
int HourBox(int width) {
    return width + 1;
}

// A station number is right aligned in a box of its width.
int NumberBox(int width) {
    return width;
}

int DigitPoints(int zoomLevel) {
    // Every zoom below 10 maps to 7 points, so all of those zooms share a single entry in digits_.
    return zoomLevel < 10 ? 7 : PaintBoxFontPoints(zoomLevel);
}

} // namespace

// Members are initialised in declaration order, so both label metrics exist before
// widestLabelCharacter and highestLabel are computed. The widest character is taken as twice the
// larger of the two maxWidth values.
ZoomMeasures::ZoomMeasures(DrawingMeasures& all, int zoom)
    : zoomLevel(zoom), boxFont(PaintBoxFont(zoom)), boxMetrics(boxFont),
      digitHeight(QFontMetrics(PlainFont(DigitPoints(zoom))).height()),
      largeLabelFont(TrainLabelFont(QStringLiteral("EC"), zoom)), largeLabelMetrics(largeLabelFont),
      otherLabelFont(TrainLabelFont(QString(), zoom)), otherLabelMetrics(otherLabelFont),
      widestLabelCharacter(2 * std::max(largeLabelMetrics.maxWidth(), otherLabelMetrics.maxWidth())),
      highestLabel(std::max(largeLabelMetrics.height(), otherLabelMetrics.height())), all_(all),
      digits_(all.digits(zoom)), hourNumbers_(all.hourNumbers(zoom)),
      largeLabelWidths_(all.labelWidths(zoom, true)), otherLabelWidths_(all.labelWidths(zoom, false)) {}

const TextImage& ZoomMeasures::digit(const QString& text) {
    return digits_(text);
}

const TextImage& ZoomMeasures::hourNumber(int hour) {
    return hourNumbers_(QString::number(hour));
}

const TextImage& ZoomMeasures::stationNumber(int number) {
    // Station numbers come from one cache in a 7-point font, whatever the zoom.
    return all_.stationNumbers_(QString::number(number));
}

int ZoomMeasures::legendLines(const DiagramDocument& doc, int boxWidth) {
    return int(all_.legend(doc, zoomLevel, boxFont, boxWidth).lines.size());
}

const TextImage& ZoomMeasures::legendLine(const DiagramDocument& doc, int boxWidth, int line) {
    DrawingMeasures::Legend& legend = all_.legend(doc, zoomLevel, boxFont, boxWidth);
    // The line index must be below legendLines(); images is sized to the lines whenever they are
    // rebuilt.
    std::optional<TextImage>& image = legend.images[size_t(line)];
    if (!image) // from x 40 to the box's width
        image = MakeTextImage(legend.lines[line], boxFont, Olive, boxWidth);
    return *image;
}

const std::vector<bool>& ZoomMeasures::stripSecondColumn(const DiagramDocument& doc,
                                                         const DiagramGeometry& g) {
    // The columns follow the distances between the stations' rows, which the zoom alone sets.
    auto found = all_.stripColumns_.find(zoomLevel);
    // Cached per zoom until stationsChanged clears the map.
    if (found == all_.stripColumns_.end())
        found = all_.stripColumns_.emplace(zoomLevel, StripSecondColumn(doc, g)).first;
    return found->second;
}

int ZoomMeasures::labelWidth(const QString& text, bool large) {
    return (large ? largeLabelWidths_ : otherLabelWidths_)(text);
}

DrawingMeasures::DrawingMeasures() : stationNumbers_(PlainFont(7), Olive, &NumberBox) {}

ZoomMeasures& DrawingMeasures::atZoom(int zoomLevel) {
    auto found = zooms_.find(zoomLevel);
    if (found == zooms_.end())
        found = zooms_
                    .emplace(std::piecewise_construct, std::forward_as_tuple(zoomLevel),
                             std::forward_as_tuple(*this, zoomLevel))
                    .first;
    return found->second;
}

TextImages& DrawingMeasures::digits(int zoomLevel) {
    const int points = DigitPoints(zoomLevel);
    auto found = digits_.find(points);
    if (found == digits_.end())
        found = digits_
                    .emplace(std::piecewise_construct, std::forward_as_tuple(points),
                             std::forward_as_tuple(PlainFont(points), MinuteGrey, &DigitBox))
                    .first;
    return found->second;
}

TextImages& DrawingMeasures::hourNumbers(int zoomLevel) {
    const QFont font = PaintBoxFontAt(zoomLevel, 14);
    // Entries are keyed only by the font's boldness, so the font of the first zoom to ask for a
    // given boldness serves every later zoom of that boldness.
    auto found = hourNumbers_.find(font.bold());
    if (found == hourNumbers_.end())
        found = hourNumbers_
                    .emplace(std::piecewise_construct, std::forward_as_tuple(font.bold()),
                             std::forward_as_tuple(font, Olive, &HourBox))
                    .first;
    return found->second;
}

TextWidths& DrawingMeasures::labelWidths(int zoomLevel, bool large) {
    // Zooms in the same paint-box font class share one width table for each of the two label
    // fonts.
    const std::pair key(PaintBoxFontClass(zoomLevel), large);
    auto found = labelWidths_.find(key);
    if (found == labelWidths_.end())
        found = labelWidths_
                    .emplace(std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(
                                 TrainLabelFont(large ? QStringLiteral("EC") : QString(), zoomLevel)))
                    .first;
    return found->second;
}

DrawingMeasures::Legend& DrawingMeasures::legend(const DiagramDocument& doc, int zoomLevel, const QFont& font,
                                                 int boxWidth) {
    // There is one legend per font class. It is rebuilt whenever the box width differs, which
    // includes the first call because of the -1 default. Lines are wrapped to the box width less
    // 60. Each image is reset to empty, so legendLine makes it again on demand.
    Legend& legend = legends_[size_t(PaintBoxFontClass(zoomLevel))];
    if (legend.boxWidth != boxWidth) {
        legend.lines = LegendLines(doc, QFontMetrics(font), boxWidth - 60);
        legend.images.assign(size_t(legend.lines.size()), std::nullopt);
        legend.boxWidth = boxWidth;
    }
    return legend;
}

void DrawingMeasures::stationsChanged() {
    // Resetting the legends restores boxWidth to -1, so the next call to legend() measures anew.
    legends_ = {};
    stripColumns_.clear();
}

DrawingMeasures& KeptMeasures::of(const DiagramDocument& doc) {
    // On the first call the measures are created. On later calls, station-derived caches are
    // dropped when the recorded stations do not hold for doc. In both cases doc's stations are
    // then recorded.
    if (!measures_)
        measures_ = std::make_unique<DrawingMeasures>();
    else if (!stationsMeasured_.holds(doc))
        measures_->stationsChanged();
    stationsMeasured_.madeOf(doc);
    return *measures_;
}

} // namespace grafikon
