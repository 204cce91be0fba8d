/*
 * Tests that the signal box levers work a route chosen on the dispatcher panel. The release, route
 * lock, route set and signal clear levers take the route from Chosen through Locked and Set to a
 * proceed signal, and later to Released. The RouteLever fixture adds helpers that press or click a
 * lever at its X/Y through the panel's mouse path. It also finds levers in the 1-based record
 * arrays by predicate and brings a route's switches into place through their switch levers and
 * simulated time. Each test loads the signal box station, chooses on the dispatcher panel, shows
 * the signal box, then operates levers. It checks route states, lamps, proceeding signals and, on
 * block lines, both block ends' consent and line-clear flags.
 */
#include "interlocking/SignalBoxPanel.h"
#include "simulator/interlocking/MouseDispatch.h"
#include "simulator/interlocking/RouteLookups.h"
#include "simulator/station/Derivations.h"

#include <memory>
#include <vector>

namespace {

// Start 3 has a release lever; its one route (7) leads to end 14 over switch 26.
constexpr int Start = 3;
constexpr int End = 14;
constexpr int Route = 7;
constexpr int Switch = 26;

class RouteLever : public SignalBoxPanel {
protected:
    // Sends only the mouse-down, so the lever stays held until a later PanelMouseUp; the first
    // test relies on this to keep a route lock lever down while a switch is still moving.
    template <typename Lever> void press(const Lever& lever, Qt::MouseButton button = Qt::LeftButton) {
        PanelMouseDown(state, random, button, lever.X, lever.Y);
    }
    // A full press and release through PanelClick, which also compares the element-by-element
    // drawing with a full repaint after each half.
    template <typename Lever> void click(const Lever& lever, Qt::MouseButton button = Qt::LeftButton) {
        PanelClick(state, view, random, button, lever.X, lever.Y);
    }
    // Returns the first 1-based index whose record matches, or 0 when none does; callers assert
    // against 0 before indexing with the result.
    template <typename Levers, typename Match> int find(const Levers& levers, Match match) const {
        for (int k = 1; k <= levers.count(); ++k)
            if (match(levers[k]))
                return k;
        return 0;
    }
    // A switch lever may drive two switches (SwitchA and SwitchB), so w is looked for on both.
    int switchLeverOf(int w) const {
        return find(state.SwitchLevers,
                    [w](const TSwitchLever& l) { return l.SwitchA == w || l.SwitchB == w; });
    }
    // Indices of every signal showing proceed, so a test can expect none, or exactly one and
    // which.
    std::vector<int> proceeding() const {
        std::vector<int> found;
        for (int k = 1; k <= state.Signals.count(); ++k)
            if (SignalShowsProceed(state.Signals[k]))
                found.push_back(k);
        return found;
    }
    // Picks the field at compile time: records with an EndButton member, such as route lock
    // levers, match on the end button, and the others, such as release levers, match on
    // StartButton.
    template <typename Levers> int leverOf(const Levers& levers, int button) const {
        return find(levers, [button](const auto& l) {
            if constexpr (requires { l.EndButton; })
                return l.EndButton == button;
            else
                return l.StartButton == button;
        });
    }
    int signalClearLeverOf(int release) const {
        return find(state.SignalClearLevers,
                    [release](const TSignalClearLever& l) { return l.ReleaseLever == release; });
    }
    // Turns the levers of route r's switches where they lie wrong and lets the throws end.
    void bringSwitchesOf(int r) {
        // The route's pairs are read from index 1 to PairCount, and a pair's Position is one above
        // the switch's Position: a pair Position of 2 wants switch Position 1.
        const TRoute& route = state.Routes[r];
        for (int i = 1; i <= route.PairCount; ++i) {
            const int w = route.Pairs[std::size_t(i)].Switch;
            const int wanted = route.Pairs[std::size_t(i)].Position - 1;
            if (state.Switches[w].Position != wanted) {
                clickSwitchLever(switchLeverOf(w));
                // Three simulated seconds let the throw end before the assertion reads the
                // position.
                runSeconds(3.0);
            }
            // A fatal assertion here only leaves this helper, which is why tests call choose
            // inside ASSERT_NO_FATAL_FAILURE.
            ASSERT_EQ(state.Switches[w].Position, wanted) << "switch " << w;
        }
    }
    // With the switches where their levers put them at start-up, chooses start s with the given ends on
    // the dispatcher panel, then shows the signal box with the routes' switches brought into place.
    void choose(int s, std::initializer_list<int> ends, std::initializer_list<int> routes) {
        // Puts every switch where its lever says first, so bringSwitchesOf only throws the
        // switches that lie wrong for the route.
        SetSwitchesFromLevers(state);
        showPanel(StationPanel::Dispatcher);
        clickStart(s);
        for (const int e : ends)
            clickEnd(e);
        showPanel(StationPanel::SignalBox);
        for (const int r : routes) {
            // A route that did not reach Chosen from the dispatcher clicks would make the lever
            // checks meaningless, so choosing stops here.
            ASSERT_EQ(state.Routes[r].State, RouteState::Chosen) << "route " << r;
            bringSwitchesOf(r);
        }
    }
    // Returns -1 when Route does not pass over Switch; the test asserts wanted is not negative.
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
    showPanel(StationPanel::Dispatcher);
    clickStart(Start);
    clickEnd(End);
    ASSERT_EQ(state.Routes[Route].State, RouteState::Chosen);
    showPanel(StationPanel::SignalBox);

    const int release =
        find(state.ReleaseLevers, [](const TReleaseLever& l) { return l.StartButton == Start; });
    const int lock = find(state.RouteLockLevers, [](const TRouteLockLever& l) { return l.EndButton == End; });
    const int otherLock =
        find(state.RouteLockLevers, [](const TRouteLockLever& l) { return l.EndButton != End; });
    ASSERT_NE(release, 0);
    ASSERT_NE(lock, 0);
    const TReleaseLever& j = state.ReleaseLevers[release];
    const int set = j.RouteSetLever;
    const int signalClear = find(state.SignalClearLevers,
                                 [release](const TSignalClearLever& l) { return l.ReleaseLever == release; });
    ASSERT_NE(signalClear, 0);
    EXPECT_NE(j.State, ButtonState::Dark) << "the release lever repeats its chosen start";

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
    clickSwitchLever(switchLever);
    // If the first throw leaves Position already reading wanted, a second throw one second later
    // follows; the assertion below requires the switch to be moving when the lock lever goes down.
    if (state.Switches[Switch].Position == wanted) {
        runSeconds(1.0);
        clickSwitchLever(switchLever);
    }
    ASSERT_FALSE(SwitchAtRest(state.Switches[Switch]));
    press(state.RouteLockLevers[lock]);
    EXPECT_EQ(state.Routes[Route].State, RouteState::Chosen) << "a moving switch holds the lock";
    // The held lock lever locks the route once the throw ends, without a second press.
    runSeconds(3.0);
    EXPECT_EQ(state.Switches[Switch].Position, wanted);
    EXPECT_EQ(state.Routes[Route].State, RouteState::Locked);
    EXPECT_EQ(state.Switches[Switch].RouteLocked, 1);
    // Letting the mouse go releases the held lever, and the state no longer records a held route
    // lock lever.
    PanelMouseUp(state, Qt::LeftButton);
    EXPECT_EQ(state.HeldRouteLockLever, 0);

    // No signal before the route is set.
    click(state.SignalClearLevers[signalClear]);
    EXPECT_EQ(state.SignalBoxElements[state.SignalClearLevers[signalClear].Element].State,
              IndicationState::Off);

    click(state.RouteSetLevers[set]);
    EXPECT_EQ(state.Routes[Route].State, RouteState::Set);
    EXPECT_EQ(state.RouteSetLevers[set].State, ButtonState::Steady);
    EXPECT_EQ(j.State, ButtonState::Steady);
    EXPECT_EQ(state.RouteStartButtons[Start].State, ButtonState::Steady);
    EXPECT_EQ(state.RouteEndButtons[End].State, ButtonState::Steady);

    EXPECT_TRUE(proceeding().empty());
    click(state.SignalClearLevers[signalClear]);
    EXPECT_EQ(state.SignalBoxElements[state.SignalClearLevers[signalClear].Element].State,
              IndicationState::Route);
    const std::vector<int> cleared = proceeding();
    ASSERT_EQ(cleared.size(), 1U);
    // The cleared signal also lights its lamp on the dispatcher panel.
    EXPECT_EQ(state.PanelSignalLamps[state.Signals[cleared.front()].PanelLamp].Lit, 1);

    // The train has entered (the occupancy does that): the release lever frees the route for the group
    // cancel, but only once the lamp pair shows red and white.
    state.Routes[Route].State = RouteState::Entered;
    state.ReleaseLevers[release].State = ButtonState::Blinking;
    state.ReleaseLampPairs[j.LampPair].State = ReleaseLampState::Red;
    // With the lamp pair showing only red, the right click on the release lever is refused and the
    // route stays Entered.
    click(j, Qt::RightButton);
    EXPECT_EQ(state.Routes[Route].State, RouteState::Entered);
    state.ReleaseLampPairs[j.LampPair].State = ReleaseLampState::RedWhite;
    click(j, Qt::RightButton);
    EXPECT_EQ(state.Routes[Route].State, RouteState::Released);
    EXPECT_EQ(j.State, ButtonState::Dark);
    EXPECT_EQ(state.RouteStartButtons[Start].State, ButtonState::Dark);
    EXPECT_EQ(state.GroupCancelButtons[state.RouteStartButtons[Start].Group].State,
              GroupCancelState::Blinking);
}

// Start 5 at switch 18 has two lists: route 15 to end 16 (track 1, the start's direction) and route 14
// to end 15 (track 410, against it), over different switches.
TEST_F(RouteLever, TheRouteSetLeverOfATwoListStartWaitsForBothRoutesLocked) {
    constexpr int TwoListStart = 5;
    constexpr int OnwardEnd = 16;
    constexpr int BackEnd = 15;
    giveStationWithSignalBox();
    // Both routes (15 and 14) must reach Chosen and have their switches placed before any lever is
    // worked.
    ASSERT_NO_FATAL_FAILURE(choose(TwoListStart, {OnwardEnd, BackEnd}, {15, 14}));
    const int release = leverOf(state.ReleaseLevers, TwoListStart);
    ASSERT_NE(release, 0);
    const int set = state.ReleaseLevers[release].RouteSetLever;

    click(state.RouteLockLevers[leverOf(state.RouteLockLevers, OnwardEnd)]);
    ASSERT_EQ(state.Routes[15].State, RouteState::Locked);
    // The route set lever refuses while only one of the start's two routes is locked, and its lamp
    // stays dark.
    click(state.RouteSetLevers[set]);
    EXPECT_EQ(state.Routes[15].State, RouteState::Locked) << "one route of two locked";
    EXPECT_EQ(state.RouteSetLevers[set].State, ButtonState::Dark);

    click(state.RouteLockLevers[leverOf(state.RouteLockLevers, BackEnd)]);
    ASSERT_EQ(state.Routes[14].State, RouteState::Locked);
    click(state.RouteSetLevers[set]);
    EXPECT_EQ(state.Routes[15].State, RouteState::Set);
    EXPECT_EQ(state.Routes[14].State, RouteState::Set);
    EXPECT_EQ(state.RouteSetLevers[set].State, ButtonState::Steady);
    EXPECT_EQ(state.ReleaseLevers[release].State, ButtonState::Steady);
    for (const int lit : {OnwardEnd, BackEnd})
        EXPECT_EQ(state.RouteEndButtons[lit].State, ButtonState::Steady) << "end " << lit;
    EXPECT_EQ(state.RouteStartButtons[TwoListStart].State, ButtonState::Steady);

    // The signal is the one at the end with the start's direction; the other end's track must be free.
    const int signalClear = signalClearLeverOf(release);
    // An occupied track at the back end blocks the signal, though the signal stands at the onward
    // end.
    state.TrackSections[state.RouteEndButtons[BackEnd].Section].Occupied = 1;
    click(state.SignalClearLevers[signalClear]);
    EXPECT_TRUE(proceeding().empty());
    state.TrackSections[state.RouteEndButtons[BackEnd].Section].Occupied = 0;
    click(state.SignalClearLevers[signalClear]);
    const TRouteEndButton& onward = state.RouteEndButtons[OnwardEnd];
    // Exactly one signal clears: the one at the onward end's section in that end's direction.
    EXPECT_EQ(proceeding(), std::vector<int>({FindStationSignal(state, onward.Section, onward.Direction)}));
}

// Start 3 leaves section "VLK" (72) in direction 1 onto line 1 (from section 73); its route 7 ends at
// track 410 in the same direction. Line 1 is worked with a line block: our block end 1, the far end 2 of
// station 2's panel.
TEST_F(RouteLever, ADepartureOntoABlockLineClearsOnlyWithTheConsentAndUsesTheLineClearUp) {
    giveStationWithSignalBox();
    // A far station's dispatcher panel with two block ends stands in as station record 2, so the
    // line block can reach the far block end 2.
    RecordArray<TBlockEnd> farEnds;
    farEnds.allocate(2);
    farEnds.add(TBlockEnd{});
    farEnds.add(TBlockEnd{});
    TDispatcherPanel farPanel;
    farPanel.BlockEnds = &farEnds;
    farPanel.BlockEndCount = 2;
    state.StationRecords[2].DispatcherPanel = &farPanel;
    state.LineRecords.allocate(MaxLines);
    state.LineRecords.setCount(1);
    TLine& line = state.LineRecords[1];
    line.BlockKind = TBlockKind::LineBlock;
    // The line's end 0 names our block end 1 and station 1, and its end 1 names block end 2 at
    // station 2.
    line.BlockEndIndex = {1, 2};
    line.EndStation = {1, 2};
    TBlockEnd& ours = state.BlockEnds[1];
    TBlockEnd& far = farEnds[2];
    state.Settings.SoundsOn = true;
    // A fake sound stream counts plays, one for each line-clear lamp going out.
    state.LineFreeOffSound = std::make_unique<FakeSoundStream>();
    const auto& sound = static_cast<const FakeSoundStream&>(*state.LineFreeOffSound);

    ASSERT_NO_FATAL_FAILURE(choose(Start, {End}, {Route}));
    click(state.RouteLockLevers[leverOf(state.RouteLockLevers, End)]);
    const int release = leverOf(state.ReleaseLevers, Start);
    click(state.RouteSetLevers[state.ReleaseLevers[release].RouteSetLever]);
    ASSERT_EQ(state.Routes[Route].State, RouteState::Set);
    const int signalClear = signalClearLeverOf(release);
    const int lamp = state.SignalClearLevers[signalClear].Element;

    struct Case {
        const char* what;
        BlockState ourState;
        std::uint8_t ourClear;
        BlockState farState;
        std::uint8_t farClear;
    };
    const Case refused[] = {
        {"no consent asked", BlockState::Free, 1, BlockState::Free, 1},
        {"consent given to us, not received", BlockState::ConsentGiven, 1, BlockState::ConsentReceived, 1},
        {"our line clear used up", BlockState::ConsentReceived, 0, BlockState::ConsentGiven, 1},
        {"the far line clear used up", BlockState::ConsentReceived, 1, BlockState::ConsentGiven, 0},
        {"the far end gave no consent", BlockState::ConsentReceived, 1, BlockState::Free, 1},
    };
    // In every refused case the signal stays at stop, the lamp stays off, neither LineClear flag
    // is used up and no sound plays.
    for (const Case& c : refused) {
        ours.State = c.ourState;
        ours.LineClear = c.ourClear;
        far.State = c.farState;
        far.LineClear = c.farClear;
        click(state.SignalClearLevers[signalClear]);
        EXPECT_TRUE(proceeding().empty()) << c.what;
        EXPECT_EQ(state.SignalBoxElements[lamp].State, IndicationState::Off) << c.what;
        EXPECT_EQ(ours.LineClear, c.ourClear) << c.what;
        EXPECT_EQ(far.LineClear, c.farClear) << c.what;
        EXPECT_EQ(sound.plays, 0) << c.what;
    }

    // Only our received consent, the far end's given consent and both line-clear flags together
    // let the signal clear.
    ours.State = BlockState::ConsentReceived;
    ours.LineClear = 1;
    far.State = BlockState::ConsentGiven;
    far.LineClear = 1;
    click(state.SignalClearLevers[signalClear]);
    EXPECT_EQ(proceeding().size(), 1U);
    EXPECT_EQ(state.SignalBoxElements[lamp].State, IndicationState::Route);
    // A departure uses up both line-clear flags, ours and the far end's.
    EXPECT_EQ(ours.LineClear, 0);
    EXPECT_EQ(far.LineClear, 0);
    EXPECT_EQ(sound.plays, 2) << "each line-clear lamp going out";
}

// The default timetable records line 1 from Vesec's end: its end 0 is station 2, end 1 (with our block
// end) is Tarnovec, although start 3 leaves onto it in direction 1. Our consent still lets the train go.
TEST_F(RouteLever, ADepartureOntoABlockLineRecordedFromTheFarEndClearsWithOurConsent) {
    giveStationWithSignalBox();
    RecordArray<TBlockEnd> farEnds;
    farEnds.allocate(2);
    farEnds.add(TBlockEnd{});
    farEnds.add(TBlockEnd{});
    TDispatcherPanel farPanel;
    farPanel.BlockEnds = &farEnds;
    farPanel.BlockEndCount = 2;
    state.StationRecords[2].DispatcherPanel = &farPanel;
    state.LineRecords.allocate(MaxLines);
    state.LineRecords.setCount(1);
    TLine& line = state.LineRecords[1];
    line.BlockKind = TBlockKind::LineBlock;
    // Reversed order: the line's end 0 is station 2 with far block end 2, and end 1 is ours with
    // block end 1.
    line.BlockEndIndex = {2, 1};
    line.EndStation = {2, 1};
    TBlockEnd& ours = state.BlockEnds[1];
    TBlockEnd& far = farEnds[2];

    ASSERT_NO_FATAL_FAILURE(choose(Start, {End}, {Route}));
    click(state.RouteLockLevers[leverOf(state.RouteLockLevers, End)]);
    const int release = leverOf(state.ReleaseLevers, Start);
    click(state.RouteSetLevers[state.ReleaseLevers[release].RouteSetLever]);
    ASSERT_EQ(state.Routes[Route].State, RouteState::Set);
    ours.State = BlockState::ConsentReceived;
    ours.LineClear = 1;
    far.State = BlockState::ConsentGiven;
    far.LineClear = 1;
    // The same consent pairing as the forward-recorded line clears the signal, because our block
    // end is located by station rather than by the start's direction.
    click(state.SignalClearLevers[signalClearLeverOf(release)]);
    EXPECT_EQ(proceeding().size(), 1U);
    EXPECT_EQ(ours.LineClear, 0);
    EXPECT_EQ(far.LineClear, 0);
}

} // namespace
