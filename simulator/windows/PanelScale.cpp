#include "simulator/windows/PanelScale.h"

#include <algorithm>
#include <cmath>

double FitScale(QSize image, QSize space) {
    if (image.isEmpty())
        return 1.0;
    const double across = double(space.width()) / image.width();
    const double down = double(space.height()) / image.height();
    return std::max(1.0, std::min(across, down));
}

bool IsWholeScale(double scale) {
    return scale == std::floor(scale);
}

QSize ScaledSize(QSize image, double scale) {
    // Rounded down (past the rounding error of the factor itself), so that a box of this size never
    // outgrows the space its factor was fitted to.
    const auto scaled = [scale](int length) { return int(std::floor(length * scale + 1e-6)); };
    return {scaled(image.width()), scaled(image.height())};
}

QPoint ImagePixelAt(QPointF at, double scale) {
    return {int(std::floor(at.x() / scale)), int(std::floor(at.y() / scale))};
}
