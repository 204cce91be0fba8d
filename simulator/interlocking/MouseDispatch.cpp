/*
 * Turns mouse presses and releases on the shown panel into interlocking operations. A press asks
 * PanelHitsAt for the reached elements in handling order and hands each to pressElement, which
 * marks the button or lever pressed and calls its route, block, lamp-test or lever operation. A
 * release springs every button and lever back, ends the lamp test and clears the held levers.
 */
#include "simulator/interlocking/MouseDispatch.h"

#include "simulator/app/SimState.h"
#include "simulator/interlocking/HeldLevers.h"
#include "simulator/interlocking/LampTest.h"
#include "simulator/interlocking/LineBlock.h"
#include "simulator/interlocking/PanelHits.h"
#include "simulator/interlocking/RouteCancel.h"
#include "simulator/interlocking/RouteChoice.h"
#include "simulator/interlocking/SignalBoxLeverOperations.h"

#include <optional>

namespace {

// What a press does to one element it reached; false when it stops the handling of the further elements
// of the same kind.
bool pressElement(SimState& state, RandomPort& random, Qt::MouseButton button, PanelHit hit) {
    const int k = hit.element;
    const bool left = button == Qt::LeftButton;
    switch (hit.kind) {
    case PanelHitKind::RouteStart:
        // The left button chooses a route start; a right press, the only other button that reaches
        // start buttons, cancels the choice.
        left ? ChooseRouteStart(state, k) : CancelRouteChoice(state, k);
        return true;
    case PanelHitKind::RouteEnd:
        ChooseRouteEnd(state, k);
        return true;
    case PanelHitKind::EmergencyCancel: {
        TEmergencyCancelButton& b = state.EmergencyCancelButtons[k];
        // The left button works the button only under an open cover; the right one opens and closes it.
        if (!left)
            b.CoverOpen = b.CoverOpen != 0 ? 0 : 1;
        else if (b.CoverOpen != 0)
            EmergencyCancelRoute(state, random, k);
        return true;
    }
    case PanelHitKind::BlockGrant:
        state.BlockEnds[k].Pressed[BlockButton::Grant] = PressVariant::Left;
        GrantBlockConsent(state, k);
        return true;
    case PanelHitKind::BlockWithdraw:
        state.BlockEnds[k].Pressed[BlockButton::Withdraw] = PressVariant::Left;
        WithdrawBlockConsent(state, k);
        return true;
    case PanelHitKind::BlockNotice:
        // The notice button alone is marked with the right press variant, as only the right button
        // reaches it.
        state.BlockEnds[k].Pressed[BlockButton::Notice] = PressVariant::Right;
        GiveArrivalNotice(state, k);
        return true;
    case PanelHitKind::GroupCancel: {
        TGroupCancelButton& b = state.GroupCancelButtons[k];
        b.Pressed = PressVariant::Left;
        // A dark group-cancel button stays marked pressed but cancels nothing, and its false ends
        // the handling of the later group-cancel buttons of this press.
        if (b.State == GroupCancelState::Dark)
            return false;
        CancelGroupRoute(state, random, k);
        return true;
    }
    case PanelHitKind::SwitchLever:
        // A lever whose switch is occupied or locked ends the turning of levers by this press.
        return !TurnSwitchLever(state, random, k);
    case PanelHitKind::LampTest:
        StartLampTest(state);
        return true;
    case PanelHitKind::SignalLever:
        // The variant records which button pressed the lever; the right button stops the signal
        // instead of clearing it.
        state.SignalLevers[k].Pressed = left ? PressVariant::Left : PressVariant::Right;
        left ? ClearSignalByLever(state, std::uint8_t(k)) : StopSignalByLever(state, random, std::uint8_t(k));
        return true;
    case PanelHitKind::RouteLockLever:
        state.RouteLockLevers[k].Pressed = PressVariant::Left;
        LockRouteByLever(state, std::uint8_t(k));
        return true;
    case PanelHitKind::RouteSetLever:
        state.RouteSetLevers[k].Pressed = PressVariant::Left;
        SetRouteByLever(state, std::uint8_t(k));
        return true;
    case PanelHitKind::SignalClearLever:
        state.SignalClearLevers[k].Pressed = PressVariant::Left;
        ClearSignalForRoute(state, std::uint8_t(k));
        return true;
    case PanelHitKind::ReleaseLever:
        state.ReleaseLevers[k].Pressed = PressVariant::Right;
        ReleaseRouteByLever(state, std::uint8_t(k));
        return true;
    }
    return true;
}

// Lets go of every element of an array.
template <typename Array> void release(Array& elements) {
    for (int k = 1; k <= elements.count(); ++k)
        elements[k].Pressed = PressVariant::Released;
}

} // namespace

void PanelMouseDown(SimState& state, RandomPort& random, Qt::MouseButton button, int x, int y) {
    // The editor view's clicks belong to its station pick, which the window hands to the editor.
    if (!state.StationBuilt || state.EditorMode || state.Paused)
        return;
    // Holds the kind whose handling ended; later hits of that kind are skipped, other kinds still
    // run. Example: when switch lever 2 returns false, levers 3 and later are skipped, but a
    // lamp-test hit after them still starts the test.
    std::optional<PanelHitKind> stopped;
    for (const PanelHit& hit : PanelHitsAt(state, state.ActivePanel, button, x, y))
        if (hit.kind != stopped && !pressElement(state, random, button, hit))
            stopped = hit.kind;
}

void PanelMouseUp(SimState& state, Qt::MouseButton button) {
    if (!state.StationBuilt)
        return;
    // The lamp test ends only on the signal box, while the test button is held and when the left
    // button rises; releasing another button leaves the lamps lit.
    if (state.ActivePanel == StationPanel::SignalBox &&
        state.LampTestButton.Pressed != PressVariant::Released && button == Qt::LeftButton)
        EndLampTest(state);
    // Every array is let go whatever the press reached, so a release after no press only rewrites
    // Released.
    release(state.RouteStartButtons);
    release(state.RouteEndButtons);
    release(state.RouteLockLevers);
    release(state.RouteSetLevers);
    release(state.GroupCancelButtons);
    release(state.ReleaseLevers);
    release(state.SignalLevers);
    release(state.SignalClearLevers);
    // Each block end holds one pressed state per button, so every one is reset.
    for (int k = 1; k <= state.BlockEnds.count(); ++k)
        state.BlockEnds[k].Pressed.fill(PressVariant::Released);
    // The held levers are cleared with every release, whatever the press did.
    state.HeldSignalLever = 0;
    state.HeldRouteLockLever = 0;
    state.HeldSignalClearLever = 0;
}
