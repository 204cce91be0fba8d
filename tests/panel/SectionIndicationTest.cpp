#include "panel/PanelTestSupport.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/station/PanelElementAdders.h"

#include <gtest/gtest.h>

namespace {

// One section over a stroke and a red, a green and a white lamp, each starting in startState.
struct OneSection : testing::Test {
    SimState state;
    RecordArray<TIndicationElement> elements{10};
    RecordArray<TIndicationSection> sections{5};
    void SetUp() override {
        for (int kind = 0; kind <= 3; ++kind)
            AddIndicationElement(elements, 10 + 10 * kind, 10, 18 + 10 * kind, 10, 0, std::uint8_t(kind), 0,
                                 0);
        AddIndicationSection(sections, 0, {1, 2, 3, 4}, 4, 5, 0, 0);
        AddIndicationSection(sections, 2, {}, 0, 6, 0, 0);
    }
    std::array<int, 4> states() const {
        return {elements[1].State, elements[2].State, elements[3].State, elements[4].State};
    }
};

} // namespace

TEST_F(OneSection, ElementsTakeTheirStateByKind) {
    struct Case {
        int start, newState;
        std::array<int, 4> expected; // stroke, red, green, white
    };
    const std::vector<Case> cases{
        {2, 0, {0, 0, 0, 0}}, {2, 1, {1, 0, 0, 1}}, {1, 2, {2, 2, 1, 1}},
        {1, 3, {3, 3, 1, 1}}, {0, 3, {3, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int i = 1; i <= 4; ++i)
            elements[i].State = std::uint8_t(c.start);
        SetSectionIndication(state, 1, c.newState, false, sections, elements);
        EXPECT_EQ(states(), c.expected) << c.start << "->" << c.newState;
        EXPECT_EQ(sections[1].State, c.newState);
    }
}

TEST_F(OneSection, SectionZeroAndAnEmptySectionChangeNothing) {
    SetSectionIndication(state, 0, 3, false, sections, elements);
    EXPECT_EQ(states(), (std::array<int, 4>{0, 0, 0, 0}));
    SetSectionIndication(state, 2, 3, false, sections, elements);
    EXPECT_EQ(sections[2].State, 2);
    SetSectionIndication(state, 99, 3, false, sections, elements);
}

TEST_F(OneSection, ElementNumbersOutsideTheArrayAreSkipped) {
    sections[1].Elements[2] = 150;
    sections[1].ElementCount = 40;
    SetSectionIndication(state, 1, 3, false, sections, elements);
    EXPECT_EQ(elements[1].State, 3);
    EXPECT_EQ(sections[1].State, 3);
}

TEST(SectionIndication, DrawsOnlyWithRedrawAndLeavesThePenGrayAndThin) {
    SimState state;
    BuildDispatcherPanelState(state);
    InstallTestButtonImages(state);
    RepaintActivePanel(state);
    const QImage before = state.PanelBitmap;
    const TIndicationElement& stroke = state.DispatcherElements[20];
    SetSectionIndication(state, 10, 3, false, state.DispatcherSections, state.DispatcherElements);
    EXPECT_EQ(state.PanelBitmap, before);
    SetSectionIndication(state, 10, 3, true, state.DispatcherSections, state.DispatcherElements);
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
    state.GroupCancelButtons[3].State = 1;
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
