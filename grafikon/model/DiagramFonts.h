#pragma once

#include <QFont>

namespace grafikon {

// Point sizes of the old screen at 96 dpi as pixel sizes, so drawing never depends on the display.
int PixelsOfPoints(int points);

// "ARIAL CE": size 8, 6 at zoom 2 and 10 above zoom 6; bold from zoom 3.
int PaintBoxFontPoints(int zoomLevel);
QFont PaintBoxFont(int zoomLevel);
// The paint-box font's family and style at another size.
QFont PaintBoxFontAt(int zoomLevel, int points);
// "TIMES NEW ROMAN CE" 8 bold, in which train labels are measured when they are made.
QFont LabelFont();
// Plain sans-serif text of the kilometre strip and the minute digits.
QFont PlainFont(int points);

} // namespace grafikon
