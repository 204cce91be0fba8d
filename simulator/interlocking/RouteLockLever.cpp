/*
 * Locks a route from a signal-box route-lock lever without moving any switch. LockRouteByLever
 * records the held lever, finds the start button that has chosen the lever's end button, and looks
 * up the route of that pair. It goes on only when every switch of the route already lies right and
 * is at rest, and the track check shared with SetRoute passes. It then marks the route Locked and
 * walks from the end button back to the start's boundary, setting RouteLocked on each section and
 * switch and lighting their signal-box indications.
 */
#include "simulator/app/SimState.h"
#include "simulator/interlocking/HeldLevers.h"
#include "simulator/interlocking/RouteLookups.h"
#include "simulator/interlocking/SetRoute.h"
#include "simulator/interlocking/ShownIndications.h"

namespace {

// Every switch of route r lies where the route needs it, is neither locked nor occupied and is at rest.
bool switchesLieRight(const SimState& state, int r) {
    const TRoute& route = state.Routes[r];
    for (int i = 1; i <= route.PairCount; ++i) {
        const TRoutePair& pair = route.Pairs[std::size_t(i)];
        if (!state.Switches.valid(pair.Switch))
            continue;
        const TSwitch& w = state.Switches[pair.Switch];
        // Pair position 2 asks for switch position 1; any other pair value asks for 0.
        const int wanted = pair.Position == 2 ? 1 : 0;
        if (w.Position != wanted || w.RouteLocked != 0 || w.LeverLocked != 0 || w.Occupied != 0 ||
            !SwitchAtRest(w))
            return false;
    }
    return true;
}

void lockSection(SimState& state, int k) {
    TTrackSection& section = state.TrackSections[k];
    section.RouteLocked = 1;
    if (section.Occupied == 0)
        SetSignalBoxSection(state, section.IndicationSection, IndicationState::Route);
}

void lockSwitch(SimState& state, int k) {
    TSwitch& w = state.Switches[k];
    w.RouteLocked = 1;
    // p selects the leg element and branch indication of the current position: 0 for position 0, 1
    // for any other.
    const std::size_t p = w.Position == 0 ? 0 : 1;
    // An occupied switch keeps its tip indication, but its leg and branch are still shown as
    // routed.
    if (w.Occupied == 0)
        SetSignalBoxSection(state, w.IndicationSection[0], IndicationState::Route);
    SetSignalBoxElement(state, w.LegElement[p], IndicationState::Route);
    SetSignalBoxSection(state, w.IndicationSection[1 + p], IndicationState::Route);
}

// Locks the track from end button e to start s's boundary as the dispatcher's route setting does, shown
// on the signal box.
void lockTrack(SimState& state, int s, int e) {
    const TRouteStartButton& start = state.RouteStartButtons[s];
    const TRouteEndButton& end = state.RouteEndButtons[e];
    const int d = end.Direction;
    // The walk below starts one step beyond the end button's section, so an end against the
    // start's direction has its own section locked here first.
    if (d != start.Direction && state.TrackSections.valid(end.Section))
        lockSection(state, end.Section);
    WalkPosition at = StepAlongTrack(state, {end.Section, 0}, d);
    // Each section and switch can be passed once, so more steps than there are elements mean the
    // walk circles; the bound stops it.
    const int limit = state.TrackSections.count() + state.Switches.count();
    for (int steps = 0; !at.OffTrack() && steps <= limit; ++steps) {
        if (at.Section != 0) {
            lockSection(state, at.Section);
            if (at.Section == start.StartSection)
                return;
        } else {
            // A boundary switch that the walk faces is only reached at its tip, so it stays
            // unlocked and may be held by another route.
            if (at.Switch == start.StartSwitch && WalkFacesSwitch(state, at.Switch, d))
                return;
            lockSwitch(state, at.Switch);
            if (at.Switch == start.StartSwitch)
                return;
        }
        at = StepAlongTrack(state, at, d);
    }
}

} // namespace

void LockRouteByLever(SimState& state, std::uint8_t k) {
    // This is recorded before any check, so the held lever stays noted even when the lock is
    // refused.
    state.HeldRouteLockLever = k;
    if (!state.RouteLockLevers.valid(k))
        return;
    const int e = state.RouteLockLevers[k].EndButton;
    const int s = FindStartByEnd(state, e);
    // The start being chosen on the panel (SelectingStart) is left to SetRoute.
    if (s == 0 || s == state.SelectingStart || !state.RouteEndButtons.valid(e))
        return;
    const int r = FindRouteByButtons(state, s, e);
    if (!state.Routes.valid(r) || !switchesLieRight(state, r))
        return;
    bool endOccupied = false;
    // This is the same check SetRoute makes; a refusal returns before anything is changed.
    if (!CheckRouteTrack(state, s, e, endOccupied))
        return;
    state.Routes[r].State = RouteState::Locked;
    lockTrack(state, s, e);
}
