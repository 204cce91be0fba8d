/*
 * A zoom step recomputes the scroll bars' maxima from the new scale and the paint box. It then
 * moves both positions to the same relative place within those maxima. ZoomIn and ZoomOut check
 * the zoom range before they call ZoomStep.
 */
#include "grafikon/model/ZoomCommands.h"

#include <algorithm>
#include <cmath>

namespace grafikon {

namespace {

int KeepPlace(int position, int oldMax, int newMax) {
    // A bar without range (maximum 0 or less) puts the view at its start, and the division below
    // is never reached.
    if (oldMax <= 0)
        return 0;
    // The position scales in proportion: 50 of 100, with a new maximum of 300, becomes 150.
    return int(std::nearbyint(double(position) / oldMax * newMax));
}

} // namespace

void ZoomStep(DiagramView& view, ScrollState& bars, QSize paintBox, int delta) {
    const int oldZoom = view.ZoomLevel;
    const ScrollState old = bars;
    const int oldH = view.HScrollPos;
    const int oldV = view.VScrollPos;
    view.ZoomLevel += delta;
    // The scale is half the zoom level as a fraction, so zoom 4 gives scale 2. The diagram is then
    // 1440 × 2 + 80 = 2960 px wide, and a 1000 px box leaves a horizontal maximum of (2960 − 1000)
    // / 5 = 392.
    view.Scale = view.ZoomLevel / 2.0;
    // A paint box wider than the diagram has nothing to scroll: the maximum stays at 0, never below.
    bars.horizontalMax = std::max((int(std::nearbyint(1440 * view.Scale + 80)) - paintBox.width()) / 5, 0);
    bars.graphHeight = int(std::nearbyint(double(bars.graphHeight) / oldZoom * view.ZoomLevel));
    bars.verticalMax = (bars.graphHeight - paintBox.height() / 2) / 2;
    // The diagram is too short to scroll: the bar keeps a maximum of 1 and is hidden.
    if (bars.verticalMax < 1) {
        bars.verticalMax = 1;
        bars.verticalVisible = false;
    }
    // Zooming in takes the positions as the bars hold them after their new maxima.
    const int h = delta > 0 ? std::min(oldH, bars.horizontalMax) : oldH;
    const int v = delta > 0 ? std::min(oldV, bars.verticalMax) : oldV;
    view.HScrollPos = std::clamp(KeepPlace(h, old.horizontalMax, bars.horizontalMax), 0, bars.horizontalMax);
    view.VScrollPos = std::clamp(KeepPlace(v, old.verticalMax, bars.verticalMax), 0, bars.verticalMax);
}

QString ZoomCaption(int zoomLevel) {
    return QString::number(zoomLevel * 25) + QStringLiteral(" %");
}

bool ZoomIn(DiagramView& view, ScrollState& bars, QSize paintBox) {
    if (view.ZoomLevel >= MaxZoomLevel)
        return false;
    ZoomStep(view, bars, paintBox, +1);
    return true;
}

bool ZoomOut(DiagramView& view, ScrollState& bars, QSize paintBox) {
    if (view.ZoomLevel <= MinZoomLevel)
        return false;
    ZoomStep(view, bars, paintBox, -1);
    return true;
}

} // namespace grafikon
