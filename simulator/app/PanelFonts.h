#pragma once

#include <QFont>
#include <QString>

// The fonts the panels and the lists draw their texts in: fixed pixel sizes, whatever the screen.

// Pixel size of a font given in points, as the screen of 96 dots per inch renders it (7 points = 9 px).
int FontPixelSize(int points);
// The installed family that stands in for a font name of the panel ("Arial CE" and the like).
QString PanelFontFamily(const QString& name);
// The font the canvas draws text in: that family at the pixel size of the points, without antialiasing.
QFont PanelFont(const QString& name, int points);
