#include "traffic/EventsFixture.h"

#include "simulator/traffic/SimulatedCalls.h"

#include <gtest/gtest.h>

namespace {

// Text of the dialog shown when a train arrived without acceptance. The test with it checks
// host.closes stays 0, so this text does not end the simulation.
inline const QString GameOver =
    QStringLiteral("Vlak odjel bez přijetí. Tak a teď si pár měsíců ani neškrtneš!");

using PickUp = EventsFixture;

// Answering link 1 at Beta makes it the active link, clears AnswerPending and sets PartnerAnswered
// at Tarnovec, the other end. The post telephone does the same with ActivePostLink and block post
// 1.
TEST_F(PickUp, TheCallerLearnsThatTheStationAnswered) {
    station(3).AnswerPending = 1;
    station(3).PhoneLinks[1].State = TLinkState::Ringing;
    queue(3, StationEventCode::PickUpStationPhone, 1, 0);
    run(3);
    EXPECT_EQ(station(3).ActiveLink, 1);
    EXPECT_EQ(station(3).AnswerPending, 0);
    EXPECT_EQ(station(1).PartnerAnswered, 1);
    EXPECT_EQ(station(3).EventCount(), 0);

    station(2).AnswerPending = 1;
    queue(2, StationEventCode::PickUpPostPhone, 1, 0);
    run(2);
    EXPECT_EQ(station(2).ActivePostLink, 1);
    EXPECT_EQ(s.BlockPostRecords[1].PartnerAnswered, 1);
}

// A station already on link 1 cannot pick up, so the event is put off by 10 and the caller sees no
// answer.
TEST_F(PickUp, ABusyStationPicksUpTenSecondsLater) {
    station(3).ActiveLink = 1;
    queue(3, StationEventCode::PickUpStationPhone, 1, 0);
    run(3);
    EXPECT_EQ(dueIn(3), 10);
    EXPECT_EQ(station(1).PartnerAnswered, 0);
}

// Links 0, 2 and 11 name nothing at Beta. The event is dropped, not retried, and AnswerPending is
// still cleared so a later ring is not left without its pick-up.
TEST_F(PickUp, ALinkThatDoesNotExistAnswersNobody) {
    for (int link : {0, 2, 11}) {
        station(3).AnswerPending = 1;
        queue(3, StationEventCode::PickUpStationPhone, link, 0);
        run(3);
        EXPECT_EQ(station(3).EventCount(), 0) << link;
        EXPECT_EQ(station(3).AnswerPending, 0) << "the next ring gets its pick-up";
        EXPECT_EQ(station(3).ActiveLink, 0);
    }
}

// A train from Tarnovec has arrived at Alfa over line 1 (with post 1), or at Beta over line 2.
struct Notices : EventsFixture {
    // Default member initializers run in declaration order, so i exists before arrivedAt can use
    // it.
    int i = addTrain(7, 300, 60);

    // AcceptanceGiven is set one minute in the past only when accepted is true; otherwise the
    // entry keeps its default and the train counts as come without acceptance.
    TTimetableEntry& arrivedAt(int st, int from, bool accepted) {
        TTimetableEntry& e = addEntry(st, i, from, 0);
        if (accepted)
            e.AcceptanceGiven = s.SimTime - OneMinute;
        return e;
    }
};

TEST_F(Notices, ArrivalNoticeOverALineWithPostsGoesToTheNearestPost) {
    arrivedAt(2, 1, true);
    s.BlockPostRecords[1].Engaged = TEngaged::StationCall;
    queue(2, StationEventCode::GiveArrivalNoticeByPhone, 1, i);
    run(2);
    EXPECT_EQ(dueIn(2), 10) << "the post is engaged";
    s.BlockPostRecords[1].Engaged = TEngaged::Free;
    run(2, 10);
    EXPECT_EQ(station(2).EventCount(), 0);
    EXPECT_EQ(station(2).CallActive, 1);
    EXPECT_EQ(station(2).ActivePostLink, 1);
    EXPECT_EQ(station(2).MsgKind, TMessageKind::ArrivalNotice);
    EXPECT_EQ(station(2).MsgTrain, i);
    EXPECT_EQ(s.BlockPostRecords[1].PhoneLinks[1].State, TLinkState::Ringing) << "rings at the post";
    EXPECT_TRUE(world.dialogs.shown.empty());
}

TEST_F(Notices, ArrivalNoticeOverALineWithoutPostsRingsThePreviousStation) {
    arrivedAt(3, 1, true);
    station(1).PhoneLinks[2].State = TLinkState::Calling; // the user has selected the key to Beta
    queue(3, StationEventCode::GiveArrivalNoticeByPhone, 2, i);
    run(3);
    EXPECT_EQ(dueIn(3), 10);
    station(1).PhoneLinks[2].State = TLinkState::Idle;
    run(3, 10);
    EXPECT_EQ(station(3).CallActive, 1);
    EXPECT_EQ(station(1).PhoneLinks[2].State, TLinkState::Ringing);
}

// The missing acceptance is reported only when the notice is actually given, after Beta's own busy
// link frees. It is reported once, as a message, and the notice still goes out.
TEST_F(Notices, ATrainThatCameWithoutAcceptanceIsToldOnceAndTheSimulationGoesOn) {
    arrivedAt(3, 1, false);
    station(3).PhoneLinks[1].State = TLinkState::Calling;
    queue(3, StationEventCode::GiveArrivalNoticeByPhone, 2, i);
    run(3);
    run(3, 10);
    EXPECT_TRUE(world.dialogs.shown.empty()) << "not while the notice waits";
    station(3).PhoneLinks[1].State = TLinkState::Idle;
    run(3, 10);
    ASSERT_EQ(world.dialogs.texts(), QStringList{GameOver});
    EXPECT_EQ(world.dialogs.shown[0].kind, QStringLiteral("message"));
    EXPECT_EQ(station(3).CallActive, 1) << "the notice is given all the same";
    EXPECT_EQ(host.closes, 0);
}

// Each of the three failures, no entry for the train, no telephone links and a line number 7 that
// does not exist, removes its event without ringing anyone.
TEST_F(Notices, NoticesAboutATrainWithoutAnEntryOrWithoutLinksAreDropped) {
    queue(3, StationEventCode::GiveArrivalNoticeByPhone, 2, i); // no entry at Beta
    run(3);
    EXPECT_EQ(station(3).EventCount(), 0);
    arrivedAt(3, 1, true);
    station(3).PhoneLinkCount = 0; // Beta cannot call Tarnovec
    queue(3, StationEventCode::GiveArrivalNoticeByPhone, 2, i);
    queue(3, StationEventCode::GiveArrivalNoticeByPhone, 7, i); // no such line
    run(3);
    run(3);
    EXPECT_EQ(station(3).EventCount(), 0);
    EXPECT_EQ(station(3).CallActive, 0);
    EXPECT_EQ(station(1).PhoneLinks[0].State, TLinkState::Idle);
}

// A departure notice needs both the post's telephones and Tarnovec's link 1 idle. The post is
// engaged for station 2 only when the notice goes out, and the message carries ActualDeparture, 20
// seconds ago.
TEST_F(Notices, DepartureNoticeEngagesThePostsAndSaysTheDepartureTime) {
    TTimetableEntry& e = addEntry(2, i, 0, 1);
    e.ActualDeparture = s.SimTime - 20 * OneSecond;
    s.BlockPostRecords[1].PhoneLinks[2].State = TLinkState::Calling;
    queue(2, StationEventCode::GiveDepartureNotice, 1, i);
    run(2);
    EXPECT_EQ(dueIn(2), 10) << "a telephone of the post is busy";
    EXPECT_EQ(s.BlockPostRecords[1].Engaged, TEngaged::Free) << "nothing engaged meanwhile";
    s.BlockPostRecords[1].PhoneLinks[2].State = TLinkState::Idle;
    station(1).PhoneLinks[1].State = TLinkState::Ringing;
    run(2, 10);
    EXPECT_EQ(dueIn(2), 10) << "Tarnovec's line to Alfa is busy";
    station(1).PhoneLinks[1].State = TLinkState::Idle;
    run(2, 10);
    EXPECT_EQ(station(2).EventCount(), 0);
    EXPECT_EQ(s.BlockPostRecords[1].Engaged, TEngaged::StationCall);
    EXPECT_EQ(s.BlockPostRecords[1].EngagedBy, 2);
    EXPECT_EQ(station(2).MsgKind, TMessageKind::DepartureNotice);
    EXPECT_EQ(station(2).MsgTime, e.ActualDeparture);
    EXPECT_EQ(station(1).PhoneLinks[1].State, TLinkState::Ringing);
}

} // namespace
