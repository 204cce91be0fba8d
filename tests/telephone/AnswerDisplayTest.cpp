// The far side's answer to the player's message: its text, what it records and when the dialog may close.

#include "simulator/telephone/OutgoingCall.h"
#include "simulator/telephone/TelephoneKeys.h"
#include "telephone/PhoneFixture.h"

#include <gtest/gtest.h>

namespace {

// A PhoneFixture without a gtest base, so OtherMessagesAnswered can build fresh scenes inside one
// test. train holds the index addTrain returned.
struct AnswerScene : PhoneFixture {
    int train = 0;

    // The player offers (or announces) train 6802, leaving Tarnovec for `far` at 10:00, over `link`.
    void say(int link, int far, const char* kind) {
        train = addTrain(6802, 0, far, NoTime, HoursMinutesSeconds(10, 0, 0));
        callStation(link);
        farStationPicksUp(far);
        lift();
        // On link 2 both posts join and update runs before the message is chosen, so they are on
        // the call when it goes out.
        if (link == 2) {
            postJoins(1);
            postJoins(2);
            update();
        }
        choose(QString::fromUtf8(kind), 6802);
        send();
    }
};

// Joins the scene with testing::Test so it can serve TEST_F.
struct Answers : AnswerScene, ::testing::Test {};

TEST_F(Answers, OfferAcceptedOverALineWithoutPostsIsRecorded) {
    say(1, Alfa, "Nabídka vlaku");
    // The clock is moved after sending and before the answer is processed. AcceptanceReceived must
    // therefore show 9:51, the time the answer is handled.
    s.SimTime = HoursMinutesSeconds(9, 51, 0);
    farAnswers(Alfa, TReplyState::Accepted);
    update();
    EXPECT_EQ(s.OutgoingCall.AnswerText,
              QStringLiteral("Ano, přijímám vlak 6802 s odjezdem z Tarnovce v 10:00. Dvořáková."));
    EXPECT_TRUE(s.OutgoingCall.CancelButtonEnabled);
    EXPECT_EQ(line(1).DirectionLock[1], 1);
    EXPECT_DOUBLE_EQ(taEntry(train).AcceptanceReceived, HoursMinutesSeconds(9, 51, 0));
    EXPECT_DOUBLE_EQ(taEntry(train).OwnPredictedDeparture, HoursMinutesSeconds(10, 0, 0));
    EXPECT_EQ(taEntry(train).Accepted, 1);
    EXPECT_EQ(host.logRows, QList<int>{1});
}

TEST_F(Answers, RefusalShowsTheReasonAndRecordsNothing) {
    say(1, Alfa, "Nabídka vlaku");
    // The refusal text is "Nikoliv, čekejte." followed by the given reason and the far signalman's
    // name. Nothing is recorded.
    farAnswers(Alfa, TReplyState::Refused, QStringLiteral("Vlak je nabízen předčasně."));
    update();
    EXPECT_EQ(s.OutgoingCall.AnswerText,
              QStringLiteral("Nikoliv, čekejte. Vlak je nabízen předčasně. Dvořáková."));
    EXPECT_TRUE(s.OutgoingCall.CancelButtonEnabled);
    EXPECT_EQ(taEntry(train).AcceptanceReceived, NoTime);
    EXPECT_EQ(line(1).DirectionLock[1], 0);
    EXPECT_TRUE(host.logRows.isEmpty());
}

TEST_F(Answers, OfferOverPostsWithOneHoldingTheLineIsVoid) {
    say(2, Beta, "Nabídka vlaku");
    // With Beta waiting for its posts, the answer is held until both posts have replied.
    station(Beta).CallClosing = TCallClosing::WaitingForPosts;
    farAnswers(Beta, TReplyState::Accepted);
    postReplies(1, TPostReplyState::Understood);
    update();
    EXPECT_FALSE(s.OutgoingCall.CancelButtonEnabled) << "the second post has not replied";
    // One post holding the line voids the acceptance. All three answers are shown joined by "; ",
    // no acceptance or lock is recorded, and the closing state is reset at both ends.
    postReplies(2, TPostReplyState::HoldTrains);
    update();
    EXPECT_EQ(s.OutgoingCall.AnswerText,
              QStringLiteral("Ano, přijímám vlak 6802 s odjezdem z Tarnovce v 10:00. Procházka.; Rozumím, "
                             "Pilínkov.; Zadržte vlaky, trať obsazena! Malá."));
    EXPECT_TRUE(s.OutgoingCall.CancelButtonEnabled);
    EXPECT_EQ(taEntry(train).AcceptanceReceived, NoTime);
    EXPECT_EQ(line(2).DirectionLock[1], 0);
    EXPECT_EQ(post(1).Listening, TListening::Idle);
    EXPECT_EQ(station(Beta).CallClosing, TCallClosing::None);
    EXPECT_EQ(ta().CallClosing, TCallClosing::None);
}

TEST_F(Answers, OfferOverPostsClosesWithTheHandshake) {
    say(2, Beta, "Nabídka vlaku");
    station(Beta).CallClosing = TCallClosing::WaitingForPosts;
    farAnswers(Beta, TReplyState::Accepted);
    postReplies(1, TPostReplyState::Understood);
    postReplies(2, TPostReplyState::Understood);
    update();
    // Both posts understanding starts the closing handshake. The acceptance and the lock are
    // recorded at once, but the dialog stays locked until the handshake ends.
    EXPECT_EQ(post(1).Listening, TListening::OfferAccepted);
    EXPECT_EQ(post(2).Listening, TListening::OfferAccepted);
    EXPECT_EQ(station(Beta).CallClosing, TCallClosing::PostsConfirmed);
    EXPECT_EQ(ta().CallClosing, TCallClosing::WaitingForPosts);
    EXPECT_NE(taEntry(train).AcceptanceReceived, NoTime);
    EXPECT_EQ(line(2).DirectionLock[1], 1);
    EXPECT_FALSE(s.OutgoingCall.CancelButtonEnabled);
    EXPECT_FALSE(OutgoingCloseAllowed(s)) << "the window's own close waits for the handshake too";

    // The posts occupy their segments, the accepting station stamps its entry.
    post(1).Listening = TListening::Idle;
    // Posts going idle alone is not enough. The dialog unlocks only after Beta's closing is
    // cleared and update clears Tarnovec's.
    post(2).Listening = TListening::Idle;
    update();
    EXPECT_FALSE(s.OutgoingCall.CancelButtonEnabled);
    station(Beta).CallClosing = TCallClosing::None;
    update();
    EXPECT_EQ(ta().CallClosing, TCallClosing::None);
    EXPECT_TRUE(s.OutgoingCall.CancelButtonEnabled);
}

// The answers to the other messages: the text, shown once.
TEST_F(Answers, OtherMessagesAnswered) {
    struct Case {
        int link;
        int far;
        const char* kind;
        TReplyState reply;
        const char* reason;
        const char* text;
    };
    const Case cases[] = {
        {3, Gama, "Předvídaný odjezd", TReplyState::Accepted, "",
         "Vlak 6802 odjede z Tarnovce v 10:00. Rozumím Gama."},
        {3, Gama, "Předvídaný odjezd", TReplyState::Refused, "Předvídaný odjezd je dáván předčasně.",
         "Nikoliv, čekejte. Předvídaný odjezd je dáván předčasně. Kučera."},
        {3, Gama, "Předvídaný odjezd", TReplyState::AlreadyAnnounced, "Předvídaný odjezd už byl oznámen.",
         "Předvídaný odjezd už byl oznámen. Kučera."},
        {1, Alfa, "Oznámení odjezdu", TReplyState::Accepted, "",
         "Vlak 6802 odjel z Tarnovce v 9:55. Rozuměla Dvořáková."},
    };
    for (const Case& c : cases) {
        // A fresh scene per case, so one case's answer or records cannot leak into the next.
        AnswerScene f;
        f.train = f.addTrain(6802, 0, c.far, NoTime, HoursMinutesSeconds(10, 0, 0));
        // The actual departure at 9:55 is what the departure notice's answer quotes; the predicted
        // departure quotes the 10:00 time given to addTrain.
        f.taEntry(f.train).ActualDeparture = HoursMinutesSeconds(9, 55, 0);
        f.callStation(c.link);
        f.farStationPicksUp(c.far);
        f.lift();
        f.choose(QString::fromUtf8(c.kind), 6802);
        f.send();
        f.farAnswers(c.far, c.reply, QString::fromUtf8(c.reason));
        f.update();
        EXPECT_EQ(f.s.OutgoingCall.AnswerText, QString::fromUtf8(c.text)) << c.kind << int(c.reply);
        EXPECT_TRUE(f.s.OutgoingCall.CancelButtonEnabled);
        // Among these cases only the predicted departure starts with P. Only its acceptance sets
        // AcceptanceReceivedHidden and writes a log row.
        const bool predictedAccepted =
            QString::fromUtf8(c.kind).startsWith(u'P') && c.reply == TReplyState::Accepted;
        EXPECT_EQ(f.taEntry(f.train).AcceptanceReceivedHidden, predictedAccepted ? 1 : 0) << c.kind;
        EXPECT_EQ(f.host.logRows.size(), predictedAccepted ? 1 : 0) << c.kind;
    }
}

TEST_F(Answers, ArrivalNoticeFreesTheLineOrIsRefused) {
    const int arriving = addTrain(2210, Alfa, 0, HoursMinutesSeconds(9, 40, 0), NoTime);
    // The lock is set beforehand so the accepted arrival notice can be seen clearing it.
    line(1).DirectionLock[1] = 1;
    callStation(1);
    farStationPicksUp(Alfa);
    lift();
    choose(QStringLiteral("Odhláška vlaku"), 2210);
    send();
    EXPECT_EQ(station(Alfa).MsgKind, TMessageKind::ArrivalNotice);
    farAnswers(Alfa, TReplyState::Accepted);
    update();
    EXPECT_EQ(s.OutgoingCall.AnswerText, QStringLiteral("Vlak 2210 v Tarnovci. Rozuměla Dvořáková."));
    EXPECT_EQ(line(1).DirectionLock[1], 0);
    EXPECT_NE(taEntry(arriving).ArrivalNoticeGiven, NoTime);

    // The refusal runs on a fresh fixture, so the first half's lock and notice records don't
    // affect it.
    PhoneFixture f;
    f.addTrain(2210, Alfa, 0, HoursMinutesSeconds(9, 40, 0), NoTime);
    f.callStation(1);
    f.farStationPicksUp(Alfa);
    f.lift();
    f.choose(QStringLiteral("Odhláška vlaku"), 2210);
    f.send();
    f.farAnswers(Alfa, TReplyState::Refused, QStringLiteral("Vlak ještě nebyl přijat."));
    f.update();
    EXPECT_EQ(f.s.OutgoingCall.AnswerText,
              QStringLiteral("Odhláška je neplatná. Vlak ještě nebyl přijat. Dvořáková."));
}

TEST_F(Answers, ArrivalNoticeToAPostFreesTheLineOnlyForItsAcceptedTrain) {
    for (const bool accepted : {true, false}) {
        PhoneFixture f;
        const int arriving = f.addTrain(6801, Beta, 0, HoursMinutesSeconds(9, 40, 0), NoTime);
        f.line(2).DirectionLock[1] = 1;
        // The lock is cleared only when the line's AcceptedTrain is this train. ArrivalNoticeGiven
        // is stamped in both cases.
        f.line(2).AcceptedTrain = accepted ? arriving : 0;
        PressPostKey(f.s, 2);
        ASSERT_TRUE(PressRingKey(f.s));
        f.postJoins(2);
        f.update();
        ASSERT_TRUE(LiftHandset(f.s));
        f.send();
        // The post's answer is set directly on Tarnovec's ReplyState rather than through
        // farAnswers.
        f.ta().ReplyState = TReplyState::Accepted;
        f.update();
        EXPECT_EQ(f.s.OutgoingCall.AnswerText, QStringLiteral("Vlak 6801 v Tarnovci. Rozuměla Malá."));
        EXPECT_EQ(f.line(2).DirectionLock[1], accepted ? 0 : 1);
        EXPECT_NE(f.taEntry(arriving).ArrivalNoticeGiven, NoTime);
    }
}

} // namespace
