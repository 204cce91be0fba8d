#include "simulator/interlocking/RouteCancel.h"

#include "simulator/app/SimState.h"
#include "simulator/interlocking/LineBlock.h"
#include "simulator/interlocking/RouteLookups.h"
#include "simulator/interlocking/ShownIndications.h"
#include "simulator/interlocking/SwitchesFollowLevers.h"
#include "simulator/station/SectionIndication.h"

#include <set>
#include <utility>

namespace {

// The first route of one of start s's lists that is not Free, with its end button.
struct ListedRoute {
    int Route = 0;
    int End = 0;
};

ListedRoute firstRouteInUse(const SimState& state, int s, int list) {
    const TRouteStartButton& start = state.RouteStartButtons[s];
    const int count = list == 1 ? start.List1Count : start.List2Count;
    const auto& ends = list == 1 ? start.EndList1 : start.EndList2;
    const auto& routes = list == 1 ? start.RouteList1 : start.RouteList2;
    for (int i = 1; i <= count; ++i) {
        const int r = routes[std::size_t(i)];
        if (state.Routes.valid(r) && state.Routes[r].State != RouteState::Free)
            return {r, ends[std::size_t(i)]};
    }
    return {};
}

// Whether a train moves on the set route of start s to end e: a train in the station whose route record
// holds s has passed the route's signal, and a train whose head or rear is on the route's track beyond s's
// boundary section runs in it. Its switches must stay where the route put them until it has passed; a
// train that stands there lets the route go around it (ReleaseRouteAroundTrains).
bool trainMovesOnRoute(const SimState& state, int s, int e) {
    std::set<std::pair<int, int>> track; // (section, switch) of the route beyond the boundary
    const TRouteStartButton& start = state.RouteStartButtons[s];
    const int d = state.RouteEndButtons[e].Direction;
    const int limit = state.TrackSections.count() + state.Switches.count();
    bool occupied = false;
    WalkPosition at = StepAlongTrack(state, {state.RouteEndButtons[e].Section, 0}, d);
    for (int steps = 0; !at.OffTrack() && steps <= limit; ++steps) {
        const bool boundary = at.Section != 0
                                  ? at.Section == start.StartSection
                                  : at.Switch == start.StartSwitch && WalkFacesSwitch(state, at.Switch, d);
        if (boundary)
            break;
        track.insert({at.Section, at.Section != 0 ? 0 : at.Switch});
        occupied = occupied || (at.Section != 0 ? state.TrackSections[at.Section].Occupied
                                                : state.Switches[at.Switch].Occupied) != 0;
        if (at.Switch != 0 && at.Switch == start.StartSwitch)
            break;
        at = StepAlongTrack(state, at, d);
    }
    bool standing = false;
    for (int k = 1; k <= state.LiveTrainCount(); ++k) {
        const TTrain& t = state.LiveTrains[k];
        const bool inStation = t.HeadStation == state.CurrentStation || t.RearStation == state.CurrentStation;
        if (t.Active == 0 || !inStation)
            continue;
        const bool onIt = t.HeadRouteStart == s || t.RearRouteStart == s ||
                          track.count({t.HeadSection, t.HeadSection != 0 ? 0 : t.HeadSwitch}) != 0 ||
                          track.count({t.RearSection, t.RearSection != 0 ? 0 : t.RearSwitch}) != 0;
        if (!onIt)
            continue;
        if (t.Standing == 0)
            return true;
        standing = true;
    }
    // Track occupied by nothing that stands is a train running through.
    return occupied && !standing;
}

// A route is freed in an emergency while it is chosen, locked or set, unless a train moves on it.
bool cancellableInEmergency(const SimState& state, int s, const ListedRoute& listed) {
    if (listed.Route == 0 || !state.RouteEndButtons.valid(listed.End))
        return false;
    const RouteState routeState = state.Routes[listed.Route].State;
    if (routeState == RouteState::Set)
        return !trainMovesOnRoute(state, s, listed.End);
    return routeState >= RouteState::Chosen && routeState <= RouteState::Set;
}

// An end against the start's direction no longer reserves its section.
void freeEndReservation(SimState& state, int s, int e) {
    const TRouteEndButton& end = state.RouteEndButtons[e];
    if (end.Direction == state.RouteStartButtons[s].Direction || !state.TrackSections.valid(end.Section))
        return;
    state.TrackSections[end.Section].EndReserved = 0;
    IndicateSectionOnDispatcher(state, end.Section, IndicationState::Off);
}

// The signal box's side of a route worked by release lever `lever` of `box`: route-set lever and release
// lamps dark; returns the lamp element of the signal-clear lever that belongs to it (0 when none).
int darkenReleaseLever(TSignalBoxPanel& box, int lever) {
    const TReleaseLever& release = (*box.ReleaseLevers)[lever];
    if (box.RouteSetLevers != nullptr && box.RouteSetLevers->valid(release.RouteSetLever))
        (*box.RouteSetLevers)[release.RouteSetLever].State = ButtonState::Dark;
    if (box.ReleaseLampPairs != nullptr && box.ReleaseLampPairs->valid(release.LampPair))
        (*box.ReleaseLampPairs)[release.LampPair].State = ReleaseLampState::Dark;
    if (box.SignalClearLevers == nullptr)
        return 0;
    const int count = std::min<int>(box.SignalClearLeverCount, box.SignalClearLevers->count());
    for (int c = 1; c <= count; ++c)
        if ((*box.SignalClearLevers)[c].ReleaseLever == lever)
            return (*box.SignalClearLevers)[c].Element;
    return 0;
}

void darkenSignalClearLamp(TSignalBoxPanel& box, int element) {
    if (box.Elements != nullptr && box.Elements->valid(element))
        (*box.Elements)[element].State = IndicationState::Off;
}

void lampOff(SimState& state, int lamp) {
    if (state.PanelSignalLamps.valid(lamp))
        state.PanelSignalLamps[lamp].Lit = 0;
}

// The set route's signal goes back to stop: the station signal at the route's key (red lit, proceed lamps
// dark) with its dispatcher lamp, or the dispatcher lamp alone where the signal box has no such signal.
void putRouteSignalToStop(SimState& state, int s, int e1, int e2) {
    const RouteSignalKey key = RouteSignalKeyOf(state, s, e1, e2);
    const auto signalAt = [&state, &key](int section) {
        return FindStationSignal(state, section, key.Direction);
    };
    const int signal = key.Outward ? SearchSignalOutward(state, state.RouteStartButtons[s], signalAt)
                                   : signalAt(key.Section);
    if (signal == 0) {
        lampOff(state, FindRoutePanelLamp(state, s, e1, e2));
        return;
    }
    TSignal& sig = state.Signals[signal];
    if (sig.RedLamp == SignalLampState::Dark)
        sig.RedLamp = SignalLampState::Lit;
    DarkenIfLit(sig.GreenLamp);
    DarkenIfLit(sig.YellowLamp);
    DarkenIfLit(sig.GreenStripe);
    lampOff(state, sig.PanelLamp);
}

void darkenEnd(SimState& state, int s, int e) {
    state.RouteEndButtons[e].State = ButtonState::Dark;
    freeEndReservation(state, s, e);
}

} // namespace

namespace {

// The route release walk; with `keepUnderTrains`, an occupied element stays locked until the train's rear
// leaves it (LockKeptForTrain).
void releaseRouteTrack(SimState& state, int s, int e, bool keepUnderTrains) {
    const TRouteStartButton& start = state.RouteStartButtons[s];
    const TRouteEndButton& end = state.RouteEndButtons[e];
    const int d = end.Direction;
    // The boundary section is the signal's; a train standing there has not passed it.
    const auto release = [&](auto& element, bool boundary) {
        if (keepUnderTrains && !boundary && element.Occupied != 0)
            element.LockKeptForTrain = 1;
        else
            element.RouteLocked = 0;
    };
    if (d != start.Direction && state.TrackSections.valid(end.Section))
        release(state.TrackSections[end.Section], false);
    WalkPosition at = StepAlongTrack(state, {end.Section, 0}, d);
    const int limit = state.TrackSections.count() + state.Switches.count();
    for (int steps = 0; !at.OffTrack() && steps <= limit; ++steps) {
        if (at.Section != 0) {
            release(state.TrackSections[at.Section], at.Section == start.StartSection);
            IndicateSectionOnDispatcher(state, at.Section, IndicationState::Off);
            if (at.Section == start.StartSection)
                return;
        } else {
            if (at.Switch == start.StartSwitch && WalkFacesSwitch(state, at.Switch, d))
                return;
            release(state.Switches[at.Switch], at.Switch == start.StartSwitch);
            if (at.Switch == start.StartSwitch)
                return;
        }
        at = StepAlongTrack(state, at, d);
    }
}

} // namespace

void ReleaseRouteTrack(SimState& state, int s, int e) {
    releaseRouteTrack(state, s, e, false);
}

void ReleaseRouteAroundTrains(SimState& state, int s, int e) {
    releaseRouteTrack(state, s, e, true);
}

void EmergencyCancelRoute(SimState& state, RandomPort& random, int k) {
    if (!state.EmergencyCancelButtons.valid(k))
        return;
    const TEmergencyCancelButton& button = state.EmergencyCancelButtons[k];
    int s = button.StartA;
    if (!state.RouteStartButtons.valid(s) || state.RouteStartButtons[s].State == ButtonState::Dark)
        s = button.StartB;
    if (!state.RouteStartButtons.valid(s) || state.RouteStartButtons[s].State == ButtonState::Dark ||
        s == state.SelectingStart)
        return;
    TRouteStartButton& start = state.RouteStartButtons[s];
    const ListedRoute first = firstRouteInUse(state, s, 1);
    if (!cancellableInEmergency(state, s, first))
        return;
    const bool twoLists = start.List2Count != 0;
    const ListedRoute second = twoLists ? firstRouteInUse(state, s, 2) : ListedRoute{};
    if (twoLists && !cancellableInEmergency(state, s, second))
        return;

    const RouteState firstState = state.Routes[first.Route].State;
    if (firstState == RouteState::Set) {
        const ReleaseLeverRef release = FindReleaseLeverOfStart(state, s);
        const int clearLamp = release.Box != nullptr ? darkenReleaseLever(*release.Box, release.Lever) : 0;
        putRouteSignalToStop(state, s, first.End, second.End);
        if (release.Box != nullptr)
            darkenSignalClearLamp(*release.Box, clearLamp);
    }
    if (firstState == RouteState::Locked || firstState == RouteState::Set)
        ReleaseRouteAroundTrains(state, s, first.End);
    darkenEnd(state, s, first.End);
    start.State = ButtonState::Dark;
    start.ChosenEnd1 = 0;
    start.ChosenEnd2 = 0;
    if (state.CancelCounters.valid(button.Counter))
        ++state.CancelCounters[button.Counter].Count;
    state.Routes[first.Route].State = RouteState::Free;
    if (twoLists) {
        const RouteState secondState = state.Routes[second.Route].State;
        if (secondState == RouteState::Locked || secondState == RouteState::Set)
            ReleaseRouteAroundTrains(state, s, second.End);
        darkenEnd(state, s, second.End);
        state.Routes[second.Route].State = RouteState::Free;
    }
    SwitchesFollowLevers(state, random);
}

namespace {

// The line beyond start s, found against its direction from its boundary section; 0 when there is none,
// and for a start at a switch, which has no section to walk from.
int lineBehindStart(const SimState& state, const TRouteStartButton& start) {
    const std::size_t d = start.Direction == 0 ? 1 : 0;
    int section = start.StartSection;
    for (int steps = 0; state.TrackSections.valid(section) && steps <= state.TrackSections.count(); ++steps) {
        const TTrackSection& at = state.TrackSections[section];
        if (at.Line[d] != 0)
            return at.Line[d];
        section = at.NextSection[d];
    }
    return 0;
}

// A consent given on that line whose line clear the train has used up: the arrival notice becomes due.
void markTrainArrived(SimState& state, const TRouteStartButton& start) {
    const int line = lineBehindStart(state, start);
    if (!state.LineRecords.valid(line) || state.LineRecords[line].BlockKind != TBlockKind::LineBlock)
        return;
    const TLine& l = state.LineRecords[line];
    const int blockEnd = l.BlockEndIndex[std::size_t(OwnLineSide(state, l, start.Direction == 0 ? 0 : 1))];
    if (!state.BlockEnds.valid(blockEnd))
        return;
    TBlockEnd& end = state.BlockEnds[blockEnd];
    if (end.LineClear == 0 && end.State == BlockState::ConsentGiven)
        end.State = BlockState::TrainArrived;
    ShowBlockEndStates(state);
}

} // namespace

void CancelGroupRoute(SimState& state, RandomPort& random, int g) {
    if (!state.GroupCancelButtons.valid(g))
        return;
    state.GroupCancelButtons[g].State = GroupCancelState::Dark;
    int s = 0;
    for (int k = 1; k <= state.RouteStartButtons.count() && s == 0; ++k)
        if (state.RouteStartButtons[k].Group == g && state.RouteStartButtons[k].ChosenEnd1 != 0)
            s = k;
    if (s == 0)
        return;
    TRouteStartButton& start = state.RouteStartButtons[s];
    const ListedRoute first = firstRouteInUse(state, s, 1);
    if (first.Route == 0 || !state.RouteEndButtons.valid(first.End))
        return;
    const bool twoLists = start.List2Count != 0;
    const ListedRoute second = twoLists ? firstRouteInUse(state, s, 2) : ListedRoute{};
    if (twoLists && (second.Route == 0 || !state.RouteEndButtons.valid(second.End)))
        return;

    for (TSignalBoxPanel* box : CurrentSignalBoxes(state)) {
        if (box->ReleaseLevers == nullptr)
            continue;
        const int count = std::min<int>(box->ReleaseLeverCount, box->ReleaseLevers->count());
        for (int lever = 1; lever <= count; ++lever) {
            if ((*box->ReleaseLevers)[lever].StartButton != s)
                continue;
            darkenSignalClearLamp(*box, darkenReleaseLever(*box, lever));
            break;
        }
    }
    markTrainArrived(state, start);

    ReleaseRouteTrack(state, s, first.End);
    darkenEnd(state, s, first.End);
    start.State = ButtonState::Dark;
    start.ChosenEnd1 = 0;
    start.ChosenEnd2 = 0;
    state.Routes[first.Route].State = RouteState::Free;
    if (twoLists) {
        ReleaseRouteTrack(state, s, second.End);
        darkenEnd(state, s, second.End);
        state.Routes[second.Route].State = RouteState::Free;
    }
    SwitchesFollowLevers(state, random);
}
