/*
 * Centres a window's frame in the free screen area, clamping its offsets at zero, and returns the
 * client rectangle inside that frame.
 */
#include "simulator/windows/WindowPlacement.h"

#include <algorithm>

QRect CentredGeometry(const QRect& available, QSize size, const QMargins& frame) {
    const QSize outer = size.grownBy(frame);
    // For a free area at 0,0 of 1000x800 and an outer size of 1200x600, left = max(0, -100) = 0
    // and top = 100.
    const QPoint frameTopLeft(available.left() + std::max(0, (available.width() - outer.width()) / 2),
                              available.top() + std::max(0, (available.height() - outer.height()) / 2));
    return {frameTopLeft + QPoint(frame.left(), frame.top()), size};
}
