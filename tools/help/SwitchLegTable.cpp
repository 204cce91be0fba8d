/*
 * Builds the lamp-test table for the box's switch levers. For each lever in use it makes one row
 * per valid switch: LeverAskedPosition gives the position each lever state asks for, and that
 * position picks the switch's leg element and its drawn course. When a lever drives two switches,
 * the middles of their drawn legs decide whether they are called left and right, or upper and
 * lower.
 */
#include "SwitchLegTable.h"

#include "simulator/station/Derivations.h"
#include "simulator/station/StationState.h"

#include <cstdlib>

namespace {

int LegElementOf(const StationState& station, int sw, int position) {
    // Position 0 selects leg 0 and any other position selects leg 1; an invalid switch gives 0, no
    // leg.
    return station.Switches.valid(sw) ? station.Switches[sw].LegElement[std::size_t(position == 0 ? 0 : 1)]
                                      : 0;
}

StrokeCourse CourseOfElement(const StationState& station, int element) {
    // An invalid element, 0 included, counts as Level.
    if (!station.SignalBoxElements.valid(element))
        return StrokeCourse::Level;
    const TIndicationElement& e = station.SignalBoxElements[element];
    return CourseOf(e.X1, e.Y1, e.X2, e.Y2);
}

// The middle of a switch's two legs as drawn, to tell a lever's two switches apart.
void LegsMiddle(const StationState& station, int sw, int& x, int& y) {
    // Averages both endpoints of each valid leg element, with integer division truncating. A
    // switch with no valid legs stays at (0, 0).
    x = 0;
    y = 0;
    int n = 0;
    for (const int element : station.Switches[sw].LegElement)
        if (station.SignalBoxElements.valid(element)) {
            const TIndicationElement& e = station.SignalBoxElements[element];
            x += e.X1 + e.X2;
            y += e.Y1 + e.Y2;
            n += 2;
        }
    if (n != 0) {
        x /= n;
        y /= n;
    }
}

SwitchLegRow RowOf(const StationState& station, int lever, int sw, std::uint8_t invert) {
    SwitchLegRow row;
    row.lever = lever;
    row.sw = sw;
    // A local copy lets Turned be forced both ways while the lever's other fields stay as the
    // station has them.
    TSwitchLever normal = station.SwitchLevers[lever];
    normal.Turned = 0;
    TSwitchLever turned = normal;
    turned.Turned = 1;
    // invert is the lever's InvertA or InvertB, whichever belongs to this switch.
    row.normalLeg = LegElementOf(station, sw, LeverAskedPosition(normal, invert));
    row.turnedLeg = LegElementOf(station, sw, LeverAskedPosition(turned, invert));
    row.normalCourse = CourseOfElement(station, row.normalLeg);
    row.turnedCourse = CourseOfElement(station, row.turnedLeg);
    return row;
}

} // namespace

StrokeCourse CourseOf(int x1, int y1, int x2, int y2) {
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    // Level is tested first, so a zero-length stroke counts as Level.
    if (dy == 0)
        return StrokeCourse::Level;
    if (dx == 0)
        return StrokeCourse::Upright;
    // Rising to the right where y falls as x grows: the panel's y runs downwards.
    return (dx > 0) != (dy > 0) ? StrokeCourse::Rising : StrokeCourse::Falling;
}

std::vector<SwitchLegRow> SwitchLegRows(const StationState& station) {
    std::vector<SwitchLegRow> rows;
    for (int k = 1; k <= station.SwitchLevers.count(); ++k) {
        const TSwitchLever& lever = station.SwitchLevers[k];
        // A lever whose switch A is invalid is skipped, even when its switch B is valid.
        if (lever.OutOfUse != 0 || !station.Switches.valid(lever.SwitchA))
            continue;
        SwitchLegRow a = RowOf(station, k, lever.SwitchA, lever.InvertA);
        if (!station.Switches.valid(lever.SwitchB)) {
            rows.push_back(a);
            continue;
        }
        SwitchLegRow b = RowOf(station, k, lever.SwitchB, lever.InvertB);
        int ax = 0, ay = 0, bx = 0, by = 0;
        LegsMiddle(station, lever.SwitchA, ax, ay);
        LegsMiddle(station, lever.SwitchB, bx, by);
        // Two switches side by side are told by left and right, one above the other by upper and lower.
        if (std::abs(ax - bx) >= std::abs(ay - by)) {
            a.where = ax < bx ? QStringLiteral("levá") : QStringLiteral("pravá");
            b.where = ax < bx ? QStringLiteral("pravá") : QStringLiteral("levá");
        } else {
            a.where = ay < by ? QStringLiteral("horní") : QStringLiteral("dolní");
            b.where = ay < by ? QStringLiteral("dolní") : QStringLiteral("horní");
        }
        rows.push_back(a);
        rows.push_back(b);
    }
    return rows;
}
