#include "grafikon/drawing/LabelImages.h"

#include "grafikon/drawing/CanvasBands.h"
#include "grafikon/drawing/PathPens.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <functional>

namespace grafikon {

namespace {

QColor LabelColour(const QString& text, bool colourFlag) {
    if (colourFlag)
        return PathRed;
    const bool freight =
        TrainCategory(text).in({u"PN", u"MN", u"RN", u"VN", u"NE", u"SN", u"PV", u"VL", u"LV"});
    return freight ? PathBlue : Qt::black;
}

// The text's pixels (w x h, 32 bits a pixel, from `bits`) carried forward, turned by angle; white stays
// transparent.
QImage TurnedText(const uchar* bits, qsizetype stride, int w, int h, double angle) {
    const double b = std::fabs(angle);
    const QSize size = LabelImageSize(w, h, angle);
    const int targetH = size.height();
    // Premultiplied, which the painter draws without converting; every pixel is opaque or transparent.
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    const QRgb white = qRgb(255, 255, 255);
    const double shift = h * std::sin(b);
    const double cosB = std::cos(b);
    const double sinB = std::sin(b);
    auto* targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    // Each pixel goes where the rule sends it: turned about the text's corner by way of its angle and
    // distance there, cut to whole pixels. The same turn by the angle's cosine and sine lands within a
    // billionth of that place; only where this lies so near a whole number that the two could be cut
    // apart is the rule's own way taken.
    const auto cut = [](double near, auto exact) {
        const int whole = int(near); // towards zero, as the rule cuts
        const double off = std::fabs(near - whole);
        return off > 1e-9 && 1 - off > 1e-9 ? whole : int(std::trunc(exact()));
    };
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(bits + y * stride);
        for (int x = 1; x < w; ++x) {
            if ((row[x] | 0xFF000000u) == white)
                continue; // white is the transparent colour
            int tx;
            int ty;
            if (angle >= 0) {
                const auto theta = [&] { return std::atan(double(y) / x) + b; };
                const auto r = [&] { return std::hypot(x, y); };
                tx = cut(x * cosB - y * sinB + shift, [&] { return r() * std::cos(theta()) + shift; });
                ty = cut(x * sinB + y * cosB, [&] { return r() * std::sin(theta()); });
            } else {
                const auto theta = [&] { return std::atan(double(h - y) / x) + b; };
                const auto r = [&] { return std::hypot(h - y, x); };
                tx = cut(x * cosB - (h - y) * sinB + shift, [&] { return r() * std::cos(theta()) + shift; });
                ty = targetH - cut(x * sinB + (h - y) * cosB, [&] { return r() * std::sin(theta()); });
            }
            if (tx >= 0 && ty >= 0 && tx < size.width() && ty < targetH)
                reinterpret_cast<QRgb*>(targetBits + ty * targetStride)[tx] = row[x] | 0xFF000000u;
        }
    }
    return target;
}

} // namespace

QImage MakeLabelBitmap(const QString& text, bool colourFlag, double angle, const QFont& font) {
    LabelImageMaker maker(font);
    return maker.make(text, colourFlag, angle, QFontMetrics(font).horizontalAdvance(text));
}

LabelImageMaker::LabelImageMaker(QFont font)
    : font_(std::move(font)), metrics_(font_), height_(metrics_.height()), ascent_(metrics_.ascent()) {}

bool LabelImageMaker::writtenFromBaseline(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u >= LatinCharacters)
            return false; // a control character, or one a font of its own may stand in for
        std::uint8_t& held = held_[u];
        if (held == 0)
            held = metrics_.inFont(c) ? 1 : 2;
        if (held != 1)
            return false;
    }
    return true;
}

QImage LabelImageMaker::make(const QString& text, bool colourFlag, double angle, int width) {
    const int w = width;
    const int h = height_;
    if (text.isEmpty() || w <= 0 || h <= 0)
        return {};
    const QColor colour = LabelColour(text, colourFlag);
    if (!writtenFromBaseline(text)) {
        QImage source(w, h, QImage::Format_RGB32);
        source.fill(Qt::white);
        {
            QPainter sp(&source);
            sp.setFont(font_);
            sp.setPen(colour);
            sp.drawText(QRect(0, 0, w, h), Qt::AlignLeft | Qt::AlignTop, text);
        }
        return TurnedText(source.constBits(), source.bytesPerLine(), w, h, angle);
    }
    if (scratch_.width() < w || scratch_.height() < h) {
        painter_.reset();
        scratch_ =
            QImage(std::max(w, 2 * scratch_.width()), std::max(h, scratch_.height()), QImage::Format_RGB32);
        painter_.emplace(&scratch_);
        painter_->setFont(font_);
    }
    // Only the text's box is read: whatever an earlier text left beyond it stays unseen.
    for (int y = 0; y < h; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(scratch_.scanLine(y)), w, qRgb(255, 255, 255));
    painter_->setPen(colour);
    painter_->drawText(QPointF(0, ascent_), text);
    return TurnedText(scratch_.constBits(), scratch_.bytesPerLine(), w, h, angle);
}

TrainLabelPlacer::TrainLabelPlacer(DiagramDrawing& drawing, const DiagramDocument& doc,
                                   const DiagramGeometry& g, const QRect& region)
    : drawing_(drawing), doc_(doc), g_(g), region_(region), measures_(CurrentMeasures(drawing, doc, g)),
      fontClass_(size_t(PaintBoxFontClass(g.z))) {
    drawing_.labelImages.follow(doc);
}

std::vector<std::uint32_t> TrainLabelPlacer::candidates() const {
    // Whatever a label's font, its text is at most this wide per character (twice the widest, for a
    // character another font stands in for) and this high: a label whose point lies farther from the
    // region is passed over before its text is measured.
    const DiagramIndex& index = CurrentIndex(drawing_, doc_);
    const int farthest =
        index.longestLabelText() * measures_.widestLabelCharacter + 4 * g_.z + measures_.highestLabel;
    return index.trainLabels(doc_, IndexAreaAround(g_, region_, farthest + 2));
}

std::optional<QPoint> TrainLabelPlacer::place(std::uint32_t found) {
    const TTrainLabel& label = doc_.TrainLabels()[found];
    if (label.Text.isEmpty())
        return std::nullopt; // nothing to measure or turn
    const int widestCharacter = measures_.widestLabelCharacter;
    const int highest = measures_.highestLabel;
    const double yReal = g_.imageYReal(label.Km);
    const int widest = int(label.Text.size()) * widestCharacter;
    if (!std::isfinite(yReal) || std::fabs(yReal) > 1e7 ||
        !QRect(int(std::nearbyint(MinutesOfDay(label.Time) * g_.scale)) - widest,
               int(std::nearbyint(yReal)) - highest, 2 * widest + 4 * g_.z + highest, widest + 2 * highest)
             .intersects(region_))
        return std::nullopt;
    LabelImageStore::Measured& measured = drawing_.labelImages.measuredOf(found);
    if (!measured.large)
        measured.large = LargeLabelCategory(TrainCategory(label.Text));
    const bool large = *measured.large;
    int& width = measured.width[fontClass_];
    if (width == LabelImageStore::Measured::None)
        width = measures_.labelWidth(label.Text, large);
    const int height = (large ? measures_.largeLabelMetrics : measures_.otherLabelMetrics).height();
    const auto box = TrainLabelBox(label, g_, QSize(width, height));
    if (!box)
        return std::nullopt;
    // The turned image is at most as wide and high as the text's diagonal.
    const int reach = box->width() + box->height();
    if (!QRect(box->topLeft(), QSize(reach, reach)).intersects(region_))
        return std::nullopt;
    Sprite& image = drawing_.labelImages.of(found)[fontClass_];
    if (image.isNull()) {
        std::optional<LabelImageMaker>& maker = makers_[large ? 1 : 0];
        if (!maker)
            maker.emplace(large ? measures_.largeLabelFont : measures_.otherLabelFont);
        image = Sprite(maker->make(label.Text, label.ColourFlag != 0, label.Angle, box->width()));
    }
    return box->topLeft();
}

namespace {

// Places the labels that touch the region and hands each one's image to `draw` at its top left corner.
void PlaceTrainLabels(DiagramDrawing& drawing, const DiagramDocument& doc, const DiagramGeometry& g,
                      const QRect& region, DrawingProgress* progress,
                      const std::function<void(QPoint, const Sprite&)>& draw) {
    TrainLabelPlacer placer(drawing, doc, g, region);
    const std::vector<std::uint32_t> candidates = placer.candidates();
    // The gauge runs over the labels that may touch the region, which are placed.
    StageGauge gauge(progress, DrawingTrainLabelsText, int(candidates.size()), TrainLabelsPerGaugeStep);
    for (std::uint32_t found : candidates) {
        gauge.counted();
        const std::optional<QPoint> corner = placer.place(found);
        if (!corner)
            continue;
        const Sprite& image = placer.image(found);
        if (!image.isNull())
            draw(*corner, image);
    }
}

} // namespace

void DrawTrainLabels(QPainter& p, DiagramDrawing& drawing, const DiagramDocument& doc,
                     const DiagramGeometry& g, const QRect& region, DrawingProgress* progress) {
    PlaceTrainLabels(drawing, doc, g, region, progress,
                     [&](QPoint corner, const Sprite& image) { p.drawImage(corner, image.image()); });
}

void DrawTrainLabels(PixelCanvas& canvas, DiagramDrawing& drawing, const DiagramDocument& doc,
                     const DiagramGeometry& g, DrawingProgress* progress) {
    // Placed here, which makes the images and moves the gauge; composed in bands side by side. The images
    // stay where they are until the next drawing: each label's lie in the store's place for it.
    std::vector<PlacedSprite> placed;
    PlaceTrainLabels(drawing, doc, g, canvas.area(), progress, [&](QPoint corner, const Sprite& image) {
        placed.push_back({corner, &image});
    });
    ComposeInBands(canvas, drawing.bands, placed);
}

} // namespace grafikon
