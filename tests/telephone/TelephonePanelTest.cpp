// Lamps, the ring and the slow-down while phoning; the speech stage.

#include "simulator/telephone/AnswerCalls.h"
#include "simulator/telephone/OutgoingCall.h"
#include "simulator/telephone/Speech.h"
#include "simulator/telephone/TelephoneKeys.h"
#include "simulator/traffic/SpeedCommands.h"
#include "telephone/PhoneFixture.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the telephone panel. It turns sounds on and slows the clock while phoning, so that
// ringing and speed can be checked. The ring stream is handed to `s`, and a non-owning pointer to
// it is kept for the checks.
struct Panel : PhoneFixture, ::testing::Test {
    FakeSoundStream* ringSound = nullptr;

    Panel() {
        s.BaseCaption = QStringLiteral("Sim");
        s.TimetableName = QStringLiteral("GVD");
        auto stream = std::make_unique<FakeSoundStream>();
        // The raw pointer is taken before the move, because after `std::move` the `unique_ptr`
        // named `stream` is empty.
        ringSound = stream.get();
        s.RingSound = std::move(stream);
        s.Settings.SoundsOn = true;
        s.Settings.SlowDownWhilePhoning = true;
    }

    // Sets up both ends of one call. Link `link` of the simulated station rings, while station
    // `link + 1` calls over its own link 1 and marks that link as its active call.
    void ring(int link) {
        ta().PhoneLinks[std::size_t(link)].State = TLinkState::Ringing;
        station(link + 1).PhoneLinks[1].State = TLinkState::Calling;
        station(link + 1).ActiveLink = 1;
        station(link + 1).CallActive = 1;
    }
};

TEST_F(Panel, LampsFollowTheLinkStatesAndBlink) {
    ta().PhoneLinks[1].State = TLinkState::Calling;
    ring(2);
    ta().PostLinks[2].State = TLinkState::Ringing;
    // Both blink phases are run, so a steady lamp can be told apart from a blinking one. Lamps 1
    // and 3 and post lamp 3 stay lit in both phases, while lamp 4 and post lamp 4 are lit only in
    // phase 1.
    for (const Byte phase : {Byte(1), Byte(0)}) {
        s.BlinkPhase = phase;
        update();
        EXPECT_TRUE(s.Phone.LineKeyLamps[1]);
        EXPECT_FALSE(s.Phone.LineKeyLamps[2]);
        EXPECT_TRUE(s.Phone.LineKeyLamps[3]);
        EXPECT_EQ(s.Phone.LineKeyLamps[4], phase == 1);
        EXPECT_FALSE(s.Phone.LineKeyLamps[5]);
        EXPECT_FALSE(s.Phone.LineKeyLamps[6]);
        EXPECT_TRUE(s.Phone.PostKeyLamps[3]);
        EXPECT_EQ(s.Phone.PostKeyLamps[4], phase == 1);
    }
}

TEST_F(Panel, RingSoundsUntilAnyCallIsAnswered) {
    ring(1);
    ring(2);
    update();
    EXPECT_TRUE(ringSound->playing);
    update();
    EXPECT_EQ(ringSound->plays, 1) << "a looped sound is started once";
    // Answering one of two ringing lines is enough to stop the ring and rewind it to its start.
    ASSERT_TRUE(PressLineKey(s, 1));
    update();
    EXPECT_FALSE(ringSound->playing);
    EXPECT_TRUE(ringSound->atStart);
    s.BlinkPhase = 1;
    update();
    EXPECT_TRUE(s.Phone.LineKeyLamps[4]) << "the other line keeps blinking";
}

TEST_F(Panel, SilentRingBlinksThePageCaptionsUntilAnswered) {
    s.Settings.SoundsOn = false;
    ring(1);
    s.BlinkPhase = 1;
    update();
    EXPECT_TRUE(s.Phone.PageCaptionsUnderlined);
    s.BlinkPhase = 0;
    update();
    EXPECT_FALSE(s.Phone.PageCaptionsUnderlined);
    // The phase is put back to 1 before answering. A missing underline afterwards then comes from
    // the answer, not from the off phase.
    s.BlinkPhase = 1;
    ASSERT_TRUE(PressLineKey(s, 1));
    update();
    EXPECT_FALSE(s.Phone.PageCaptionsUnderlined);
    EXPECT_FALSE(ringSound->playing);
}

TEST_F(Panel, ACallRingingAt16xSlowsTheClockUntilItEnds) {
    SelectSpeed(s, 16);
    const int train = addTrain(1141, Alfa, 0, HoursMinutesSeconds(10, 5, 0), NoTime);
    neighbourCalls(Alfa, TMessageKind::DepartureNotice, train, HoursMinutesSeconds(9, 58, 0));
    // The clock runs at 1 while the selected speed stays at 16, so the speed can come back once
    // the call is over.
    EXPECT_EQ(s.SpeedFactor, 1);
    EXPECT_EQ(s.SelectedSpeed, 16);
    EXPECT_EQ(host.caption, QStringLiteral("Sim - GVD - 16x zrychlená (zpomaleno při telefonování)"));
    EXPECT_EQ(s.BlinkOffset, s.SimTenths % 5);
    neighbourSpeaks(Alfa);
    EnableIncomingAnswers(s);
    AcceptIncomingMessage(s);
    ASSERT_TRUE(IncomingAnswerSpoken(s));
    IncomingCallClosed(s, host);
    update();
    EXPECT_EQ(s.SpeedFactor, 1) << "the line still rings until the caller hangs up";
    neighbourHangsUp(Alfa);
    update();
    EXPECT_EQ(s.SpeedFactor, 16);
    EXPECT_EQ(host.caption, QStringLiteral("Sim - GVD - 16x zrychlená"));
}

// For an outgoing call, the far side ringing does not slow the clock. Only the pick-up does, and
// closing the call brings back the selected 8.
TEST_F(Panel, OwnCallSlowsOnlyOnceAnswered) {
    SelectSpeed(s, 8);
    callStation(1);
    update();
    EXPECT_EQ(s.SpeedFactor, 8) << "ringing at the far side";
    EXPECT_TRUE(s.Phone.RingKeyDown);
    farStationPicksUp(Alfa);
    update();
    EXPECT_EQ(s.SpeedFactor, 1);
    EXPECT_TRUE(s.Phone.HandsetLifted);
    ASSERT_TRUE(LiftHandset(s));
    OutgoingCallClosed(s, host);
    update();
    EXPECT_EQ(s.SpeedFactor, 8);
    EXPECT_FALSE(s.Phone.RingKeyDown);
}

TEST_F(Panel, AtNormalSpeedACallChangesNeitherSpeedNorCaption) {
    ring(1);
    update();
    EXPECT_EQ(s.SpeedFactor, 1);
    EXPECT_TRUE(host.caption.isEmpty());
}

// The texts cover empty, short and 5000 characters. In each case the speech is idle straight after
// `Speak`, and the speaker and voice are kept.
TEST_F(Panel, SpeechOfAnyTextIsDoneAtOnce) {
    for (const QString& text : {QString(), QStringLiteral("Vlak 1141 v Alfě."), QString(5000, u'x')}) {
        Speak(s, text, 1, 3);
        EXPECT_TRUE(SpeechIdle(s));
        EXPECT_EQ(s.SpeechSpeaker, 1);
        EXPECT_EQ(s.SpeechVoice, 3);
    }
}

} // namespace
