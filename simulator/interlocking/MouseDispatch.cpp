#include "simulator/interlocking/MouseDispatch.h"

#include "simulator/app/SimState.h"
#include "simulator/interlocking/HeldLevers.h"
#include "simulator/interlocking/LineBlock.h"
#include "simulator/interlocking/RouteCancel.h"
#include "simulator/interlocking/RouteChoice.h"
#include "simulator/interlocking/SignalBoxLeverOperations.h"
#include "simulator/panel/LampTest.h"
#include "simulator/panel/PanelButtons.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/panel/SignalBoxLevers.h"

namespace {

// Hit radii by element kind.
constexpr int StartButtonLeftReach = 4;
constexpr int StartButtonRightReach = 5;
constexpr int EndButtonReach = 4;
constexpr int FixtureReach = 5; // emergency cancel, block-end and group cancel buttons
constexpr int SwitchLeverReach = 9;
constexpr int LampTestReach = 3;
constexpr int LeverReach = 4;

// The handle of an open emergency-cancel cover, right of the knob.
bool hitsCover(int x, int y, const TEmergencyCancelButton& b) {
    return x >= b.X + 2 && x <= b.X + 8 && y >= b.Y - 2 && y <= b.Y + 3;
}

void dispatcherLeft(SimState& state, RandomPort& random, int x, int y) {
    for (int k = 1; k <= state.RouteStartButtons.count(); ++k) {
        const TRouteStartButton& b = state.RouteStartButtons[k];
        if (HitsElement(x, y, b.X, b.Y, StartButtonLeftReach)) {
            // A start button takes the whole click.
            ChooseRouteStart(state, k);
            return;
        }
    }
    for (int k = 1; k <= state.RouteEndButtons.count(); ++k) {
        const TRouteEndButton& b = state.RouteEndButtons[k];
        if (HitsElement(x, y, b.X, b.Y, EndButtonReach))
            ChooseRouteEnd(state, k);
    }
    for (int k = 1; k <= state.EmergencyCancelButtons.count(); ++k) {
        const TEmergencyCancelButton& b = state.EmergencyCancelButtons[k];
        if (b.CoverOpen != 0 && HitsElement(x, y, b.X, b.Y, FixtureReach))
            EmergencyCancelRoute(state, random, k);
    }
    for (int k = 1; k <= state.BlockEnds.count(); ++k) {
        TBlockEnd& b = state.BlockEnds[k];
        if (HitsElement(x, y, b.GrantX, b.GrantY, FixtureReach)) {
            b.Pressed[BlockButton::Grant] = PressVariant::Left;
            DrawBlockEnd(state, k);
            ShowPanel(state);
            GrantBlockConsent(state, k);
        }
        if (HitsElement(x, y, b.WithdrawX, b.WithdrawY, FixtureReach)) {
            b.Pressed[BlockButton::Withdraw] = PressVariant::Left;
            DrawBlockEnd(state, k);
            ShowPanel(state);
            WithdrawBlockConsent(state, k);
        }
    }
    for (int k = 1; k <= state.GroupCancelButtons.count(); ++k) {
        TGroupCancelButton& b = state.GroupCancelButtons[k];
        if (!HitsElement(x, y, b.X, b.Y, FixtureReach))
            continue;
        b.Pressed = PressVariant::Left;
        DrawGroupCancelButton(state, k);
        ShowPanel(state);
        if (b.State == GroupCancelState::Dark)
            break;
        CancelGroupRoute(state, random, k);
    }
}

void dispatcherRight(SimState& state, int x, int y) {
    for (int k = 1; k <= state.RouteStartButtons.count(); ++k) {
        const TRouteStartButton& b = state.RouteStartButtons[k];
        if (HitsElement(x, y, b.X, b.Y, StartButtonRightReach))
            CancelRouteChoice(state, k);
    }
    for (int k = 1; k <= state.EmergencyCancelButtons.count(); ++k) {
        TEmergencyCancelButton& b = state.EmergencyCancelButtons[k];
        if (HitsElement(x, y, b.X, b.Y, FixtureReach) || hitsCover(x, y, b)) {
            b.CoverOpen = b.CoverOpen != 0 ? 0 : 1;
            DrawEmergencyCancelButton(state, k);
            ShowPanel(state);
        }
    }
    for (int k = 1; k <= state.BlockEnds.count(); ++k) {
        TBlockEnd& b = state.BlockEnds[k];
        if (HitsElement(x, y, b.NoticeX, b.NoticeY, FixtureReach)) {
            b.Pressed[BlockButton::Notice] = PressVariant::Right;
            DrawBlockEnd(state, k);
            ShowPanel(state);
            GiveArrivalNotice(state, k);
        }
    }
}

// Presses a button-type lever: its variant set, redrawn and the panel shown, before its operation runs.
template <typename Lever, typename Draw>
void pressLever(SimState& state, Lever& lever, int k, PressVariant variant, Draw draw) {
    lever.Pressed = variant;
    draw(state, k);
    ShowPanel(state);
}

void signalBoxLeft(SimState& state, RandomPort& random, int x, int y) {
    for (int k = 1; k <= state.SwitchLevers.count(); ++k) {
        const TSwitchLever& lever = state.SwitchLevers[k];
        if (HitsElement(x, y, lever.X, lever.Y, SwitchLeverReach) && TurnSwitchLever(state, random, k))
            break;
    }
    if (HitsElement(x, y, state.LampTestButton.X, state.LampTestButton.Y, LampTestReach))
        StartLampTest(state);
    for (int k = 1; k <= state.SignalLevers.count(); ++k) {
        TSignalLever& lever = state.SignalLevers[k];
        if (HitsElement(x, y, lever.X, lever.Y, LeverReach)) {
            pressLever(state, lever, k, PressVariant::Left, DrawSignalLever);
            ClearSignalByLever(state, std::uint8_t(k));
        }
    }
    for (int k = 1; k <= state.RouteLockLevers.count(); ++k) {
        TRouteLockLever& lever = state.RouteLockLevers[k];
        if (HitsElement(x, y, lever.X, lever.Y, LeverReach)) {
            pressLever(state, lever, k, PressVariant::Left, DrawRouteLockLever);
            LockRouteByLever(state, std::uint8_t(k));
        }
    }
    for (int k = 1; k <= state.RouteSetLevers.count(); ++k) {
        TRouteSetLever& lever = state.RouteSetLevers[k];
        if (HitsElement(x, y, lever.X, lever.Y, LeverReach)) {
            pressLever(state, lever, k, PressVariant::Left, DrawRouteSetLever);
            SetRouteByLever(state, std::uint8_t(k));
        }
    }
    for (int k = 1; k <= state.SignalClearLevers.count(); ++k) {
        TSignalClearLever& lever = state.SignalClearLevers[k];
        if (HitsElement(x, y, lever.X, lever.Y, LeverReach)) {
            pressLever(state, lever, k, PressVariant::Left, DrawSignalClearLever);
            ClearSignalForRoute(state, std::uint8_t(k));
        }
    }
}

void signalBoxRight(SimState& state, RandomPort& random, int x, int y) {
    for (int k = 1; k <= state.SignalLevers.count(); ++k) {
        TSignalLever& lever = state.SignalLevers[k];
        if (HitsElement(x, y, lever.X, lever.Y, LeverReach)) {
            pressLever(state, lever, k, PressVariant::Right, DrawSignalLever);
            StopSignalByLever(state, random, std::uint8_t(k));
        }
    }
    for (int k = 1; k <= state.ReleaseLevers.count(); ++k) {
        TReleaseLever& lever = state.ReleaseLevers[k];
        if (HitsElement(x, y, lever.X, lever.Y, LeverReach)) {
            pressLever(state, lever, k, PressVariant::Right, DrawReleaseLever);
            ReleaseRouteByLever(state, std::uint8_t(k));
        }
    }
}

// Lets go of every element of an array whose byte is set; redrawn only on its own panel.
template <typename Array, typename Draw>
void release(SimState& state, Array& elements, bool ownPanelShown, Draw draw) {
    for (int k = 1; k <= elements.count(); ++k) {
        if (elements[k].Pressed == PressVariant::Released)
            continue;
        elements[k].Pressed = PressVariant::Released;
        if (ownPanelShown)
            draw(state, k);
    }
}

} // namespace

void PanelMouseDown(SimState& state, RandomPort& random, Qt::MouseButton button, int x, int y) {
    // The editor view's clicks belong to its station pick, which the window hands to the editor.
    if (!state.StationBuilt || state.EditorMode || state.Paused)
        return;
    const bool left = button == Qt::LeftButton;
    const bool right = button == Qt::RightButton;
    if (state.ActivePanel == StationPanel::Dispatcher) {
        if (left)
            dispatcherLeft(state, random, x, y);
        else if (right)
            dispatcherRight(state, x, y);
    } else if (state.ActivePanel == StationPanel::SignalBox) {
        if (left)
            signalBoxLeft(state, random, x, y);
        else if (right)
            signalBoxRight(state, random, x, y);
    }
}

void PanelMouseUp(SimState& state, Qt::MouseButton button) {
    if (!state.StationBuilt)
        return;
    if (state.ActivePanel == StationPanel::SignalBox &&
        state.LampTestButton.Pressed != PressVariant::Released && button == Qt::LeftButton)
        EndLampTest(state);
    const bool dispatcher = state.ActivePanel == StationPanel::Dispatcher;
    const bool signalBox = state.ActivePanel == StationPanel::SignalBox;
    release(state, state.RouteStartButtons, dispatcher, DrawRouteStartButton);
    release(state, state.RouteEndButtons, dispatcher, DrawRouteEndButton);
    release(state, state.RouteLockLevers, signalBox, DrawRouteLockLever);
    release(state, state.RouteSetLevers, signalBox, DrawRouteSetLever);
    release(state, state.GroupCancelButtons, dispatcher, DrawGroupCancelButton);
    release(state, state.ReleaseLevers, signalBox, DrawReleaseLever);
    release(state, state.SignalLevers, signalBox, DrawSignalLever);
    release(state, state.SignalClearLevers, signalBox, DrawSignalClearLever);
    for (int k = 1; k <= state.BlockEnds.count(); ++k) {
        TBlockEnd& end = state.BlockEnds[k];
        bool wasPressed = false;
        for (PressVariant& pressed : end.Pressed) {
            wasPressed = wasPressed || pressed != PressVariant::Released;
            pressed = PressVariant::Released;
        }
        if (wasPressed && dispatcher)
            DrawBlockEnd(state, k);
    }
    ShowPanel(state);
    state.HeldSignalLever = 0;
    state.HeldRouteLockLever = 0;
    state.HeldSignalClearLever = 0;
}
