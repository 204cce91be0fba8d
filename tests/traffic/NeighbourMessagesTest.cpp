// A neighbour dispatcher judges the messages it receives.

#include "simulator/traffic/SimulatedCalls.h"
#include "traffic/NeighbourFixture.h"

#include <gtest/gtest.h>

namespace {

using F = NeighbourFixture;

// Equal to the fixture's starting SimTime, so Ten is "now" in every test that does not move the
// clock.
const double Ten = HoursMinutesSeconds(10, 0, 0);

// A train from Tarnovec to A and on to B, offered by the player to A.
struct OfferToA : NeighbourFixture {
    // The member initializer runs after the base fixture has built the network and before the
    // constructor body, so the body can already add entries for this train.
    int train = addTrain(6802);
    OfferToA() {
        addEntry(Tarnovec, train, 0, A, NoTime, Ten);
        // A expects the train at 10:05 and lets it go at 10:06; the player's entry at Tarnovec
        // departs at 10:00.
        addEntry(A, train, Tarnovec, B, Ten + 5 * OneMinute, Ten + 6 * OneMinute);
        entry(A, train).PrevDeparture = Ten - 3 * OneMinute;
    }
};

// n and x are the two scripted random draws; accepted is the expected verdict.
struct OfferTimeCase {
    const char* name;
    int minutesBefore;
    int n;
    double x;
    bool accepted;
};

// The cases fit an offer being in time when minutesBefore is at most 5 + (n+1)x. At 6 min, n = 1
// and x = 0.5 give a limit of 6, which is accepted; n = 0 gives 5.5, which is refused. At 7 min
// even the largest draw, about 6.9998, refuses, and 5 min passes with the smallest draw.
TEST(NeighbourMessages, AnOfferIsInTimeFromFiveToSevenMinutesBeforeItsDeparture) {
    const OfferTimeCase cases[] = {
        {"6 min, (n+1)x = 1", 6, 1, 0.5, true},      {"6 min, (n+1)x = 0.5", 6, 0, 0.5, false},
        {"6 min, (n+1)x = 1.8", 6, 1, 0.9, true},    {"7 min, largest draw", 7, 1, 0.9999, false},
        {"7 min, smallest draw", 7, 0, 0.0, false},  {"5 min, smallest draw", 5, 0, 0.0, true},
        {"4 min, largest draw", 4, 1, 0.9999, true},
    };
    for (const OfferTimeCase& c : cases) {
        SCOPED_TRACE(c.name);
        OfferToA f;
        f.random.script = {c.n, RealDraw(c.x)};
        f.deliver(F::A, F::Tarnovec, TMessageKind::Offer, f.train, f.s.SimTime + c.minutesBefore * OneMinute);
        f.runStations();
        const TStation& player = f.station(F::Tarnovec);
        const TTimetableEntry& e = f.entry(F::A, f.train);
        // n is drawn from 2 values, so it can only be 0 or 1; x is drawn in RealSteps steps.
        EXPECT_EQ(f.random.asked, (std::vector<int>{2, RandomPort::RealSteps})) << "n first, then x";
        EXPECT_EQ(f.station(F::A).MessageDelivered, 1);
        if (c.accepted) {
            EXPECT_EQ(player.ReplyState, TReplyState::Accepted);
            EXPECT_EQ(player.ReplyText, QString());
            EXPECT_EQ(e.AcceptanceGiven, f.s.SimTime);
            EXPECT_EQ(e.NeighbourPredictedDeparture, f.s.SimTime + c.minutesBefore * OneMinute);
            EXPECT_EQ(e.NextCheckTime, f.s.SimTime);
            EXPECT_EQ(f.line(1).DirectionLock[1], 1) << "A's own end: direction 1 leads towards A";
            EXPECT_EQ(f.line(1).DirectionLock[0], 0);
        } else {
            EXPECT_EQ(player.ReplyState, TReplyState::Refused);
            EXPECT_EQ(player.ReplyText, QStringLiteral("Vlak je nabízen předčasně."));
            // A refusal stamps nothing and leaves the line unlocked.
            EXPECT_EQ(e.AcceptanceGiven, NoTime);
            EXPECT_EQ(f.line(1).DirectionLock[1], 0);
        }
    }
}

TEST(NeighbourMessages, AcceptedOfferStampsDelayAndLogsTheRowOfTheDisplayedStation) {
    OfferToA f;
    // Makes A the displayed station, which is why the accepted entry's row is logged.
    f.s.CurrentStation = F::A;
    // n = 0 and x = 0 give a 5-minute limit; the offer is said 4 min 40 s ahead, so it is
    // accepted.
    f.random.script = {0, 0};
    // Said for 10:04:40 against a previous departure at 9:57:00: 7 minutes late.
    f.entry(F::A, f.train).PrevDeparture = Ten - 3 * OneMinute;
    f.deliver(F::A, F::Tarnovec, TMessageKind::Offer, f.train, Ten + 4 * OneMinute + 40 * OneSecond);
    f.runStations();
    const TTimetableEntry& e = f.entry(F::A, f.train);
    // The said time is 7 min 40 s after 9:57:00, and the expectation drops the 40 s.
    EXPECT_EQ(e.DelayMinutes, 7);
    EXPECT_EQ(f.host.logRows, QList<int>{1});
    EXPECT_EQ(e.Logged, 1);
}

struct RefusalCase {
    const char* name;
    bool lockSet;
    bool acceptedBefore;
    bool arrived;
    const char* text;
};

// The first case has both the lock and an earlier acceptance and still gets the repetition text.
// So a train already accepted or already arrived is refused as offered before the lock is looked
// at. The lock alone gives "another train".
TEST(NeighbourMessages, OffersOverAPlainLineAreRefusedForTheTrainTwiceOrAnotherTrainOnTheLine) {
    const RefusalCase cases[] = {
        {"same train again", true, true, false, "Vlak už byl nabídnut."},
        {"accepted, lock since freed", false, true, false, "Vlak už byl nabídnut."},
        {"another train holds the line", true, false, false, "Jiný vlak na trati."},
        {"this train already arrived", true, false, true, "Vlak už byl nabídnut."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        OfferToA f;
        TTimetableEntry& e = f.entry(F::A, f.train);
        f.line(1).DirectionLock[1] = c.lockSet ? 1 : 0;
        if (c.acceptedBefore)
            e.AcceptanceGiven = Ten - OneMinute;
        if (c.arrived)
            e.ActualArrival = Ten - OneMinute;
        f.deliver(F::A, F::Tarnovec, TMessageKind::Offer, f.train, Ten + 5 * OneMinute);
        f.runStations();
        EXPECT_EQ(f.station(F::Tarnovec).ReplyState, TReplyState::Refused);
        EXPECT_EQ(f.station(F::Tarnovec).ReplyText, QString::fromUtf8(c.text));
        // The random script is empty, so any draw would show up in asked.
        EXPECT_TRUE(f.random.asked.empty()) << "no time test once refused";
    }
}

TEST(NeighbourMessages, ASecondOfferOfTheSameTrainIsRefused) {
    OfferToA f;
    // n = 0 and x = 0 with an offer 5 minutes ahead: exactly at the limit, so the first offer is
    // accepted.
    f.random.script = {0, 0};
    f.deliver(F::A, F::Tarnovec, TMessageKind::Offer, f.train, Ten + 5 * OneMinute);
    f.runStations();
    ASSERT_EQ(f.station(F::Tarnovec).ReplyState, TReplyState::Accepted);
    // The first acceptance stamped AcceptanceGiven, so the same offer now hits the repetition
    // check.
    f.deliver(F::A, F::Tarnovec, TMessageKind::Offer, f.train, Ten + 5 * OneMinute);
    f.runStations();
    EXPECT_EQ(f.station(F::Tarnovec).ReplyState, TReplyState::Refused);
    EXPECT_EQ(f.station(F::Tarnovec).ReplyText, QStringLiteral("Vlak už byl nabídnut."));
}

// A train sent from A to Tarnovec, notified back by Tarnovec or by a post.
struct ArrivalNoticeCase {
    const char* name;
    bool accepted;
    int secondsSinceDeparture; // -1: not left
    bool notifiedBefore;
    const char* text; // nullptr: accepted
};

// The train left A for Tarnovec and Tarnovec reports its arrival. The not-accepted case also has
// 300 s since departure, so acceptance is judged without regard to timing. 90 s is refused and 120
// s passes, so the threshold is two minutes inclusive.
TEST(NeighbourMessages, ArrivalNoticesFromAStationNeedTheTrainToHaveLeftTwoMinutesAgo) {
    const ArrivalNoticeCase cases[] = {
        {"not accepted", false, 300, false, "Vlak ještě nebyl přijat."},
        {"90 s after departure", true, 90, false, "Vlak ještě neodjel ze stanice."},
        {"not left at all", true, -1, false, "Vlak ještě neodjel ze stanice."},
        {"given twice", true, 300, true, "Vlak už byl odhlášen."},
        {"two minutes after departure", true, 120, false, nullptr},
    };
    for (const ArrivalNoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        NeighbourFixture f;
        const int train = f.addTrain(6801);
        // A's entry departs at 9:55 and Tarnovec's arrives at 10:00. The notice is judged on
        // ActualDeparture, set below, not on these planned times.
        f.addEntry(F::A, train, 0, F::Tarnovec, NoTime, Ten - 5 * OneMinute);
        f.addEntry(F::Tarnovec, train, F::A, 0, Ten, NoTime);
        TTimetableEntry& e = f.entry(F::A, train);
        if (c.accepted)
            e.AcceptanceReceived = Ten - 10 * OneMinute;
        if (c.secondsSinceDeparture >= 0)
            e.ActualDeparture = Ten - c.secondsSinceDeparture * OneSecond;
        if (c.notifiedBefore)
            e.ArrivalNoticeReceived = Ten - OneMinute;
        f.line(1).DirectionLock[1] = 1; // A's own end
        f.deliver(F::A, F::Tarnovec, TMessageKind::ArrivalNotice, train, Ten);
        f.runStations();
        const TStation& player = f.station(F::Tarnovec);
        if (c.text == nullptr) {
            EXPECT_EQ(player.ReplyState, TReplyState::Accepted);
            // The notice time is stamped on A's entry, the station that received it.
            EXPECT_EQ(e.ArrivalNoticeReceived, Ten);
        } else {
            EXPECT_EQ(player.ReplyState, TReplyState::Refused);
            EXPECT_EQ(player.ReplyText, QString::fromUtf8(c.text));
        }
    }
}

TEST(NeighbourMessages, ArrivalNoticeFreesTheStationsOwnEndOfTheLine) {
    NeighbourFixture f;
    const int train = f.addTrain(6801);
    f.addEntry(F::A, train, 0, F::Tarnovec, NoTime, Ten - 5 * OneMinute);
    f.addEntry(F::Tarnovec, train, F::A, 0, Ten, NoTime);
    TTimetableEntry& e = f.entry(F::A, train);
    e.AcceptanceReceived = Ten - 10 * OneMinute;
    e.ActualDeparture = Ten - 5 * OneMinute;
    // A's own flag is the entry of the direction leading towards A: 1.
    f.line(1).DirectionLock = {1, 1};
    f.deliver(F::A, F::Tarnovec, TMessageKind::ArrivalNotice, train, Ten);
    f.runStations();
    // The notice clears only the receiving station's end of the line.
    EXPECT_EQ(f.line(1).DirectionLock[1], 0);
    EXPECT_EQ(f.line(1).DirectionLock[0], 1) << "the other end keeps its own flag";
}

// B sent a train to C over line 3; post 1 reports its arrival to B.
TEST(NeighbourMessages, ArrivalNoticesFromABlockPostNeedOnlyOneMinute) {
    const ArrivalNoticeCase cases[] = {
        {"90 s after departure", true, 90, false, nullptr},
        {"50 s after departure", true, 50, false, "Vlak ještě neodjel ze stanice."},
        {"not accepted", false, 300, false, "Vlak ještě nebyl přijat."},
        {"given twice", true, 300, true, "Vlak už byl odhlášen."},
    };
    for (const ArrivalNoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        NeighbourFixture f;
        const int train = f.addTrain(801);
        f.addEntry(F::B, train, 0, F::C, NoTime, Ten - 5 * OneMinute);
        TTimetableEntry& e = f.entry(F::B, train);
        if (c.accepted)
            e.AcceptanceReceived = Ten - 10 * OneMinute;
        // No case here uses -1, so the train has always departed; only the elapsed time varies.
        e.ActualDeparture = Ten - c.secondsSinceDeparture * OneSecond;
        if (c.notifiedBefore)
            e.ArrivalNoticeReceived = Ten - OneMinute;
        f.line(3).DirectionLock[0] = 1;
        TStation& b = f.station(F::B);
        // The caller is a post, not a station, so the message is written on B directly instead of
        // through deliver.
        b.ActivePostLink = 1; // post 1
        b.MsgKind = TMessageKind::ArrivalNotice;
        b.MsgTrain = std::uint8_t(train);
        f.runStations();
        const TBlockPost& post = f.post(1);
        EXPECT_EQ(b.MessageDelivered, 1);
        EXPECT_EQ(b.ReplyState, TReplyState::None) << "the answer goes to the post";
        if (c.text == nullptr) {
            EXPECT_EQ(post.ReplyState, TReplyState::Accepted);
            EXPECT_EQ(post.ReplyText, QString());
            EXPECT_EQ(e.ArrivalNoticeReceived, Ten);
            EXPECT_EQ(f.line(3).DirectionLock[0], 0);
        } else {
            EXPECT_EQ(post.ReplyState, TReplyState::Refused);
            EXPECT_EQ(post.ReplyText, QString::fromUtf8(c.text));
        }
    }
}

// Tarnovec's predicted departure to A over a line block (line 4 from C to A, played here by C).
struct PredictedCase {
    const char* name;
    double saidAfterNow; // minutes from now to the said departure
    bool givenBefore;
    TReplyState replyState;
    const char* text;
};

TEST(NeighbourMessages, PredictedDeparturesAreJudgedForRepetitionAndTiming) {
    const PredictedCase cases[] = {
        {"given twice", 3, true, TReplyState::AlreadyAnnounced, "Předvídaný odjezd už byl oznámen."},
        {"said 1 min before now: late", -1, false, TReplyState::Refused, "Předvídaný odjezd je dáván pozdě."},
        {"8 min ahead: too early", 8, false, TReplyState::Refused, "Předvídaný odjezd je dáván předčasně."},
        {"3 min ahead: accepted", 3, false, TReplyState::Accepted, ""},
        {"said 30 s ago: accepted", -0.5, false, TReplyState::Accepted, ""},
    };
    for (const PredictedCase& c : cases) {
        SCOPED_TRACE(c.name);
        NeighbourFixture f;
        const int train = f.addTrain(501, 3);
        f.addEntry(F::C, train, 0, F::A, NoTime, Ten);
        f.addEntry(F::A, train, F::C, 0, Ten + 10 * OneMinute, NoTime);
        TTimetableEntry& e = f.entry(F::A, train);
        // The previous departure is exactly now, so the said times below are measured against it.
        e.PrevDeparture = Ten;
        if (c.givenBefore)
            e.AcceptanceGiven = Ten - OneMinute;
        // s = 30 s, n = 1 for the early test; then the consent's 5 + 20 s and 2 + 1 s.
        f.random.script = {30, 1, 20, 1};
        const double said = Ten + c.saidAfterNow * OneMinute;
        // C, not Tarnovec, plays the calling station here, so the reply is read from C.
        f.deliver(F::A, F::C, TMessageKind::PredictedDeparture, train, said);
        f.station(F::C).CallActive = 0; // C stays out of its own call in this pass
        f.runStations();
        const TStation& c4 = f.station(F::C);
        // A repeated announcement gets its own reply state, AlreadyAnnounced, not Refused. Late (1
        // min past) and early (8 min ahead) are Refused, while 30 s past and 3 min ahead are
        // accepted.
        EXPECT_EQ(c4.ReplyState, c.replyState);
        EXPECT_EQ(c4.ReplyText, QString::fromUtf8(c.text));
        if (c.replyState == TReplyState::Accepted) {
            EXPECT_EQ(e.AcceptanceGiven, Ten);
            EXPECT_EQ(e.AcceptanceGivenHidden, 1);
            EXPECT_EQ(e.NeighbourPredictedDeparture, said);
            ASSERT_EQ(f.station(F::A).EventCount(), 1);
            const TStationEvent& ev = f.station(F::A).Events[1];
            EXPECT_EQ(ev.Code, StationEventCode::GrantLineBlockConsent);
            EXPECT_EQ(ev.Param1, 3) << "A's exit towards C";
            EXPECT_EQ(ev.Param2, F::C);
            // 25 s from now, but not after the said departure (then 3 s after it), nor sooner than 3 s.
            const double expected = c.saidAfterNow * OneMinute > 25 * OneSecond  ? Ten + 25 * OneSecond
                                    : said + 3 * OneSecond > Ten + 3 * OneSecond ? said + 3 * OneSecond
                                                                                 : Ten + 3 * OneSecond;
            // For 3 min ahead, 180 s exceeds 25 s, so the event is due at 10:00:25. For 30 s past,
            // said + 3 s is 9:59:33, which is not after 10:00:03, so the event is due at 10:00:03.
            EXPECT_NEAR(ev.DueTime, expected, 1e-9);
        } else {
            // A refused or repeated announcement schedules no consent.
            EXPECT_EQ(f.station(F::A).EventCount(), 0);
        }
    }
}

TEST(NeighbourMessages, ADepartureNoticeIsAlwaysAcceptedAndStampsTheDelay) {
    OfferToA f;
    f.deliver(F::A, F::Tarnovec, TMessageKind::DepartureNotice, f.train, Ten + 2 * OneMinute);
    f.runStations();
    const TTimetableEntry& e = f.entry(F::A, f.train);
    EXPECT_EQ(f.station(F::Tarnovec).ReplyState, TReplyState::Accepted);
    EXPECT_EQ(e.DepartureNoticeReceived, Ten + 2 * OneMinute);
    // Said at 10:02 against the previous departure at 9:57: 5 minutes.
    EXPECT_EQ(e.DelayMinutes, 5);
    // NextCheckTime is set to now, as on an accepted offer.
    EXPECT_EQ(e.NextCheckTime, Ten);
}

// Tarnovec has an entry for this train but A does not. The offer is refused, yet the message still
// counts as delivered.
TEST(NeighbourMessages, AMessageAboutATrainWithoutAnEntryIsRefusedNotFollowedIntoRecordZero) {
    NeighbourFixture f;
    const int train = f.addTrain(1234);
    f.addEntry(F::Tarnovec, train, 0, F::A, NoTime, Ten);
    f.deliver(F::A, F::Tarnovec, TMessageKind::Offer, train, Ten + 5 * OneMinute);
    f.runStations();
    EXPECT_EQ(f.station(F::Tarnovec).ReplyState, TReplyState::Refused);
    EXPECT_EQ(f.station(F::Tarnovec).ReplyText, QStringLiteral("Vlak sem podle jízdního řádu nejede."));
    EXPECT_EQ(f.station(F::A).MessageDelivered, 1);
    // An entry whose other station has no exit here.
    NeighbourFixture g;
    const int t2 = g.addTrain(1235);
    // Station 9 does not exist in this network, so A has no exit leading to it.
    g.addEntry(F::A, t2, 9, F::B, Ten, Ten + OneMinute);
    g.deliver(F::A, F::Tarnovec, TMessageKind::Offer, t2, Ten + 5 * OneMinute);
    g.runStations();
    EXPECT_EQ(g.station(F::Tarnovec).ReplyState, TReplyState::Refused);
}

// B is offered a train by C over line 3 with its two posts.
struct OfferToBOverPosts : NeighbourFixture {
    // C sends the train at 10:00; B expects it at 10:08 and passes it on to A at 10:09.
    int train = addTrain(701);
    OfferToBOverPosts() {
        addEntry(C, train, 0, B, NoTime, Ten);
        addEntry(B, train, C, A, Ten + 8 * OneMinute, Ten + 9 * OneMinute);
    }
};

TEST(NeighbourMessages, AnOfferOverBlockPostsIsAnsweredThenStampedWhenTheCallerCloses) {
    OfferToBOverPosts f;
    // The same draws and 5-minute lead that let the offer to A pass.
    f.random.script = {0, 0};
    f.deliver(F::B, F::C, TMessageKind::Offer, f.train, Ten + 5 * OneMinute);
    // Clearing the caller's flag keeps C from handling its own side in this pass.
    f.station(F::C).CallActive = 0;
    f.runStations();
    EXPECT_EQ(f.station(F::C).ReplyState, TReplyState::Accepted);
    EXPECT_EQ(f.station(F::B).CallClosing, TCallClosing::WaitingForPosts);
    EXPECT_EQ(f.entry(F::B, f.train).AcceptanceGiven, NoTime) << "not stamped before the posts confirm";
    f.station(F::B).CallClosing = TCallClosing::PostsConfirmed; // the caller closes
    f.runStations();
    EXPECT_EQ(f.station(F::B).CallClosing, TCallClosing::None);
    EXPECT_EQ(f.line(3).AcceptedTrain, f.train);
    EXPECT_EQ(f.line(3).DirectionLock[0], 1) << "B's own end";
    // The clock does not move between passes, so the stamp is still 10:00.
    EXPECT_EQ(f.entry(F::B, f.train).AcceptanceGiven, Ten);
}

TEST(NeighbourMessages, AnOfferOverBlockPostsIsRefusedWhileTheLastTrainTowardsTheCallerIsNotTheAcceptedOne) {
    OfferToBOverPosts f;
    // AcceptedTrain and LastTrain[1] hold different numbers, so the last train towards C is not
    // the accepted one.
    f.line(3).AcceptedTrain = 9;
    f.line(3).LastTrain[1] = 8; // B's exit towards C runs in direction 1
    f.deliver(F::B, F::C, TMessageKind::Offer, f.train, Ten + 5 * OneMinute);
    f.station(F::C).CallActive = 0;
    f.runStations();
    EXPECT_EQ(f.station(F::C).ReplyState, TReplyState::Refused);
    EXPECT_EQ(f.station(F::C).ReplyText, QStringLiteral("Jiný vlak na trati."));
}

} // namespace
