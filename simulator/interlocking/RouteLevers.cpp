/*
 * Works the signal box's route levers in order. SetRouteByLever turns a Locked route of a release
 * lever's start into Set. ClearSignalForRoute then clears that route's signal when the track
 * allows it and, for a departure onto a line block, when the line clears allow it.
 * ReleaseRouteByLever later turns an Entered route into Released and sets the start's group cancel
 * button blinking. Each lever is tied through its release lever to a route-set lever, a lamp pair
 * and a start button, and routes are looked up by state in that start's one or two lists.
 */
#include "simulator/app/SimState.h"
#include "simulator/app/Sounds.h"
#include "simulator/interlocking/LineBlock.h"
#include "simulator/interlocking/RouteLookups.h"
#include "simulator/interlocking/ShownIndications.h"
#include "simulator/interlocking/SignalBoxLeverOperations.h"
#include "simulator/station/SectionIndication.h"

namespace {

// The first route of a start's list (1 or 2) in state `wanted`, with its end button; {0, 0} when none.
struct ListedRoute {
    int Route = 0;
    int End = 0;
};
ListedRoute firstInState(const SimState& state, const TRouteStartButton& s, int list, RouteState wanted) {
    const int count = list == 1 ? s.List1Count : s.List2Count;
    // Lists are 1-based, and an entry whose route index is invalid is skipped.
    for (int i = 1; i <= count; ++i) {
        const std::size_t at = std::size_t(i);
        const int r = list == 1 ? s.RouteList1[at] : s.RouteList2[at];
        if (state.Routes.valid(r) && state.Routes[r].State == wanted)
            return {r, list == 1 ? s.EndList1[at] : s.EndList2[at]};
    }
    return {};
}

bool sectionOccupied(const SimState& state, int section) {
    return state.TrackSections.valid(section) && state.TrackSections[section].Occupied != 0;
}

void clearSignal(SimState& state, int k) {
    if (!state.Signals.valid(k))
        return;
    TSignal& signal = state.Signals[k];
    // Only a lit red lamp goes dark, so an absent red lamp stays absent; green is cleared when
    // present, and yellow only when the signal has no green.
    if (signal.RedLamp == SignalLampState::Lit)
        signal.RedLamp = SignalLampState::Dark;
    if (signal.GreenLamp != SignalLampState::Absent)
        signal.GreenLamp = SignalLampState::Lit;
    else if (signal.YellowLamp != SignalLampState::Absent)
        signal.YellowLamp = SignalLampState::Lit;
    if (state.PanelSignalLamps.valid(signal.PanelLamp))
        state.PanelSignalLamps[signal.PanelLamp].Lit = 1;
}

// The line beyond start s's boundary: the first section from its start section outward in its direction
// that leads onto a line.
int lineBeyond(const SimState& state, const TRouteStartButton& s) {
    const std::size_t d = s.Direction == 0 ? 0 : 1;
    int section = s.StartSection;
    // The walk is capped at the number of sections, so a chain of sections that loops ends with 0.
    for (int steps = 0; state.TrackSections.valid(section) && steps <= state.TrackSections.count(); ++steps) {
        if (const int line = state.TrackSections[section].Line[d]; line != 0)
            return line;
        section = state.TrackSections[section].NextSection[d];
    }
    return 0;
}

// A departure onto a line worked with a line block needs the consent received and the line clear at our
// end and the consent given at the far end; it uses both line clears up. False when refused.
bool takeLineClear(SimState& state, const TRouteStartButton& s) {
    const int line = lineBeyond(state, s);
    if (!state.LineRecords.valid(line) || state.LineRecords[line].BlockKind != TBlockKind::LineBlock)
        return true;
    const TLine& l = state.LineRecords[line];
    // Index 1 - d is this station's side of the line and d the far side, as OwnLineSide picks them
    // from the start's direction.
    const std::size_t d = std::size_t(1 - OwnLineSide(state, l, s.Direction == 0 ? 1 : 0));
    TBlockEnd* ours = nullptr;
    // A zero block end index on our side means there is no block end to check here.
    if (const int our = l.BlockEndIndex[1 - d]; our != 0) {
        if (!state.BlockEnds.valid(our))
            return false;
        ours = &state.BlockEnds[our];
        if (ours->LineClear == 0 || ours->State != BlockState::ConsentReceived)
            return false;
    }
    TBlockEnd* far = nullptr;
    const int farIndex = l.BlockEndIndex[d];
    const int farStation = l.EndStation[d];
    // The far end is checked only when its station has a dispatcher panel with block ends;
    // otherwise far stays null and nothing is used up there.
    if (farIndex != 0 && state.StationRecords.valid(farStation)) {
        const TDispatcherPanel* panel = state.StationRecords[farStation].DispatcherPanel;
        if (panel != nullptr && panel->BlockEnds != nullptr) {
            if (farIndex > std::min<int>(panel->BlockEndCount, panel->BlockEnds->count()))
                return false;
            far = &(*panel->BlockEnds)[farIndex];
            if (far->LineClear == 0 || far->State != BlockState::ConsentGiven)
                return false;
        }
    }
    // Both line clears are used up only after every check has passed, and each one plays the
    // line-free-off sound.
    if (far != nullptr) {
        far->LineClear = 0;
        PlayOneShotSound(state, state.LineFreeOffSound);
    }
    if (ours != nullptr) {
        ours->LineClear = 0;
        PlayOneShotSound(state, state.LineFreeOffSound);
    }
    ShowBlockEndStates(state);
    return true;
}

} // namespace

void SetRouteByLever(SimState& state, std::uint8_t k) {
    if (!state.RouteSetLevers.valid(k))
        return;
    int j = 0;
    // The first non-dark release lever that names route-set lever k is used.
    for (int i = 1; i <= state.ReleaseLevers.count() && j == 0; ++i)
        if (state.ReleaseLevers[i].RouteSetLever == k && state.ReleaseLevers[i].State != ButtonState::Dark)
            j = i;
    if (j == 0 || !state.RouteStartButtons.valid(state.ReleaseLevers[j].StartButton))
        return;
    TRouteStartButton& s = state.RouteStartButtons[state.ReleaseLevers[j].StartButton];
    const ListedRoute r1 = firstInState(state, s, 1, RouteState::Locked);
    if (r1.Route == 0)
        return;
    // With two lists, both halves must be Locked; list 2's route is set first, and a missing
    // second half leaves everything unchanged.
    if (s.List2Count != 0) {
        const ListedRoute r2 = firstInState(state, s, 2, RouteState::Locked);
        if (r2.Route == 0)
            return;
        state.Routes[r2.Route].State = RouteState::Set;
        if (state.RouteEndButtons.valid(r2.End))
            state.RouteEndButtons[r2.End].State = ButtonState::Steady;
    }
    s.State = ButtonState::Steady;
    state.Routes[r1.Route].State = RouteState::Set;
    state.RouteSetLevers[k].State = ButtonState::Steady;
    if (state.RouteEndButtons.valid(r1.End))
        state.RouteEndButtons[r1.End].State = ButtonState::Steady;
    state.ReleaseLevers[j].State = ButtonState::Steady;
}

void ClearSignalForRoute(SimState& state, std::uint8_t k) {
    // The held lever is recorded even when the rest of the call refuses.
    state.HeldSignalClearLever = k;
    if (!state.SignalClearLevers.valid(k))
        return;
    const TSignalClearLever& lever = state.SignalClearLevers[k];
    if (!state.ReleaseLevers.valid(lever.ReleaseLever))
        return;
    const TReleaseLever& j = state.ReleaseLevers[lever.ReleaseLever];
    if (j.State != ButtonState::Steady || !state.RouteSetLevers.valid(j.RouteSetLever) ||
        state.RouteSetLevers[j.RouteSetLever].State != ButtonState::Steady ||
        !state.RouteStartButtons.valid(j.StartButton))
        return;
    const TRouteStartButton& s = state.RouteStartButtons[j.StartButton];
    const ListedRoute r1 = firstInState(state, s, 1, RouteState::Set);
    const ListedRoute r2 = s.List2Count != 0 ? firstInState(state, s, 2, RouteState::Set) : ListedRoute{};
    if (r1.Route == 0 || !state.RouteEndButtons.valid(r1.End) ||
        (s.List2Count != 0 && (r2.Route == 0 || !state.RouteEndButtons.valid(r2.End))))
        return;
    // The signal-clear lamp must be Off, so a second pull on an already cleared route does
    // nothing.
    if (!state.SignalBoxElements.valid(lever.Element) ||
        state.SignalBoxElements[lever.Element].State != IndicationState::Off)
        return;
    const TRouteEndButton& e1 = state.RouteEndButtons[r1.End];
    int signal = 0;
    // There are three cases. A single route in the start's direction needs the start section free,
    // takes the signal at its end's section, and uses the line clear when that signal exists. A
    // single route against the start's direction needs the end section free and searches outward
    // from the start. A two-part route needs the section of the non-leading half free and uses the
    // signal at e1 when e1 leads, otherwise at e2.
    if (s.List2Count == 0 && e1.Direction == s.Direction) {
        if (sectionOccupied(state, s.StartSection))
            return;
        signal = FindStationSignal(state, e1.Section, e1.Direction);
        if (signal != 0 && !takeLineClear(state, s))
            return;
    } else if (s.List2Count == 0) {
        if (sectionOccupied(state, e1.Section))
            return;
        signal = SearchSignalOutward(
            state, s, [&](int section) { return FindStationSignal(state, section, s.Direction); });
    } else {
        const TRouteEndButton& e2 = state.RouteEndButtons[r2.End];
        const bool firstLeads = e1.Direction == s.Direction;
        if (sectionOccupied(state, firstLeads ? e2.Section : e1.Section))
            return;
        const TRouteEndButton& key = firstLeads ? e1 : e2;
        signal = FindStationSignal(state, key.Section, key.Direction);
    }
    // The signal-clear lamp turns on even when no station signal is found.
    if (signal != 0)
        clearSignal(state, signal);
    SetSignalBoxElement(state, lever.Element, IndicationState::Route);
}

void ReleaseRouteByLever(SimState& state, std::uint8_t k) {
    if (!state.ReleaseLevers.valid(k))
        return;
    TReleaseLever& j = state.ReleaseLevers[k];
    // Release needs the lever blinking and its lamp pair showing red and white.
    if (j.State != ButtonState::Blinking || !state.ReleaseLampPairs.valid(j.LampPair) ||
        state.ReleaseLampPairs[j.LampPair].State != ReleaseLampState::RedWhite ||
        !state.RouteStartButtons.valid(j.StartButton))
        return;
    j.State = ButtonState::Dark;
    TRouteStartButton& s = state.RouteStartButtons[j.StartButton];
    s.State = ButtonState::Dark;
    if (state.GroupCancelButtons.valid(s.Group))
        state.GroupCancelButtons[s.Group].State = GroupCancelState::Blinking;
    // Only the first Entered route of each list is released; a start without a second list finds
    // none in list 2, because its count is 0.
    for (const int list : {1, 2})
        if (const ListedRoute r = firstInState(state, s, list, RouteState::Entered); r.Route != 0)
            state.Routes[r.Route].State = RouteState::Released;
}
