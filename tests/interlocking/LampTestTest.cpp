#include "interlocking/OperatedPanel.h"
#include "simulator/interlocking/MouseDispatch.h"
#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/interlocking/SwitchesFollowLevers.h"
#include "simulator/station/Derivations.h"

namespace {

class LampTest : public OperatedPanel {};

// The leg lamp that shows switch w's position on the signal box.
int legLamp(const SimState& state, int w) {
    return state.Switches[w].LegElementCopy[state.Switches[w].Position == 0 ? 0 : 1];
}

TEST_F(LampTest, HeldButtonShowsThePositionsOfFreeSwitchesAtRest) {
    // The signal box shown, its switches bound to it as the panel switch binds them.
    ChangeShownPanel(state, StationPanel::SignalBox);
    // Four switches of the signal box: the first locked by a route, the second being thrown, the third and
    // the fourth free.
    std::vector<int> shown;
    for (int w = 1; w <= state.Switches.count() && shown.size() < 4; ++w)
        if (legLamp(state, w) != 0)
            shown.push_back(w);
    ASSERT_EQ(shown.size(), 4U);
    state.Switches[shown[0]].RouteLocked = 1;
    StartSwitchThrow(state, random, shown[1]);
    const int lamp1 = legLamp(state, shown[0]);
    const int lamp3 = legLamp(state, shown[2]);
    const int lamp4 = legLamp(state, shown[3]);
    const TLampTestButton& button = state.LampTestButton;

    PanelMouseDown(state, random, Qt::LeftButton, button.X + 3, button.Y - 3);
    EXPECT_EQ(button.Pressed, PressVariant::Left);
    EXPECT_EQ(state.SignalBoxElements[lamp3].State, IndicationState::Route);
    EXPECT_EQ(state.SignalBoxElements[lamp4].State, IndicationState::Route);
    EXPECT_EQ(state.SignalBoxElements[lamp1].State, IndicationState::Off);
    EXPECT_EQ(state.SignalBoxElements[legLamp(state, shown[1])].State, IndicationState::Blinking);

    // The free switch is locked while the button is held: its lamp stays when the button is let go.
    state.Switches[shown[2]].RouteLocked = 1;
    PanelMouseUp(state, Qt::RightButton);
    EXPECT_EQ(button.Pressed, PressVariant::Left);
    PanelMouseUp(state, Qt::LeftButton);
    EXPECT_EQ(button.Pressed, PressVariant::Released);
    EXPECT_EQ(state.SignalBoxElements[lamp3].State, IndicationState::Route);
    EXPECT_EQ(state.SignalBoxElements[lamp4].State, IndicationState::Off) << "the release puts it out";
}

TEST_F(LampTest, TheDispatcherPanelHasNoLampTest) {
    const TLampTestButton& button = state.LampTestButton;
    leftClick(button.X, button.Y);
    EXPECT_EQ(button.Pressed, PressVariant::Released);
}

} // namespace
