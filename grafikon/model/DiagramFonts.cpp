/*
 * Makes the diagram's fonts from fixed families, with sizes set in pixels and antialiasing off.
 */
#include "grafikon/model/DiagramFonts.h"

#include <cmath>

namespace grafikon {

namespace {

const QString SansFamily = QStringLiteral("Liberation Sans");
const QString SerifFamily = QStringLiteral("Liberation Serif");

QFont MakeFont(const QString& family, int points, bool bold) {
    QFont font(family);
    font.setPixelSize(PixelsOfPoints(points));
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

int PixelsOfPoints(int points) {
    // 8 points give 10.67, rounded to 11 pixels; 6 points give 8 and 10 points give 13.
    return int(std::nearbyint(points * 96.0 / 72.0));
}

int PaintBoxFontPoints(int zoomLevel) {
    // Zoom 2 and below take 6 points, zoom 3 to 6 takes 8, and above 6 takes 10.
    if (zoomLevel <= 2)
        return 6;
    return zoomLevel > 6 ? 10 : 8;
}

QFont PaintBoxFont(int zoomLevel) {
    return PaintBoxFontAt(zoomLevel, PaintBoxFontPoints(zoomLevel));
}

QFont PaintBoxFontAt(int zoomLevel, int points) {
    // The font is bold from zoom 3 at any size.
    return MakeFont(SansFamily, points, zoomLevel >= 3);
}

QFont LabelFont() {
    return MakeFont(SerifFamily, 8, true);
}

QFont PlainFont(int points) {
    return MakeFont(SansFamily, points, false);
}

} // namespace grafikon
