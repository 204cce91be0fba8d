#include "fakes/FakePorts.h"
#include "interlocking/OperatedPanel.h"
#include "simulator/interlocking/RouteCancelSound.h"
#include "simulator/interlocking/RouteLookups.h"
#include "simulator/interlocking/TrackOccupancy.h"
#include "simulator/panel/PanelButtons.h"
#include "simulator/station/Rest.h"

namespace {

using Ints = std::vector<int>;

// Emergency cancel button 10 serves starts 1 and 2 with counter 22; group cancel button 1 the same pair.
constexpr int PairButton = 10;
constexpr int PairCounter = 22;
constexpr int Group = 1;
constexpr int Track402 = 4;

class RouteCancel : public OperatedPanel {
protected:
    void setRoute(int start, int end) {
        clickStart(start);
        clickEnd(end);
    }
    void openCoverAndCancel(int button) {
        const TEmergencyCancelButton& b = state.EmergencyCancelButtons[button];
        rightClick(b.X, b.Y);
        leftClick(b.X, b.Y);
    }
    void groupCancel(int g) { leftClick(state.GroupCancelButtons[g].X, state.GroupCancelButtons[g].Y); }
    int count() const { return state.CancelCounters[PairCounter].Count; }
    // Every lever's switches lie as the lever says or are on their way there.
    void expectSwitchesFollowTheirLevers() const {
        int moving = 0;
        for (int k = 1; k <= state.Switches.count(); ++k)
            moving += SwitchAtRest(state.Switches[k]) ? 0 : 1;
        EXPECT_EQ(state.MovingSwitchCount, moving);
        for (int k = 1; k <= state.SwitchLevers.count(); ++k) {
            const TSwitchLever& lever = state.SwitchLevers[k];
            for (const auto& [w, invert] :
                 {std::pair{lever.SwitchA, lever.InvertA}, {lever.SwitchB, lever.InvertB}}) {
                if (w == 0 || lever.OutOfUse != 0)
                    continue;
                const TSwitch& sw = state.Switches[w];
                const int wanted = lever.Turned ^ invert;
                EXPECT_TRUE(sw.Position == wanted || !SwitchAtRest(sw)) << "switch " << int(w);
            }
        }
    }
};

TEST_F(RouteCancel, EmergencyCancelFreesASetRouteCountsAndPutsTheSignalToStop) {
    setRoute(1, 1);
    ASSERT_EQ(state.Routes[1].State, RouteState::Set);
    ASSERT_EQ(litPanelLamps().size(), 1U);

    // With the cover closed the button does nothing.
    leftClick(state.EmergencyCancelButtons[PairButton].X, state.EmergencyCancelButtons[PairButton].Y);
    EXPECT_EQ(state.Routes[1].State, RouteState::Set);
    openCoverAndCancel(PairButton);

    EXPECT_EQ(state.Routes[1].State, RouteState::Free);
    EXPECT_TRUE(routeLockedSections().empty());
    EXPECT_TRUE(routeLockedSwitches().empty());
    EXPECT_EQ(state.RouteStartButtons[1].State, ButtonState::Dark);
    EXPECT_EQ(state.RouteEndButtons[1].State, ButtonState::Dark);
    EXPECT_EQ(state.RouteStartButtons[1].ChosenEnd1, 0);
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(litPanelLamps().empty());
    expectSwitchesFollowTheirLevers();
    EXPECT_EQ(CancelCounterText(count()), QStringLiteral("0001"));

    // A second route and a second cancel count on.
    setRoute(2, 1);
    openCoverAndCancel(PairButton); // the cover was open: this right click closes it
    EXPECT_EQ(state.Routes[1].State, RouteState::Set);
    leftClick(state.EmergencyCancelButtons[PairButton].X + 5, state.EmergencyCancelButtons[PairButton].Y);
    // The handle of the open cover, right of the knob, takes the right button too.
    rightClick(state.EmergencyCancelButtons[PairButton].X + 6, state.EmergencyCancelButtons[PairButton].Y);
    leftClick(state.EmergencyCancelButtons[PairButton].X, state.EmergencyCancelButtons[PairButton].Y);
    EXPECT_EQ(state.Routes[1].State, RouteState::Free);
    EXPECT_EQ(count(), 2);
    // The arrival's track is shown free again.
    const int shown = state.TrackSections[Track402].IndicationSection;
    EXPECT_EQ(state.DispatcherSections[shown].State, IndicationState::Off);
    EXPECT_EQ(state.TrackSections[Track402].EndReserved, 0);
}

TEST_F(RouteCancel, EmergencyCancelPutsTheSignalBoxSignalBackToStop) {
    giveStationWithSignalBox();
    // Start 10 with ends 36 and 26 clears signal "Lc1" at track 1 (section 23); button 7 serves the pair.
    setRoute(10, 36);
    clickEnd(26);
    ASSERT_EQ(state.Routes[35].State, RouteState::Set);
    const int signal = FindStationSignal(state, 23, 0);
    ASSERT_NE(signal, 0);
    ASSERT_TRUE(SignalShowsProceed(state.Signals[signal]));
    openCoverAndCancel(7);
    EXPECT_EQ(state.Routes[35].State, RouteState::Free);
    EXPECT_EQ(state.Routes[37].State, RouteState::Free);
    EXPECT_FALSE(SignalShowsProceed(state.Signals[signal]));
    EXPECT_TRUE(litPanelLamps().empty());
    EXPECT_TRUE(routeLockedSections().empty());
    EXPECT_TRUE(routeLockedSwitches().empty());
    EXPECT_EQ(state.RouteEndButtons[26].State, ButtonState::Dark);
    EXPECT_EQ(state.RouteEndButtons[36].State, ButtonState::Dark);
    // One use of the button, though it freed two routes.
    EXPECT_EQ(state.CancelCounters[state.EmergencyCancelButtons[7].Counter].Count, 1);
}

TEST_F(RouteCancel, EmergencyCancelFreesARefusedChosenRouteAndItsReservedEnd) {
    state.TrackSections[2].Occupied = 1;
    setRoute(2, 1);
    ASSERT_EQ(state.Routes[1].State, RouteState::Chosen);
    ASSERT_EQ(state.TrackSections[Track402].EndReserved, 1);
    openCoverAndCancel(PairButton);
    EXPECT_EQ(state.Routes[1].State, RouteState::Free);
    EXPECT_EQ(state.TrackSections[Track402].EndReserved, 0);
    EXPECT_EQ(state.RouteStartButtons[2].State, ButtonState::Dark);
    EXPECT_EQ(count(), 1);
    // The occupied home section keeps showing occupied.
    EXPECT_EQ(state.TrackSections[2].Occupied, 1);
}

TEST_F(RouteCancel, EmergencyCancelLeavesEnteredRoutesToTheGroupCancel) {
    setRoute(1, 1);
    for (const RouteState routeState : {RouteState::Entered, RouteState::Released}) {
        state.Routes[1].State = routeState;
        openCoverAndCancel(PairButton);
        rightClick(state.EmergencyCancelButtons[PairButton].X, state.EmergencyCancelButtons[PairButton].Y);
        EXPECT_EQ(state.Routes[1].State, routeState);
        EXPECT_EQ(count(), 0);
        EXPECT_EQ(state.RouteStartButtons[1].State, ButtonState::Steady);
    }
}

// A set route whose signal a train has passed keeps its switches until the train has entered it: freed,
// another route could turn a switch in front of the train. A train still standing before the signal does
// not hold the route.
TEST_F(RouteCancel, EmergencyCancelLeavesASetRouteATrainAlreadyRunsOn) {
    setRoute(1, 1);
    const TRouteStartButton& start = state.RouteStartButtons[1];
    const TRouteEndButton& end = state.RouteEndButtons[1];
    // The route's first element beyond its start, next to the signal.
    WalkPosition beyond;
    for (WalkPosition at = StepAlongTrack(state, {end.Section, 0}, end.Direction);
         !at.OffTrack() && at.Section != start.StartSection; at = StepAlongTrack(state, at, end.Direction))
        beyond = at;
    ASSERT_FALSE(beyond.OffTrack());
    std::uint8_t& beyondOccupied = beyond.Section != 0 ? state.TrackSections[beyond.Section].Occupied
                                                       : state.Switches[beyond.Switch].Occupied;
    state.LiveTrains.allocate(4);
    TTrain train;
    train.Active = 1;
    train.HeadStation = train.RearStation = state.CurrentStation;
    train.HeadSection = train.RearSection = start.StartSection;
    state.LiveTrains.add(train);
    TTrain& t = state.LiveTrains[1];

    beyondOccupied = 1;
    openCoverAndCancel(PairButton);
    EXPECT_EQ(state.Routes[1].State, RouteState::Set) << "the track beyond the signal is occupied";
    EXPECT_EQ(count(), 0);

    beyondOccupied = 0;
    t.HeadRouteStart = 1; // the head has just passed the signal
    rightClick(state.EmergencyCancelButtons[PairButton].X, state.EmergencyCancelButtons[PairButton].Y);
    openCoverAndCancel(PairButton);
    EXPECT_EQ(state.Routes[1].State, RouteState::Set) << "the train holds the route";
    EXPECT_EQ(state.RouteStartButtons[1].State, ButtonState::Steady);
    EXPECT_EQ(count(), 0);

    t.HeadRouteStart = 0; // standing before the signal
    state.TrackSections[start.StartSection].Occupied = 1;
    rightClick(state.EmergencyCancelButtons[PairButton].X, state.EmergencyCancelButtons[PairButton].Y);
    openCoverAndCancel(PairButton);
    EXPECT_EQ(state.Routes[1].State, RouteState::Free);
    EXPECT_EQ(count(), 1);
}

// A train standing on a set route beyond its signal (at a signal further on that stays at stop): the
// emergency cancel frees the route ahead of it for other routes and keeps the track under it occupied and
// locked; that lock goes as the train's rear leaves it.
TEST_F(RouteCancel, EmergencyCancelFreesWhatLiesAheadOfAStandingTrain) {
    setRoute(1, 1);
    const TRouteStartButton& start = state.RouteStartButtons[1];
    const TRouteEndButton& end = state.RouteEndButtons[1];
    std::vector<WalkPosition> route; // from the end towards the signal
    for (WalkPosition at = StepAlongTrack(state, {end.Section, 0}, end.Direction);
         !at.OffTrack() && at.Section != start.StartSection; at = StepAlongTrack(state, at, end.Direction))
        route.push_back(at);
    ASSERT_GE(route.size(), 2U);
    const auto locked = [&](WalkPosition at) {
        return (at.Section != 0 ? state.TrackSections[at.Section].RouteLocked
                                : state.Switches[at.Switch].RouteLocked) != 0;
    };
    const WalkPosition under = route.back(); // next to the signal
    (under.Section != 0 ? state.TrackSections[under.Section].Occupied
                        : state.Switches[under.Switch].Occupied) = 1;
    state.LiveTrains.allocate(4);
    TTrain train;
    train.Active = 1;
    train.Standing = 1;
    train.HeadStation = train.RearStation = state.CurrentStation;
    train.HeadSection = train.RearSection = under.Section;
    train.HeadSwitch = train.RearSwitch = under.Section != 0 ? 0 : under.Switch;
    train.HeadRouteStart = 1;
    state.LiveTrains.add(train);

    openCoverAndCancel(PairButton);
    EXPECT_EQ(state.Routes[1].State, RouteState::Free);
    EXPECT_EQ(state.RouteStartButtons[1].State, ButtonState::Dark);
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(locked(under)) << "under the train";
    for (std::size_t k = 0; k + 1 < route.size(); ++k)
        EXPECT_FALSE(locked(route[k])) << "ahead of the train, step " << k;
    EXPECT_FALSE(state.TrackSections[start.StartSection].RouteLocked);

    // The train moves on: as its rear leaves, the lock goes with it.
    state.LiveTrains[1].Active = 0;
    ReleaseTrackChain(state, under.Section, under.Switch, end.Direction == 0 ? 1 : 0, state.CurrentStation);
    EXPECT_FALSE(locked(under));
}

TEST_F(RouteCancel, EmergencyCancelOfASignalBoxRouteDarkensItsLevers) {
    giveStationWithSignalBox();
    // Start 3's route 7 is chosen; the levers (release lever 4) lock and set it and clear its signal.
    setRoute(3, 14);
    ASSERT_EQ(state.Routes[7].State, RouteState::Chosen);
    const ReleaseLeverRef release = FindReleaseLeverOfStart(state, 3);
    ASSERT_NE(release.Box, nullptr);
    const TReleaseLever& lever = state.ReleaseLevers[release.Lever];
    state.Routes[7].State = RouteState::Set;
    state.RouteStartButtons[3].State = ButtonState::Steady;
    state.RouteSetLevers[lever.RouteSetLever].State = ButtonState::Steady;
    state.ReleaseLampPairs[lever.LampPair].State = ReleaseLampState::RedWhite;
    int clearLamp = 0;
    for (int c = 1; c <= state.SignalClearLevers.count(); ++c)
        if (state.SignalClearLevers[c].ReleaseLever == release.Lever && clearLamp == 0)
            clearLamp = state.SignalClearLevers[c].Element;
    ASSERT_NE(clearLamp, 0);
    state.SignalBoxElements[clearLamp].State = IndicationState::Route;

    openCoverAndCancel(9); // the pair of starts 3 and 4, counter 21
    EXPECT_EQ(state.Routes[7].State, RouteState::Free);
    EXPECT_EQ(state.RouteSetLevers[lever.RouteSetLever].State, ButtonState::Dark);
    EXPECT_EQ(state.ReleaseLampPairs[lever.LampPair].State, ReleaseLampState::Dark);
    EXPECT_EQ(state.SignalBoxElements[clearLamp].State, IndicationState::Off);
    EXPECT_EQ(state.CancelCounters[21].Count, 1);
}

TEST_F(RouteCancel, GroupCancelDissolvesAReleasedRouteOnceArmed) {
    setRoute(1, 1);
    // Not armed: the button only shows pressed.
    groupCancel(Group);
    EXPECT_EQ(state.Routes[1].State, RouteState::Set);
    // The train has passed: the route is released and the group cancel button blinks.
    state.Routes[1].State = RouteState::Released;
    state.GroupCancelButtons[Group].State = GroupCancelState::Blinking;
    groupCancel(Group);
    EXPECT_EQ(state.GroupCancelButtons[Group].State, GroupCancelState::Dark);
    EXPECT_EQ(state.GroupCancelButtons[Group].Pressed, PressVariant::Released);
    EXPECT_EQ(state.Routes[1].State, RouteState::Free);
    EXPECT_TRUE(routeLockedSections().empty());
    EXPECT_TRUE(routeLockedSwitches().empty());
    EXPECT_EQ(state.RouteStartButtons[1].State, ButtonState::Dark);
    EXPECT_EQ(state.RouteEndButtons[1].State, ButtonState::Dark);
    EXPECT_EQ(state.RouteStartButtons[1].ChosenEnd1, 0);
    expectSwitchesFollowTheirLevers();
    // The pair can be chosen again.
    setRoute(1, 1);
    EXPECT_EQ(state.Routes[1].State, RouteState::Set);
}

TEST_F(RouteCancel, GroupCancelOfAnArrivalMakesTheArrivalNoticeDue) {
    // The home section leads onto line 2, worked with a line block whose block end 1 is ours.
    state.LineRecords.allocate(MaxLines);
    state.LineRecords.setCount(2);
    state.LineRecords[2].BlockKind = TBlockKind::LineBlock;
    state.LineRecords[2].BlockEndIndex = {1, 0};
    TBlockEnd& blockEnd = state.BlockEnds[1];
    blockEnd.State = BlockState::ConsentGiven;
    blockEnd.LineClear = 0; // used up by the train that came in
    setRoute(2, 1);
    state.Routes[1].State = RouteState::Released;
    state.GroupCancelButtons[Group].State = GroupCancelState::Blinking;
    groupCancel(Group);
    EXPECT_EQ(blockEnd.State, BlockState::TrainArrived);
    // Only now does the arrival notice ("ODH", right button) go through.
    rightClick(blockEnd.NoticeX, blockEnd.NoticeY);
    EXPECT_EQ(blockEnd.State, BlockState::Free);
    EXPECT_EQ(blockEnd.LineClear, 1);
}

// The same line recorded from its far end: our block end is the one at the end that names us, whatever
// the start's direction.
TEST_F(RouteCancel, GroupCancelOfAnArrivalFindsOurBlockEndOnALineRecordedFromTheFarEnd) {
    state.LineRecords.allocate(MaxLines);
    state.LineRecords.setCount(2);
    state.LineRecords[2].BlockKind = TBlockKind::LineBlock;
    state.LineRecords[2].BlockEndIndex = {0, 1};
    state.LineRecords[2].EndStation = {2, 1};
    TBlockEnd& blockEnd = state.BlockEnds[1];
    blockEnd.State = BlockState::ConsentGiven;
    blockEnd.LineClear = 0;
    setRoute(2, 1);
    state.Routes[1].State = RouteState::Released;
    state.GroupCancelButtons[Group].State = GroupCancelState::Blinking;
    groupCancel(Group);
    EXPECT_EQ(blockEnd.State, BlockState::TrainArrived);
}

TEST_F(RouteCancel, TheCancellationSoundLoopsWhileAGroupCancelButtonBlinks) {
    state.Settings.SoundsOn = true;
    auto owned = std::make_unique<FakeSoundStream>();
    FakeSoundStream& sound = *owned;
    state.RouteCancelSound = std::move(owned);

    FollowRouteCancelSound(state);
    EXPECT_FALSE(sound.playing);
    state.GroupCancelButtons[Group].State = GroupCancelState::Blinking;
    FollowRouteCancelSound(state);
    FollowRouteCancelSound(state);
    EXPECT_TRUE(sound.playing);
    EXPECT_EQ(sound.plays, 1);
    state.GroupCancelButtons[Group].State = GroupCancelState::Dark;
    FollowRouteCancelSound(state);
    EXPECT_FALSE(sound.playing);
    EXPECT_TRUE(sound.atStart);

    // With the signal box shown the blink leaves the sound alone, and so does any blink with sounds off.
    state.GroupCancelButtons[Group].State = GroupCancelState::Blinking;
    state.ActivePanel = StationPanel::SignalBox;
    FollowRouteCancelSound(state);
    EXPECT_FALSE(sound.playing);
    state.ActivePanel = StationPanel::Dispatcher;
    state.Settings.SoundsOn = false;
    FollowRouteCancelSound(state);
    EXPECT_FALSE(sound.playing);
}

TEST_F(RouteCancel, ATimetableLoadLeavesNoChosenEndPressedButtonOrLitSignalClearLamp) {
    setRoute(1, 1);
    state.RouteEndButtons[3].Pressed = PressVariant::Left;
    state.BlockEnds[1].Pressed[1] = PressVariant::Left;
    const int clearLamp = state.SignalClearLevers[1].Element;
    state.SignalBoxElements[clearLamp].State = IndicationState::Route;
    state.SignalClearLevers[1].Pressed = PressVariant::Left;
    ResetTrackToRest(state);
    ResetDispatcherPanelToRest(state);
    ResetSignalBoxToRest(state);
    EXPECT_EQ(FindStartByEnd(state, 1), 0);
    EXPECT_EQ(state.RouteStartButtons[1].ChosenEnd1, 0);
    EXPECT_EQ(state.RouteEndButtons[3].Pressed, PressVariant::Released);
    EXPECT_EQ(state.BlockEnds[1].Pressed[1], PressVariant::Released);
    EXPECT_EQ(state.SignalBoxElements[clearLamp].State, IndicationState::Off);
    EXPECT_EQ(state.SignalClearLevers[1].Pressed, PressVariant::Released);
}

} // namespace
