#pragma once

#include "grafikon/model/PathLabels.h"

#include <QString>
#include <cmath>
#include <cstdint>

namespace grafikon {

inline constexpr int MinZoomLevel = 2;
inline constexpr int MaxZoomLevel = 21;
// The gap between the time axis and the station legend, under the hour numbers.
inline constexpr int LegendGap = 35;

// How the diagram is looked at: zoom and scroll positions (H in units of 5 px, V in units of 2 px) and the
// highlighted train.
struct DiagramView {
    int ZoomLevel = 4;
    double Scale = 2.0; // px per minute
    int HScrollPos = 0;
    int VScrollPos = 0;
    bool FindActive = false;
    QString FoundTrainNumber;

    LabelMetrics labelMetrics() const { return {Scale, ZoomLevel, &LabelFontTextWidth}; }
};

// The diagram image's coordinates: time runs right from 00:00 at x 0, kilometres run up from the
// bottom station line at 2·z·MaxKm + 20.
struct DiagramGeometry {
    int z;
    double scale;
    std::int32_t maxKm;

    int imageX(double time) const { return int(std::nearbyint(MinutesOfDay(time) * scale)); }
    double imageYReal(double km) const { return 2.0 * z * maxKm + 20.0 - 2.0 * z * km; }
    int imageY(double km) const { return int(std::nearbyint(imageYReal(km))); }
    int imageWidth() const { return int(std::nearbyint(1440 * scale + 50)); }
    int imageHeight() const { return 2 * z * maxKm + 20; }
    int graphWidth() const { return int(std::nearbyint(1440 * scale + 80)); }
};

} // namespace grafikon
