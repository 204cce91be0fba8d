/*
 * Drives one route through the signal-box panel with simulated mouse input, after the route has
 * been chosen on panel 1: locked while its switch is still moving, set, its signal cleared, and
 * released once entered. The RouteLever fixture adds helpers to SignalBoxPanel: press and click
 * aim at a lever's X and Y, find picks levers out of the 1-based state arrays, and proceeding and
 * wantedPosition read the state back. The test also checks that a lever used before its stage
 * leaves the route's state as it was.
 */
#include "panel/SignalBoxPanel.h"
#include "simulator/panel/MouseDispatch.h"

#include <vector>

namespace {

// Start 3 has a release lever; its one route (7) leads to end 14 over switch 26.
constexpr int Start = 3;
constexpr int End = 14;
constexpr int Route = 7;
constexpr int Switch = 26;

class RouteLever : public SignalBoxPanel {
protected:
    // Only a mouse-down, so the lever stays held until PanelMouseUp is sent; click sends a whole
    // click.
    template <typename Lever> void press(const Lever& lever, Qt::MouseButton button = Qt::LeftButton) {
        PanelMouseDown(state, random, button, lever.X, lever.Y);
    }
    template <typename Lever> void click(const Lever& lever, Qt::MouseButton button = Qt::LeftButton) {
        PanelClick(state, random, button, lever.X, lever.Y);
    }
    // The state arrays are 1-based, so 0 is free to mean no match, and the test asserts against
    // it.
    template <typename Levers, typename Match> int find(const Levers& levers, Match match) const {
        for (int k = 1; k <= levers.count(); ++k)
            if (match(levers[k]))
                return k;
        return 0;
    }
    int switchLeverOf(int w) const {
        return find(state.SwitchLevers,
                    [w](const TSwitchLever& l) { return l.SwitchA == w || l.SwitchB == w; });
    }
    // The indices of every signal showing proceed, so the test can count how many signals the
    // clear lever cleared.
    std::vector<int> proceeding() const {
        std::vector<int> found;
        for (int k = 1; k <= state.Signals.count(); ++k)
            if (SignalShowsProceed(state.Signals[k]))
                found.push_back(k);
        return found;
    }
    // Finds Switch among the route's pairs and returns Position - 1, the form that
    // Switches[Switch].Position is compared in; a pair with Position 2 gives 1. It returns -1 when
    // the route does not pass over the switch.
    int wantedPosition() const {
        const TRoute& r = state.Routes[Route];
        for (int i = 1; i <= r.PairCount; ++i)
            if (r.Pairs[std::size_t(i)].Switch == Switch)
                return r.Pairs[std::size_t(i)].Position - 1;
        return -1;
    }
};

TEST_F(RouteLever, TheBoxLocksSetsSignalsAndReleasesTheDispatchersRoute) {
    giveStationWithSignalBox();
    showPanel(1);
    clickStart(Start);
    clickEnd(End);
    ASSERT_EQ(state.Routes[Route].State, RouteState::Chosen);
    showPanel(2);

    const int release =
        find(state.ReleaseLevers, [](const TReleaseLever& l) { return l.StartButton == Start; });
    const int lock = find(state.RouteLockLevers, [](const TRouteLockLever& l) { return l.EndButton == End; });
    // A lock lever for a different end, used to show that the wrong lock lever does not lock this
    // route.
    const int otherLock =
        find(state.RouteLockLevers, [](const TRouteLockLever& l) { return l.EndButton != End; });
    ASSERT_NE(release, 0);
    ASSERT_NE(lock, 0);
    const TReleaseLever& j = state.ReleaseLevers[release];
    const int set = j.RouteSetLever;
    const int signalClear = find(state.SignalClearLevers,
                                 [release](const TSignalClearLever& l) { return l.ReleaseLever == release; });
    ASSERT_NE(signalClear, 0);
    EXPECT_NE(j.State, 0) << "the release lever repeats its chosen start";

    // Nothing is locked or set before its time.
    click(state.RouteSetLevers[set]);
    click(state.RouteLockLevers[otherLock]);
    EXPECT_EQ(state.Routes[Route].State, RouteState::Chosen);

    // The switch is thrown so that it ends where the route needs it, still moving when the lock lever is
    // pressed: held down, the lever locks the route as soon as the throw ends.
    const int wanted = wantedPosition();
    ASSERT_GE(wanted, 0);
    const int switchLever = switchLeverOf(Switch);
    ASSERT_NE(switchLever, 0);
    // If the first click leaves Position at the wanted value, the test waits a second and clicks
    // again, so that either way a throw is under way when the lock lever goes down, and Position
    // equals wanted three seconds later.
    clickSwitchLever(switchLever);
    if (state.Switches[Switch].Position == wanted) {
        runSeconds(1.0);
        clickSwitchLever(switchLever);
    }
    ASSERT_FALSE(SwitchAtRest(state.Switches[Switch]));
    // Pressed and held rather than clicked: the lock is expected during runSeconds, once the throw
    // has ended, not at the press.
    press(state.RouteLockLevers[lock]);
    EXPECT_EQ(state.Routes[Route].State, RouteState::Chosen) << "a moving switch holds the lock";
    runSeconds(3.0);
    EXPECT_EQ(state.Switches[Switch].Position, wanted);
    EXPECT_EQ(state.Routes[Route].State, RouteState::Locked);
    EXPECT_EQ(state.Switches[Switch].RouteLocked, 1);
    PanelMouseUp(state, Qt::LeftButton);
    EXPECT_EQ(state.HeldRouteLockLever, 0);

    // No signal before the route is set.
    click(state.SignalClearLevers[signalClear]);
    // Its element stays at 0 because the route is only locked, not yet set.
    EXPECT_EQ(state.SignalBoxElements[state.SignalClearLevers[signalClear].Element].State, 0);

    click(state.RouteSetLevers[set]);
    EXPECT_EQ(state.Routes[Route].State, RouteState::Set);
    EXPECT_EQ(state.RouteSetLevers[set].State, 1);
    EXPECT_EQ(j.State, ButtonState::Steady);
    EXPECT_EQ(state.RouteStartButtons[Start].State, ButtonState::Steady);
    EXPECT_EQ(state.RouteEndButtons[End].State, ButtonState::Steady);

    EXPECT_TRUE(proceeding().empty());
    click(state.SignalClearLevers[signalClear]);
    EXPECT_EQ(state.SignalBoxElements[state.SignalClearLevers[signalClear].Element].State, 1);
    const std::vector<int> cleared = proceeding();
    ASSERT_EQ(cleared.size(), 1U);
    EXPECT_EQ(state.PanelSignalLamps[state.Signals[cleared.front()].PanelLamp].Lit, 1);

    // The train has entered (the occupancy does that): the release lever frees the route for the group
    // cancel, but only once the lamp pair shows red and white.
    state.Routes[Route].State = RouteState::Entered;
    state.ReleaseLevers[release].State = ButtonState::Blinking;
    state.ReleaseLampPairs[j.LampPair].State = ReleaseLampState::Red;
    // A right-click while the lamp pair shows only red leaves the route Entered; the same click
    // after the pair turns red and white releases it.
    click(j, Qt::RightButton);
    EXPECT_EQ(state.Routes[Route].State, RouteState::Entered);
    state.ReleaseLampPairs[j.LampPair].State = ReleaseLampState::RedWhite;
    click(j, Qt::RightButton);
    EXPECT_EQ(state.Routes[Route].State, RouteState::Released);
    EXPECT_EQ(j.State, 0);
    EXPECT_EQ(state.RouteStartButtons[Start].State, ButtonState::Dark);
    // The group cancel button of the start button's group is what the release hands the route on
    // to.
    EXPECT_EQ(state.GroupCancelButtons[state.RouteStartButtons[Start].Group].State, 1);
}

} // namespace
