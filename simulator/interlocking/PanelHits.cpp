/*
 * Finds the panel elements that a mouse press reaches. Each kind's element count and points come
 * from the station state and its reach from a table keyed by kind and button; a press hits an
 * element when it lies in the square of that reach round the element's point. PanelHitsAt collects
 * the hits of the dispatcher panel or the signal box in handling order. The dispatcher pass adds
 * the left-press rule for start buttons, the cover handles of emergency cancels and the end-by-end
 * order of block buttons.
 */
#include "simulator/interlocking/PanelHits.h"

#include "simulator/station/StationState.h"

namespace {

// Reach by kind and mouse button; a kind a button does nothing to has no row for it.
struct ReachRow {
    PanelHitKind kind;
    Qt::MouseButton button;
    // Pixels each way from the element's point: a reach of 4 covers a 9 x 9 square, the switch
    // levers' 9 a 19 x 19 square.
    int reach;
};

// clang-format off
constexpr ReachRow Reaches[] = {
    {PanelHitKind::RouteStart,       Qt::LeftButton,  4},
    {PanelHitKind::RouteStart,       Qt::RightButton, 5},
    {PanelHitKind::RouteEnd,         Qt::LeftButton,  4},
    {PanelHitKind::EmergencyCancel,  Qt::LeftButton,  5},
    {PanelHitKind::EmergencyCancel,  Qt::RightButton, 5},
    {PanelHitKind::BlockGrant,       Qt::LeftButton,  5},
    {PanelHitKind::BlockWithdraw,    Qt::LeftButton,  5},
    {PanelHitKind::BlockNotice,      Qt::RightButton, 5},
    {PanelHitKind::GroupCancel,      Qt::LeftButton,  5},
    {PanelHitKind::SwitchLever,      Qt::LeftButton,  9},
    {PanelHitKind::LampTest,         Qt::LeftButton,  3},
    {PanelHitKind::SignalLever,      Qt::LeftButton,  4},
    {PanelHitKind::SignalLever,      Qt::RightButton, 4},
    {PanelHitKind::RouteLockLever,   Qt::LeftButton,  4},
    {PanelHitKind::RouteSetLever,    Qt::LeftButton,  4},
    {PanelHitKind::SignalClearLever, Qt::LeftButton,  4},
    {PanelHitKind::ReleaseLever,     Qt::RightButton, 4},
};
// clang-format on

// Whether (x, y) lies within `reach` pixels of `point` in both directions.
bool within(int x, int y, QPoint point, int reach) {
    // All bounds are inclusive: with point (100, 50) and reach 4, x from 96 to 104 and y from 46
    // to 54 hit.
    return x - point.x() <= reach && point.x() - x <= reach && y - point.y() <= reach &&
           point.y() - y <= reach;
}

// Every element of `kind` that the press reaches, from element 1.
void addHits(const StationState& station, PanelHitKind kind, Qt::MouseButton button, int x, int y,
             std::vector<PanelHit>& hits) {
    const int reach = PanelHitReach(kind, button);
    // A button without a row for this kind gives -1 and adds nothing; a right press never reaches
    // a route-end button, for example.
    if (reach < 0)
        return;
    // Testing from element 1 up keeps the hits of a kind in element order.
    for (int k = 1; k <= PanelHitCount(station, kind); ++k)
        if (within(x, y, PanelHitPoint(station, {kind, k}), reach))
            hits.push_back({kind, k});
}

void dispatcherHits(const StationState& station, Qt::MouseButton button, int x, int y,
                    std::vector<PanelHit>& hits) {
    addHits(station, PanelHitKind::RouteStart, button, x, y, hits);
    // A left press that reaches a start button takes the first one only; route ends, emergency
    // cancels, block buttons and group cancels are not tested then. A right press falls through
    // and collects them all.
    if (button == Qt::LeftButton && !hits.empty()) {
        hits.resize(1);
        return;
    }
    addHits(station, PanelHitKind::RouteEnd, button, x, y, hits);
    // Not read through addHits because a right press also hits the cover handle; a button without
    // a reach (-1) hits nothing in within, as both differences cannot be -1 or less.
    const int coverReach = PanelHitReach(PanelHitKind::EmergencyCancel, button);
    for (int k = 1; k <= station.EmergencyCancelButtons.count(); ++k) {
        const QPoint point = PanelHitPoint(station, {PanelHitKind::EmergencyCancel, k});
        // Example with the knob at (200, 100): a right press at (207, 102) lies outside the reach
        // of 5, but inside the handle (x 202..208, y 98..103), so it hits.
        if (within(x, y, point, coverReach) ||
            (button == Qt::RightButton && HitsEmergencyCover(x, y, point.x(), point.y())))
            hits.push_back({PanelHitKind::EmergencyCancel, k});
    }
    // A block end's buttons one end after another.
    for (int k = 1; k <= station.BlockEnds.count(); ++k)
        for (const PanelHitKind kind :
             {PanelHitKind::BlockGrant, PanelHitKind::BlockWithdraw, PanelHitKind::BlockNotice}) {
            // A left press reaches only grant and withdraw, a right press only the notice; the
            // kinds without a row (-1) are skipped.
            const int reach = PanelHitReach(kind, button);
            if (reach >= 0 && within(x, y, PanelHitPoint(station, {kind, k}), reach))
                hits.push_back({kind, k});
        }
    addHits(station, PanelHitKind::GroupCancel, button, x, y, hits);
}

void signalBoxHits(const StationState& station, Qt::MouseButton button, int x, int y,
                   std::vector<PanelHit>& hits) {
    // The signal box has no special rules: every kind is collected in enum order, each from
    // element 1.
    for (const PanelHitKind kind :
         {PanelHitKind::SwitchLever, PanelHitKind::LampTest, PanelHitKind::SignalLever,
          PanelHitKind::RouteLockLever, PanelHitKind::RouteSetLever, PanelHitKind::SignalClearLever,
          PanelHitKind::ReleaseLever})
        addHits(station, kind, button, x, y, hits);
}

template <typename Elements> QPoint pointOf(const Elements& elements, int k) {
    // An element number outside the array gives QPoint() instead of reading past it.
    return elements.valid(k) ? QPoint(elements[k].X, elements[k].Y) : QPoint();
}

} // namespace

StationPanel PanelOfHitKind(PanelHitKind kind) {
    // Rests on the enum order: kinds declared before SwitchLever are the dispatcher panel's,
    // SwitchLever and every later kind the signal box's.
    return kind < PanelHitKind::SwitchLever ? StationPanel::Dispatcher : StationPanel::SignalBox;
}

int PanelHitCount(const StationState& station, PanelHitKind kind) {
    switch (kind) {
    case PanelHitKind::RouteStart:
        return station.RouteStartButtons.count();
    case PanelHitKind::RouteEnd:
        return station.RouteEndButtons.count();
    case PanelHitKind::EmergencyCancel:
        return station.EmergencyCancelButtons.count();
    case PanelHitKind::BlockGrant:
    case PanelHitKind::BlockWithdraw:
    case PanelHitKind::BlockNotice:
        // One of each block button per block end, so the three share the block-end count.
        return station.BlockEnds.count();
    case PanelHitKind::GroupCancel:
        return station.GroupCancelButtons.count();
    case PanelHitKind::SwitchLever:
        return station.SwitchLevers.count();
    case PanelHitKind::LampTest:
        // The single lamp-test button is element 1.
        return 1;
    case PanelHitKind::SignalLever:
        return station.SignalLevers.count();
    case PanelHitKind::RouteLockLever:
        return station.RouteLockLevers.count();
    case PanelHitKind::RouteSetLever:
        return station.RouteSetLevers.count();
    case PanelHitKind::SignalClearLever:
        return station.SignalClearLevers.count();
    case PanelHitKind::ReleaseLever:
        return station.ReleaseLevers.count();
    }
    // Reached only by a kind value outside the enum's named values.
    return 0;
}

int PanelHitReach(PanelHitKind kind, Qt::MouseButton button) {
    for (const ReachRow& row : Reaches)
        if (row.kind == kind && row.button == button)
            return row.reach;
    // No row for this pair: the element kind ignores this button.
    return -1;
}

QPoint PanelHitPoint(const StationState& station, PanelHit hit) {
    const int k = hit.element;
    switch (hit.kind) {
    case PanelHitKind::RouteStart:
        return pointOf(station.RouteStartButtons, k);
    case PanelHitKind::RouteEnd:
        return pointOf(station.RouteEndButtons, k);
    case PanelHitKind::EmergencyCancel:
        return pointOf(station.EmergencyCancelButtons, k);
    case PanelHitKind::BlockGrant:
        // Each block end stores separate coordinates for its three buttons.
        return station.BlockEnds.valid(k) ? QPoint(station.BlockEnds[k].GrantX, station.BlockEnds[k].GrantY)
                                          : QPoint();
    case PanelHitKind::BlockWithdraw:
        return station.BlockEnds.valid(k)
                   ? QPoint(station.BlockEnds[k].WithdrawX, station.BlockEnds[k].WithdrawY)
                   : QPoint();
    case PanelHitKind::BlockNotice:
        return station.BlockEnds.valid(k) ? QPoint(station.BlockEnds[k].NoticeX, station.BlockEnds[k].NoticeY)
                                          : QPoint();
    case PanelHitKind::GroupCancel:
        return pointOf(station.GroupCancelButtons, k);
    case PanelHitKind::SwitchLever:
        return pointOf(station.SwitchLevers, k);
    case PanelHitKind::LampTest:
        // Read without a range check, as there is just one lamp-test button.
        return {station.LampTestButton.X, station.LampTestButton.Y};
    case PanelHitKind::SignalLever:
        return pointOf(station.SignalLevers, k);
    case PanelHitKind::RouteLockLever:
        return pointOf(station.RouteLockLevers, k);
    case PanelHitKind::RouteSetLever:
        return pointOf(station.RouteSetLevers, k);
    case PanelHitKind::SignalClearLever:
        return pointOf(station.SignalClearLevers, k);
    case PanelHitKind::ReleaseLever:
        return pointOf(station.ReleaseLevers, k);
    }
    return {};
}

bool HitsEmergencyCover(int x, int y, int coverX, int coverY) {
    // The handle is a 7 x 6 pixel box right of the knob: x 2 to 8 past it, y from 2 above to 3
    // below.
    return x >= coverX + 2 && x <= coverX + 8 && y >= coverY - 2 && y <= coverY + 3;
}

std::vector<PanelHit> PanelHitsAt(const StationState& station, StationPanel panel, Qt::MouseButton button,
                                  int x, int y) {
    std::vector<PanelHit> hits;
    // Any other panel value gives no hits.
    if (panel == StationPanel::Dispatcher)
        dispatcherHits(station, button, x, y, hits);
    else if (panel == StationPanel::SignalBox)
        signalBoxHits(station, button, x, y, hits);
    return hits;
}
