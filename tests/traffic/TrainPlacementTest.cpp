/*
 * Tests the step that puts a waiting placed train onto its start track at station 1. Each test
 * builds a Waiting fixture, changes the train, its entry or the track sections, and calls
 * consider(). consider() runs ConsiderPlacingTrain and then OpenDayBoxes. That second call is
 * where questions reach the fake dialogs, and where scripted trackAnswers decide them. The results
 * are read back from the train's fields, the section's Occupied flag, host repaints and the
 * recorded dialogs.
 */
#include "traffic/MovementFixture.h"

#include "simulator/traffic/DayBoxes.h"
#include "simulator/traffic/TickSteps.h"

#include <gtest/gtest.h>

namespace {

// A placed train waiting to be put onto track "1" (section 2) at the fixture's start time.
struct Waiting : MovementFixture {
    // Index returned by addTrain; every test reaches the train and its station-1 entry through it.
    int k = 0;
    explicit Waiting(int length = 200, TCreationType creationType = TCreationType::Placed) {
        k = addTrain(1, length, 60);
        TTrain& t = train(k);
        t.CreationType = creationType;
        // Cleared so the train starts unplaced; PlaceTime equal to SimTime makes it due on the
        // first consider().
        t.Active = 0;
        t.Placed = 0;
        t.StartStation = 1;
        t.HeadStation = t.RearStation = 1;
        t.HeadSection = t.RearSection = 2;
        t.HeadDir = t.RearDir = 1;
        t.PlaceTime = s.SimTime;
        // The train's entry at station 1; its TrackGroup decides which other tracks the question
        // may offer.
        addEntry(1, k, 0, 3);
    }
    // The tick's step, then the box it left, as the tick opens it after its end.
    void consider() {
        ConsiderPlacingTrain(s, host, k);
        OpenDayBoxes(s, world.ports, host);
    }
};

TEST(TrainPlacement, FreeTrackTakesTheTrainWithItsSignal) {
    Waiting w;
    w.consider();
    const TTrain& t = w.train(w.k);
    EXPECT_EQ(t.Placed, 1);
    EXPECT_EQ(t.Active, 1);
    EXPECT_EQ(t.StopSignal, 0);
    EXPECT_EQ(t.StopLamp, 2);
    EXPECT_EQ(w.s.TrackSections[2].Occupied, 1);
    EXPECT_EQ(w.host.listRepaints, 1);
    EXPECT_TRUE(w.world.dialogs.shown.empty());
}

TEST(TrainPlacement, NotBeforeItsTimeAndNeverWithoutOne) {
    // Neither a time after the start nor NoTime makes the train due, so it stays unplaced.
    for (const double placeTime : {HoursMinutesSeconds(8, 0, 1), NoTime}) {
        Waiting w;
        w.train(w.k).PlaceTime = placeTime;
        w.consider();
        EXPECT_EQ(w.train(w.k).Placed, 0);
    }
}

TEST(TrainPlacement, OccupiedTrackAsksOnceAndWaitingTriesAgainInTwoMinutes) {
    Waiting w;
    w.s.TrackSections[2].Occupied = 1;
    w.consider();
    ASSERT_EQ(w.world.dialogs.trackQuestions.size(), 1u);
    EXPECT_EQ(w.world.dialogs.trackQuestions[0].text,
              QStringLiteral("Není možno přistavit vlak 1001 na 1. kolej, protože je obsazená nebo je na ni "
                             "postavena vlaková cesta. Co udělat:"));
    EXPECT_EQ(w.world.dialogs.trackQuestions[0].tracks,
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // Refusing to place sets PlaceTime two minutes ahead. The second consider() at the same
    // SimTime therefore finds the train not due and asks nothing.
    EXPECT_NEAR(w.train(w.k).PlaceTime, w.s.SimTime + 2 * OneMinute, 1e-12);
    w.consider();
    EXPECT_EQ(w.world.dialogs.trackQuestions.size(), 1u) << "asked again only when the wait is over";
    EXPECT_EQ(w.train(w.k).Placed, 0);
}

TEST(TrainPlacement, AnotherTrackStrictlyLongerThanTheTrainIsTaken) {
    struct Case {
        int length;
        OccupiedTrackAnswer answer;
        int track;    // the start track afterwards
        double delay; // seconds until the next try
        bool tooShort;
    };
    // Section 2 is route-locked, so the question is always asked. Only a true answer naming a
    // track strictly longer than the train moves it to section 3. An equal length gets a message
    // and keeps PlaceTime. The other two cases wait 120 s.
    const Case cases[] = {
        {150, {true, 1}, 3, 54 + 5, false}, // "2" is 200 m
        {200, {true, 1}, 2, 0, true},       // exactly as long: refused
        {150, {false, 1}, 2, 120, false},   // a track chosen, but "Počkat" pressed
        {150, {true, -1}, 2, 120, false},   // the other-track button without a track
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Waiting w(c.length);
        w.s.TrackSections[2].RouteLocked = 1;
        w.world.dialogs.trackAnswers = {c.answer};
        // Scripted random value feeding the delay of the case that moves the train.
        w.world.random.script = {5};
        const double before = w.train(w.k).PlaceTime;
        w.consider();
        EXPECT_EQ(w.train(w.k).HeadSection, c.track);
        EXPECT_EQ(w.train(w.k).RearSection, c.track);
        EXPECT_NEAR(w.train(w.k).PlaceTime, c.tooShort ? before : w.s.SimTime + c.delay * OneSecond, 1e-9);
        EXPECT_EQ(w.world.dialogs.texts().contains(QStringLiteral("Kolej je kratší než vlak!")), c.tooShort);
    }
}

TEST(TrainPlacement, ContinuationIsPlacedOnTheTrackOfTheTrainItContinues) {
    // A continuing train is placed even though its track is occupied, without a question.
    Waiting w(200, TCreationType::Continuing);
    w.s.TrackSections[2].Occupied = 1;
    w.consider();
    EXPECT_EQ(w.train(w.k).Active, 1);
    EXPECT_TRUE(w.world.dialogs.trackQuestions.empty());
}

TEST(TrainPlacement, TrainWithoutATrackGroupMayOnlyWait) {
    // None of these groups offers another track, so a true answer leaves the train on section 2
    // with the two-minute wait.
    for (const int group : {0, 2, 200}) {
        Waiting w;
        w.entry(1, w.k).TrackGroup = std::uint8_t(group);
        w.s.TrackSections[2].Occupied = 1;
        w.world.dialogs.trackAnswers = {{true, 0}};
        w.consider();
        ASSERT_EQ(w.world.dialogs.trackQuestions.size(), 1u);
        EXPECT_TRUE(w.world.dialogs.trackQuestions[0].tracks.isEmpty());
        EXPECT_EQ(w.train(w.k).HeadSection, 2);
        EXPECT_NEAR(w.train(w.k).PlaceTime, w.s.SimTime + 2 * OneMinute, 1e-12);
    }
}

TEST(TrainPlacement, TrainWithoutAValidStartTrackIsReportedOnceAndNeverPlaced) {
    // Each of these section numbers is invalid for the start track.
    for (const int track : {0, 5, 100, 1000}) {
        SCOPED_TRACE(track);
        Waiting w;
        w.train(w.k).HeadSection = track;
        w.consider();
        // Advancing the clock makes the train due again, so the second try really runs and must
        // not report a second time.
        w.s.SimTime += OneMinute;
        w.consider();
        EXPECT_EQ(w.train(w.k).Placed, 0);
        EXPECT_EQ(w.world.dialogs.shown.size(), 1u);
    }
}

} // namespace
