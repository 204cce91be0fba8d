/*
 * Checks what FinishStationStartUp derives on the built station: switch positions from levers,
 * bindings of switches and track sections to panel strokes and sections, and the indication states
 * that RefreshSectionIndications writes from switch and section flags. The fixture builds the
 * station and then runs start-up, so every test starts from derived state. Tests then change flags
 * and call the refresh or lever functions again to see the new result. The last two tests use
 * small hand-built arrays to check SetSectionIndicationState on its own. The element and section
 * helpers read the live state of one record by number.
 */
#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/station/Derivations.h"
#include "simulator/station/Rest.h"
#include "simulator/station/SectionIndication.h"
#include "simulator/station/StationBuild.h"

#include <gtest/gtest.h>
#include <set>

namespace {

class StartedSignalBox : public ::testing::Test {
protected:
    void SetUp() override {
        BuildBuiltinStation(state);
        FinishStationStartUp(state);
    }
    IndicationState element(int n) { return state.SignalBoxElements[n].State; }
    IndicationState section(int n) { return state.SignalBoxSections[n].State; }
    SimState state;
};

} // namespace

TEST_F(StartedSignalBox, LeverWorkedSwitchesLieWhereTheirLeversAsk) {
    // These six switches lie at position 1 with untouched levers, because their levers ask for the
    // inverted position.
    const std::set<int> inverted{28, 30, 32, 33, 37, 73};
    std::set<int> worked;
    // Gather every nonzero SwitchA and SwitchB from every lever. The set drops duplicates, which
    // must leave 31 distinct switches.
    for (int v = 1; v <= state.SwitchLevers.count(); ++v)
        for (int w : {state.SwitchLevers[v].SwitchA, state.SwitchLevers[v].SwitchB})
            if (w != 0)
                worked.insert(w);
    EXPECT_EQ(worked.size(), 31u);
    for (int w : worked)
        EXPECT_EQ(state.Switches[w].Position, inverted.count(w) ? 1 : 0) << "switch " << w;
}

TEST_F(StartedSignalBox, TurnedLeverAsksTheOtherPosition) {
    struct Case {
        std::uint8_t turned, invert, position;
    };
    // The cases show that the asked position is Turned exclusive-or invert: 1 and 0 give 1, and 1
    // and 1 give 0.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{0, 1, 1}, Case{1, 1, 0}}) {
        TSwitchLever lever;
        lever.Turned = c.turned;
        EXPECT_EQ(LeverAskedPosition(lever, c.invert), c.position);
    }
    state.SwitchLevers[18].Turned = 1; // works switches 32 and 33, both inverted
    // With Turned 1 and invert 1, both switches are asked to lie at 0, which moves them from their
    // start position of 1.
    SetSwitchesFromLevers(state);
    EXPECT_EQ(state.Switches[32].Position, 0);
    EXPECT_EQ(state.Switches[33].Position, 0);
}

TEST_F(StartedSignalBox, SwitchesAreBoundToTheirLegsAndSections) {
    // LegElement holds the stroke of leg 0 and then leg 1. Switch 26 binds strokes 1 and 2, which
    // the build table marks with switch 26 and legs Position0 and Position1.
    EXPECT_EQ(state.Switches[26].LegElement, (std::array<std::uint8_t, 2>{1, 2}));
    EXPECT_EQ(state.Switches[72].LegElement[1], 81);
    EXPECT_EQ(state.Switches[44].LegElement[0], 133);
    // IndicationSection holds the common section, then branch 0, then branch 1. Switch 30 has a 0
    // in its branch-0 slot.
    EXPECT_EQ(state.Switches[22].IndicationSection, (std::array<std::uint8_t, 3>{5, 10, 11}));
    EXPECT_EQ(state.Switches[30].IndicationSection, (std::array<std::uint8_t, 3>{37, 0, 34}));
    // The later of switch 16's two leg-2 strokes is the bound one.
    EXPECT_EQ(state.Switches[16].LegElement[1], 66);
    // After start-up, every Copy field must equal its working array on every switch.
    for (int w = 1; w <= state.Switches.count(); ++w) {
        EXPECT_EQ(state.Switches[w].LegElementCopy, state.Switches[w].LegElement);
        EXPECT_EQ(state.Switches[w].IndicationSectionCopy, state.Switches[w].IndicationSection);
    }
    // These match the build table, where section 6 carries TrackSection 18 and section 68 carries
    // 73.
    EXPECT_EQ(state.TrackSections[18].IndicationSection, 6);
    EXPECT_EQ(state.TrackSections[73].IndicationSection, 68);
    EXPECT_EQ(state.TrackSections[5].IndicationSection, 0); // not on this panel
}

TEST_F(StartedSignalBox, WayArraysListTheTipFirst) {
    // Switch 1 has a way section only in slot 0 and way switches only in slots 1 and 2.
    EXPECT_EQ(state.Switches[1].WaySection, (std::array<std::uint8_t, 3>{2, 0, 0}));
    EXPECT_EQ(state.Switches[1].WaySwitch, (std::array<std::uint8_t, 3>{0, 2, 3}));
    EXPECT_EQ(state.Switches[28].BranchLengthCopy, state.Switches[28].BranchLength);
}

TEST_F(StartedSignalBox, SwitchIndicationsFollowPositionAndFlags) {
    TSwitch& sw = state.Switches[22]; // legs 24 and 35; sections 5 common, 10 branch 0, 11 branch 1
    struct Case {
        std::uint8_t position, occupied, routeLocked, leverLocked;
        IndicationState leg0, leg1, common, branch0, branch1;
    };
    using enum IndicationState;
    // The leg and branch chosen by Position show the state, while the other leg and branch show
    // Off. The common section shows the same state as the chosen ones. Occupied outranks either
    // lock, and a lock alone gives Route. For example, position 0 with occupied and route locked
    // shows Occupied on leg 0, the common section and branch 0.
    for (const Case& c :
         {Case{0, 0, 0, 0, Off, Off, Off, Off, Off}, Case{1, 1, 0, 0, Off, Occupied, Occupied, Off, Occupied},
          Case{0, 1, 1, 0, Occupied, Off, Occupied, Occupied, Off},
          Case{0, 0, 1, 0, Route, Off, Route, Route, Off}, Case{1, 0, 0, 1, Off, Route, Route, Off, Route}}) {
        sw.Position = c.position;
        sw.Occupied = c.occupied;
        sw.RouteLocked = c.routeLocked;
        sw.LeverLocked = c.leverLocked;
        // Each case overwrites all four flags first, so no case depends on the one before it.
        RefreshSectionIndications(state);
        EXPECT_EQ((std::array{element(24), element(35), section(5), section(10), section(11)}),
                  (std::array{c.leg0, c.leg1, c.common, c.branch0, c.branch1}))
            << int(c.position) << int(c.occupied) << int(c.routeLocked) << int(c.leverLocked);
    }
}

TEST_F(StartedSignalBox, RunningThrowBlinksBothLegsOnly) {
    TSwitch& sw = state.Switches[22];
    sw.Occupied = 1;
    sw.Position = 1;
    // Setting ThrowDoneTime marks a running throw. Both legs blink, while the sections still
    // follow position 1 and occupancy.
    sw.ThrowDoneTime = 0.5;
    RefreshSectionIndications(state);
    EXPECT_EQ(element(24), IndicationState::Blinking);
    EXPECT_EQ(element(35), IndicationState::Blinking);
    EXPECT_EQ(section(5), IndicationState::Occupied);
    EXPECT_EQ(section(11), IndicationState::Occupied);
    EXPECT_EQ(section(10), IndicationState::Off);
}

// The first leg-2 stroke of switch 16 is the only member of the switch's branch-0 section and ends with
// that section's state.
TEST_F(StartedSignalBox, Switch16FirstLeg2StrokeFollowsBranch0) {
    TSwitch& sw = state.Switches[16];
    sw.Occupied = 1;
    // Element 4 is the first Position1 stroke of switch 16 and element 66 is the bound one. At
    // position 0 only element 4 shows Occupied, through branch 0; at position 1 only element 66
    // does.
    sw.Position = 0;
    RefreshSectionIndications(state);
    EXPECT_EQ(element(4), IndicationState::Occupied);
    EXPECT_EQ(element(66), IndicationState::Off);
    sw.Position = 1;
    RefreshSectionIndications(state);
    EXPECT_EQ(element(4), IndicationState::Off);
    EXPECT_EQ(element(66), IndicationState::Occupied);
}

TEST_F(StartedSignalBox, TrackSectionsShowOccupancyOverLocks) {
    TTrackSection& track = state.TrackSections[18]; // section 6, strokes 15..18
    using enum IndicationState;
    struct Case {
        std::uint8_t occupied, routeLocked, leverLocked, endReserved;
        IndicationState shown;
    };
    // EndReserved alone shows Off, and either lock alone shows Route. Occupancy wins over a route
    // lock, and all four strokes 15 to 18 must show the same state as section 6.
    for (const Case& c : {Case{0, 0, 0, 1, Off}, Case{0, 0, 1, 0, Route}, Case{0, 1, 0, 0, Route},
                          Case{1, 1, 0, 0, Occupied}}) {
        track.Occupied = c.occupied;
        track.RouteLocked = c.routeLocked;
        track.LeverLocked = c.leverLocked;
        track.EndReserved = c.endReserved;
        RefreshSectionIndications(state);
        EXPECT_EQ(section(6), c.shown);
        for (int e = 15; e <= 18; ++e)
            EXPECT_EQ(element(e), c.shown);
    }
}

TEST_F(StartedSignalBox, SectionShownByARedLampLightsOnlyWhenOccupied) {
    TTrackSection& sixteen = state.TrackSections[31]; // lamp 182
    // A route lock alone leaves the red lamp Off, since a red lamp turns Route into Off. Only
    // occupancy lights it.
    sixteen.RouteLocked = 1;
    RefreshSectionIndications(state);
    EXPECT_EQ(element(182), IndicationState::Off);
    sixteen.Occupied = 1;
    RefreshSectionIndications(state);
    EXPECT_EQ(element(182), IndicationState::Occupied);
}

TEST_F(StartedSignalBox, OtherPanelNumbersChangeNothing) {
    state.TrackSections[18].Occupied = 1;
    // With panel 3 active, the occupied track does not reach section 6, and the track keeps its
    // binding to section 6.
    state.ActivePanel = StationPanel{3};
    RefreshSectionIndications(state);
    EXPECT_EQ(section(6), IndicationState::Off);
    EXPECT_EQ(state.TrackSections[18].IndicationSection, 6);
}

TEST_F(StartedSignalBox, LeavingTheSignalBoxKeepsSwitchBindings) {
    // Keep a copy of switch 22's three sections to compare after the refresh on the dispatcher
    // panel.
    const auto before = state.Switches[22].IndicationSection;
    state.ActivePanel = StationPanel::Dispatcher;
    RefreshSectionIndications(state);
    EXPECT_EQ(state.Switches[22].IndicationSection, before);
    // The track sections are bound to the dispatcher panel's sections now.
    const int shown = state.TrackSections[18].IndicationSection;
    // The ASSERT comes first, so the dispatcher array is never read at an invalid index.
    ASSERT_TRUE(state.DispatcherSections.valid(shown));
    EXPECT_EQ(state.DispatcherSections[shown].TrackSection, 18);
}

TEST_F(StartedSignalBox, RestEndsEveryRunningThrow) {
    // Put two switches mid-throw with the moving count raised to match, and turn lever 4 before
    // the reset.
    state.Switches[17].ThrowDoneTime = 0.3;
    state.Switches[21].ThrowDoneTime = 0.4;
    state.MovingSwitchCount = 2;
    state.SwitchLevers[4].Turned = 1; // switch 17
    ResetSignalBoxToRest(state);
    // The lever pass after the reset leaves switch 17 at 1, because lever 4's Turned value
    // survives the reset.
    SetSwitchesFromLevers(state);
    EXPECT_EQ(state.MovingSwitchCount, 0);
    for (int w = 1; w <= state.Switches.count(); ++w)
        EXPECT_TRUE(SwitchAtRest(state.Switches[w])) << "switch " << w;
    EXPECT_EQ(state.Switches[17].Position, 1);
}

TEST(SectionIndicationState, MembersTakeTheirKindsState) {
    using enum IndicationState;
    RecordArray<TIndicationElement> elements(10);
    // Every element starts Blinking, so a kept state can be told apart from a written one.
    for (ElementKind kind :
         {ElementKind::TrackStroke, ElementKind::RedLamp, ElementKind::GreenLamp, ElementKind::WhiteLamp})
        elements.add(TIndicationElement{0, 0, 0, 0, Blinking, kind, 0, 0});
    RecordArray<TIndicationSection> sections(5);
    TIndicationSection s;
    // Slot 0 of Elements is not used, and the members sit in slots 1 to 4.
    s.Elements = {0, 1, 2, 3, 4};
    s.ElementCount = 4;
    sections.add(s);
    struct Case {
        IndicationState state;
        std::array<IndicationState, 4> stroke_red_green_white;
    };
    // Route turns red and green Off and white to Route. Occupied reaches only the stroke and the
    // red lamp, leaving green and white Blinking. Blinking and Off reach all four elements.
    for (const Case& c :
         {Case{Route, {Route, Off, Off, Route}}, Case{Occupied, {Occupied, Occupied, Blinking, Blinking}},
          Case{Blinking, {Blinking, Blinking, Blinking, Blinking}}, Case{Off, {Off, Off, Off, Off}}}) {
        // Reset all four elements to Blinking each time, so every case starts alike.
        for (int k = 1; k <= 4; ++k)
            elements[k].State = Blinking;
        SetSectionIndicationState(1, c.state, sections, elements);
        EXPECT_EQ((std::array{elements[1].State, elements[2].State, elements[3].State, elements[4].State}),
                  c.stroke_red_green_white)
            << int(CodeValue(c.state));
        EXPECT_EQ(sections[1].State, c.state);
    }
}

TEST(SectionIndicationState, NoSectionOrNoMembersChangesNothing) {
    RecordArray<TIndicationElement> elements(2);
    elements.add(TIndicationElement{});
    RecordArray<TIndicationSection> sections(3);
    // Section 1 is added without setting Elements or ElementCount. Setting it to Route must leave
    // its Occupied state in place.
    TIndicationSection empty;
    empty.State = IndicationState::Occupied;
    sections.add(empty);
    TIndicationSection broken;
    // Section 2 counts two members, element 1 and element 150. Element 150 lies beyond the
    // two-place element array.
    broken.Elements = {0, 1, 150};
    broken.ElementCount = 2;
    sections.add(broken);
    SetSectionIndicationState(0, IndicationState::Route, sections, elements);
    SetSectionIndicationState(1, IndicationState::Route, sections, elements);
    EXPECT_EQ(sections[1].State, IndicationState::Occupied);
    SetSectionIndicationState(2, IndicationState::Occupied, sections,
                              elements); // member 150 lies outside: skipped
    EXPECT_EQ(elements[1].State, IndicationState::Occupied);
    // Section 7 is past the three-place section array, and this call only has to return without
    // throwing.
    SetSectionIndicationState(7, IndicationState::Route, sections, elements);
}
