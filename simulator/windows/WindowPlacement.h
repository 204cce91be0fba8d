#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where a window of `size` (its client area) goes on a screen whose free area is `available`: centred
// with its frame, and never with its frame's top or left beyond the free area, so that its title bar
// stays on the screen however large the window is.
QRect CentredGeometry(const QRect& available, QSize size, const QMargins& frame);
