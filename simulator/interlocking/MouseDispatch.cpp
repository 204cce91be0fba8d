#include "simulator/interlocking/MouseDispatch.h"

#include "simulator/app/SimState.h"
#include "simulator/interlocking/HeldLevers.h"
#include "simulator/interlocking/LampTest.h"
#include "simulator/interlocking/LineBlock.h"
#include "simulator/interlocking/RouteCancel.h"
#include "simulator/interlocking/RouteChoice.h"
#include "simulator/interlocking/SignalBoxLeverOperations.h"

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
            GrantBlockConsent(state, k);
        }
        if (HitsElement(x, y, b.WithdrawX, b.WithdrawY, FixtureReach)) {
            b.Pressed[BlockButton::Withdraw] = PressVariant::Left;
            WithdrawBlockConsent(state, k);
        }
    }
    for (int k = 1; k <= state.GroupCancelButtons.count(); ++k) {
        TGroupCancelButton& b = state.GroupCancelButtons[k];
        if (!HitsElement(x, y, b.X, b.Y, FixtureReach))
            continue;
        b.Pressed = PressVariant::Left;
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
        }
    }
    for (int k = 1; k <= state.BlockEnds.count(); ++k) {
        TBlockEnd& b = state.BlockEnds[k];
        if (HitsElement(x, y, b.NoticeX, b.NoticeY, FixtureReach)) {
            b.Pressed[BlockButton::Notice] = PressVariant::Right;
            GiveArrivalNotice(state, k);
        }
    }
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
            lever.Pressed = PressVariant::Left;
            ClearSignalByLever(state, std::uint8_t(k));
        }
    }
    for (int k = 1; k <= state.RouteLockLevers.count(); ++k) {
        TRouteLockLever& lever = state.RouteLockLevers[k];
        if (HitsElement(x, y, lever.X, lever.Y, LeverReach)) {
            lever.Pressed = PressVariant::Left;
            LockRouteByLever(state, std::uint8_t(k));
        }
    }
    for (int k = 1; k <= state.RouteSetLevers.count(); ++k) {
        TRouteSetLever& lever = state.RouteSetLevers[k];
        if (HitsElement(x, y, lever.X, lever.Y, LeverReach)) {
            lever.Pressed = PressVariant::Left;
            SetRouteByLever(state, std::uint8_t(k));
        }
    }
    for (int k = 1; k <= state.SignalClearLevers.count(); ++k) {
        TSignalClearLever& lever = state.SignalClearLevers[k];
        if (HitsElement(x, y, lever.X, lever.Y, LeverReach)) {
            lever.Pressed = PressVariant::Left;
            ClearSignalForRoute(state, std::uint8_t(k));
        }
    }
}

void signalBoxRight(SimState& state, RandomPort& random, int x, int y) {
    for (int k = 1; k <= state.SignalLevers.count(); ++k) {
        TSignalLever& lever = state.SignalLevers[k];
        if (HitsElement(x, y, lever.X, lever.Y, LeverReach)) {
            lever.Pressed = PressVariant::Right;
            StopSignalByLever(state, random, std::uint8_t(k));
        }
    }
    for (int k = 1; k <= state.ReleaseLevers.count(); ++k) {
        TReleaseLever& lever = state.ReleaseLevers[k];
        if (HitsElement(x, y, lever.X, lever.Y, LeverReach)) {
            lever.Pressed = PressVariant::Right;
            ReleaseRouteByLever(state, std::uint8_t(k));
        }
    }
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
    release(state.RouteStartButtons);
    release(state.RouteEndButtons);
    release(state.RouteLockLevers);
    release(state.RouteSetLevers);
    release(state.GroupCancelButtons);
    release(state.ReleaseLevers);
    release(state.SignalLevers);
    release(state.SignalClearLevers);
    for (int k = 1; k <= state.BlockEnds.count(); ++k)
        state.BlockEnds[k].Pressed.fill(PressVariant::Released);
    state.HeldSignalLever = 0;
    state.HeldRouteLockLever = 0;
    state.HeldSignalClearLever = 0;
}
