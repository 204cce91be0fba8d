/*
 * Tests of the signal-box signal levers. A left click clears a lever's signal and lever-locks the
 * sections and switches of its stretch. A right click puts it back and unlocks them. A lever held
 * down while a switch of its stretch is still throwing clears only once the throw ends. The
 * fixture reads lever locks straight from the track state. A standalone test checks how the signal
 * lookups key a signal standing at a switch.
 */
#include "interlocking/SignalBoxPanel.h"
#include "simulator/interlocking/MouseDispatch.h"
#include "simulator/interlocking/SignalLookups.h"
#include "simulator/interlocking/SwitchesFollowLevers.h"

#include <vector>

namespace {

class SignalLever : public SignalBoxPanel {
protected:
    void clickLever(int k, Qt::MouseButton button) {
        const TSignalLever& lever = state.SignalLevers[k];
        PanelClick(state, view, random, button, lever.X, lever.Y);
    }
    const TSignal& signalOf(int k) const { return state.Signals[state.SignalLevers[k].Signal]; }
    // Sections and switches go into one vector, with switches offset by 1000. Section 4 and switch
    // 3 give {4, 1003}. The loop below treats any value under 1000 as a section.
    std::vector<int> leverLocked() const {
        std::vector<int> locked;
        for (int k = 1; k <= state.TrackSections.count(); ++k)
            if (state.TrackSections[k].LeverLocked != 0)
                locked.push_back(k);
        for (int k = 1; k <= state.Switches.count(); ++k)
            if (state.Switches[k].LeverLocked != 0)
                locked.push_back(1000 + k);
        return locked;
    }
    // The switches the stretch of a cleared lever has locked.
    std::vector<int> lockedSwitches() const {
        std::vector<int> locked;
        for (int k = 1; k <= state.Switches.count(); ++k)
            if (state.Switches[k].LeverLocked != 0)
                locked.push_back(k);
        return locked;
    }
};

TEST_F(SignalLever, EveryLeverClearsItsSignalAndStopsItWithoutLeavingALock) {
    int cleared = 0;
    for (int k = 1; k <= state.SignalLevers.count(); ++k) {
        SCOPED_TRACE(k);
        // SetUp runs afresh for each lever so that no locks or lamps carry over from the previous
        // lever.
        SetUp();
        const TSignalLever& lever = state.SignalLevers[k];
        // Levers with neither a start section nor a start switch, or with no signal, are not
        // tried.
        if ((lever.StartSection == 0 && lever.StartSwitch == 0) || lever.Signal == 0)
            continue;
        clickLever(k, Qt::LeftButton);
        // PanelClick presses and releases, so afterwards no lever may still be held.
        EXPECT_EQ(state.HeldSignalLever, 0) << "let go on mouse up";
        // An unlit white lamp means the lever was refused. In that case it must not have locked
        // any part of its stretch.
        if (signalOf(k).WhiteLamp != SignalLampState::Lit) {
            EXPECT_TRUE(leverLocked().empty()) << "a refused lever locks nothing";
            continue;
        }
        ++cleared;
        EXPECT_FALSE(leverLocked().empty());
        // The white lamp is lit, yet SignalShowsProceed reports false for this signal.
        EXPECT_FALSE(SignalShowsProceed(signalOf(k)));
        const std::vector<int> locked = leverLocked();
        clickLever(k, Qt::LeftButton);
        EXPECT_EQ(leverLocked(), locked) << "a second clear finds its stretch locked";

        // A section of the stretch occupied meanwhile is shown occupied once unlocked.
        int occupied = 0;
        // Takes the first locked section (value under 1000) that has an indication section. That
        // section is marked occupied before the right click, to check that unlocking shows it
        // occupied.
        for (const int element : locked)
            if (element < 1000 && state.TrackSections[element].IndicationSection != 0 && occupied == 0)
                occupied = element;
        if (occupied != 0)
            state.TrackSections[occupied].Occupied = 1;
        clickLever(k, Qt::RightButton);
        if (occupied != 0) {
            EXPECT_EQ(state.SignalBoxSections[state.TrackSections[occupied].IndicationSection].State,
                      IndicationState::Occupied);
        }
        EXPECT_EQ(signalOf(k).WhiteLamp, SignalLampState::Dark);
        EXPECT_TRUE(leverLocked().empty()) << "the stop unlocks the whole stretch";
    }
    // Requiring at least five clears keeps the loop from passing by skipping or refusing every
    // lever.
    EXPECT_GE(cleared, 5) << "the levers whose way lies right at rest";
}

TEST_F(SignalLever, RightClickOnADarkLeverDoesNothing) {
    for (int k = 1; k <= state.SignalLevers.count(); ++k) {
        // A lever with no signal gets Absent as its reference value, and its lamp is not compared.
        const SignalLampState white =
            state.SignalLevers[k].Signal != 0 ? signalOf(k).WhiteLamp : SignalLampState::Absent;
        // Section 1 is lever-locked by hand before each right click. A dark lever must leave that
        // lock, and its signal's white lamp, unchanged.
        state.TrackSections[1].LeverLocked = 1;
        clickLever(k, Qt::RightButton);
        EXPECT_EQ(state.TrackSections[1].LeverLocked, 1) << k;
        if (state.SignalLevers[k].Signal != 0) {
            EXPECT_EQ(signalOf(k).WhiteLamp, white) << k;
        }
    }
}

// A lever whose stretch runs over a switch is refused while that switch is thrown; held down, it clears
// when the throw ends; let go earlier, nothing happens.
TEST_F(SignalLever, MovingSwitchHoldsTheLeverUntilTheThrowEnds) {
    int lever = 0;
    int sw = 0;
    // Searches for the first lever that clears and locks a switch other than its own start switch.
    // The loop ends as soon as `lever` is set.
    for (int k = 1; k <= state.SignalLevers.count() && lever == 0; ++k) {
        SetUp();
        clickLever(k, Qt::LeftButton);
        if (state.SignalLevers[k].Signal == 0 || signalOf(k).WhiteLamp != SignalLampState::Lit)
            continue;
        const std::vector<int> switches = lockedSwitches();
        if (!switches.empty() && switches.front() != state.SignalLevers[k].StartSwitch) {
            lever = k;
            sw = switches.front();
        }
    }
    ASSERT_NE(lever, 0);
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held);
        SetUp();
        // Thrown and turned back at once: it ends where it lay, after its throw.
        random.script = {100, 0};
        StartSwitchThrow(state, random, sw);
        runSeconds(1.0);
        StartSwitchThrow(state, random, sw);
        const TSignalLever& l = state.SignalLevers[lever];
        // Only the press is sent, so the lever stays held while the switch is still moving and is
        // refused for now.
        PanelMouseDown(state, random, Qt::LeftButton, l.X, l.Y);
        EXPECT_NE(signalOf(lever).WhiteLamp, SignalLampState::Lit);
        EXPECT_TRUE(leverLocked().empty());
        if (!held)
            PanelMouseUp(state, Qt::LeftButton);
        // Three more seconds lets the throw end. A held lever then clears and lever-locks the
        // switch. A released lever leaves both untouched.
        runSeconds(3.0);
        EXPECT_TRUE(SwitchAtRest(state.Switches[sw]));
        EXPECT_EQ(signalOf(lever).WhiteLamp == SignalLampState::Lit, held);
        EXPECT_EQ(state.Switches[sw].LeverLocked != 0, held);
        if (held)
            PanelMouseUp(state, Qt::LeftButton);
    }
}

// Builds a minimal state by hand. Section 2 has a signal for direction 1. Switch 1 has one signal
// keyed 2 and one for direction 0. In direction 1, the switch's key follows its position: position
// 0 asks for key 1, which is absent, and position 1 asks for key 2, which is present. Direction 0
// finds signal 3.
TEST(SignalLookups, SignalAtASwitchIsKeyedByItsBranchInDirectionOne) {
    SimState state;
    state.TrackSections.allocate(4);
    state.TrackSections.setCount(3);
    state.Switches.allocate(4);
    state.Switches.setCount(2);
    state.Signals.allocate(4);
    state.Signals.setCount(3);
    state.TrackSections[2].HasSignal = 1;
    state.Switches[1].HasSignal = 1;
    state.Signals[1] = TSignal{};
    state.Signals[1].Section = 2;
    state.Signals[1].Direction = 1;
    state.Signals[2].Switch = 1;
    state.Signals[2].Direction = 2;
    state.Signals[3].Switch = 1;
    state.Signals[3].Direction = 0;
    EXPECT_TRUE(HasSignalAtElement(state, 2, 0, 1));
    EXPECT_FALSE(HasSignalAtElement(state, 2, 0, 0));
    EXPECT_FALSE(HasSignalAtElement(state, 3, 0, 1)) << "no signal flag";
    EXPECT_TRUE(HasSignalAtElement(state, 0, 1, 0));
    state.Switches[1].Position = 0;
    EXPECT_FALSE(HasSignalAtElement(state, 0, 1, 1)) << "key 1 for position 0";
    state.Switches[1].Position = 1;
    EXPECT_TRUE(HasSignalAtElement(state, 0, 1, 1)) << "key 2 for position 1";
    EXPECT_EQ(FindSignalAtElement(state, 0, 1, 0), 3);
}

} // namespace
