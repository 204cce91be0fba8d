#pragma once

#include <string>

class QWidget;

// What of a shown window lies off its screen: its frame, with room above it for a window manager's title
// bar unless it is maximised, and every button it shows. One to a line, empty when all is on the screen.
std::string OffTheScreen(const QWidget& window);
