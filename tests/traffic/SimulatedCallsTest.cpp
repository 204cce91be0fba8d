#include "simulator/traffic/SimulatedCalls.h"
#include "simulator/network/ClockCompare.h"
#include "traffic/MovementFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(MinuteNumber, DelaysAreDifferencesOfTruncatedMinutes) {
    struct Case {
        double later;
        double earlier;
        long long delay;
    } cases[] = {
        {HoursMinutesSeconds(10, 15, 40), HoursMinutesSeconds(10, 12, 0), 3},
        {HoursMinutesSeconds(10, 12, 59), HoursMinutesSeconds(10, 12, 0), 0},
        // A minute that the day fraction holds a hair short still counts as that minute.
        {HoursMinutesSeconds(10, 15, 0) - 1e-9, HoursMinutesSeconds(10, 12, 0), 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MinuteNumber(c.later) - MinuteNumber(c.earlier), c.delay) << c.later;
}

// The movement fixture's telephones, but Beta has no link to Tarnovec and Alfa none to the post.
struct Calls : testing::Test, MovementFixture {
    Calls() {
        linkTelephones();
        s.StationRecords[3].PhoneLinkCount = 0;
        s.StationRecords[2].PostLinkCount = 0;
    }
};

TEST_F(Calls, LockFlagIsTheEntryOfTheDirectionTowardsTheStation) {
    // Alfa reaches line 1 through its exit 1 on side 1: its flag is the entry of direction 0.
    EXPECT_EQ(LineEndLock(s, 2, 1), &s.LineRecords[1].DirectionLock[0]);
    EXPECT_EQ(LineEndLock(s, 1, 1), &s.LineRecords[1].DirectionLock[1]);
    EXPECT_EQ(LineEndLock(s, 2, 0), nullptr) << "no exit found";
    EXPECT_EQ(LineEndLock(s, 2, 2), nullptr) << "beyond the exits";
    EXPECT_EQ(LineEndLock(s, 9, 1), nullptr) << "no such station";
}

TEST_F(Calls, RingingAStationSetsBothLinksAndTheMessage) {
    s.StationRecords[2].MsgTime = 0.25;
    ASSERT_TRUE(RingStation(s, 2, 1, TMessageKind::ArrivalNotice, 4, std::nullopt));
    const TStation& a = s.StationRecords[2];
    EXPECT_EQ(s.StationRecords[1].PhoneLinks[1].State, TLinkState::Ringing);
    EXPECT_EQ(a.PhoneLinks[1].State, TLinkState::Calling);
    EXPECT_EQ(a.ActiveLink, 1);
    EXPECT_EQ(a.CallActive, 1);
    EXPECT_EQ(a.MsgTrain, 4);
    EXPECT_EQ(a.MsgKind, TMessageKind::ArrivalNotice);
    EXPECT_EQ(a.MsgTime, 0.25) << "an arrival notice keeps the time";
}

TEST_F(Calls, RingingWithoutALinkBackChangesNothing) {
    // Beta has no link to Tarnovec: the lookup's 0 must not become a link index.
    EXPECT_FALSE(RingStation(s, 1, 3, TMessageKind::Offer, 1, 0.4));
    EXPECT_FALSE(RingStation(s, 3, 1, TMessageKind::Offer, 1, 0.4));
    EXPECT_EQ(s.StationRecords[1].PhoneLinks[0].State, TLinkState::Idle);
    EXPECT_EQ(s.StationRecords[1].PhoneLinks[2].State, TLinkState::Idle);
    EXPECT_EQ(s.StationRecords[1].CallActive, 0);
    EXPECT_EQ(s.StationRecords[3].CallActive, 0);
}

TEST_F(Calls, RingingAPostUsesThePostLinks) {
    ASSERT_TRUE(RingBlockPost(s, 1, 1, TMessageKind::ArrivalNotice, 2));
    EXPECT_EQ(s.BlockPostRecords[1].PhoneLinks[2].State, TLinkState::Ringing);
    EXPECT_EQ(s.StationRecords[1].PostLinks[1].State, TLinkState::Calling);
    EXPECT_EQ(s.StationRecords[1].ActivePostLink, 1);
    EXPECT_EQ(s.StationRecords[1].CallActive, 1);
    EXPECT_FALSE(RingBlockPost(s, 3, 1, TMessageKind::ArrivalNotice, 2)) << "Beta has no post link";
}

} // namespace
