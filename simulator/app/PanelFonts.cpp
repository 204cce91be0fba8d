/*
 * Turns the panel's font names and point sizes into fonts of fixed pixel sizes.
 */
#include "simulator/app/PanelFonts.h"

int FontPixelSize(int points) {
    // Adding 36 (half of 72) rounds to the nearest pixel: 7 points gives 708 / 72 = 9, and 8
    // points gives 804 / 72 = 11.
    return (points * 96 + 36) / 72;
}

QString PanelFontFamily(const QString& name) {
    // Only names with "Serif" and without "Sans" get the serif family; any other name, "Arial CE"
    // included, gets the sans family.
    if (name.contains(QStringLiteral("Serif")) && !name.contains(QStringLiteral("Sans")))
        return QStringLiteral("Liberation Serif");
    return QStringLiteral("Liberation Sans");
}

QFont PanelFont(const QString& name, int points) {
    QFont font(PanelFontFamily(name));
    font.setPixelSize(FontPixelSize(points));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}
