// The outgoing dialog: trains and preset times by kind, the message texts and sending.

#include "simulator/telephone/OutgoingCall.h"
#include "simulator/telephone/Speech.h"
#include "simulator/telephone/TelephoneKeys.h"
#include "telephone/PhoneFixture.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the player's own calls. open runs the steps in order, because the handset only lifts
// after the far side has answered.
struct Outgoing : PhoneFixture, ::testing::Test {
    void open(int link, int far) {
        callStation(link);
        farStationPicksUp(far);
        lift();
    }
};

TEST_F(Outgoing, OfferPresetsThePlannedDepartureOrTheNextMinute) {
    // 9:50. A train starting here at 10:00, 7 minutes late; a through train planned at 10:00.
    const int starting = addTrain(6802, 0, Alfa, NoTime, HoursMinutesSeconds(10, 0, 0));
    // The planned 10:00 plus a Delay of 7 minutes gives the preset 10:07, which is later than the
    // current 9:50.
    s.LiveTrains[starting].Delay = 7;
    const int through =
        addTrain(1141, Beta, Alfa, HoursMinutesSeconds(9, 58, 0), HoursMinutesSeconds(10, 0, 0));
    open(1, Alfa);
    choose(QStringLiteral("Nabídka vlaku"), 6802);
    EXPECT_EQ(s.OutgoingCall.Hour, 10);
    EXPECT_EQ(s.OutgoingCall.Minute, 7);
    EXPECT_EQ(s.OutgoingCall.MessageText,
              QStringLiteral("Přijmete vlak 6802 s odjezdem z Tarnovce v 10:07? Novotný."));

    // At 10:20 the through train's planned 10:00 has passed, so the preset becomes the minute
    // after now, 10:21.
    s.SimTime = HoursMinutesSeconds(10, 20, 0);
    choose(QStringLiteral("Nabídka vlaku"), 1141);
    EXPECT_EQ(s.OutgoingCall.Hour, 10);
    EXPECT_EQ(s.OutgoingCall.Minute, 21);
    (void)through;
}

// A through train planned at 10:00, its predicted departure given at 10:20: the list's filling presets the
// clock, the train chosen by a click the minute after.
TEST_F(Outgoing, PredictedDepartureIsPresetTheClockWhenListedAndAMinuteOnWhenItsTrainIsChosen) {
    // Gama's line is a line block, and its kinds include the predicted departure.
    addTrain(1141, Beta, Gama, HoursMinutesSeconds(9, 58, 0), HoursMinutesSeconds(10, 0, 0));
    s.SimTime = HoursMinutesSeconds(10, 20, 0);
    open(3, Gama);
    OutgoingCallForm& form = s.OutgoingCall;
    form.KindIndex = int(form.Kinds.indexOf(QStringLiteral("Předvídaný odjezd")));
    // Filling the list selects its first train and presets the clock to the current 10:20.
    OutgoingKindChosen(s);
    ASSERT_EQ(form.TrainIndex, 0);
    EXPECT_EQ(form.Hour, 10);
    EXPECT_EQ(form.Minute, 20);
    // Choosing the train moves the preset a minute on, to 10:21, and writes that time into the
    // text.
    OutgoingTrainChosen(s);
    EXPECT_EQ(form.Hour, 10);
    EXPECT_EQ(form.Minute, 21);
    EXPECT_EQ(form.MessageText, QStringLiteral("Vlak 1141 odjede z Tarnovce v 10:21."));
}

TEST_F(Outgoing, TextsByKindGiveTheHourWithoutALeadingZero) {
    const int train = addTrain(6802, Beta, Alfa, HoursMinutesSeconds(8, 0, 0), HoursMinutesSeconds(9, 55, 0));
    // 9:05:30 shows as 9:05: the seconds are dropped and the hour has no leading zero.
    taEntry(train).ActualDeparture = HoursMinutesSeconds(9, 5, 30);
    open(1, Alfa);
    choose(QStringLiteral("Oznámení odjezdu"), 6802);
    EXPECT_EQ(s.OutgoingCall.MessageText, QStringLiteral("Vlak 6802 odjel z Tarnovce v 9:05. Novotný."));
    // A departure notice lets the player change the time; the arrival notice further down does
    // not.
    EXPECT_TRUE(s.OutgoingCall.TimeEnabled);

    // The time lists rebuild the text.
    s.OutgoingCall.Hour = 9;
    s.OutgoingCall.Minute = 7;
    OutgoingTimeChanged(s);
    EXPECT_EQ(s.OutgoingCall.MessageText, QStringLiteral("Vlak 6802 odjel z Tarnovce v 9:07. Novotný."));

    // With UseVe set, the text puts NazevV after "ve", giving "ve Tarnovci".
    ta().UseVe = 1;
    ta().NazevV = QStringLiteral("Tarnovci");
    const int arriving = addTrain(2210, Alfa, 0, HoursMinutesSeconds(9, 0, 0), NoTime);
    choose(QStringLiteral("Odhláška vlaku"), 2210);
    EXPECT_EQ(s.OutgoingCall.MessageText, QStringLiteral("Vlak 2210 ve Tarnovci. Novotný."));
    // The arrival notice carries no time, so the time lists are disabled.
    EXPECT_FALSE(s.OutgoingCall.TimeEnabled);
    (void)arriving;
}

TEST_F(Outgoing, ChoosingTheSameKindAgainKeepsTheTrainList) {
    // Both trains start here for Alfa, and Alfa's first kind is the offer, so both are listed.
    addTrain(6802, 0, Alfa, NoTime, HoursMinutesSeconds(10, 0, 0));
    addTrain(6804, 0, Alfa, NoTime, HoursMinutesSeconds(11, 0, 0));
    open(1, Alfa);
    EXPECT_EQ(s.OutgoingCall.Trains, (QStringList{"6802", "6804"}));
    s.OutgoingCall.TrainIndex = 1;
    // KindIndex has not changed, so OutgoingKindChosen keeps the list and the chosen second train.
    OutgoingKindChosen(s);
    EXPECT_EQ(s.OutgoingCall.TrainIndex, 1);
}

TEST_F(Outgoing, AKindWithoutTrainsLeavesTheCallButtonDisabled) {
    // There is no train for the first kind, so there is no text and the call button stays off;
    // pressing it anyway leaves Cancel usable.
    open(1, Alfa);
    EXPECT_TRUE(s.OutgoingCall.Trains.isEmpty());
    EXPECT_TRUE(s.OutgoingCall.MessageText.isEmpty());
    EXPECT_FALSE(s.OutgoingCall.CallButtonEnabled);
    OutgoingCallPressed(s, world.ports);
    EXPECT_TRUE(s.OutgoingCall.CancelButtonEnabled);
}

TEST_F(Outgoing, OfferOverPostsWaitsForThePostsAndNamesTheLastTrain) {
    const int train = addTrain(6802, 0, Beta, NoTime, HoursMinutesSeconds(10, 0, 0));
    open(2, Beta);
    EXPECT_EQ(
        s.OutgoingCall.MessageText,
        QStringLiteral("Vlak 66123 v Pilínkově. Přijmete vlak 6802 s odjezdem z Tarnovce v 10:00? Novotný."));
    EXPECT_FALSE(s.OutgoingCall.CallButtonEnabled);
    postJoins(1);
    update();
    EXPECT_FALSE(s.OutgoingCall.CallButtonEnabled) << "one of two posts has joined";
    postJoins(2);
    update();
    EXPECT_TRUE(s.OutgoingCall.CallButtonEnabled);

    // A train recorded on the line: it arrived, or it is still on its way past the nearest post.
    line(2).LastTrain[1] = std::uint8_t(train);
    s.LastKindIndex = -1;
    OutgoingKindChosen(s);
    // 6802, bound for Beta, is named at Pilínkov.
    EXPECT_TRUE(s.OutgoingCall.MessageText.startsWith(QStringLiteral("Vlak 6802 v Pilínkově. Přijmete")));
    const int back = addTrain(6801, Beta, 0, HoursMinutesSeconds(9, 0, 0), NoTime);
    line(2).LastTrain[1] = std::uint8_t(back);
    s.LastKindIndex = -1;
    OutgoingKindChosen(s);
    // 6801 came from Beta, so the text says it has arrived.
    EXPECT_TRUE(s.OutgoingCall.MessageText.startsWith(QStringLiteral("Vlak 6801 dojel. Přijmete")));
}

TEST_F(Outgoing, CallSpeaksThenSendsTheMessageToTheFarSideAndThePosts) {
    const int train = addTrain(6802, 0, Beta, NoTime, HoursMinutesSeconds(10, 0, 0));
    open(2, Beta);
    postJoins(1);
    postJoins(2);
    update();
    // Pressing the call locks the buttons and lists while the words are spoken; only
    // SendSpokenMessage, the timer's poll, writes the message itself.
    OutgoingCallPressed(s, world.ports);
    EXPECT_FALSE(s.OutgoingCall.CallButtonEnabled);
    EXPECT_FALSE(s.OutgoingCall.CancelButtonEnabled);
    EXPECT_FALSE(s.OutgoingCall.ListsEnabled);
    EXPECT_EQ(s.OutgoingCall.AnswerText, QStringLiteral("Čeká se na odpověď"));
    EXPECT_TRUE(SpeechIdle(s)) << "no recorded voices: the stage is idle at once";
    EXPECT_EQ(station(Beta).MsgKind, TMessageKind::None) << "sent on the timer's next poll";
    SendSpokenMessage(s);
    EXPECT_EQ(station(Beta).MsgKind, TMessageKind::Offer);
    EXPECT_EQ(station(Beta).MsgTrain, train);
    // MsgTime is the preset time, which is the train's planned 10:00.
    EXPECT_DOUBLE_EQ(station(Beta).MsgTime, HoursMinutesSeconds(10, 0, 0));
    EXPECT_EQ(ta().MsgKind, TMessageKind::Offer);
    EXPECT_EQ(ta().MsgTrain, train);
    EXPECT_EQ(ta().MessageDelivered, 1);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(post(p).MsgKind, TMessageKind::Offer);
        EXPECT_EQ(post(p).MsgTrain, train);
    }
    update();
    EXPECT_FALSE(s.OutgoingCall.CallButtonEnabled) << "the message goes out once";
}

TEST_F(Outgoing, ArrivalNoticeToAPostListsTrainsFromTheFarEnd) {
    const int train = addTrain(6801, Beta, 0, HoursMinutesSeconds(9, 0, 0), NoTime);
    addTrain(6802, Alfa, 0, HoursMinutesSeconds(9, 10, 0), NoTime);
    // The post is selected and rung, then its acknowledgement and an update let the handset lift
    // on a post call.
    PressPostKey(s, 2);
    ASSERT_TRUE(PressRingKey(s));
    postJoins(2);
    update();
    ASSERT_TRUE(LiftHandset(s));
    // Only 6801, which comes from Beta at the far end of the post's line, is listed; 6802 from
    // Alfa is not.
    EXPECT_EQ(s.OutgoingCall.Trains, QStringList{"6801"});
    send();
    EXPECT_EQ(post(2).MsgKind, TMessageKind::ArrivalNotice);
    EXPECT_EQ(post(2).MsgTrain, train);
    EXPECT_EQ(ta().MsgKind, TMessageKind::ArrivalNotice);
}

// Hour 24 is offered by the list but is no time of day: the call is refused with a message and the
// dialog stays usable.
TEST_F(Outgoing, Hour24IsRefusedAndTheDialogStaysUsable) {
    addTrain(6802, 0, Alfa, NoTime, HoursMinutesSeconds(10, 0, 0));
    open(1, Alfa);
    // Hour 24 is set directly, as the list allows, and the text is rebuilt before the press.
    s.OutgoingCall.Hour = 24;
    OutgoingTimeChanged(s);
    OutgoingCallPressed(s, world.ports);
    // The refusal is shown through the fake dialogs, and nothing is sent. Every control stays on
    // so the player can correct the hour.
    ASSERT_EQ(world.dialogs.shown.size(), 1u);
    EXPECT_EQ(world.dialogs.shown[0].kind, QStringLiteral("error"));
    EXPECT_EQ(world.dialogs.shown[0].text, QString::fromUtf8(Hour24Refusal));
    EXPECT_TRUE(s.OutgoingCall.CallButtonEnabled);
    EXPECT_TRUE(s.OutgoingCall.CancelButtonEnabled);
    EXPECT_TRUE(s.OutgoingCall.ListsEnabled);
    EXPECT_TRUE(OutgoingCloseAllowed(s));
    EXPECT_EQ(station(Alfa).MsgKind, TMessageKind::None);
}

// A post that joins after a departure notice went out does not enable "Za&volat" again: the message goes
// out once.
TEST_F(Outgoing, APostJoiningAfterTheMessageLeavesTheCallButtonDisabled) {
    const int train = addTrain(6802, 0, Beta, NoTime, HoursMinutesSeconds(9, 40, 0));
    taEntry(train).ActualDeparture = HoursMinutesSeconds(9, 45, 0);
    open(2, Beta);
    choose(QStringLiteral("Oznámení odjezdu"), 6802);
    ASSERT_TRUE(s.OutgoingCall.CallButtonEnabled);
    send();
    postJoins(1);
    postJoins(2);
    update();
    // The later acknowledgements and update leave the button off, because the message has already
    // gone out.
    EXPECT_FALSE(s.OutgoingCall.CallButtonEnabled);
}

} // namespace
