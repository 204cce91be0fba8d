// Closing the player's call: every call field at both ends back to rest, the posts released, the rows.

#include "simulator/network/EventQueues.h"
#include "simulator/telephone/OutgoingCall.h"
#include "simulator/telephone/TelephoneKeys.h"
#include "simulator/traffic/TickSteps.h"
#include "telephone/PhoneFixture.h"

#include <gtest/gtest.h>

namespace {

struct TearDown : PhoneFixture, ::testing::Test {
    // The departure notice of 6802 goes out to Beta before the posts on the line (Pilínkov nearest to
    // Beta) have picked up; Beta accepts it and the player closes the dialog.
    void closeADepartureNoticeBeforeThePostsPickedUp() {
        const int left = addTrain(6802, 0, Beta, NoTime, HoursMinutesSeconds(9, 45, 0));
        taEntry(left).ActualDeparture = HoursMinutesSeconds(9, 46, 0);
        callStation(2);
        farStationPicksUp(Beta);
        lift();
        choose(QStringLiteral("Oznámení odjezdu"), 6802);
        send();
        ASSERT_EQ(post(1).MsgKind, TMessageKind::DepartureNotice) << "the posts hear the notice";
        farAnswers(Beta, TReplyState::Accepted);
        update();
        ASSERT_TRUE(OutgoingCloseAllowed(s));
        OutgoingCallClosed(s, host);
    }
};

void expectStationAtRest(const TStation& st, const char* who) {
    EXPECT_EQ(st.MsgKind, TMessageKind::None) << who;
    EXPECT_EQ(st.CallCoolDown, 3) << who;
    EXPECT_EQ(st.ActiveLink, 0) << who;
    EXPECT_EQ(st.ActivePostLink, 0) << who;
    EXPECT_EQ(st.CallActive, 0) << who;
    EXPECT_EQ(st.MessageDelivered, 0) << who;
    EXPECT_EQ(st.ReplyState, TReplyState::None) << who;
    EXPECT_EQ(st.CallClosing, TCallClosing::None) << who;
    for (int k = 1; k <= st.PhoneLinkCount; ++k)
        EXPECT_EQ(st.PhoneLinks[std::size_t(k)].State, TLinkState::Idle) << who << " link " << k;
}

TEST_F(TearDown, EveryFieldOfAnOfferOverPostsGoesBackToRest) {
    const int train = addTrain(6802, 0, Beta, NoTime, HoursMinutesSeconds(10, 0, 0));
    callStation(2);
    farStationPicksUp(Beta);
    lift();
    postJoins(1);
    postJoins(2);
    update();
    choose(QStringLiteral("Nabídka vlaku"), 6802);
    send();
    station(Beta).CallClosing = TCallClosing::WaitingForPosts;
    farAnswers(Beta, TReplyState::Accepted);
    postReplies(1, TPostReplyState::Understood);
    postReplies(2, TPostReplyState::Understood);
    update();
    ASSERT_EQ(ta().CallClosing, TCallClosing::WaitingForPosts);
    // The handshake ends; then the player closes the dialog.
    post(1).Listening = TListening::Idle;
    post(2).Listening = TListening::Idle;
    station(Beta).CallClosing = TCallClosing::None;
    update();
    ASSERT_TRUE(OutgoingCloseAllowed(s));
    OutgoingCallClosed(s, host);

    expectStationAtRest(ta(), "Tarnovec");
    expectStationAtRest(station(Beta), "Beta");
    EXPECT_EQ(ta().PartnerAnswered, 0);
    EXPECT_EQ(ta().PostAckCount, 0);
    EXPECT_EQ(ta().PostAcksUnseen, 0);
    EXPECT_EQ(ta().PostReplyCount, 0);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(post(p).Engaged, TEngaged::Free);
        EXPECT_EQ(post(p).ActiveLink, 0);
        EXPECT_EQ(post(p).MsgKind, TMessageKind::None);
        EXPECT_EQ(post(p).CallCoolDown, 3);
        EXPECT_EQ(post(p).MessageDelivered, 0);
    }
    EXPECT_FALSE(s.Phone.HandsetLifted);
    EXPECT_FALSE(s.Phone.RingKeyDown);
    EXPECT_FALSE(s.OutgoingCall.Open);
    EXPECT_NE(taEntry(train).AcceptanceReceived, NoTime);
}

// A closing handshake cut short (the window closed by the window system) must not leave CallClosing
// set: the next offer would read a stale closing and show a false refusal.
TEST_F(TearDown, AClosingHandshakeCutShortIsReset) {
    addTrain(6802, 0, Beta, NoTime, HoursMinutesSeconds(10, 0, 0));
    callStation(2);
    farStationPicksUp(Beta);
    lift();
    postJoins(1);
    postJoins(2);
    update();
    send();
    station(Beta).CallClosing = TCallClosing::WaitingForPosts;
    farAnswers(Beta, TReplyState::Accepted);
    postReplies(1, TPostReplyState::Understood);
    postReplies(2, TPostReplyState::Understood);
    update();
    ASSERT_EQ(ta().CallClosing, TCallClosing::WaitingForPosts);
    ASSERT_FALSE(OutgoingCloseAllowed(s));
    OutgoingCallClosed(s, host);
    EXPECT_EQ(ta().CallClosing, TCallClosing::None);
    EXPECT_EQ(station(Beta).CallClosing, TCallClosing::None);
}

// Posts that the ringing engaged but that had not picked up when the call ended are released, and
// their pending pick-up of that call is dropped; on a line-block line too, where no message reaches them.
TEST_F(TearDown, PostsEngagedButNotJoinedAreReleased) {
    for (const bool lineBlock : {false, true}) {
        PhoneFixture f;
        f.line(2).BlockKind = lineBlock ? TBlockKind::LineBlock : TBlockKind::TelephoneOnly;
        f.callStation(2);
        f.farStationPicksUp(Beta);
        f.lift();
        f.postJoins(1);
        // Post 2's pick-up is still queued.
        AddBlockPostEvent(f.s, BlockPostEventCode::PickUpPhone, StationCallLink, 0, 2,
                          f.s.SimTime + 5 * OneSecond);
        f.post(2).AnswerPending = 1;
        OutgoingCallClosed(f.s, f.host);
        for (int p = 1; p <= 2; ++p) {
            EXPECT_EQ(f.post(p).Engaged, TEngaged::Free) << lineBlock << p;
            EXPECT_EQ(f.post(p).ActiveLink, 0) << lineBlock << p;
        }
        EXPECT_EQ(f.post(2).EventCount(), 0) << lineBlock;
        EXPECT_EQ(f.post(2).AnswerPending, 0) << lineBlock;
        // The line can be called again.
        PressLineKey(f.s, 2);
        f.ta().CallCoolDown = 0;
        EXPECT_TRUE(PressRingKey(f.s)) << lineBlock;
    }
}

// Runs the block posts' signalmen for `seconds`, a tick at a time, with the player's telephone after each.
void runPosts(PhoneFixture& f, int seconds) {
    for (int n = 0; n < seconds * 10; ++n) {
        f.s.SimTime += OneSecond / 10;
        RunBlockPosts(f.s, f.world.ports);
        f.update();
    }
}

// A departure notice to Beta closed before Pilínkov, nearest to Beta, picked up: the next call to Pilínkov
// itself is answered, and its dialog can be closed.
TEST_F(TearDown, APostReleasedBeforeItPickedUpAnswersItsNextCall) {
    closeADepartureNoticeBeforeThePostsPickedUp();
    addTrain(6801, Beta, 0, HoursMinutesSeconds(9, 40, 0), NoTime);

    PressPostKey(s, 1);
    ta().CallCoolDown = 0;
    ASSERT_TRUE(PressRingKey(s));
    runPosts(*this, 15);
    ASSERT_EQ(post(1).ActiveLink, 2) << "Pilínkov picks up";
    ASSERT_TRUE(LiftHandset(s));
    choose(QStringLiteral("Odhláška vlaku"), 6801);
    send();
    runPosts(*this, 1);
    EXPECT_NE(ta().ReplyState, TReplyState::None) << "Pilínkov answers";
    EXPECT_TRUE(OutgoingCloseAllowed(s));
}

// The same departure notice: the posts hear it as it goes out, and the call ends before they picked up.
// Released, they keep nothing of a notice they never took part in.
TEST_F(TearDown, APostReleasedBeforeItPickedUpForgetsTheMessageItHeard) {
    closeADepartureNoticeBeforeThePostsPickedUp();
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(post(p).MsgKind, TMessageKind::None) << p;
        EXPECT_EQ(post(p).MessageDelivered, 0) << p;
        EXPECT_EQ(post(p).Listening, TListening::Idle) << p;
    }
}

// The player's arrival notice to Pilínkov is a new message for the post, whatever mark its record still
// holds from before: it is judged and answered.
TEST_F(TearDown, ANoticeToAPostIsNewToItWhateverItsRecordHeld) {
    addTrain(6801, Beta, 0, HoursMinutesSeconds(9, 40, 0), NoTime);
    PressPostKey(s, 1);
    ASSERT_TRUE(PressRingKey(s));
    runPosts(*this, 15);
    ASSERT_EQ(post(1).ActiveLink, 2) << "Pilínkov picks up";
    ASSERT_TRUE(LiftHandset(s));
    choose(QStringLiteral("Odhláška vlaku"), 6801);
    post(1).MessageDelivered = 1; // a message taken before, as far as the record tells
    send();
    runPosts(*this, 1);
    EXPECT_NE(ta().ReplyState, TReplyState::None) << "Pilínkov answers";
    EXPECT_TRUE(OutgoingCloseAllowed(s));
}

// The player's message has gone out but no answer will come: the far side has left the call, or has taken
// the message without answering the player. The dialog can then be closed, and the call is torn down.
TEST_F(TearDown, ADialogWhoseAnswerNeverComesCanBeClosed) {
    const struct {
        const char* name;
        bool farLeaves;
    } cases[] = {{"the far side has left the call", true}, {"the message taken without an answer", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhoneFixture f;
        f.addTrain(6802, 0, Alfa, NoTime, HoursMinutesSeconds(10, 0, 0));
        f.callStation(1);
        f.farStationPicksUp(Alfa);
        f.lift();
        f.choose(QStringLiteral("Nabídka vlaku"), 6802);
        f.send();
        f.update();
        ASSERT_FALSE(OutgoingCloseAllowed(f.s)) << "the answer is awaited";
        if (c.farLeaves)
            f.station(Alfa).ActiveLink = 0;
        else
            f.station(Alfa).MessageDelivered = 1;
        f.update();
        ASSERT_TRUE(OutgoingCloseAllowed(f.s));
        EXPECT_TRUE(f.s.OutgoingCall.CancelButtonEnabled);
        OutgoingCallClosed(f.s, f.host);
        expectStationAtRest(f.ta(), "Tarnovec");
        expectStationAtRest(f.station(Alfa), "Alfa");
    }
}

TEST_F(TearDown, CallToAPostRestsBothEnds) {
    addTrain(6801, Beta, 0, HoursMinutesSeconds(9, 0, 0), NoTime);
    PressPostKey(s, 2);
    ASSERT_TRUE(PressRingKey(s));
    postJoins(2);
    post(2).ActiveLink = 2; // a post picks up its own ringing link
    update();
    ASSERT_TRUE(LiftHandset(s));
    send();
    ta().ReplyState = TReplyState::Accepted;
    update();
    OutgoingCallClosed(s, host);
    expectStationAtRest(ta(), "Tarnovec");
    EXPECT_EQ(ta().PostLinks[2].State, TLinkState::Idle);
    EXPECT_EQ(post(2).PhoneLinks[2].State, TLinkState::Idle);
    EXPECT_EQ(post(2).ActiveLink, 0);
    EXPECT_EQ(post(2).CallCoolDown, 3);
}

// When the player's notice takes the train off the timetable list.
TEST_F(TearDown, RowsLeaveTheListAfterTheNotices) {
    struct Case {
        const char* what;
        int from;
        int to;
        TMessageKind kind;
        std::function<void(PhoneFixture&, int)> setUp;
        bool removed;
    };
    const Case cases[] = {
        {"arrival notice, train ends here, row departed", Alfa, 0, TMessageKind::ArrivalNotice,
         [](PhoneFixture& f, int t) { f.taEntry(t).RowState = TRowState::Departed; }, true},
        {"arrival notice, train ends here, row moving", Alfa, 0, TMessageKind::ArrivalNotice,
         [](PhoneFixture& f, int t) { f.taEntry(t).RowState = TRowState::Moving; }, false},
        {"arrival notice, gone on, arrival notice received", Alfa, Gama, TMessageKind::ArrivalNotice,
         [](PhoneFixture& f, int t) {
             f.taEntry(t).ArrivalNoticeReceived = HoursMinutesSeconds(9, 0, 0);
             f.s.LiveTrains[t].HeadStation = 0;
         },
         true},
        {"arrival notice, still in the station", Alfa, Gama, TMessageKind::ArrivalNotice,
         [](PhoneFixture& f, int t) {
             f.taEntry(t).ArrivalNoticeReceived = HoursMinutesSeconds(9, 0, 0);
             f.s.LiveTrains[t].HeadStation = Ta;
         },
         false},
        {"departure notice, started here", 0, Alfa, TMessageKind::DepartureNotice,
         [](PhoneFixture& f, int t) { f.taEntry(t).ActualDeparture = HoursMinutesSeconds(9, 45, 0); }, true},
    };
    for (const Case& c : cases) {
        PhoneFixture f;
        const int t =
            f.addTrain(6802, c.from, c.to, HoursMinutesSeconds(9, 40, 0), HoursMinutesSeconds(9, 45, 0));
        c.setUp(f, t);
        f.callStation(1);
        f.farStationPicksUp(Alfa);
        f.lift();
        f.ta().MsgKind = c.kind;
        f.ta().MsgTrain = std::uint8_t(t);
        OutgoingCallClosed(f.s, f.host);
        EXPECT_EQ(f.host.removedRows, c.removed ? QList<int>{1} : QList<int>{}) << c.what;
    }
}

} // namespace
