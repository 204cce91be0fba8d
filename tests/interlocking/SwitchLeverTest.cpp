#include "interlocking/SignalBoxPanel.h"
#include "simulator/interlocking/SwitchesFollowLevers.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/station/Derivations.h"

namespace {

class SwitchLever : public SignalBoxPanel {};

enum class Hold { None, RouteLockA, OccupyB, LeverLockA };

struct LeverCase {
    const char* Name;
    bool TwoSwitches;
    Hold Held;
    int Clicks;
    bool Moves; // the switches reach the other position once the throw time has passed
};

const LeverCase Cases[] = {
    {"one free switch", false, Hold::None, 1, true},
    {"two free switches", true, Hold::None, 1, true},
    {"turned back within the throw", false, Hold::None, 2, false},
    {"switch locked by a route", false, Hold::RouteLockA, 1, false},
    {"switch locked by a signal lever", false, Hold::LeverLockA, 1, false},
    {"second switch occupied", true, Hold::OccupyB, 1, false},
};

TEST_F(SwitchLever, TurnThrowsFreeSwitchesAfterTheirThrowTime) {
    for (const LeverCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        const int k = switchLeverWith(c.TwoSwitches);
        ASSERT_NE(k, 0);
        const TSwitchLever& lever = state.SwitchLevers[k];
        const int a = lever.SwitchA;
        const int b = lever.SwitchB;
        if (c.Held == Hold::RouteLockA)
            state.Switches[a].RouteLocked = 1;
        if (c.Held == Hold::LeverLockA)
            state.Switches[a].LeverLocked = 1;
        if (c.Held == Hold::OccupyB)
            state.Switches[b].Occupied = 1;
        const int turned = lever.Turned;
        const int posA = state.Switches[a].Position;
        const int posB = b != 0 ? state.Switches[b].Position : 0;
        random.script = {199, 199};

        for (int i = 0; i < c.Clicks; ++i)
            clickSwitchLever(k);
        EXPECT_EQ(lever.Turned, (turned + c.Clicks) % 2) << "the lever turns whatever its switches";
        const bool throwing = c.Held == Hold::None;
        EXPECT_EQ(state.MovingSwitchCount, throwing ? (c.TwoSwitches ? 2 : 1) : 0);
        EXPECT_EQ(SwitchAtRest(state.Switches[a]), !throwing);
        if (throwing) {
            for (const std::uint8_t leg : state.Switches[a].LegElement) {
                if (leg != 0) {
                    EXPECT_EQ(state.SignalBoxElements[leg].State, IndicationState::Blinking);
                }
            }
        }

        // 2 s + 300 + 199 ms: not yet at 2.45 s, done at 2.5 s.
        runSeconds(2.45);
        EXPECT_EQ(state.Switches[a].Position, posA);
        EXPECT_EQ(SwitchAtRest(state.Switches[a]), !(throwing && c.Clicks == 1))
            << "a throw turned back at once ends at once";
        runSeconds(2.6);
        EXPECT_EQ(state.MovingSwitchCount, 0);
        EXPECT_TRUE(SwitchAtRest(state.Switches[a]));
        EXPECT_EQ(state.Switches[a].Position, c.Moves ? 1 - posA : posA);
        if (b != 0) {
            EXPECT_EQ(state.Switches[b].Position, c.Moves ? 1 - posB : posB);
        }
        for (const std::uint8_t leg : state.Switches[a].LegElement) {
            if (leg != 0) {
                EXPECT_NE(state.SignalBoxElements[leg].State, IndicationState::Blinking);
            }
        }
    }
}

// A switch a train ran through lies against its lever. Another lever's operation that makes the switches
// follow their levers (a shunting signal put back) leaves it where the train left it; its own lever, turned
// to where it lies, takes it back without a throw, and from then on it follows its lever as any switch.
TEST_F(SwitchLever, ASwitchRunThroughStaysUntilItsOwnLeverMeetsIt) {
    const int k = switchLeverWith(false);
    ASSERT_NE(k, 0);
    const TSwitchLever& lever = state.SwitchLevers[k];
    TSwitch& w = state.Switches[lever.SwitchA];
    ASSERT_EQ(w.Position, LeverAskedPosition(lever, lever.InvertA));
    w.Position = std::uint8_t(1 - w.Position); // run through by a train
    w.RunThrough = 1;
    const int runThrough = w.Position;

    SwitchesFollowLevers(state, random);
    runSeconds(3);
    EXPECT_EQ(w.Position, runThrough) << "not thrown back by another lever's operation";
    EXPECT_EQ(state.MovingSwitchCount, 0);

    clickSwitchLever(k);
    EXPECT_EQ(lever.Turned == 0 ? 0 : 1, lever.Turned);
    EXPECT_EQ(LeverAskedPosition(lever, lever.InvertA), runThrough) << "the lever now shows where it lies";
    EXPECT_EQ(state.MovingSwitchCount, 0) << "no throw";
    EXPECT_EQ(w.RunThrough, 0);
    runSeconds(3);
    EXPECT_EQ(w.Position, runThrough);

    clickSwitchLever(k);
    EXPECT_EQ(state.MovingSwitchCount, 1) << "an ordinary switch again";
    runSeconds(3);
    EXPECT_EQ(w.Position, 1 - runThrough);
}

} // namespace
