/*
 * Chooses, for each station in list order, whether its strip number goes to the second column. A
 * number occupies image rows y-5 to y+8, and one overlapping any first-column number moves aside
 * unless the station before it moved.
 */
#include "grafikon/drawing/KmStrip.h"

#include <algorithm>

namespace grafikon {

std::vector<bool> StripSecondColumn(const DiagramDocument& doc, const DiagramGeometry& g) {
    struct Range {
        int top;
        int bottom;
    };
    std::vector<Range> firstColumn;
    std::vector<bool> second(doc.Stations().size(), false);
    bool previousSecond = false;
    for (size_t i = 0; i < doc.Stations().size(); ++i) {
        const int y = g.imageY(doc.Stations()[i].Km);
        const auto strictlyInside = [&](int v) { return v > y - 6 && v < y + 9; };
        const bool overlaps = std::any_of(firstColumn.begin(), firstColumn.end(), [&](const Range& r) {
            return strictlyInside(r.top) || strictlyInside(r.bottom);
        });
        // Stations at y 100, 108, 112: 108 moves aside, and 112 stays first though it overlaps
        // 100's number.
        if (overlaps && !previousSecond) {
            second[i] = true;
            previousSecond = true;
        } else {
            firstColumn.push_back({y - 5, y + 8});
            previousSecond = false;
        }
    }
    return second;
}

} // namespace grafikon
