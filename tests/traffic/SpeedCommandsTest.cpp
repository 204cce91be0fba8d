/*
 * Tests the speed commands, pause and resume against a fresh SimState per case. SelectSpeed sets
 * SpeedFactor and SelectedSpeed. While a call holds the clock, SpeedFactor stays 1 and only
 * SelectedSpeed takes the choice. MainCaption and SpeedText are built from those two fields and
 * Paused, and a speed change rebases BlinkOffset on SimTenths. Pausing stops the looped sounds
 * when sounds are on; resuming restarts only the route cancellation sound.
 */
#include "simulator/traffic/SpeedCommands.h"
#include "fakes/FakePorts.h"
#include "simulator/app/MainCaption.h"
#include "simulator/app/SimState.h"

#include <gtest/gtest.h>

namespace {

// selectedBefore greater than factorBefore, as in 1 against 16, is the call state: the command
// then lands in SelectedSpeed only, SpeedFactor stays 1 and the caption gains the slowdown note.
// Command 1 during a call gives factor 1 and selected 1, so the note disappears.
TEST(SpeedCommands, SpeedAndCaptionOfEachCommand) {
    const struct {
        const char* name;
        int factorBefore;
        int selectedBefore; // differs from factorBefore while a call holds the clock
        int command;
        int factor;
        int selected;
        const char* speedText;
    } cases[] = {
        {"normal", 4, 4, 1, 1, 1, "Normální rychlost"},
        {"2x", 1, 1, 2, 2, 2, "2x zrychlená"},
        {"4x", 1, 1, 4, 4, 4, "4x zrychlená"},
        {"8x", 16, 16, 8, 8, 8, "8x zrychlená"},
        {"16x", 1, 1, 16, 16, 16, "16x zrychlená"},
        {"the 64x item", 1, 1, 50, 50, 50, "50x zrychlená"},
        {"8x during a call", 1, 16, 8, 1, 8, "8x zrychlená (zpomaleno při telefonování)"},
        {"normal during a call", 1, 16, 1, 1, 1, "Normální rychlost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimState s;
        s.SpeedFactor = c.factorBefore;
        s.SelectedSpeed = c.selectedBefore;
        SelectSpeed(s, c.command);
        EXPECT_EQ(s.SpeedFactor, c.factor);
        EXPECT_EQ(s.SelectedSpeed, c.selected);
        // The caption is always BaseCaption, a fixed middle text and then the speed text of the
        // case, so a change in any of the three shows up here.
        EXPECT_EQ(MainCaption(s),
                  s.BaseCaption + QStringLiteral(" - GVD 1999/2000 - ") + QString::fromUtf8(c.speedText));
    }
}

// The offset is SimTenths modulo five times the new speed, the tenths of five ticks at that speed:
// 1234 % 250 = 234 at 50x, 1234 % 20 = 14 at 4x, 1234 % 5 = 4 at normal speed.
TEST(SpeedCommands, SpeedChangeRebasesTheBlinkOffset) {
    SimState s;
    s.SimTenths = 1234;
    SelectSpeed(s, 50);
    EXPECT_EQ(s.BlinkOffset, 1234 % 250);
    SelectSpeed(s, 4);
    EXPECT_EQ(s.BlinkOffset, 1234 % 20);
    SelectSpeed(s, 1);
    EXPECT_EQ(s.BlinkOffset, 1234 % 5);
    // A call holds the clock: the chosen speed waits, and so does the offset.
    s.SelectedSpeed = 8;
    s.BlinkOffset = 3;
    // SelectedSpeed 8 against SpeedFactor 1 marks the call, so asking for 16 changes neither the
    // factor nor the offset of 3.
    SelectSpeed(s, 16);
    EXPECT_EQ(s.SpeedFactor, 1);
    EXPECT_EQ(s.BlinkOffset, 3);
}

// The paused text is the same in every case, and resuming must bring back the text of the
// unchanged factor and selected speed, the slowdown note included.
TEST(SpeedCommands, PauseAndResumeCaptions) {
    const struct {
        int factor;
        int selected;
        const char* resumed;
    } cases[] = {
        {4, 4, "4x zrychlená"},
        {1, 16, "16x zrychlená (zpomaleno při telefonování)"},
        {1, 1, "Normální rychlost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resumed);
        SimState s;
        s.SpeedFactor = c.factor;
        s.SelectedSpeed = c.selected;
        PauseSimulation(s);
        EXPECT_TRUE(s.Paused);
        EXPECT_EQ(SpeedText(s), QStringLiteral("Pauza"));
        ResumeSimulation(s);
        EXPECT_FALSE(s.Paused);
        EXPECT_EQ(SpeedText(s), QString::fromUtf8(c.resumed));
        EXPECT_EQ(s.SpeedFactor, c.factor);
        EXPECT_EQ(s.SelectedSpeed, c.selected);
    }
}

} // namespace

namespace {

// The reference form of dynamic_cast throws std::bad_cast when the stream is not a
// FakeSoundStream, so a wrong stream type fails the test instead of reading foreign memory.
FakeSoundStream& fake(const std::unique_ptr<SoundStream>& stream) {
    return dynamic_cast<FakeSoundStream&>(*stream);
}

// Only the last field varies the resume: the cancellation sound restarts when sounds are on, the
// dispatcher panel is shown and the one group cancel button blinks. Clearing any one of these
// three leaves it silent.
TEST(SpeedCommands, PauseStopsTheLoopedSoundsAndResumeRestartsTheCancellation) {
    const struct {
        const char* name;
        bool soundsOn;
        StationPanel panel;
        GroupCancelState groupCancelState;
        bool cancelPlaysAfterResume;
    } cases[] = {
        {"cancellation running on the dispatcher panel", true, StationPanel::Dispatcher,
         GroupCancelState::Blinking, true},
        {"no cancellation running", true, StationPanel::Dispatcher, GroupCancelState::Dark, false},
        {"signal box shown", true, StationPanel::SignalBox, GroupCancelState::Blinking, false},
        {"sounds off", false, StationPanel::Dispatcher, GroupCancelState::Blinking, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimState s;
        s.Settings.SoundsOn = c.soundsOn;
        s.ActivePanel = c.panel;
        s.GroupCancelButtons.allocate(1);
        TGroupCancelButton button;
        button.State = c.groupCancelState;
        s.GroupCancelButtons.add(button);
        s.RingSound = std::make_unique<FakeSoundStream>();
        s.RouteCancelSound = std::make_unique<FakeSoundStream>();
        fake(s.RingSound).playing = true;
        fake(s.RouteCancelSound).playing = true;
        PauseSimulation(s);
        EXPECT_EQ(fake(s.RingSound).playing, !c.soundsOn);
        EXPECT_EQ(fake(s.RouteCancelSound).playing, !c.soundsOn);
        // Stopped by hand, so that playing after the resume can only come from ResumeSimulation.
        // With sounds off, the pause has left it playing.
        fake(s.RouteCancelSound).playing = false;
        ResumeSimulation(s);
        EXPECT_EQ(fake(s.RouteCancelSound).playing, c.cancelPlaysAfterResume);
        EXPECT_EQ(fake(s.RingSound).playing, !c.soundsOn) << "the ringing is the telephone's to restart";
    }
}

} // namespace
