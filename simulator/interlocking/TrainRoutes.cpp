/*
 * Ties a moving train to the routes set on the panel. The head records the start and end buttons
 * of the route it enters, either at a start button where it stands or at a lit end button for a
 * route run the other way, and hands that record to the rear. As the rear passes the route's far
 * end, the route becomes Entered (with a release lever, whose lamp turns red and white) or is
 * Released at once. The circuit behind the rear is cleared as the rear leaves it. Buttons, routes,
 * boxes and levers are 1-based indices, with 0 meaning none.
 */
#include "simulator/interlocking/TrainRoutes.h"

#include "simulator/app/SimState.h"
#include "simulator/interlocking/RouteLookups.h"
#include "simulator/interlocking/TrackOccupancy.h"

namespace {

RouteState routeState(const SimState& state, int route) {
    // An invalid index, 0 included, reads as Free.
    return state.Routes.valid(route) ? state.Routes[route].State : RouteState::Free;
}

// List entry k (1-based) of the first list-1 route in state Set; 0 none.
int firstSetInList1(const SimState& state, const TRouteStartButton& s) {
    // Reads at most StartButtonListRoom entries even when List1Count is larger; entry 0 is unused.
    for (int k = 1; k <= s.List1Count && k <= StartButtonListRoom; ++k)
        if (routeState(state, s.RouteList1[std::size_t(k)]) == RouteState::Set)
            return k;
    return 0;
}

TSignalBoxPanel* signalBox(const SimState& state, int station, int box) {
    if (!state.StationRecords.valid(station))
        return nullptr;
    const TStation& st = state.StationRecords[station];
    // Box numbers run from 1 up to both the station's count and SignalBoxCapacity.
    if (box < 1 || box > st.SignalBoxCount || box > SignalBoxCapacity)
        return nullptr;
    return st.SignalBoxPanels[std::size_t(box)];
}

TReleaseLampPair* lampPairOf(const SimState& state, int station, int box, int lever) {
    TSignalBoxPanel* panel = signalBox(state, station, box);
    if (panel == nullptr || panel->ReleaseLevers == nullptr || panel->ReleaseLampPairs == nullptr)
        return nullptr;
    // An invalid lamp pair index gives nullptr.
    const int pair = (*panel->ReleaseLevers)[lever].LampPair;
    return panel->ReleaseLampPairs->valid(pair) ? &(*panel->ReleaseLampPairs)[pair] : nullptr;
}

TReleaseLever& releaseLever(const SimState& state, int station, int box, int lever) {
    // Not checked: callers here pass only a box and lever just returned by FindReleaseLever, so
    // the panel and its lever table exist.
    return (*signalBox(state, station, box)->ReleaseLevers)[lever];
}

bool boxShown(const SimState& state, int station, int box) {
    return state.ActivePanel == StationPanel::SignalBox && station == state.CurrentStation &&
           box == state.CurrentSignalBox;
}

// The rear takes over the route the head has recorded; the head starts afresh.
void handOver(TTrain& t) {
    t.RearRouteStart = t.HeadRouteStart;
    t.RearRouteEnd = t.HeadRouteEnd;
    t.RearRouteEnd2 = t.HeadRouteEnd2;
    t.HeadRouteStart = 0;
    t.HeadRouteEnd = 0;
    t.HeadRouteEnd2 = 0;
}

// The head stands at a route's start: the route of the start, when it is set.
void attachAtStart(SimState& state, TTrain& t) {
    const TRouteStartButton& s = state.RouteStartButtons[t.HeadRouteStart];
    int box = 0;
    // With a release lever, the route binds only while the lever is steady; otherwise the head
    // keeps just the start, with no end.
    if (const int lever = FindReleaseLever(state, t.HeadRouteStart, t.HeadStation, box); lever != 0) {
        if (releaseLever(state, t.HeadStation, box, lever).State != ButtonState::Steady)
            return;
        const int k = firstSetInList1(state, s);
        // The end comes from list 1's first Set route; with none Set it stays 0.
        t.HeadRouteEnd = k != 0 ? s.EndList1[std::size_t(k)] : 0;
        // The rear takes over only when it has no route of its own.
        if (t.RearRouteStart == 0)
            handOver(t);
        if (TReleaseLampPair* pair = lampPairOf(state, t.HeadStation, box, lever))
            pair->State = ReleaseLampState::Red;
        return;
    }
    // Without a lever, the end chosen for the start is used. The start is dropped when no end was
    // chosen or when the route found by these buttons is not Set.
    t.HeadRouteEnd = s.ChosenEnd1;
    if (t.HeadRouteEnd == 0) {
        t.HeadRouteStart = 0;
    } else if (routeState(state, FindRouteByButtons(state, t.HeadRouteStart, t.HeadRouteEnd)) !=
               RouteState::Set) {
        t.HeadRouteStart = 0;
        t.HeadRouteEnd = 0;
    }
    if (t.RearRouteStart == 0)
        handOver(t);
}

// The head may stand at a route's end (a route run against its start's direction).
void attachAtEnd(SimState& state, TTrain& t) {
    int e2 = 0;
    const int e = FindEndButtonsAt(state, t.HeadSection, t.HeadDir, e2);
    // The end button found is kept even when it is unlit.
    t.HeadRouteEnd = std::uint8_t(e);
    if (e == 0)
        return;
    const bool eLit = state.RouteEndButtons[e].State == ButtonState::Steady;
    const bool e2Lit = e2 != 0 && state.RouteEndButtons[e2].State == ButtonState::Steady;
    if (!eLit && !e2Lit)
        return;
    // When both end buttons are lit, the second one wins.
    if (e2Lit)
        t.HeadRouteEnd = std::uint8_t(e2);
    // The start is the steady start button whose listed route to this end is Set; 0 leaves the
    // head with an end only.
    t.HeadRouteStart = std::uint8_t(FindStartButtonOfSetRoute(state, t.HeadRouteEnd));
    if (t.HeadRouteStart == 0)
        return;
    int box = 0;
    if (const int lever = FindReleaseLever(state, t.HeadRouteStart, t.HeadStation, box);
        lever != 0 && releaseLever(state, t.HeadStation, box, lever).State == ButtonState::Steady) {
        if (TReleaseLampPair* pair = lampPairOf(state, t.HeadStation, box, lever))
            pair->State = ReleaseLampState::Red;
    }
    const TRouteStartButton& s = state.RouteStartButtons[t.HeadRouteStart];
    // Only for starts with a second list. When list 1's first Set route ends here, End2 becomes
    // the end of the last Set list-2 route; otherwise End2 is the end of list 1's first Set route.
    // Example: list-2 entries 1 and 3 Set give EndList2[3].
    if (s.List2Count != 0) {
        const int k = firstSetInList1(state, s);
        if (k != 0 && s.EndList1[std::size_t(k)] == t.HeadRouteEnd) {
            int last = 0;
            for (int j = 1; j <= s.List2Count && j <= StartButtonListRoom; ++j)
                if (routeState(state, s.RouteList2[std::size_t(j)]) == RouteState::Set)
                    last = j;
            t.HeadRouteEnd2 = last != 0 ? s.EndList2[std::size_t(last)] : 0;
        } else {
            t.HeadRouteEnd2 = k != 0 ? s.EndList1[std::size_t(k)] : 0;
        }
    }
    if (t.RearRouteStart == 0)
        handOver(t);
}

// The element behind the rear and whether a circuit boundary lies between them.
struct Behind {
    int Section = 0;
    int Switch = 0;
    bool Boundary = false;
};

Behind elementBehind(const SimState& state, const TTrain& t) {
    const int d = t.RearDir;
    const int b = 1 - d;
    Behind behind;
    if (t.RearSection != 0) {
        const TTrackSection& s = state.TrackSections[t.RearSection];
        behind.Section = s.NextSection[std::size_t(b)];
        behind.Switch = behind.Section != 0 ? 0 : s.NextSwitch[std::size_t(b)];
        behind.Boundary = s.Boundary[std::size_t(b)] != 0;
    } else {
        const TSwitch& w = state.Switches[t.RearSwitch];
        const bool facedBackwards = w.FacingDirection == b;
        // As in a forward step, a switch faced backwards leads back through the branch it lies
        // for, and otherwise through its tip.
        const std::size_t way = facedBackwards ? std::size_t(1 + w.Position) : 0;
        behind.Section = w.WaySection[way];
        behind.Switch = behind.Section != 0 ? 0 : w.WaySwitch[way];
        behind.Boundary = (facedBackwards ? w.BranchBoundary[w.Position] : w.TipBoundary) != 0;
    }
    // The joint between the two elements may carry its boundary on either side, so the element
    // behind is checked on its side d, the side toward the rear.
    if (!behind.Boundary) {
        if (behind.Section != 0) {
            behind.Boundary = state.TrackSections[behind.Section].Boundary[std::size_t(d)] != 0;
        } else if (behind.Switch != 0) {
            const TSwitch& w = state.Switches[behind.Switch];
            behind.Boundary = (w.FacingDirection == d ? w.BranchBoundary[w.Position] : w.TipBoundary) != 0;
        }
    }
    return behind;
}

} // namespace

int FindStartButtonAt(const SimState& state, int section, int sw, int direction) {
    // Linear scan; the first button matching the direction and either the section or the switch
    // wins.
    for (int k = 1; k <= state.RouteStartButtons.count(); ++k) {
        const TRouteStartButton& s = state.RouteStartButtons[k];
        if (s.Direction != direction)
            continue;
        if ((section != 0 && s.StartSection == section) || (sw != 0 && s.StartSwitch == sw))
            return k;
    }
    return 0;
}

int FindStartButtonOfSetRoute(const SimState& state, int endButton) {
    for (int k = 1; k <= state.RouteStartButtons.count(); ++k) {
        const TRouteStartButton& s = state.RouteStartButtons[k];
        // Only steady start buttons count. In each list, only the first entry naming this end is
        // checked; if its route is not Set, that list is left.
        if (s.State != ButtonState::Steady)
            continue;
        for (int j = 1; j <= s.List1Count && j <= StartButtonListRoom; ++j)
            if (s.EndList1[std::size_t(j)] == endButton) {
                if (routeState(state, s.RouteList1[std::size_t(j)]) == RouteState::Set)
                    return k;
                break;
            }
        for (int j = 1; j <= s.List2Count && j <= StartButtonListRoom; ++j)
            if (s.EndList2[std::size_t(j)] == endButton) {
                if (routeState(state, s.RouteList2[std::size_t(j)]) == RouteState::Set)
                    return k;
                break;
            }
    }
    return 0;
}

int FindEndButtonsAt(const SimState& state, int section, int direction, int& second) {
    // second stays 0 unless two buttons match; section 0 matches nothing.
    second = 0;
    if (section == 0)
        return 0;
    int first = 0;
    for (int k = 1; k <= state.RouteEndButtons.count(); ++k) {
        const TRouteEndButton& e = state.RouteEndButtons[k];
        if (e.Section != section || e.Direction != direction)
            continue;
        if (first == 0) {
            first = k;
        } else {
            second = k;
            // Only the first two matching end buttons are reported.
            break;
        }
    }
    return first;
}

int FindReleaseLever(const SimState& state, int startButton, int station, int& box) {
    // box is set only when a lever is found; boxes are searched in order and the first match wins.
    box = 0;
    if (!state.StationRecords.valid(station))
        return 0;
    const TStation& st = state.StationRecords[station];
    for (int k = 1; k <= st.SignalBoxCount && k <= SignalBoxCapacity; ++k) {
        const TSignalBoxPanel* panel = st.SignalBoxPanels[std::size_t(k)];
        if (panel == nullptr || panel->ReleaseLevers == nullptr)
            continue;
        for (int j = 1; j <= panel->ReleaseLevers->count(); ++j)
            if ((*panel->ReleaseLevers)[j].StartButton == startButton) {
                box = k;
                return j;
            }
    }
    return 0;
}

void AttachTrainToRoute(SimState& state, int train) {
    TTrain& t = state.LiveTrains[train];
    // Once the head has a start, nothing changes here until handOver clears it.
    if (t.HeadRouteStart != 0)
        return;
    // Start buttons are looked up by section only.
    t.HeadRouteStart = std::uint8_t(FindStartButtonAt(state, t.HeadSection, 0, t.HeadDir));
    // A start with no end attaches at the start; no start and no end tries an end button; a kept
    // end with no start changes nothing.
    if (t.HeadRouteStart != 0 && t.HeadRouteEnd == 0)
        attachAtStart(state, t);
    else if (t.HeadRouteEnd == 0)
        attachAtEnd(state, t);
}

void ReleaseBehindTrainRear(SimState& state, int train) {
    TTrain& t = state.LiveTrains[train];
    const int st = t.RearStation;
    const int d = t.RearDir;
    // A rear out on a line releases nothing.
    if (t.RearSection == 0 && t.RearSwitch == 0)
        return;
    const Behind behind = elementBehind(state, t);
    // The element behind is cleared only across a boundary; without one, it still belongs to the
    // rear's circuit.
    if (behind.Boundary && (behind.Section != 0 || behind.Switch != 0))
        ReleaseTrackChain(state, behind.Section, behind.Switch, d, st);
    // The route steps need the rear on a section.
    if (t.RearSection == 0)
        return;
    // A rear without a complete route takes the head's; if that one is incomplete too, nothing
    // more happens.
    if (t.RearRouteStart == 0 || t.RearRouteEnd == 0)
        handOver(t);
    if (t.RearRouteStart == 0 || t.RearRouteEnd == 0)
        return;
    const int s = FindStartButtonAt(state, t.RearSection, 0, d);
    // The rear stands at its own route's start button. The route is taken only when the start has
    // no second list and the end button faces against d; otherwise the record stays as it is.
    if (s == t.RearRouteStart) {
        const TRouteStartButton& start = state.RouteStartButtons[s];
        if (start.List2Count != 0 || state.RouteEndButtons[t.RearRouteEnd].Direction != d)
            return;
        if (const int r = FindRouteByButtons(state, s, t.RearRouteEnd); r != 0)
            TrainOccupiesRoute(state, train, st, r, 0);
        handOver(t);
        return;
    }
    int e2 = 0;
    // End buttons facing against the rear mark the far end the rear is passing.
    const int e = FindEndButtonsAt(state, t.RearSection, 1 - d, e2);
    if (e == 0)
        return;
    // Passing End enters that route. Passing End2 enters the route to End2 and passes the route to
    // End as route2.
    if (t.RearRouteEnd == e || (e2 != 0 && t.RearRouteEnd == e2)) {
        if (const int r = FindRouteByButtons(state, t.RearRouteStart, t.RearRouteEnd); r != 0)
            TrainOccupiesRoute(state, train, st, r, 0);
        handOver(t);
    } else if (t.RearRouteEnd2 == e || (e2 != 0 && t.RearRouteEnd2 == e2)) {
        if (const int r = FindRouteByButtons(state, t.RearRouteStart, t.RearRouteEnd2); r != 0)
            TrainOccupiesRoute(state, train, st, r,
                               FindRouteByButtons(state, t.RearRouteStart, t.RearRouteEnd));
        handOver(t);
    }
}

void TrainOccupiesRoute(SimState& state, int train, int station, int route, int route2) {
    // The start is the rear's, from which callers found `route`.
    const int start = state.LiveTrains[train].RearRouteStart;
    // Only a Set route changes; a route already Entered or Released is left alone.
    if (routeState(state, route) == RouteState::Set && state.RouteStartButtons.valid(start)) {
        state.Routes[route].State = RouteState::Entered;
        int box = 0;
        // With a release lever, the route waits as Entered for the lever; without one, both routes
        // are released at once, the start button goes dark and its group's cancel button blinks.
        if (const int lever = FindReleaseLever(state, start, station, box); lever != 0) {
            if (TReleaseLampPair* pair = lampPairOf(state, station, box, lever))
                pair->State = ReleaseLampState::RedWhite;
            // The box shown blinks its lever at once; another takes the state when it is shown
            // (MirrorDispatcherStates).
            if (boxShown(state, station, box))
                releaseLever(state, station, box, lever).State = ButtonState::Blinking;
        } else {
            state.Routes[route].State = RouteState::Released;
            if (state.Routes.valid(route2))
                state.Routes[route2].State = RouteState::Released;
            TRouteStartButton& s = state.RouteStartButtons[start];
            s.State = ButtonState::Dark;
            if (state.GroupCancelButtons.valid(s.Group))
                state.GroupCancelButtons[s.Group].State = GroupCancelState::Blinking;
        }
    }
    // Reached in every case: a second route that is still Set becomes Entered, which happens only
    // with a lever or when the first route was not Set.
    if (routeState(state, route2) == RouteState::Set)
        state.Routes[route2].State = RouteState::Entered;
}
