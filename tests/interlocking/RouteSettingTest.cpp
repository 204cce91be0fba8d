#include "interlocking/OperatedPanel.h"
#include "simulator/interlocking/MouseDispatch.h"
#include "simulator/interlocking/RouteLookups.h"
#include "simulator/interlocking/SwitchesFollowLevers.h"
#include "simulator/panel/PanelFrame.h"
#include "simulator/traffic/SwitchThrows.h"

#include <functional>

using Ints = std::vector<int>;

namespace {

// Start 1 leaves over the home section "HL" (2) in direction 1; end 1 is track "402" (section 4) in the
// same direction, end 2 the same track against it. Route 1 runs over switches 1, 3 and 6.
constexpr int DepartureStart = 1;
constexpr int ArrivalStart = 2;
constexpr int Track402End = 1;
constexpr int Track402 = 4;
constexpr int HomeSection = 2;

class RouteSetting : public OperatedPanel {};

TEST_F(RouteSetting, TwoClicksSetTheRouteLockingExactlyItsTrack) {
    clickStart(DepartureStart);
    EXPECT_EQ(state.RouteStartButtons[DepartureStart].State, ButtonState::Blinking);
    EXPECT_EQ(state.SelectingStart, DepartureStart);
    clickEnd(Track402End);

    EXPECT_EQ(state.Routes[1].State, RouteState::Set);
    EXPECT_EQ(routeLockedSections(), Ints({HomeSection}));
    EXPECT_EQ(routeLockedSwitches(), Ints({1, 3, 6}));
    EXPECT_EQ(state.Switches[1].Position, 1);
    EXPECT_EQ(state.Switches[3].Position, 1);
    EXPECT_EQ(state.Switches[6].Position, 0);
    EXPECT_EQ(state.RouteStartButtons[DepartureStart].State, ButtonState::Steady);
    EXPECT_EQ(state.RouteEndButtons[Track402End].State, ButtonState::Steady);
    EXPECT_EQ(state.RouteStartButtons[DepartureStart].ChosenEnd1, Track402End);
    EXPECT_EQ(state.SelectingStart, 0);
    EXPECT_EQ(state.AwaitingEnd1, 0);
    // The signal at the end of a same-direction route clears: the departure signal of track 402.
    const int lamp = FindPanelSignalLamp(state.PanelSignalLamps, Track402, 1);
    ASSERT_NE(lamp, 0);
    EXPECT_EQ(litPanelLamps(), Ints({lamp}));
}

TEST_F(RouteSetting, SignalBoxSignalsRepeatingTheLampClearWithoutTheirRedLamp) {
    giveStationWithSignalBox();
    // Start 10 (direction 0) takes end 36 from its first list and end 26 (track 1, direction 0) from its
    // second: its signal is the one at track 1, which signal "Lc1" of the signal box repeats.
    clickStart(10);
    clickEnd(36);
    clickEnd(26);
    ASSERT_EQ(state.Routes[35].State, RouteState::Set);
    const int lamp = FindPanelSignalLamp(state.PanelSignalLamps, 23, 0);
    EXPECT_EQ(litPanelLamps(), Ints({lamp}));
    int repeating = 0;
    for (int k = 1; k <= state.Signals.count(); ++k) {
        const TSignal& signal = state.Signals[k];
        if (signal.PanelLamp != lamp)
            continue;
        ++repeating;
        EXPECT_TRUE(SignalShowsProceed(signal)) << "signal " << k;
    }
    EXPECT_EQ(repeating, 1);
}

TEST_F(RouteSetting, ARouteOverBusyTrackIsRefusedAndChangesNothing) {
    const std::vector<std::pair<const char*, std::function<void(SimState&)>>> cases{
        {"home section occupied", [](SimState& s) { s.TrackSections[HomeSection].Occupied = 1; }},
        {"home section route-locked", [](SimState& s) { s.TrackSections[HomeSection].RouteLocked = 1; }},
        {"home section lever-locked", [](SimState& s) { s.TrackSections[HomeSection].LeverLocked = 1; }},
        {"switch 3 lever-locked", [](SimState& s) { s.Switches[3].LeverLocked = 1; }},
        {"switch 6 occupied", [](SimState& s) { s.Switches[6].Occupied = 1; }},
        {"switch 1 route-locked", [](SimState& s) { s.Switches[1].RouteLocked = 1; }},
    };
    for (const auto& [name, block] : cases) {
        SetUp();
        // The first switch of the route lies against it, so a refused route must put it back.
        state.Switches[1].Position = 0;
        block(state);
        const TrackSnapshot before = track();
        clickStart(DepartureStart);
        clickEnd(Track402End);
        EXPECT_EQ(track(), before) << name;
        EXPECT_EQ(state.Routes[1].State, RouteState::Chosen) << name;
        EXPECT_EQ(state.RouteStartButtons[DepartureStart].State, ButtonState::Blinking) << name;
        EXPECT_EQ(state.RouteEndButtons[Track402End].State, ButtonState::Blinking) << name;
        EXPECT_TRUE(litPanelLamps().empty()) << name;
        // The choice is over either way.
        EXPECT_EQ(state.SelectingStart, 0) << name;
        EXPECT_EQ(state.AwaitingEnd1, 0) << name;
    }
}

TEST_F(RouteSetting, AnArrivalMayEndOnAnOccupiedTrackAndThenLeavesItsSignalAtStop) {
    for (const bool occupied : {false, true}) {
        SetUp();
        state.TrackSections[Track402].Occupied = occupied ? 1 : 0;
        clickStart(ArrivalStart);
        clickEnd(Track402End);
        EXPECT_EQ(state.Routes[1].State, RouteState::Set) << occupied;
        EXPECT_EQ(routeLockedSections(), Ints({HomeSection, Track402})) << occupied;
        EXPECT_EQ(routeLockedSwitches(), Ints({1, 3, 6})) << occupied;
        EXPECT_EQ(state.TrackSections[Track402].EndReserved, 1) << occupied;
        // The home signal, found outward from the start, clears unless the track is occupied.
        const Ints home{FindPanelSignalLamp(state.PanelSignalLamps, HomeSection, 0)};
        EXPECT_EQ(litPanelLamps(), occupied ? Ints{} : home) << occupied;
        // The track shows the route unless it shows its occupation.
        const int shown = state.TrackSections[Track402].IndicationSection;
        ASSERT_NE(shown, 0);
        EXPECT_EQ(state.DispatcherSections[shown].State == IndicationState::Route, !occupied) << occupied;
    }
}

// The home signal stands at the very start of the home section: a train held there has its head at metre 0
// of the section and occupies it. It is let in all the same; a train whose head is further in, or a
// section occupied by another train's rear, still refuses the route.
TEST_F(RouteSetting, ATrainHeldAtTheHomeSignalIsLetIn) {
    const struct {
        const char* name;
        int headPos;
        bool standing;
        bool rearThere;
        bool set;
    } cases[] = {
        {"held at the signal", 0, true, false, true},
        {"running past it", 0, false, false, false},
        {"further in", 120, true, false, false},
        {"its rear there", 0, true, true, false},
    };
    for (const auto& c : cases) {
        SetUp();
        SCOPED_TRACE(c.name);
        state.LiveTrains.allocate(2);
        TTrain train;
        train.Active = 1;
        train.HeadStation = train.RearStation = state.CurrentStation;
        train.HeadSection = HomeSection;
        train.HeadDir = train.RearDir = 0;
        train.HeadPos = c.headPos;
        train.Standing = c.standing ? 1 : 0;
        train.RearSection = c.rearThere ? HomeSection : 0;
        state.LiveTrains.add(train);
        state.TrackSections[HomeSection].Occupied = 1;
        clickStart(ArrivalStart);
        clickEnd(Track402End);
        EXPECT_EQ(state.Routes[1].State, c.set ? RouteState::Set : RouteState::Chosen);
        if (c.set) {
            EXPECT_EQ(routeLockedSections(), Ints({HomeSection, Track402}));
            EXPECT_EQ(litPanelLamps(), Ints{FindPanelSignalLamp(state.PanelSignalLamps, HomeSection, 0)});
        }
    }
}

TEST_F(RouteSetting, ADepartureDoesNotLookAtItsOwnEndTrack) {
    state.TrackSections[Track402].Occupied = 1;
    clickStart(DepartureStart);
    clickEnd(Track402End);
    EXPECT_EQ(state.Routes[1].State, RouteState::Set);
    EXPECT_EQ(litPanelLamps().size(), 1U);
}

TEST_F(RouteSetting, AStartWorkedByTheSignalBoxStaysChosen) {
    giveStationWithSignalBox();
    // Start 3 has a release lever; its one route (7) leads to end 14 over switch 26.
    const TrackSnapshot before = track();
    clickStart(3);
    clickEnd(14);
    EXPECT_EQ(state.Routes[7].State, RouteState::Chosen);
    EXPECT_EQ(track(), before);
    EXPECT_EQ(state.RouteStartButtons[3].State, ButtonState::Blinking);
    EXPECT_EQ(state.RouteStartButtons[3].ChosenEnd1, 14);
    EXPECT_EQ(state.SelectingStart, 0);
}

TEST_F(RouteSetting, ARunningThrowEndsWhereTheRoutePlacesTheSwitch) {
    StartSwitchThrow(state, random, 3);
    ASSERT_EQ(state.MovingSwitchCount, 1);
    clickStart(DepartureStart);
    clickEnd(Track402End);
    ASSERT_EQ(state.Routes[1].State, RouteState::Set);
    EXPECT_TRUE(SwitchAtRest(state.Switches[3]));
    EXPECT_EQ(state.Switches[3].Position, 1);
    EXPECT_EQ(state.MovingSwitchCount, 0);
    // The tick finds no throw to complete: the switch stays under the locked route.
    state.SimTime += 1.0 / 1440;
    CompleteSwitchThrows(state);
    EXPECT_EQ(state.Switches[3].Position, 1);
}

// Start 9 needs one end from each list: end 36 (list 1) and end 26 (list 2).
TEST_F(RouteSetting, ATwoListStartSetsTheSameRoutesInEitherOrder) {
    std::vector<TrackSnapshot> results;
    for (const auto& order : {std::pair{36, 26}, std::pair{26, 36}}) {
        SetUp();
        clickStart(9);
        EXPECT_EQ(state.AwaitingEnd2, 1);
        clickEnd(order.first);
        EXPECT_EQ(state.FirstChosenEnd, order.first);
        EXPECT_EQ(state.SelectingStart, 9);
        clickEnd(order.second);
        EXPECT_EQ(state.Routes[37].State, RouteState::Set);
        EXPECT_EQ(state.Routes[35].State, RouteState::Set);
        EXPECT_EQ(state.RouteEndButtons[36].State, ButtonState::Steady);
        EXPECT_EQ(state.RouteEndButtons[26].State, ButtonState::Steady);
        EXPECT_EQ(state.SelectingStart, 0);
        EXPECT_EQ(state.FirstChosenEnd, 0);
        // The lamp is the one at the end with the start's direction, whichever came last.
        const int lamp = FindPanelSignalLamp(state.PanelSignalLamps, state.RouteEndButtons[36].Section, 1);
        EXPECT_EQ(litPanelLamps(), Ints({lamp}));
        results.push_back(track());
    }
    EXPECT_EQ(results[0], results[1]);
}

TEST_F(RouteSetting, OnlyAFreeStartOutsideAnOpenChoiceIsChosen) {
    clickStart(DepartureStart);
    // Another start while a choice is open, and the partner of the chosen start, only show pressed.
    for (const int other : {ArrivalStart, 9}) {
        PanelMouseDown(state, random, Qt::LeftButton, state.RouteStartButtons[other].X,
                       state.RouteStartButtons[other].Y);
        EXPECT_EQ(state.RouteStartButtons[other].Pressed, PressVariant::Left);
        EXPECT_EQ(state.RouteStartButtons[other].State, ButtonState::Dark);
        PanelMouseUp(state, Qt::LeftButton);
        EXPECT_EQ(state.RouteStartButtons[other].Pressed, PressVariant::Released);
    }
    EXPECT_EQ(state.SelectingStart, DepartureStart);
    // An end of no awaited list leaves the choice open.
    clickEnd(26);
    EXPECT_EQ(state.RouteEndButtons[26].State, ButtonState::Dark);
    EXPECT_EQ(state.AwaitingEnd1, 1);
    clickEnd(Track402End);
    ASSERT_EQ(state.Routes[1].State, RouteState::Set);
    // The partner of a lit start, and a start whose group cancel button is armed, are refused.
    clickStart(ArrivalStart);
    EXPECT_EQ(state.RouteStartButtons[ArrivalStart].State, ButtonState::Dark);
    state.GroupCancelButtons[state.RouteStartButtons[9].Group].State = GroupCancelState::Blinking;
    clickStart(9);
    EXPECT_EQ(state.RouteStartButtons[9].State, ButtonState::Dark);
    EXPECT_EQ(state.SelectingStart, 0);
}

TEST_F(RouteSetting, RightClickOnTheChosenStartCancelsTheChoice) {
    clickStart(9);
    clickEnd(26); // list 2, against the start's direction: its track is reserved
    const int reserved = state.RouteEndButtons[26].Section;
    ASSERT_EQ(state.TrackSections[reserved].EndReserved, 1);
    ASSERT_EQ(state.Routes[35].State, RouteState::Chosen);
    rightClickStart(ArrivalStart); // not the chosen start: only pressed
    EXPECT_EQ(state.SelectingStart, 9);
    rightClickStart(9);
    EXPECT_EQ(state.Routes[35].State, RouteState::Free);
    EXPECT_EQ(state.RouteEndButtons[26].State, ButtonState::Dark);
    EXPECT_EQ(state.RouteStartButtons[9].State, ButtonState::Dark);
    EXPECT_EQ(state.RouteStartButtons[9].ChosenEnd2, 0);
    EXPECT_EQ(state.TrackSections[reserved].EndReserved, 0);
    EXPECT_EQ(state.SelectingStart, 0);
    EXPECT_EQ(state.AwaitingEnd1 + state.AwaitingEnd2 + state.FirstChosenEnd, 0);
    // A new choice is possible at once.
    clickStart(DepartureStart);
    EXPECT_EQ(state.SelectingStart, DepartureStart);
}

// A start button pressed with the right button is shown pressed at once, whether it ends a choice or not.
TEST_F(RouteSetting, RightPressOnAStartShowsThePanelWithTheButtonPressed) {
    clickStart(9);
    for (const int start : {ArrivalStart, 9}) {
        SCOPED_TRACE(start);
        const TRouteStartButton& b = state.RouteStartButtons[start];
        PanelMouseDown(state, random, Qt::RightButton, b.X, b.Y);
        EXPECT_EQ(b.Pressed, PressVariant::Right);
        EXPECT_TRUE(DrawPanelFromState(view, state, false));
        EXPECT_EQ(view.PanelBitmap.pixel(b.X - 4 + 4, b.Y + 3 - 6), TestButtonColour(0, 0, 2));
        PanelMouseUp(state, Qt::RightButton);
    }
}

TEST_F(RouteSetting, PausedPanelsIgnoreClicksButLetButtonsSpringBack) {
    state.Paused = true;
    const TRouteStartButton& start = state.RouteStartButtons[DepartureStart];
    state.RouteStartButtons[DepartureStart].Pressed = PressVariant::Left;
    PanelMouseDown(state, random, Qt::LeftButton, start.X, start.Y);
    EXPECT_EQ(start.State, ButtonState::Dark);
    PanelMouseUp(state, Qt::LeftButton);
    EXPECT_EQ(start.Pressed, PressVariant::Released);
    // The editor view takes clicks for its station pick only, paused or not.
    state.Paused = false;
    state.EditorMode = true;
    clickStart(DepartureStart);
    EXPECT_EQ(start.State, ButtonState::Dark);
    EXPECT_EQ(start.Pressed, PressVariant::Released);
}

} // namespace

// The route of a start and an end: list 1 first, none for end 0 (a train with no second end) nor for a
// start that is no button, and a count beyond the lists' room reads only the room.
TEST_F(RouteSetting, TheRouteOfAStartAndAnEndIsLookedUpInItsListsOnly) {
    EXPECT_EQ(FindRouteByButtons(state, DepartureStart, Track402End), 1);
    EXPECT_EQ(FindRouteByButtons(state, DepartureStart, 0), 0);
    EXPECT_EQ(FindRouteByButtons(state, 0, Track402End), 0);
    EXPECT_EQ(FindRouteByButtons(state, state.RouteStartButtons.count() + 1, Track402End), 0);
    TRouteStartButton& start = state.RouteStartButtons[DepartureStart];
    start.EndList1.fill(0);
    start.EndList2.fill(0);
    start.List1Count = 255;
    start.List2Count = 255;
    EXPECT_EQ(FindRouteByButtons(state, DepartureStart, Track402End), 0);
    EXPECT_EQ(FindRouteByButtons(state, DepartureStart, 0), 0);
}
