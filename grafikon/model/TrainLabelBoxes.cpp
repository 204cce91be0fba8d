/*
 * Gives train labels their font and their box on the diagram image. TrainCategory reads a number's
 * first two characters, LargeLabelCategory picks the fast categories from them, and TrainLabelFont
 * and TrainLabelBox give the font and the rectangle. LabelImageSize gives the size of a label's
 * rotated image.
 */
#include "grafikon/model/TrainLabelBoxes.h"

#include "common/TextUtils.h"
#include "grafikon/model/DiagramFonts.h"
#include "grafikon/model/PathLabels.h"

#include <algorithm>
#include <cmath>

namespace grafikon {

// Both characters are upper-cased with UpperCaseCz; a missing one stays 0, which no two-character
// category matches.
TrainCategory::TrainCategory(const QString& number)
    : first_(number.size() > 0 ? UpperCaseCz(number[0]).unicode() : 0),
      second_(number.size() > 1 ? UpperCaseCz(number[1]).unicode() : 0) {}

// "R " matches only when the second character is a blank.
bool TrainCategory::in(std::initializer_list<std::u16string_view> categories) const {
    for (const std::u16string_view c : categories)
        if (c.size() == 2 && c[0] == first_ && c[1] == second_)
            return true;
    return false;
}

bool LargeLabelCategory(const TrainCategory& category) {
    return category.in({u"SP", u"R ", u"EC", u"IC", u"SC", u"EN", u"EX", u"NE", u"SN", u"RN"});
}

QFont TrainLabelFont(const QString& text, int zoomLevel) {
    int points = PaintBoxFontPoints(zoomLevel);
    if (LargeLabelCategory(TrainCategory(text))) {
        // The raising rules apply one after another.
        if (points == 6)
            points = 8;
        if (points == 7)
            points = 10;
        if (points == 8)
            points = 12;
        if (points == 10)
            points = 16;
        return PaintBoxFontAt(zoomLevel, points);
    }
    // Other trains below 9 points get the serif label font at that pixel size, bold from zoom 3
    // on.
    if (points < 9) {
        QFont serif = LabelFont();
        serif.setPixelSize(PixelsOfPoints(points));
        serif.setBold(zoomLevel >= 3);
        return serif;
    }
    return PaintBoxFontAt(zoomLevel, points);
}

std::optional<QRect> TrainLabelBox(const TTrainLabel& label, const DiagramGeometry& g,
                                   const QFontMetrics& metrics) {
    return TrainLabelBox(label, g, QSize(metrics.horizontalAdvance(label.Text), metrics.height()));
}

std::optional<QRect> TrainLabelBox(const TTrainLabel& label, const DiagramGeometry& g, QSize text) {
    const double yReal = g.imageYReal(label.Km);
    // The 1e7 limit keeps the rounding to int within range.
    if (label.Text.isEmpty() || !std::isfinite(yReal) || std::fabs(yReal) > 1e7)
        return std::nullopt;
    const int w = text.width();
    const int h = text.height();
    const int x0 = int(std::nearbyint(MinutesOfDay(label.Time) * g.scale));
    const int y0 = int(std::nearbyint(yReal));
    int x = x0 - w / 2;
    const int y = y0 - h / 2;
    // With w = 40, a centred label starts at x0 − 20; an ascending one starts 4·z right of x0; any
    // other ends at x0, starting at x0 − 40.
    if (!label.Centred)
        x = label.Ascending ? x + w / 2 + 4 * g.z : x - w / 2;
    return QRect(x, y, w, h);
}

// Gives the bounding box of a w × h rectangle turned by angle in radians, with the sign ignored.
// The height works out to h·cos b + w·sin b; for example 4 × 3 at angle 0 stays 4 × 3. Both sides
// are at least 1.
QSize LabelImageSize(int w, int h, double angle) {
    if (w <= 0 || h <= 0)
        return {1, 1};
    const double b = std::fabs(angle);
    const int targetW = int(std::nearbyint(w * std::cos(b) + h * std::sin(b)));
    const int targetH = int(std::nearbyint(std::hypot(w, h) * std::sin(std::atan(double(h) / w) + b)));
    return {std::max(targetW, 1), std::max(targetH, 1)};
}

} // namespace grafikon
