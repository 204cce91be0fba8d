#pragma once

#include "simulator/station/StationCodes.h"

#include <QPoint>
#include <Qt>
#include <cstdint>
#include <vector>

struct StationState;

// Where a mouse press on a panel lands: every element a press acts on has a point, and a press reaches it
// within a square round that point, of a reach that its kind and the mouse button decide.

// The kinds of element a press acts on: the dispatcher panel's, then the signal box's.
enum class PanelHitKind : std::uint8_t {
    RouteStart,       // green "Odj" / "Vj." button
    RouteEnd,         // white button at a track's end
    EmergencyCancel,  // "NR", under its cover
    BlockGrant,       // the line block's "US"
    BlockWithdraw,    // the line block's "RS"
    BlockNotice,      // the line block's "ODH"
    GroupCancel,      // orange "RC"
    SwitchLever,      // round knob with a pointer
    LampTest,         // "KPV"
    SignalLever,      // grey button lever of a shunting signal
    RouteLockLever,   // white lever at a track's end
    RouteSetLever,    // white lever of a route group
    SignalClearLever, // lever that clears a route's signal
    ReleaseLever,     // green lever of a route group
};

// An element a press reaches: its kind and its number among the elements of that kind (from 1; 1 for
// the one lamp-test button and for the line block's buttons of block end 1).
struct PanelHit {
    PanelHitKind kind = PanelHitKind::RouteStart;
    int element = 0;
    bool operator==(const PanelHit&) const = default;
};

// The panel an element of `kind` belongs to.
StationPanel PanelOfHitKind(PanelHitKind kind);

// How many elements of `kind` the station has.
int PanelHitCount(const StationState& station, PanelHitKind kind);

// How far from its point a press of `button` still reaches an element of `kind`, in panel pixels each
// way (the square of 2 x reach + 1 pixels); -1 where that button does nothing to the kind.
int PanelHitReach(PanelHitKind kind, Qt::MouseButton button);

// The point of an element.
QPoint PanelHitPoint(const StationState& station, PanelHit hit);

// The handle of an emergency-cancel cover, right of the knob: a right press there opens and closes the
// cover too.
bool HitsEmergencyCover(int x, int y, int coverX, int coverY);

// The elements of `panel` that a press of `button` at (x, y) reaches, in the order the press handles them:
// kind by kind in the order of PanelHitKind, within a kind from element 1 (the line block's buttons end by
// end). A start button reached by the left button takes the press alone: the first one is the only hit.
std::vector<PanelHit> PanelHitsAt(const StationState& station, StationPanel panel, Qt::MouseButton button,
                                  int x, int y);
