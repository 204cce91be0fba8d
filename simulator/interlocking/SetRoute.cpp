#include "simulator/interlocking/SetRoute.h"

#include "simulator/app/SimState.h"
#include "simulator/interlocking/RouteLookups.h"
#include "simulator/interlocking/ShownIndications.h"

namespace {

bool switchFree(const TSwitch& w) {
    return w.Occupied == 0 && w.RouteLocked == 0 && w.LeverLocked == 0;
}

// A switch placed by a route comes to rest where it is put: a running throw would otherwise complete later
// and move the switch under the locked route.
void endThrow(SimState& state, TSwitch& w) {
    if (SwitchAtRest(w))
        return;
    w.ThrowDoneTime.reset();
    if (state.MovingSwitchCount > 0)
        --state.MovingSwitchCount;
    for (const std::uint8_t leg : w.LegElement)
        SetSignalBoxElement(state, leg, IndicationState::Off);
}

void place(SimState& state, std::vector<PlacedSwitch>& placed, int index, int position) {
    TSwitch& w = state.Switches[index];
    placed.push_back({index, w.Position});
    w.Position = std::uint8_t(position);
}

// Calls visit on each position of the walk from end button e's section in e's direction up to start s's
// boundary, one step first. visit returns false to end the walk there.
template <typename Visit> void walkRoute(const SimState& state, int e, Visit visit) {
    const TRouteEndButton& end = state.RouteEndButtons[e];
    const int d = end.Direction;
    WalkPosition at = StepAlongTrack(state, {end.Section, 0}, d);
    const int limit = state.TrackSections.count() + state.Switches.count();
    for (int steps = 0; !at.OffTrack() && steps <= limit; ++steps) {
        if (!visit(at, d))
            return;
        at = StepAlongTrack(state, at, d);
    }
}

} // namespace

bool RouteSwitchesFree(const SimState& state, int r) {
    if (!state.Routes.valid(r))
        return false;
    const TRoute& route = state.Routes[r];
    for (int i = 1; i <= route.PairCount; ++i) {
        const int w = route.Pairs[std::size_t(i)].Switch;
        if (!state.Switches.valid(w))
            continue;
        const int c = state.Switches[w].CoupledSwitch;
        if (!switchFree(state.Switches[w]) || (c != 0 && !switchFree(state.Switches[c])))
            return false;
    }
    return true;
}

void PlaceRouteSwitches(SimState& state, int r, std::vector<PlacedSwitch>& placed) {
    const TRoute& route = state.Routes[r];
    for (int i = 1; i <= route.PairCount; ++i) {
        const TRoutePair& pair = route.Pairs[std::size_t(i)];
        if (!state.Switches.valid(pair.Switch))
            continue;
        const TSwitch& w = state.Switches[pair.Switch];
        const int c = w.CoupledSwitch;
        const bool inverted = w.CoupledInverted != 0;
        const int position = pair.Position == 2 ? 1 : 0;
        place(state, placed, pair.Switch, position);
        if (c != 0)
            place(state, placed, c, inverted ? 1 - position : position);
    }
}

void RestoreSwitches(SimState& state, const std::vector<PlacedSwitch>& placed) {
    for (auto it = placed.rbegin(); it != placed.rend(); ++it)
        state.Switches[it->Index].Position = it->OldPosition;
}

void EndThrowsOfPlacedSwitches(SimState& state, const std::vector<PlacedSwitch>& placed) {
    for (const PlacedSwitch& p : placed)
        endThrow(state, state.Switches[p.Index]);
}

namespace {

// A train held at the route's own signal where that signal stands at the very start of the boundary
// section (the entry signals): its head stops at metre 0 of the section and so occupies it, though the
// train stands before the signal. Such a section counts as free for the route, or no train that waits at
// an entry signal could ever be let in.
bool heldAtTheStartOfTheBoundary(const SimState& state, const TRouteStartButton& start) {
    bool held = false;
    for (int k = 1; k <= state.LiveTrainCount(); ++k) {
        const TTrain& t = state.LiveTrains[k];
        if (t.Active == 0 || (t.HeadStation != state.CurrentStation && t.RearStation != state.CurrentStation))
            continue;
        const bool headThere = t.HeadStation == state.CurrentStation && t.HeadSection == start.StartSection;
        const bool rearThere = t.RearStation == state.CurrentStation && t.RearSection == start.StartSection;
        if (!headThere && !rearThere)
            continue;
        if (rearThere || t.HeadPos != 0 || t.Standing == 0 || t.HeadDir != start.Direction)
            return false;
        held = true;
    }
    return held;
}

} // namespace

bool CheckRouteTrack(const SimState& state, int s, int e, bool& endOccupied) {
    const TRouteStartButton& start = state.RouteStartButtons[s];
    const TRouteEndButton& end = state.RouteEndButtons[e];
    if (end.Direction != start.Direction && state.TrackSections.valid(end.Section)) {
        const TTrackSection& section = state.TrackSections[end.Section];
        if (section.RouteLocked != 0 || section.LeverLocked != 0)
            return false;
        if (section.Occupied != 0)
            endOccupied = true;
    }
    bool ok = true;
    walkRoute(state, e, [&](WalkPosition at, int d) {
        if (at.Section != 0) {
            const TTrackSection& section = state.TrackSections[at.Section];
            const bool occupied = section.Occupied != 0 && !(at.Section == start.StartSection &&
                                                             heldAtTheStartOfTheBoundary(state, start));
            if (section.RouteLocked != 0 || section.LeverLocked != 0 || occupied)
                return ok = false;
            return at.Section != start.StartSection;
        }
        const TSwitch& w = state.Switches[at.Switch];
        if (w.LeverLocked != 0 || w.Occupied != 0)
            return ok = false;
        if (w.RouteLocked != 0) {
            // Another route may hold the boundary switch that this one only faces.
            if (at.Switch != start.StartSwitch || !WalkFacesSwitch(state, at.Switch, d))
                ok = false;
            return false;
        }
        return at.Switch != start.StartSwitch;
    });
    return ok;
}

void LockRouteTrack(SimState& state, int s, int e) {
    const TRouteStartButton& start = state.RouteStartButtons[s];
    const TRouteEndButton& end = state.RouteEndButtons[e];
    if (end.Direction != start.Direction && state.TrackSections.valid(end.Section)) {
        state.TrackSections[end.Section].RouteLocked = 1;
        IndicateSectionOnDispatcher(state, end.Section, IndicationState::Route);
    }
    if (const int r = FindRouteByButtons(state, s, e); state.Routes.valid(r))
        state.Routes[r].State = RouteState::Set;
    walkRoute(state, e, [&](WalkPosition at, int d) {
        if (at.Section != 0) {
            state.TrackSections[at.Section].RouteLocked = 1;
            IndicateSectionOnDispatcher(state, at.Section, IndicationState::Route);
            return at.Section != start.StartSection;
        }
        if (at.Switch == start.StartSwitch && WalkFacesSwitch(state, at.Switch, d))
            return false;
        TSwitch& w = state.Switches[at.Switch];
        w.RouteLocked = 1;
        // The route has placed it: it follows its lever again once the route is gone.
        w.RunThrough = 0;
        if (state.Switches.valid(w.CoupledSwitch))
            state.Switches[w.CoupledSwitch].RunThrough = 0;
        return at.Switch != start.StartSwitch;
    });
}

void ClearRouteSignal(SimState& state, int s, int e, int f) {
    const int lamp = FindRoutePanelLamp(state, s, e, f);
    if (lamp == 0 || !state.PanelSignalLamps.valid(lamp))
        return;
    state.PanelSignalLamps[lamp].Lit = 1;
    for (TSignalBoxPanel* box : CurrentSignalBoxes(state)) {
        if (box->Signals == nullptr)
            continue;
        const int count = std::min<int>(box->SignalCount, box->Signals->count());
        for (int k = 1; k <= count; ++k) {
            TSignal& signal = (*box->Signals)[k];
            if (signal.PanelLamp != lamp)
                continue;
            if (signal.GreenLamp != SignalLampState::Absent)
                signal.GreenLamp = SignalLampState::Lit;
            else if (signal.YellowLamp != SignalLampState::Absent)
                signal.YellowLamp = SignalLampState::Lit;
        }
    }
}

void SetRoute(SimState& state, int e) {
    const int s = state.SelectingStart;
    const int f = state.FirstChosenEnd;
    if (!state.RouteStartButtons.valid(s) || !state.RouteEndButtons.valid(e) ||
        (f != 0 && !state.RouteEndButtons.valid(f)))
        return;
    if (FindReleaseLeverOfStart(state, s).Box != nullptr)
        return;
    const int r = FindRouteByButtons(state, s, e);
    const int rf = f != 0 ? FindRouteByButtons(state, s, f) : 0;
    if (!RouteSwitchesFree(state, r) || (f != 0 && !RouteSwitchesFree(state, rf)))
        return;
    // The track is checked over the positions the route needs; a refused route leaves every switch as
    // it was.
    std::vector<PlacedSwitch> placed;
    PlaceRouteSwitches(state, r, placed);
    if (f != 0)
        PlaceRouteSwitches(state, rf, placed);
    bool endOccupied = false;
    if (!CheckRouteTrack(state, s, e, endOccupied) ||
        (f != 0 && !CheckRouteTrack(state, s, f, endOccupied))) {
        RestoreSwitches(state, placed);
        return;
    }
    EndThrowsOfPlacedSwitches(state, placed);
    LockRouteTrack(state, s, e);
    if (f != 0) {
        LockRouteTrack(state, s, f);
        state.RouteEndButtons[f].State = ButtonState::Steady;
    }
    state.RouteEndButtons[e].State = ButtonState::Steady;
    state.RouteStartButtons[s].State = ButtonState::Steady;
    if (!endOccupied)
        ClearRouteSignal(state, s, e, f);
}
