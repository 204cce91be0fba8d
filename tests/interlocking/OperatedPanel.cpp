/*
 * Test fixture helpers for panel tests: a freshly built dispatcher-panel state, clicks at screen
 * points, and readouts of track, switch and lamp state. Every click goes through PanelClick, which
 * checks the drawn frame against a full repaint after the press and again after the release, and
 * TearDown repeats that check at the end. SetUp records which sections are already route-locked at
 * rest, so routeLockedSections reports only sections that later operations locked.
 */
#include "interlocking/OperatedPanel.h"

#include "simulator/interlocking/MouseDispatch.h"
#include "simulator/panel/PanelFrame.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/station/Derivations.h"

#include <algorithm>

// Each half of the click is checked separately, so an indication that the operation changes but
// does not draw fails at the press or release that caused it.
void PanelClick(SimState& state, PanelView& view, RandomPort& random, Qt::MouseButton button, int x, int y) {
    PanelMouseDown(state, random, button, x, y);
    EXPECT_TRUE(FrameMatchesFullRepaint(view, state)) << "held down at (" << x << ", " << y << ")";
    PanelMouseUp(state, button);
    EXPECT_TRUE(FrameMatchesFullRepaint(view, state)) << "released at (" << x << ", " << y << ")";
}

void OperatedPanel::SetUp() {
    // Tests of several cases start each case afresh.
    state = SimState{};
    view = PanelView{};
    BuildDispatcherPanelState(state);
    // Bound to the dispatcher panel as its panel switch binds them.
    RefreshSectionIndications(state);
    InitSwitchWorkingFields(state);
    InstallTestButtonImages(view);
    RepaintActivePanel(view, state);
    // Recorded after the panel is built and its indications refreshed, so sections locked by the
    // rest state itself are left out of routeLockedSections.
    lockedAtRest.clear();
    for (int k = 1; k <= state.TrackSections.count(); ++k)
        if (state.TrackSections[k].RouteLocked != 0)
            lockedAtRest.push_back(k);
}

void OperatedPanel::TearDown() {
    EXPECT_TRUE(FrameMatchesFullRepaint(view, state));
}

void OperatedPanel::giveStationWithSignalBox() {
    state.StationRecords.allocate(MaxStations);
    state.StationRecords.setCount(2);
    TStation& station = state.StationRecords[1];
    station.DispatcherPanel = &state.BuiltinDispatcherPanel;
    station.SignalBoxPanels[1] = &state.BuiltinSignalBoxPanel;
    station.SignalBoxCount = 1;
    state.CurrentStation = 1;
}

void OperatedPanel::leftClick(int x, int y) {
    PanelClick(state, view, random, Qt::LeftButton, x, y);
}

void OperatedPanel::rightClick(int x, int y) {
    PanelClick(state, view, random, Qt::RightButton, x, y);
}

void OperatedPanel::clickStart(int k) {
    leftClick(state.RouteStartButtons[k].X, state.RouteStartButtons[k].Y);
}

void OperatedPanel::clickEnd(int k) {
    leftClick(state.RouteEndButtons[k].X, state.RouteEndButtons[k].Y);
}

void OperatedPanel::rightClickStart(int k) {
    rightClick(state.RouteStartButtons[k].X, state.RouteStartButtons[k].Y);
}

// Four values per section, then four per switch, all in index order; 3 sections and 2 switches
// give 20 values. Two equal snapshots mean none of those fields changed.
OperatedPanel::TrackSnapshot OperatedPanel::track() const {
    TrackSnapshot snapshot;
    for (int k = 1; k <= state.TrackSections.count(); ++k) {
        const TTrackSection& s = state.TrackSections[k];
        snapshot.Values.insert(snapshot.Values.end(),
                               {s.Occupied, s.RouteLocked, s.LeverLocked, s.EndReserved});
    }
    for (int k = 1; k <= state.Switches.count(); ++k) {
        const TSwitch& w = state.Switches[k];
        snapshot.Values.insert(snapshot.Values.end(), {w.Occupied, w.RouteLocked, w.LeverLocked, w.Position});
    }
    return snapshot;
}

std::vector<int> OperatedPanel::routeLockedSections() const {
    std::vector<int> locked;
    for (int k = 1; k <= state.TrackSections.count(); ++k)
        if (state.TrackSections[k].RouteLocked != 0 &&
            std::find(lockedAtRest.begin(), lockedAtRest.end(), k) == lockedAtRest.end())
            locked.push_back(k);
    return locked;
}

std::vector<int> OperatedPanel::routeLockedSwitches() const {
    std::vector<int> locked;
    for (int k = 1; k <= state.Switches.count(); ++k)
        if (state.Switches[k].RouteLocked != 0)
            locked.push_back(k);
    return locked;
}

std::vector<int> OperatedPanel::litPanelLamps() const {
    std::vector<int> lit;
    for (int k = 1; k <= state.PanelSignalLamps.count(); ++k)
        if (state.PanelSignalLamps[k].Lit != 0)
            lit.push_back(k);
    return lit;
}
