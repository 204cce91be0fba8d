#pragma once

#include <string>

class QWidget;

// Every label, button, group box and header text of the window that does not fit its widget, measured
// with the widget's own font and the style's margins; one to a line, empty when all fit.
std::string ClippedTexts(const QWidget& window);

// Every label text of the window that a sibling stacked above it paints over (the ink of another text or
// another widget) or that a line frame crosses; one to a line, empty when none is.
std::string CoveredTexts(const QWidget& window);
