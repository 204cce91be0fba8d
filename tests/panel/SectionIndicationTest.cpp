#include "panel/PanelTestSupport.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/station/PanelElementAdders.h"

#include <gtest/gtest.h>

namespace {

using enum IndicationState;

// One section over a stroke and a red, a green and a white lamp, each starting in startState.
struct OneSection : testing::Test {
    SimState state;
    RecordArray<TIndicationElement> elements{10};
    RecordArray<TIndicationSection> sections{5};
    void SetUp() override {
        int x = 10;
        for (ElementKind kind : {ElementKind::TrackStroke, ElementKind::RedLamp, ElementKind::GreenLamp,
                                 ElementKind::WhiteLamp}) {
            AddIndicationElement(elements, x, 10, x + 8, 10, Off, kind, 0, 0);
            x += 10;
        }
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
        SetSectionIndication(state, 1, c.newState, false, sections, elements);
        EXPECT_EQ(states(), c.expected) << int(CodeValue(c.start)) << "->" << int(CodeValue(c.newState));
        EXPECT_EQ(sections[1].State, c.newState);
    }
}

TEST_F(OneSection, SectionZeroAndAnEmptySectionChangeNothing) {
    SetSectionIndication(state, 0, IndicationState::Occupied, false, sections, elements);
    EXPECT_EQ(states(), (std::array{Off, Off, Off, Off}));
    SetSectionIndication(state, 2, IndicationState::Occupied, false, sections, elements);
    EXPECT_EQ(sections[2].State, IndicationState::Blinking);
    SetSectionIndication(state, 99, IndicationState::Occupied, false, sections, elements);
}

TEST_F(OneSection, ElementNumbersOutsideTheArrayAreSkipped) {
    sections[1].Elements[2] = 150;
    sections[1].ElementCount = 40;
    SetSectionIndication(state, 1, IndicationState::Occupied, false, sections, elements);
    EXPECT_EQ(elements[1].State, IndicationState::Occupied);
    EXPECT_EQ(sections[1].State, IndicationState::Occupied);
}

TEST(SectionIndication, DrawsOnlyWithRedrawAndLeavesThePenGrayAndThin) {
    SimState state;
    BuildDispatcherPanelState(state);
    InstallTestButtonImages(state);
    RepaintActivePanel(state);
    const QImage before = state.PanelBitmap;
    const TIndicationElement& stroke = state.DispatcherElements[20];
    SetSectionIndication(state, 10, IndicationState::Occupied, false, state.DispatcherSections,
                         state.DispatcherElements);
    EXPECT_EQ(state.PanelBitmap, before);
    SetSectionIndication(state, 10, IndicationState::Occupied, true, state.DispatcherSections,
                         state.DispatcherElements);
    EXPECT_EQ(state.PanelBitmap.pixelColor((stroke.X1 + stroke.X2) / 2, stroke.Y1), PanelColour::Red);
    EXPECT_EQ(state.Canvas.PenWidth, 1);
    EXPECT_EQ(state.Canvas.PenColor, PanelColour::Gray);
}

TEST(BlinkRefresh, RedrawsWhatBlinksInTheNewPhase) {
    SimState state;
    BuildDispatcherPanelState(state);
    InstallTestButtonImages(state);
    int shown = 0;
    state.Display.ShowPanel = [&shown] { ++shown; };
    RepaintActivePanel(state);
    state.RouteStartButtons[9].State = ButtonState::Blinking;
    state.GroupCancelButtons[3].State = GroupCancelState::Blinking;
    SetSectionIndication(state, 12, IndicationState::Blinking, false, state.DispatcherSections,
                         state.DispatcherElements);
    const TIndicationElement& stroke = state.DispatcherElements[28];
    const TRouteStartButton& start = state.RouteStartButtons[9];
    const TGroupCancelButton& group = state.GroupCancelButtons[3];
    for (const int phase : {1, 0, 1}) {
        state.BlinkPhase = std::uint8_t(phase);
        RefreshBlinkingElements(state);
        EXPECT_EQ(state.PanelBitmap.pixelColor((stroke.X1 + stroke.X2) / 2, stroke.Y1),
                  phase ? PanelColour::Red : PanelColour::Silver);
        EXPECT_EQ(state.PanelBitmap.pixelColor(start.X, start.Y - 3), QColor(TestButtonColour(0, phase, 0)));
        EXPECT_EQ(state.PanelBitmap.pixelColor(group.X, group.Y - 3), QColor(TestButtonColour(2, phase, 0)));
    }
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(AnyGroupCancelBlinking(state));
}
