/*
 * Runs the dispatcher's route choice as a small state machine kept in SimState. ChooseRouteStart
 * opens a choice by setting SelectingStart and the AwaitingEnd flags. ChooseRouteEnd takes ends
 * from the start's lists and clears those flags. While the other list is still awaited, the end
 * just taken is kept in FirstChosenEnd; the last end taken calls SetRoute and resets the choice.
 * CancelRouteChoice undoes an open choice. An end facing against the start's direction reserves
 * its section, and any later opposite-facing end on that section is refused while the reservation
 * stands.
 */
#include "simulator/interlocking/RouteChoice.h"

#include "simulator/app/SimState.h"
#include "simulator/interlocking/RouteLookups.h"
#include "simulator/interlocking/SetRoute.h"
#include "simulator/interlocking/ShownIndications.h"

namespace {

bool startDark(const SimState& state, int k) {
    return !state.RouteStartButtons.valid(k) || state.RouteStartButtons[k].State == ButtonState::Dark;
}

bool groupArmed(const SimState& state, int group) {
    return state.GroupCancelButtons.valid(group) &&
           state.GroupCancelButtons[group].State != GroupCancelState::Dark;
}

bool endReserved(const SimState& state, int section) {
    return state.TrackSections.valid(section) && state.TrackSections[section].EndReserved != 0;
}

// Takes end button k from one of start s's lists (list 1 or 2) when it is there and may be taken; the
// route of its entry becomes Chosen. False when the list does not hold it or it is refused.
bool takeEnd(SimState& state, int s, int k, int list) {
    TRouteStartButton& start = state.RouteStartButtons[s];
    const int count = list == 1 ? start.List1Count : start.List2Count;
    const auto& ends = list == 1 ? start.EndList1 : start.EndList2;
    const auto& routes = list == 1 ? start.RouteList1 : start.RouteList2;
    // Lists are 1-based, and only the first entry equal to k is considered, so a refused end is
    // not looked for further down the list.
    for (int i = 1; i <= count; ++i) {
        if (ends[std::size_t(i)] != k)
            continue;
        TRouteEndButton& end = state.RouteEndButtons[k];
        const bool opposite = end.Direction != start.Direction;
        // A blinking or steady end is already in use, and an opposite-facing end whose section is
        // already reserved is refused.
        if (end.State != ButtonState::Dark || (opposite && endReserved(state, end.Section)))
            return false;
        if (const int r = routes[std::size_t(i)]; state.Routes.valid(r))
            state.Routes[r].State = RouteState::Chosen;
        end.State = ButtonState::Blinking;
        if (opposite && state.TrackSections.valid(end.Section)) {
            state.TrackSections[end.Section].EndReserved = 1;
            IndicateSectionOnDispatcher(state, end.Section, IndicationState::Route);
        }
        (list == 1 ? start.ChosenEnd1 : start.ChosenEnd2) = std::uint8_t(k);
        return true;
    }
    return false;
}

// The last awaited end completes the choice: the route is set where it can be, and the choice closes.
void completeChoice(SimState& state, int k) {
    SetRoute(state, k);
    state.FirstChosenEnd = 0;
    state.SelectingStart = 0;
}

} // namespace

void ChooseRouteStart(SimState& state, int k) {
    TRouteStartButton& start = state.RouteStartButtons[k];
    start.Pressed = PressVariant::Left;
    if (start.State == ButtonState::Dark && startDark(state, start.PartnerStart) &&
        !groupArmed(state, start.Group) && state.AwaitingEnd1 == 0 && state.AwaitingEnd2 == 0) {
        start.State = ButtonState::Blinking;
        state.SelectingStart = k;
        // A start with a second list must wait for an end from each list before the route can be
        // set.
        if (start.List2Count != 0)
            state.AwaitingEnd2 = 1;
        state.AwaitingEnd1 = 1;
    }
}

void ChooseRouteEnd(SimState& state, int k) {
    state.RouteEndButtons[k].Pressed = PressVariant::Left;
    const int s = state.SelectingStart;
    if ((state.AwaitingEnd1 != 0 || state.AwaitingEnd2 != 0) && state.RouteStartButtons.valid(s)) {
        // Once list 1 takes k, its button blinks, so the list-2 check on the same click refuses
        // it; the second list's end needs a click of its own.
        if (state.AwaitingEnd1 != 0 && takeEnd(state, s, k, 1)) {
            state.AwaitingEnd1 = 0;
            if (state.AwaitingEnd2 != 0)
                state.FirstChosenEnd = std::uint8_t(k);
            else
                completeChoice(state, k);
        }
        if (state.AwaitingEnd2 != 0 && takeEnd(state, s, k, 2)) {
            if (state.AwaitingEnd1 != 0)
                state.FirstChosenEnd = std::uint8_t(k);
            else
                completeChoice(state, k);
            // AwaitingEnd2 is cleared after completeChoice, because completeChoice resets
            // SelectingStart and FirstChosenEnd but not the awaiting flags.
            state.AwaitingEnd2 = 0;
        }
    }
}

void CancelRouteChoice(SimState& state, int k) {
    TRouteStartButton& start = state.RouteStartButtons[k];
    start.Pressed = PressVariant::Right;
    const bool choosing = state.AwaitingEnd1 != 0 || state.AwaitingEnd2 != 0;
    // A right click on any other start, or while no choice is open, only marks the button pressed.
    if (!choosing || k != state.SelectingStart)
        return;
    start.State = ButtonState::Dark;
    // An open choice holds at most one taken end, because taking the last awaited end closes the
    // choice; so only the first chosen end needs undoing.
    if (const int f = state.FirstChosenEnd; state.RouteEndButtons.valid(f)) {
        if (const int r = FindRouteByButtons(state, k, f); state.Routes.valid(r))
            state.Routes[r].State = RouteState::Free;
        TRouteEndButton& end = state.RouteEndButtons[f];
        end.State = ButtonState::Dark;
        if (end.Direction != start.Direction && state.TrackSections.valid(end.Section)) {
            state.TrackSections[end.Section].EndReserved = 0;
            IndicateSectionOnDispatcher(state, end.Section, IndicationState::Off);
        }
    }
    start.ChosenEnd1 = 0;
    start.ChosenEnd2 = 0;
    state.FirstChosenEnd = 0;
    state.SelectingStart = 0;
    state.AwaitingEnd1 = 0;
    state.AwaitingEnd2 = 0;
}
