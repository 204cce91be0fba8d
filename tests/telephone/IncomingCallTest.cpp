// Calls to the player: what the caller says, the two answers and what an accepted answer records.

#include "simulator/telephone/AnswerCalls.h"
#include "simulator/telephone/TelephoneKeys.h"
#include "telephone/PhoneFixture.h"

#include <gtest/gtest.h>

namespace {

// Adds the player's side of ending a call to the fixture. Incoming uses it as the test fixture,
// and the case loops also build it fresh, so each case starts from the constructor's state at
// 9:50.
struct IncomingScene : PhoneFixture {
    // Chooses an answer and lets the dialog's timers run until it closes.
    void answerWith(int button) {
        // Answers stay disabled while the caller speaks, as CallerWordsByKind checks, so they are
        // enabled first and the assertion stops here if enabling did not take.
        EnableIncomingAnswers(s);
        ASSERT_TRUE(s.IncomingCall.FirstAnswerEnabled);
        // Button 1 accepts; any other number refuses.
        button == 1 ? AcceptIncomingMessage(s) : RefuseIncomingMessage(s);
        // An ASSERT in a void helper returns from the helper only, so a failure here skips the
        // close while the calling test runs on with its own expectations.
        ASSERT_TRUE(IncomingAnswerSpoken(s)) << "closes on the first poll after the answer was spoken";
        // Closing goes through host, whose logRows and removedRows the tests read afterwards.
        IncomingCallClosed(s, host);
    }
};

// Joins the scene with testing::Test so TEST_F bodies reach s, host and the helpers directly.
struct Incoming : IncomingScene, ::testing::Test {};

// Without neighbourSpeaks the dialog shows only the waiting words and no answer, yet the pickup
// already counts: Alfa's PartnerAnswered is 1 and Tarnovec's ActiveLink is 1, its link to Alfa.
TEST_F(Incoming, AnsweringShowsTheWaitingDialogAndPicksUp) {
    const int train = addTrain(1141, Alfa, 0, HoursMinutesSeconds(10, 5, 0), NoTime);
    neighbourCalls(Alfa, TMessageKind::Offer, train, HoursMinutesSeconds(10, 0, 0));
    EXPECT_TRUE(s.IncomingCall.Open);
    EXPECT_EQ(s.IncomingCall.Caption, QStringLiteral("Telefonát ze stanice Alfa"));
    EXPECT_EQ(s.IncomingCall.CallerWords, QStringLiteral("Čeká se na zprávu."));
    EXPECT_FALSE(s.IncomingCall.FirstAnswerShown);
    EXPECT_FALSE(s.IncomingCall.SecondAnswerShown);
    EXPECT_EQ(station(Alfa).PartnerAnswered, 1);
    EXPECT_EQ(ta().ActiveLink, 1);
    EXPECT_TRUE(s.Phone.HandsetLifted);
    EXPECT_FALSE(IncomingAnswerSpoken(s)) << "no answer, no closing";
}

// What each caller says and the answers offered, with the grammar switches.
TEST_F(Incoming, CallerWordsByKind) {
    // One row per caller and message kind; answer2 also decides whether the second answer must be
    // visible.
    struct Case {
        int caller;
        TMessageKind kind;
        const char* words;
        const char* answer1;
        const char* answer2; // nullptr: hidden
    };
    const Case cases[] = {
        {Alfa, TMessageKind::Offer, "Přijmete vlak 1141 s odjezdem z Alfy v 9:58? Dvořáková.",
         "Ano, přijímám vlak 1141 s odjezdem z Alfy v 9:58. Novotný.", "Nikoliv, čekejte."},
        {Beta, TMessageKind::Offer,
         "Vlak 66123 v Pilínkově. Přijmete vlak 1141 s odjezdem z Bety v 9:58? Procházka.",
         "Ano, přijímám vlak 1141 s odjezdem z Bety v 9:58. Novotný.", "Nikoliv, čekejte."},
        {Gama, TMessageKind::ArrivalNotice, "Vlak 1141 ve Gamě. Kučera.",
         "Vlak 1141 ve Gamě. Rozuměl Novotný.", nullptr},
        {Gama, TMessageKind::PredictedDeparture, "Vlak 1141 odjede ze Gamy v 9:58.",
         "Vlak 1141 odjede ze Gamy v 9:58. Rozumím Tarnovec.", "Nikoliv, čekejte."},
        {Alfa, TMessageKind::DepartureNotice, "Vlak 1141 odjel z Alfy v 9:58. Dvořáková.",
         "Vlak 1141 odjel z Alfy v 9:58. Rozuměl Novotný.", nullptr},
    };
    for (const Case& c : cases) {
        // A new fixture per row keeps one row's ringing link and message records out of the next;
        // the test's own s is left untouched.
        PhoneFixture f;
        const int train = f.addTrain(1141, c.caller, 0, HoursMinutesSeconds(10, 5, 0), NoTime);
        f.neighbourCalls(c.caller, c.kind, train, HoursMinutesSeconds(9, 58, 0));
        f.neighbourSpeaks(c.caller);
        const IncomingCallForm& form = f.s.IncomingCall;
        EXPECT_EQ(form.CallerWords, QString::fromUtf8(c.words));
        EXPECT_EQ(form.FirstAnswer, QString::fromUtf8(c.answer1));
        EXPECT_TRUE(form.FirstAnswerShown);
        // The row's words are streamed so a failure names the row.
        EXPECT_EQ(form.SecondAnswerShown, c.answer2 != nullptr) << c.words;
        if (c.answer2) {
            EXPECT_EQ(form.SecondAnswer, QString::fromUtf8(c.answer2));
        }
        EXPECT_FALSE(form.FirstAnswerEnabled) << "disabled while the caller speaks";
    }
}

// Making the player's dispatcher a woman switches both the verb (Rozuměla instead of Rozuměl) and
// the signed name in the answer.
TEST_F(Incoming, AWomanAtThePlayersStationAnswersRozumela) {
    ta().VypravciMale = 0;
    ta().Vypravci = QStringLiteral("Nováková");
    const int train = addTrain(1141, Alfa, 0, HoursMinutesSeconds(10, 5, 0), NoTime);
    neighbourCalls(Alfa, TMessageKind::ArrivalNotice, train, HoursMinutesSeconds(9, 58, 0));
    neighbourSpeaks(Alfa);
    // Alfa has no UseVe flag, so the text says "v Alfě".
    EXPECT_EQ(s.IncomingCall.FirstAnswer, QStringLiteral("Vlak 1141 v Alfě. Rozuměla Nováková."));
}

TEST_F(Incoming, AcceptedOfferIsRecordedAndLocksTheLine) {
    struct Case {
        int caller;
        int line;
        bool recordsAcceptedTrain;
    };
    for (const Case c : {Case{Alfa, 1, false}, Case{Beta, 2, true}}) {
        IncomingScene f;
        const int train = f.addTrain(1141, c.caller, 0, HoursMinutesSeconds(10, 15, 0), NoTime);
        // Worked numbers: previous departure 10:02, offered departure 10:05, now 10:07.
        // AcceptanceGiven is therefore 10:07, and DelayMinutes is 10:05 minus 10:02, which is 3.
        f.taEntry(train).PrevDeparture = HoursMinutesSeconds(10, 2, 0);
        f.s.SimTime = HoursMinutesSeconds(10, 7, 0);
        f.neighbourCalls(c.caller, TMessageKind::Offer, train, HoursMinutesSeconds(10, 5, 0));
        f.neighbourSpeaks(c.caller);
        f.answerWith(1);
        const TTimetableEntry& e = f.taEntry(train);
        EXPECT_DOUBLE_EQ(e.AcceptanceGiven, HoursMinutesSeconds(10, 7, 0));
        EXPECT_DOUBLE_EQ(e.NeighbourPredictedDeparture, HoursMinutesSeconds(10, 5, 0));
        EXPECT_EQ(e.Accepted, 1);
        EXPECT_EQ(e.DelayMinutes, 3);
        EXPECT_EQ(f.station(c.caller).ReplyState, TReplyState::Accepted);
        EXPECT_EQ(f.line(c.line).DirectionLock[1], 1);
        EXPECT_EQ(f.line(c.line).AcceptedTrain, c.recordsAcceptedTrain ? train : 0);
        // Accepting writes one log row, row 1, through host.
        EXPECT_EQ(f.host.logRows, QList<int>{1});
        EXPECT_FALSE(f.s.Phone.HandsetLifted);
        EXPECT_FALSE(f.s.IncomingCall.Open);
    }
}

TEST_F(Incoming, DelayCountsAMinuteWhoseFractionExceedsTheLimit) {
    // Each row pairs a spoken departure time with the delay expected against PrevDeparture 10:02;
    // adding s/86400 adds s seconds to these day-fraction times.
    const struct {
        double said;
        int delay;
    } cases[] = {{HoursMinutesSeconds(10, 4, 59) + 0.97 / 86400.0, 3},
                 {HoursMinutesSeconds(10, 4, 59) + 0.9 / 86400.0, 2}};
    // From 10:02 to 10:04:59.97 is 2 min 59.97 s, which counts as 3 minutes, while 2 min 59.9 s
    // counts as 2; the limit therefore lies between the two fractions.
    for (const auto& c : cases) {
        IncomingScene f;
        const int train = f.addTrain(1141, Alfa, 0, HoursMinutesSeconds(10, 15, 0), NoTime);
        f.taEntry(train).PrevDeparture = HoursMinutesSeconds(10, 2, 0);
        f.neighbourCalls(Alfa, TMessageKind::DepartureNotice, train, c.said);
        f.neighbourSpeaks(Alfa);
        f.answerWith(1);
        EXPECT_EQ(f.taEntry(train).DelayMinutes, c.delay);
        // The receipt time recorded is the time spoken, not the simulation time.
        EXPECT_DOUBLE_EQ(f.taEntry(train).DepartureNoticeReceived, c.said);
    }
}

// Refusing through the second answer leaves the timetable entry untouched.
TEST_F(Incoming, SecondAnswerRefusesAndRecordsNothing) {
    const int train = addTrain(1141, Gama, 0, HoursMinutesSeconds(10, 15, 0), NoTime);
    neighbourCalls(Gama, TMessageKind::PredictedDeparture, train, HoursMinutesSeconds(10, 5, 0));
    neighbourSpeaks(Gama);
    answerWith(2);
    EXPECT_EQ(station(Gama).ReplyState, TReplyState::Refused);
    EXPECT_EQ(taEntry(train).AcceptanceGiven, NoTime);
    EXPECT_EQ(taEntry(train).Accepted, 0);
}

TEST_F(Incoming, ArrivalNoticeOfATrainThatStartedHereRemovesItsRow) {
    const int train = addTrain(6802, 0, Alfa, NoTime, HoursMinutesSeconds(9, 30, 0));
    neighbourCalls(Alfa, TMessageKind::ArrivalNotice, train, HoursMinutesSeconds(9, 58, 0));
    neighbourSpeaks(Alfa);
    // The lock is set after the call reaches the player, so only the accepted answer can have
    // cleared it.
    line(1).DirectionLock[1] = 1;
    answerWith(1);
    EXPECT_NE(taEntry(train).ArrivalNoticeReceived, NoTime);
    EXPECT_EQ(host.removedRows, QList<int>{1});
    EXPECT_EQ(line(1).DirectionLock[1], 0);
}

TEST_F(Incoming, BlockPostArrivalNotice) {
    const int train = addTrain(6802, 0, Beta, NoTime, HoursMinutesSeconds(9, 30, 0));
    line(2).AcceptedTrain = train;
    line(2).DirectionLock[1] = 1;
    // Post 2 calls Tarnovec with the arrival notice (its report event).
    ta().PostLinks[2].State = TLinkState::Ringing;
    // No helper writes a post's call, so the records are set by hand: Tarnovec's post link 2 rings
    // and the post's link 2, which leads to Tarnovec, calls.
    post(2).PhoneLinks[2].State = TLinkState::Calling;
    post(2).ActiveLink = 2;
    post(2).InCall = 1;
    post(2).MsgTrain = std::uint8_t(train);
    post(2).MsgKind = TMessageKind::ArrivalNotice;
    update();
    // The post key answers the ringing post link, as the line key does for a station.
    ASSERT_TRUE(PressPostKey(s, 2));
    EXPECT_EQ(s.IncomingCall.Caption, QStringLiteral("Telefonát z hlásky Ostrov"));
    EXPECT_EQ(post(2).PartnerAnswered, 1);
    // Copying the post's message into Tarnovec's record does for the post what neighbourSpeaks
    // does for a station.
    ta().MsgTrain = post(2).MsgTrain;
    ta().MsgKind = TMessageKind::ArrivalNotice;
    update();
    EXPECT_EQ(s.IncomingCall.CallerWords, QStringLiteral("Vlak 6802 v Ostrově. Malá."));
    EXPECT_EQ(s.IncomingCall.FirstAnswer, QStringLiteral("Vlak 6802 v Ostrově. Rozuměl Novotný."));
    EXPECT_FALSE(s.IncomingCall.SecondAnswerShown);
    answerWith(1);
    EXPECT_EQ(post(2).ReplyState, TReplyState::Accepted);
    EXPECT_NE(taEntry(train).ArrivalNoticeReceived, NoTime);
    // Accepting releases the line's lock and removes the train's row, as a station's arrival
    // notice does.
    EXPECT_EQ(line(2).DirectionLock[1], 0);
    EXPECT_EQ(host.removedRows, QList<int>{1});
}

// A second line ringing while an answered call is still up cannot be answered until the first caller
// has hung up; its message would otherwise be lost and its dialog could not be closed.
TEST_F(Incoming, ASecondRingingLineWaitsUntilTheFirstCallIsOver) {
    const int a = addTrain(1141, Alfa, 0, HoursMinutesSeconds(10, 5, 0), NoTime);
    const int b = addTrain(1143, Gama, 0, HoursMinutesSeconds(10, 6, 0), NoTime);
    neighbourCalls(Alfa, TMessageKind::ArrivalNotice, a, HoursMinutesSeconds(10, 0, 0));
    neighbourSpeaks(Alfa);
    answerWith(1);
    // Gama rings while Alfa has not yet hung up.
    ta().PhoneLinks[3].State = TLinkState::Ringing;
    station(Gama).PhoneLinks[1].State = TLinkState::Calling;
    station(Gama).ActiveLink = 1;
    station(Gama).CallActive = 1;
    station(Gama).MsgTrain = std::uint8_t(b);
    station(Gama).MsgKind = TMessageKind::ArrivalNotice;
    // The press is refused while link 1's call is up, so Gama's PartnerAnswered and Tarnovec's
    // ActiveLink keep their values.
    EXPECT_FALSE(PressLineKey(s, 3));
    EXPECT_EQ(station(Gama).PartnerAnswered, 0);
    EXPECT_EQ(ta().ActiveLink, 1);
    // neighbourHangsUp clears both sides' call records, and the update runs the telephone step on
    // them before the key is tried again.
    neighbourHangsUp(Alfa);
    update();
    EXPECT_TRUE(PressLineKey(s, 3));
    EXPECT_EQ(ta().ActiveLink, 3);
    EXPECT_EQ(station(Gama).PartnerAnswered, 1);
}

} // namespace
