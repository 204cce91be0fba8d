/*
 * Checks how setting a section's indication state reaches its member elements, and how a block
 * end's four lamps follow its state. The OneSection fixture builds one four-member section and one
 * empty section in small record arrays. Each test writes element states directly, calls
 * SetSectionIndicationState or ShowBlockEndState, then reads the elements back. Records are
 * numbered from 1, so section 0 is never a record.
 */
#include "simulator/station/SectionIndication.h"
#include "simulator/station/PanelElementAdders.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

using enum IndicationState;

// One section over a stroke and a red, a green and a white lamp, each starting in startState.
struct OneSection : testing::Test {
    RecordArray<TIndicationElement> elements{10};
    RecordArray<TIndicationSection> sections{5};
    void SetUp() override {
        int x = 10;
        for (ElementKind kind : {ElementKind::TrackStroke, ElementKind::RedLamp, ElementKind::GreenLamp,
                                 ElementKind::WhiteLamp}) {
            // Each stroke runs from x to x+8 at y 10, so the four sit at x 10, 20, 30 and 40 and
            // become elements 1 to 4 in the order they are added.
            AddIndicationElement(elements, x, 10, x + 8, 10, Off, kind, 0, 0);
            x += 10;
        }
        // Section 1 lists all four elements. Section 2 has no members and starts Blinking, so the
        // empty-section test can tell whether it was touched.
        AddIndicationSection(sections, Off, {1, 2, 3, 4}, 4, 5, 0, 0);
        AddIndicationSection(sections, Blinking, {}, 0, 6, 0, 0);
    }
    std::array<IndicationState, 4> states() const {
        return {elements[1].State, elements[2].State, elements[3].State, elements[4].State};
    }
};

} // namespace

TEST_F(OneSection, ElementsTakeTheirStateByKind) {
    struct Case {
        IndicationState start, newState;
        std::array<IndicationState, 4> expected; // stroke, red, green, white
    };
    // The stroke always takes the new state and Off clears every lamp. Route turns red and green
    // Off and white to Route. Blinking or Occupied reach the red lamp but leave green and white at
    // their start state. For example, Route to Blinking gives Blinking, Blinking, Route, Route.
    const std::vector<Case> cases{
        {Blinking, Off, {Off, Off, Off, Off}},
        {Blinking, Route, {Route, Off, Off, Route}},
        {Route, Blinking, {Blinking, Blinking, Route, Route}},
        {Route, Occupied, {Occupied, Occupied, Route, Route}},
        {Off, Occupied, {Occupied, Occupied, Off, Off}},
    };
    for (const Case& c : cases) {
        for (int i = 1; i <= 4; ++i)
            elements[i].State = c.start;
        SetSectionIndicationState(1, c.newState, sections, elements);
        EXPECT_EQ(states(), c.expected) << int(CodeValue(c.start)) << "->" << int(CodeValue(c.newState));
        EXPECT_EQ(sections[1].State, c.newState);
    }
}

TEST_F(OneSection, SectionZeroAndAnEmptySectionChangeNothing) {
    // Section 0 is not a record, so no element may leave its Off start.
    SetSectionIndicationState(0, IndicationState::Occupied, sections, elements);
    EXPECT_EQ(states(), (std::array{Off, Off, Off, Off}));
    SetSectionIndicationState(2, IndicationState::Occupied, sections, elements);
    EXPECT_EQ(sections[2].State, IndicationState::Blinking);
    // Number 99 lies past the five-place section array, and this call only has to return without
    // throwing.
    SetSectionIndicationState(99, IndicationState::Occupied, sections, elements);
}

TEST_F(OneSection, ElementNumbersOutsideTheArrayAreSkipped) {
    // Member 2 now names element 150 and the count runs well past the four listed members. Even
    // so, element 1 must still follow, and the section must still record the new state.
    sections[1].Elements[2] = 150;
    sections[1].ElementCount = 40;
    SetSectionIndicationState(1, IndicationState::Occupied, sections, elements);
    EXPECT_EQ(elements[1].State, IndicationState::Occupied);
    EXPECT_EQ(sections[1].State, IndicationState::Occupied);
}

// A block end's four lamps, as its state and line clear ask.
TEST(BlockEndLamps, FollowTheBlocksState) {
    RecordArray<TIndicationElement> elements{10};
    for (int k = 1; k <= 4; ++k)
        AddIndicationElement(elements, 10 * k, 10, 10 * k, 10, Off, ElementKind::WhiteLamp, 0, 0);
    TBlockEnd b;
    b.GivenElement = 1;
    b.ReceivedElement = 2;
    b.ArrivedElement = 3;
    b.ClearElement = 4;
    struct Case {
        BlockState blockState;
        int lineClear;
        IndicationState given, received, arrived, clear;
    };
    // The cases run in order on the same lamps. The clear lamp shows Route exactly when LineClear
    // is 1. The last case expects what the TrainArrived case left behind, so reordering the cases
    // would change its result.
    const std::vector<Case> cases{
        {BlockState::Free, 1, Off, Off, Off, Route},
        {BlockState::ConsentGiven, 1, Route, Off, Off, Route},
        {BlockState::ConsentReceived, 0, Off, Route, Off, Off},
        {BlockState::TrainArrived, 0, Route, Off, Route, Off},
        {BlockState{7}, 1, Route, Off, Route,
         Route}, // unknown state: the three state lamps keep what they showed
    };
    for (const Case& c : cases) {
        b.State = c.blockState;
        b.LineClear = std::uint8_t(c.lineClear);
        ShowBlockEndState(b, elements);
        EXPECT_EQ(std::make_tuple(elements[1].State, elements[2].State, elements[3].State, elements[4].State),
                  std::make_tuple(c.given, c.received, c.arrived, c.clear))
            << int(CodeValue(c.blockState));
    }
}
