// The telephone panel's keys: selecting a line, ringing it, the handset and the kinds a call offers.

#include "simulator/telephone/TelephoneKeys.h"
#include "simulator/telephone/OutgoingCall.h"
#include "telephone/PhoneFixture.h"

#include <gtest/gtest.h>

namespace {

// Plain fixture for the key tests.
struct Keys : PhoneFixture, ::testing::Test {};

TEST_F(Keys, LineKeySelectsAndDeselectsWithItsRedLamp) {
    PressLineKey(s, 2);
    // A line key toggles its link between Calling and Idle, and its lamp follows.
    EXPECT_EQ(ta().PhoneLinks[2].State, TLinkState::Calling);
    EXPECT_TRUE(s.Phone.LineKeyLamps[3]);
    PressLineKey(s, 2);
    EXPECT_EQ(ta().PhoneLinks[2].State, TLinkState::Idle);
    EXPECT_FALSE(s.Phone.LineKeyLamps[3]);

    // Post keys select post links the same way.
    PressPostKey(s, 1);
    EXPECT_EQ(ta().PostLinks[1].State, TLinkState::Calling);
    EXPECT_TRUE(s.Phone.PostKeyLamps[1]);
}

TEST_F(Keys, KeysRestWhilePausedDuringACallAndBeyondTheLinks) {
    s.Paused = true;
    // While paused, the key does nothing.
    PressLineKey(s, 1);
    EXPECT_EQ(ta().PhoneLinks[1].State, TLinkState::Idle);
    s.Paused = false;
    PressLineKey(s, 5); // Tarnovec has three station links
    // Post 3 is beyond Tarnovec's two post links, so both presses are ignored.
    PressPostKey(s, 3);
    EXPECT_EQ(ta().PhoneLinks[5].State, TLinkState::Idle);
    EXPECT_EQ(ta().PostLinks[3].State, TLinkState::Idle);
    // While a call is active, line keys are ignored too.
    ta().CallActive = 1;
    PressLineKey(s, 1);
    EXPECT_EQ(ta().PhoneLinks[1].State, TLinkState::Idle);
}

// When the ringing key places a call and when it does nothing (the selection then stays).
TEST_F(Keys, RingingKeyPlacesACallOnlyOverOneFreeSelectedLine) {
    // Each row sets up one situation. placed is what PressRingKey must return, and CallActive and
    // RingKeyDown follow it.
    struct Case {
        const char* what;
        std::function<void(PhoneFixture&)> setUp;
        bool placed;
    };
    // Only the first and last rows, one line alone and one post alone, place a call. Beta's posts
    // block Beta's line whether they are engaged or busy on their own telephone.
    const Case cases[] = {
        {"one line selected", [](PhoneFixture& f) { PressLineKey(f.s, 1); }, true},
        {"nothing selected", [](PhoneFixture&) {}, false},
        {"two lines selected",
         [](PhoneFixture& f) {
             PressLineKey(f.s, 1);
             PressLineKey(f.s, 3);
         },
         false},
        {"a line and a post selected",
         [](PhoneFixture& f) {
             PressLineKey(f.s, 1);
             PressPostKey(f.s, 1);
         },
         false},
        {"the far station calls over the line itself",
         [](PhoneFixture& f) {
             PressLineKey(f.s, 1);
             f.station(Alfa).PhoneLinks[1].State = TLinkState::Calling;
         },
         false},
        {"paused",
         [](PhoneFixture& f) {
             PressLineKey(f.s, 1);
             f.s.Paused = true;
         },
         false},
        {"a call answered is still up",
         [](PhoneFixture& f) {
             PressLineKey(f.s, 1);
             f.ta().ActiveLink = 3;
         },
         false},
        {"a post's call answered is still up",
         [](PhoneFixture& f) {
             PressLineKey(f.s, 1);
             f.ta().ActivePostLink = 1;
         },
         false},
        {"a post of the line is engaged",
         [](PhoneFixture& f) {
             PressLineKey(f.s, 2);
             f.post(2).Engaged = TEngaged::StationCall;
         },
         false},
        {"a post of the line is on the telephone",
         [](PhoneFixture& f) {
             PressLineKey(f.s, 2);
             f.post(1).PhoneLinks[1].State = TLinkState::Calling;
         },
         false},
        {"the called post is engaged",
         [](PhoneFixture& f) {
             PressPostKey(f.s, 2);
             f.post(2).Engaged = TEngaged::StationCall;
         },
         false},
        {"a post", [](PhoneFixture& f) { PressPostKey(f.s, 2); }, true},
    };
    for (const Case& c : cases) {
        // A new fixture per row keeps one row's selections and flags from carrying over.
        PhoneFixture f;
        c.setUp(f);
        EXPECT_EQ(PressRingKey(f.s), c.placed) << c.what;
        EXPECT_EQ(f.ta().CallActive, c.placed ? 1 : 0) << c.what;
        EXPECT_EQ(f.s.Phone.RingKeyDown, c.placed) << c.what;
    }
}

TEST_F(Keys, RingingAStationRingsItAndEngagesThePostsOfItsLine) {
    struct Case {
        int link;
        int far;
        bool postsEngaged;
    };
    for (const Case c : {Case{1, Alfa, false}, Case{2, Beta, true}, Case{3, Gama, false}}) {
        PhoneFixture f;
        f.callStation(c.link);
        EXPECT_EQ(f.station(c.far).PhoneLinks[1].State, TLinkState::Ringing) << c.link;
        // ActiveLink becomes the rung link, while PartnerAnswered waits for the far side.
        EXPECT_EQ(f.ta().ActiveLink, c.link);
        EXPECT_EQ(f.ta().PhoneLinks[std::size_t(c.link)].State, TLinkState::Calling)
            << "the own line stays selected";
        EXPECT_EQ(f.ta().PartnerAnswered, 0);
        for (int p = 1; p <= 2; ++p) {
            EXPECT_EQ(f.post(p).Engaged, c.postsEngaged ? TEngaged::StationCall : TEngaged::Free) << c.link;
            EXPECT_EQ(f.post(p).EngagedBy, c.postsEngaged ? Ta : 0) << c.link;
        }
    }
}

TEST_F(Keys, RingingAPostRingsItsLinkToTheStation) {
    PressPostKey(s, 2);
    ASSERT_TRUE(PressRingKey(s));
    // Post 2's link 2 leads to Tarnovec; the post call is held in ActivePostLink, not in
    // ActiveLink.
    EXPECT_EQ(post(2).PhoneLinks[2].State, TLinkState::Ringing);
    EXPECT_EQ(ta().ActivePostLink, 2);
    EXPECT_EQ(ta().ActiveLink, 0);
}

TEST_F(Keys, HandsetSpringsBackBeforeTheFarSideAnswers) {
    // With no call, the handset cannot be lifted.
    EXPECT_FALSE(LiftHandset(s));
    EXPECT_FALSE(s.Phone.HandsetLifted);
    callStation(1);
    update();
    // Ringing alone is not enough, because the far side has not answered.
    EXPECT_FALSE(LiftHandset(s));
    EXPECT_FALSE(s.Phone.HandsetLifted);
    EXPECT_FALSE(s.OutgoingCall.Open);
    farStationPicksUp(Alfa);
    // Once Alfa picks up, the update shows the handset pressed, and lifting it opens the outgoing
    // dialog.
    update();
    EXPECT_TRUE(s.Phone.HandsetLifted) << "pressed as the far side answers";
    EXPECT_TRUE(LiftHandset(s));
    EXPECT_TRUE(s.OutgoingCall.Open);
}

// The message kinds by line type, the called side and the caption.
TEST_F(Keys, HandsetOffersTheKindsOfTheLine) {
    // called, callLine and callLinePost are the values the outgoing call records; caption is the
    // dialog's title.
    struct Case {
        int link;
        bool post;
        QStringList kinds;
        int called;
        int callLine;
        int callLinePost;
        const char* caption;
    };
    // Alfa's telephone-only line offers three kinds, and Beta's line with posts drops the arrival
    // notice. Gama's line block has the predicted departure in place of the offer. A post call
    // offers only the arrival notice and is addressed to Beta, the far end of its line.
    const Case cases[] = {
        {1,
         false,
         {"Nabídka vlaku", "Odhláška vlaku", "Oznámení odjezdu"},
         Alfa,
         0,
         0,
         "Telefonát do stanice Alfa"},
        {2, false, {"Nabídka vlaku", "Oznámení odjezdu"}, Beta, 2, 1, "Telefonát do stanice Beta"},
        {3, false, {"Předvídaný odjezd", "Oznámení odjezdu"}, Gama, 0, 0, "Telefonát do stanice Gama"},
        {2, true, {"Odhláška vlaku"}, Beta, 0, 0, "Telefonát do hlásky Ostrov"},
    };
    for (const Case& c : cases) {
        PhoneFixture f;
        if (c.post) {
            PressPostKey(f.s, c.link);
            ASSERT_TRUE(PressRingKey(f.s));
            // A post answers through postJoins rather than farStationPicksUp, and its
            // acknowledgement is enough for PartnerAnswered and the handset.
            f.postJoins(2);
            f.update();
            EXPECT_EQ(f.ta().PartnerAnswered, 1);
            EXPECT_TRUE(f.s.Phone.HandsetLifted);
            ASSERT_TRUE(LiftHandset(f.s));
            EXPECT_EQ(f.s.CalledPost, 2);
        } else {
            f.callStation(c.link);
            f.farStationPicksUp(c.called);
            f.lift();
        }
        EXPECT_EQ(f.s.OutgoingCall.Kinds, c.kinds) << c.caption;
        // The first kind is preselected.
        EXPECT_EQ(f.s.OutgoingCall.KindIndex, 0);
        EXPECT_EQ(f.s.CalledStation, c.called) << c.caption;
        EXPECT_EQ(f.s.CallLine, c.callLine) << c.caption;
        EXPECT_EQ(f.s.CallLinePost, c.callLinePost) << c.caption;
        EXPECT_EQ(f.s.OutgoingCall.Caption, QString::fromUtf8(c.caption));
    }
}

} // namespace
