/*
 * Tests CompleteSwitchThrows on two switches. A moving switch whose ThrowDoneTime the clock has
 * strictly passed has its Position toggled and comes to rest, MovingSwitchCount drops, and its
 * blinking leg elements go Off. A resting switch is never toggled, even when the clock passes
 * midnight into values above 1.0. With the lamp test held on the signal box panel, completing a
 * throw lights the new position's leg copy and the elements of its indication section as Route.
 */
#include "simulator/traffic/SwitchThrows.h"
#include "simulator/app/SimState.h"

#include <gtest/gtest.h>

namespace {

// Two switches with signal-box legs: switch 1 is thrown from position 0, switch 2 rests.
struct Throws {
    SimState s;
    // Switch 1's legs are elements 1 and 2, their copies 3 and 4, and its section copy for
    // position 1 is section 2, which holds element 7. Section 1 is empty, and switch 2 only has
    // leg copies 5 and 6.
    Throws() {
        s.SignalBoxElements.allocate(8);
        for (int k = 1; k <= 8; ++k)
            s.SignalBoxElements.add(TIndicationElement{});
        s.SignalBoxSections.allocate(4);
        TIndicationSection leg1;
        leg1.ElementCount = 1;
        leg1.Elements[1] = 7;
        s.SignalBoxSections.add(TIndicationSection{});
        s.SignalBoxSections.add(leg1);
        s.Switches.allocate(2);
        TSwitch thrown;
        thrown.LegElement = {1, 2};
        thrown.LegElementCopy = {3, 4};
        thrown.IndicationSectionCopy = {0, 1, 2};
        thrown.ThrowDoneTime = HoursMinutesSeconds(10, 0, 2);
        s.Switches.add(thrown);
        TSwitch resting;
        resting.LegElementCopy = {5, 6};
        s.Switches.add(resting);
        s.MovingSwitchCount = 1;
        s.SignalBoxElements[1].State = IndicationState::Blinking;
        s.SignalBoxElements[2].State = IndicationState::Blinking;
    }
    TSwitch& sw(int k) { return s.Switches[k]; }
};

// At exactly 10:00:02 the throw is not done; a tenth of a second later position 0 becomes 1. A
// second call finds the switch at rest and leaves it.
TEST(SwitchThrows, ThrowEndsOnceItsTimeHasPassed) {
    Throws t;
    t.s.SimTime = HoursMinutesSeconds(10, 0, 2);
    CompleteSwitchThrows(t.s);
    EXPECT_FALSE(SwitchAtRest(t.sw(1))) << "due only when the clock has passed the end";
    t.s.SimTime += OneSecond / 10;
    CompleteSwitchThrows(t.s);
    EXPECT_TRUE(SwitchAtRest(t.sw(1)));
    EXPECT_EQ(t.sw(1).Position, 1);
    EXPECT_EQ(t.s.MovingSwitchCount, 0);
    EXPECT_EQ(t.s.SignalBoxElements[1].State, IndicationState::Off);
    EXPECT_EQ(t.s.SignalBoxElements[2].State, IndicationState::Off);
    EXPECT_EQ(t.sw(2).Position, 0);
    CompleteSwitchThrows(t.s);
    EXPECT_EQ(t.sw(1).Position, 1) << "a finished throw is not toggled again";
}

// Times above 1.0 are the next day, 1.0 + 10 s against an end at 1.0 + 30 s. Switch 1 keeps moving
// until 1.0 + 31 s, while switch 2 is never thrown.
TEST(SwitchThrows, RestingSwitchesStayPutPastMidnight) {
    Throws t;
    t.sw(1).ThrowDoneTime = 1.0 + HoursMinutesSeconds(0, 0, 30);
    t.s.SimTime = 1.0 + HoursMinutesSeconds(0, 0, 10);
    CompleteSwitchThrows(t.s);
    EXPECT_EQ(t.sw(2).Position, 0);
    EXPECT_TRUE(SwitchAtRest(t.sw(2)));
    EXPECT_FALSE(SwitchAtRest(t.sw(1)));
    EXPECT_EQ(t.s.MovingSwitchCount, 1);
    t.s.SimTime = 1.0 + HoursMinutesSeconds(0, 0, 31);
    CompleteSwitchThrows(t.s);
    EXPECT_EQ(t.sw(1).Position, 1);
    EXPECT_EQ(t.sw(2).Position, 0);
    EXPECT_EQ(t.s.MovingSwitchCount, 0);
}

// Element 3, the leg copy of position 0 that the switch leaves, stays Off in every case. Only the
// signal box panel with the left press held lights element 4 and element 7.
TEST(SwitchThrows, HeldLampTestLightsTheNewPositionOnTheSignalBox) {
    const struct {
        StationPanel panel;
        PressVariant lampTest;
        IndicationState legLamp;     // element 4, the leg of position 1
        IndicationState sectionLamp; // element 7, in indication section 2
    } cases[] = {
        {StationPanel::SignalBox, PressVariant::Left, IndicationState::Route, IndicationState::Route},
        {StationPanel::SignalBox, PressVariant::Released, IndicationState::Off, IndicationState::Off},
        {StationPanel::Dispatcher, PressVariant::Left, IndicationState::Off, IndicationState::Off},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CodeValue(c.panel) * 10 + CodeValue(c.lampTest));
        Throws t;
        t.s.ActivePanel = c.panel;
        t.s.LampTestButton.Pressed = c.lampTest;
        // 0.5 of a day is 12:00, past the 10:00:02 end (about 0.4167), so the throw completes.
        t.s.SimTime = 0.5;
        CompleteSwitchThrows(t.s);
        EXPECT_EQ(t.s.SignalBoxElements[4].State, c.legLamp);
        EXPECT_EQ(t.s.SignalBoxElements[7].State, c.sectionLamp);
        EXPECT_EQ(t.s.SignalBoxElements[3].State, IndicationState::Off);
    }
}

} // namespace
