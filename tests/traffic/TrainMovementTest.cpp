#include "traffic/MovementFixture.h"

#include "simulator/traffic/TickSteps.h"
#include "simulator/traffic/TrainStep.h"

#include <gtest/gtest.h>

namespace {

int queued(const TStation& st, StationEventCode code) {
    int n = 0;
    for (int k = 1; k <= st.Events.count(); ++k)
        n += st.Events[k].Code == code ? 1 : 0;
    return n;
}

const TStationEvent* findEvent(const TStation& st, StationEventCode code) {
    for (int k = 1; k <= st.Events.count(); ++k)
        if (st.Events[k].Code == code)
            return &st.Events[k];
    return nullptr;
}

// A train running from Alfa over Tarnovec to Beta, stopping at Tarnovec.
struct Through : MovementFixture {
    int k = 0;
    explicit Through(int kind = 1, int length = 200, int speed = 72) {
        k = addTrain(kind, length, speed);
        addEntry(2, k, 0, 1).DepartureAllowed = 1;
        TTimetableEntry& e = addEntry(1, k, 2, 3);
        e.PlanArrival = s.SimTime + 10 * OneMinute;
        e.PlanDeparture = s.SimTime + 12 * OneMinute;
        addEntry(3, k, 1, 0);
    }
    TTimetableEntry& atTarnovec() { return entry(1, k); }
};

TEST(TrainMovement, NineTicksAtFortyCoverTenMetresWithTheRemainderCarried) {
    Through t(1, 100, 40);
    t.putOnLine(t.k, 2, 1, 100);
    t.step(t.k, 0);
    EXPECT_EQ(t.train(t.k).HeadLinePos, 100) << "the first step only starts the clock";
    for (int n = 0; n < 9; ++n)
        t.step(t.k, 0.1);
    EXPECT_EQ(t.train(t.k).HeadLinePos, 110);
    EXPECT_EQ(t.train(t.k).RearLinePos, 10);
}

TEST(TrainMovement, HeadHeldAtAPostAtStopAndTheRearAdvancesLess) {
    Through t(1, 100, 36);
    t.s.BlockPostRecords[1].SignalClear[1] = 0;
    t.putOnLine(t.k, 1, 1, 490);
    t.train(t.k).HeadNextPost = 1;
    t.train(t.k).HeadNextPostPos = 500;
    t.step(t.k, 0);
    t.step(t.k, 1.7); // 17 m: 7 m beyond the post
    EXPECT_EQ(t.train(t.k).HeadLinePos, 500);
    EXPECT_EQ(t.train(t.k).RearLinePos, 400);
    t.step(t.k, 1.0);
    EXPECT_EQ(t.train(t.k).HeadLinePos, 500) << "kept at the post";
    t.s.BlockPostRecords[1].SignalClear[1] = 1;
    t.step(t.k, 1.0);
    EXPECT_EQ(t.train(t.k).HeadLinePos, 510);
    EXPECT_EQ(t.train(t.k).HeadNextPostPos, -1) << "no post beyond";
}

TEST(TrainMovement, RearPassingAPostPutsItsSignalToStopAndTellsItsKeeper) {
    Through t(1, 100, 36);
    t.putOnLine(t.k, 1, 1, 595);
    t.train(t.k).RearNextPost = 1;
    t.train(t.k).RearNextPostPos = 500;
    t.step(t.k, 0);
    t.step(t.k, 1.0);
    const TBlockPost& post = t.s.BlockPostRecords[1];
    EXPECT_EQ(post.SignalClear[1], 0);
    ASSERT_EQ(post.Events.count(), 1);
    EXPECT_EQ(post.Events[1].Code, BlockPostEventCode::ReportPassedTrain);
    EXPECT_EQ(post.Events[1].Param1, 2) << "the station the train came from";
    EXPECT_EQ(post.Events[1].Param2, t.k);
}

TEST(TrainMovement, HeadEntersTheStationAtFortyAndStandsAtTheDarkEntrySignal) {
    Through t;
    t.putOnLine(t.k, 1, 1, 990);
    t.step(t.k, 0);
    t.step(t.k, 20); // 400 m: far beyond the entry signal
    const TTrain& tr = t.train(t.k);
    EXPECT_EQ(tr.HeadStation, 1);
    EXPECT_EQ(tr.HeadSection, 1);
    EXPECT_EQ(tr.HeadDir, 1);
    EXPECT_EQ(tr.Speed, 40);
    EXPECT_EQ(tr.StopLamp, 1);
    EXPECT_EQ(tr.HeadPos, 290) << "the signal's stop point";
    EXPECT_EQ(tr.Standing, 1);
    EXPECT_EQ(t.atTarnovec().RowState, TRowState::Standing);
    EXPECT_EQ(t.s.TrackSections[1].Occupied, 1);
    EXPECT_EQ(tr.RearStation, 1) << "the rear follows the head's real advance";
    EXPECT_EQ(tr.RearPos, 90);
}

TEST(TrainMovement, StandingTrainStartsOnlyOnceItsSignalShowsProceed) {
    Through t;
    t.putOnLine(t.k, 1, 1, 990);
    t.step(t.k, 0);
    t.step(t.k, 20);
    t.step(t.k, 5);
    const TStation& tarnovec = t.s.StationRecords[1];
    EXPECT_EQ(queued(tarnovec, StationEventCode::StartStandingTrain), 0);
    EXPECT_EQ(t.train(t.k).HeadPos, 290);
    t.s.PanelSignalLamps[1].Lit = 1;
    t.world.random.script = {4};
    t.step(t.k, 5);
    ASSERT_EQ(queued(tarnovec, StationEventCode::StartStandingTrain), 1);
    EXPECT_NEAR(findEvent(tarnovec, StationEventCode::StartStandingTrain)->DueTime,
                t.s.SimTime + 9 * OneSecond, 1e-9);
    EXPECT_EQ(t.train(t.k).HeadPos, 290) << "the start event restarts it";
    t.step(t.k, 5);
    EXPECT_EQ(queued(tarnovec, StationEventCode::StartStandingTrain), 1) << "queued once";
    t.train(t.k).Standing = 0; // what StartStandingTrain does
    t.train(t.k).StartPending = 0;
    t.step(t.k, 1);
    EXPECT_EQ(t.train(t.k).HeadSwitch, 1) << "past the end of its section";
    EXPECT_EQ(t.train(t.k).StopLamp, 0);
    EXPECT_EQ(queued(tarnovec, StationEventCode::PanelSignalBackToStop), 1)
        << "the passed signal returns to stop";
    EXPECT_NE(t.atTarnovec().SignalPassTime, NoTime);
}

// The head runs into track "1" (300 m) with its rear already on it.
struct OnPlatform : Through {
    OnPlatform(int kind, int length, bool planned) : Through(kind, length, 36) {
        TTrain& tr = train(k);
        tr.HeadStation = tr.RearStation = 1;
        tr.HeadLine = tr.RearLine = 0;
        tr.HeadDir = tr.RearDir = 1;
        tr.HeadSection = tr.RearSection = 2;
        tr.HeadPos = 240;
        tr.RearPos = 240 - length;
        tr.OnPlannedTrack = planned ? 1 : 0;
        tr.StopLamp = 2;
    }
};

TEST(TrainMovement, PlatformStops) {
    struct Case {
        const char* name;
        int kind;
        int length;
        bool planned;
        int head;
        bool arrives;
    };
    const Case cases[] = {
        {"passenger train centred", 1, 200, true, 250, true},
        {"freight train to the end", 7, 200, true, 300, true},
        {"passenger train longer than half", 3, 290, true, 295, true},
        {"off its planned track", 1, 200, false, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnPlatform t(c.kind, c.length, c.planned);
        t.step(t.k, 0);
        t.runUntil(t.k, 1, 20,
                   [&] { return t.train(t.k).Standing != 0 || t.atTarnovec().ActualArrival != NoTime; });
        EXPECT_EQ(t.train(t.k).HeadPos, c.head);
        EXPECT_EQ(t.atTarnovec().ActualArrival != NoTime, c.arrives);
        EXPECT_EQ(queued(t.s.StationRecords[1], StationEventCode::DispatchFromPlatform), c.arrives ? 1 : 0);
        EXPECT_EQ(t.host.logRows, c.arrives ? QList<int>{1} : QList<int>{});
    }
}

TEST(TrainMovement, DispatchIsQueuedThirtySecondsAfterAnEarlyArrivalOrAtTheDelayedDeparture) {
    for (const auto& [early, due] : {std::pair{10.0, 0.5}, std::pair{40.0, 43.0 - 2.0 / 60}}) {
        SCOPED_TRACE(early);
        OnPlatform t(1, 200, true);
        t.atTarnovec().PlanDeparture = t.s.SimTime + early * OneMinute;
        t.atTarnovec().DelayMinutes = 3;
        t.step(t.k, 0);
        t.step(t.k, 2);
        const TStationEvent* e = findEvent(t.s.StationRecords[1], StationEventCode::DispatchFromPlatform);
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->DueTime, t.s.SimTime + due * OneMinute, 1e-9);
    }
}

TEST(TrainMovement, MissingDispatchIsReportedOnceWithoutAnyAddress) {
    OnPlatform t(1, 200, true);
    TTimetableEntry& e = t.atTarnovec();
    e.ActualArrival = t.s.SimTime;
    e.PlanDeparture = t.s.SimTime - OneMinute;
    t.step(t.k, 0);
    t.step(t.k, 1);
    ASSERT_EQ(t.world.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.world.dialogs.shown[0].kind, QStringLiteral("message"));
    EXPECT_EQ(t.world.dialogs.shown[0].text,
              QStringLiteral("Není Akce vypravení vlaku - prosím informujte autora o této hlášce. Připojte "
                             "exportovaný GVD a popis situace."));
    EXPECT_EQ(queued(t.s.StationRecords[1], StationEventCode::DispatchFromPlatform), 1);
    t.step(t.k, 1);
    EXPECT_EQ(t.world.dialogs.shown.size(), 1u) << "the dispatch is queued now";
    EXPECT_EQ(t.train(t.k).HeadPos, 240) << "the train waits for its dispatch";
}

TEST(TrainMovement, TerminatingTrainOnATrackJustLongerThanItselfEnds) {
    OnPlatform t(7, 290, true);
    TTrain& tr = t.train(t.k);
    tr.HeadPos = 280;
    tr.RearSection = 0;
    tr.RearSwitch = 1; // 10 m left on the switch
    tr.RearPos = 10;
    t.atTarnovec().PlanDeparture = NoTime;
    t.atTarnovec().ToStation = 0;
    t.step(t.k, 0);
    t.step(t.k, 3); // 30 m: the head reaches the end, then the rear comes onto the track
    EXPECT_EQ(tr.HeadPos, 300);
    EXPECT_EQ(tr.RearSection, 2);
    const TStationEvent* removal = findEvent(t.s.StationRecords[1], StationEventCode::TakeOutEndedTrain);
    ASSERT_NE(removal, nullptr) << "the end is tested again once the rear has come in";
    EXPECT_NEAR(removal->DueTime, t.s.SimTime + 8 * OneMinute, 1e-9) << "no cancel time: eight minutes";
    t.step(t.k, 3);
    EXPECT_EQ(queued(t.s.StationRecords[1], StationEventCode::TakeOutEndedTrain), 1);
}

// The rear has come onto track "1" at `rearPos`; the entry track and the switch behind it are free.
void expectRearOnTrackOneAndFreeBehind(Through& t, int rearPos) {
    const TTrain& tr = t.train(t.k);
    EXPECT_EQ(tr.RearSection, 2);
    EXPECT_EQ(tr.RearSwitch, 0);
    EXPECT_EQ(tr.RearPos, rearPos);
    EXPECT_EQ(t.s.TrackSections[1].Occupied, 0);
    EXPECT_EQ(t.s.Switches[1].Occupied, 0);
}

// The rear runs off the end of the entry track and past the whole 20 m switch in one step: it comes onto the
// track in the same step, as far behind the head as the train is long, and the switch is free behind it.
TEST(TrainMovement, RearCrossesEveryElementItRanPastInOneStep) {
    OnPlatform t(1, 90, true);
    TTrain& tr = t.train(t.k);
    tr.HeadPos = 50;
    tr.RearSection = 1;
    tr.RearPos = 280;
    t.s.Switches[1].Occupied = 1;
    t.s.TrackSections[1].Occupied = 1;
    t.step(t.k, 0);
    t.step(t.k, 5); // 50 m
    EXPECT_EQ(tr.HeadPos, 100);
    expectRearOnTrackOneAndFreeBehind(t, 10);
}

// A passenger train about as long as its track reaches the signal at the track's end, short of its stop
// point, while its rear is still on the switch: it is held there, and arrives once its rear is on the track.
TEST(TrainMovement, TrainHeldAtItsTracksSignalBeforeItsRearCameInArrivesOnceTheRearIsIn) {
    OnPlatform t(1, 290, true);
    TTrain& tr = t.train(t.k);
    tr.HeadPos = 280;
    tr.RearSection = 0;
    tr.RearSwitch = 1; // 10 m left on the switch
    tr.RearPos = 10;
    t.step(t.k, 0);
    t.step(t.k, 3); // 30 m: the head is held at the dark signal, then the rear comes onto the track
    EXPECT_EQ(tr.HeadPos, 300);
    EXPECT_EQ(tr.Standing, 1);
    EXPECT_EQ(tr.RearSection, 2);
    t.step(t.k, 3);
    EXPECT_NE(t.atTarnovec().ActualArrival, NoTime);
    EXPECT_EQ(queued(t.s.StationRecords[1], StationEventCode::DispatchFromPlatform), 1)
        << "its dispatch is queued";
    EXPECT_EQ(t.host.logRows, QList<int>{1});
    EXPECT_EQ(tr.HeadPos, 300) << "it does not move";
    t.step(t.k, 3);
    EXPECT_EQ(queued(t.s.StationRecords[1], StationEventCode::DispatchFromPlatform), 1) << "it arrives once";
}

// A freight train that nearly fills its track runs to the end without stopping before; in the same step its
// rear runs off the entry track and over the whole switch. The rear comes onto the track although the
// head already waits there, the switch is free and the train ends: taken out later, or its continuation
// takes over the track at once.
TEST(TrainMovement, TerminatingTrainWhoseRearCrossesSeveralElementsAfterTheHeadStoppedEndsInTheSameStep) {
    for (const bool continued : {false, true}) {
        SCOPED_TRACE(continued);
        OnPlatform t(7, 295, true);
        TTrain& tr = t.train(t.k);
        tr.HeadPos = 270;
        tr.RearSection = 1; // 5 m left on the entry track, then the 20 m switch
        tr.RearPos = 295;
        t.s.TrackSections[1].Occupied = 1;
        t.s.Switches[1].Occupied = 1;
        t.atTarnovec().PlanDeparture = NoTime;
        t.atTarnovec().ToStation = 0;
        int next = 0;
        if (continued) {
            next = t.addContinuation(7, 295, 0, 1);
            t.addEntry(1, next, 0, 3).PlanDeparture = t.s.SimTime + 30 * OneMinute;
            t.train(t.k).ContinuesAs = std::uint8_t(next);
        }
        t.step(t.k, 0);
        t.step(t.k, 4); // 40 m: the head reaches the end of the track after 30 m
        EXPECT_EQ(t.s.TrackSections[1].Occupied, 0);
        EXPECT_EQ(t.s.Switches[1].Occupied, 0) << "released behind the rear";
        if (continued) {
            EXPECT_EQ(tr.Active, 0);
            EXPECT_EQ(t.train(next).HeadSection, 2);
            EXPECT_EQ(t.train(next).RearSection, 2);
            EXPECT_EQ(queued(t.s.StationRecords[1], StationEventCode::DispatchFromPlatform), 1);
        } else {
            EXPECT_EQ(tr.HeadPos, 300);
            EXPECT_EQ(tr.RearSection, 2);
            EXPECT_EQ(tr.RearPos, 5);
            EXPECT_EQ(queued(t.s.StationRecords[1], StationEventCode::TakeOutEndedTrain), 1);
        }
    }
}

// A train held at the dark exit signal of its track, its rear running over the entry track's end and the
// whole switch in the step that stops the head: the entry track and the switch are free behind it and the
// route it came in by is released, so that it may be dissolved.
TEST(TrainMovement, TrainHeldAtASignalReleasesWhatItsRearRanPastInTheSameStep) {
    Through t(1, 295, 72);
    t.atTarnovec().StopHere = 0;
    t.setRoute(1, 1, 1);
    t.s.PanelSignalLamps[1].Lit = 1;
    t.putOnLine(t.k, 1, 1, 990);
    t.step(t.k, 0);
    TTrain& tr = t.train(t.k);
    ASSERT_GT(t.runUntil(t.k, 1, 200, [&] { return tr.HeadSection == 2 && tr.HeadPos >= 250; }), 0);
    ASSERT_EQ(tr.RearSection, 1);
    t.step(t.k, 6); // 67 m: the head is held at 300 m
    EXPECT_EQ(tr.HeadPos, 300);
    EXPECT_EQ(tr.Standing, 1);
    expectRearOnTrackOneAndFreeBehind(t, 5);
    EXPECT_EQ(t.s.Routes[1].State, RouteState::Released);
    EXPECT_EQ(t.s.GroupCancelButtons[1].State, GroupCancelState::Blinking);
}

// A dispatched train whose head enters a section already past that section's signal at stop: put back to
// the stop point and standing, its row shown standing.
TEST(TrainMovement, DispatchedTrainEnteringASectionPastItsSignalAtStopStands) {
    OnPlatform t(1, 200, true);
    TTimetableEntry& e = t.atTarnovec();
    e.ActualArrival = t.s.SimTime;
    e.DepartureAllowed = 1;
    TTrain& tr = t.train(t.k);
    tr.HeadPos = 305;
    tr.StopLamp = 0;
    TrainStep step{t.s, t.world.ports, t.host, t.k};
    step.d = 10;
    TrainEntersSection(step);
    EXPECT_EQ(tr.HeadPos, 300);
    EXPECT_EQ(step.d, 5);
    EXPECT_EQ(tr.StopLamp, 2);
    EXPECT_EQ(tr.Standing, 1);
    EXPECT_EQ(e.RowState, TRowState::Standing);
}

// A head held at the very start of the section it entered, where that section's signal stands as far from
// its end as the section is long, is on that section: the section is occupied like any other it enters.
TEST(TrainMovement, HeadHeldAtTheStartOfTheSectionItEnteredOccupiesIt) {
    OnPlatform t(1, 200, false);
    TTrain& tr = t.train(t.k);
    t.s.PanelSignalLamps[2].StopDistance = t.s.TrackSections[2].Length;
    tr.RearSection = 1;
    tr.HeadPos = 5;
    TrainStep step{t.s, t.world.ports, t.host, t.k};
    step.d = 5;
    TrainEntersSection(step);
    EXPECT_EQ(tr.HeadPos, 0);
    EXPECT_EQ(tr.Standing, 1);
    EXPECT_EQ(t.s.TrackSections[2].Occupied, 1);
}

// A train runs from track "2" towards switch 2, which lies towards track "1": trailed from the branch it
// does not lie to, a free switch is run through and turns to the train's branch, so that the track behind
// is freed as the rear passes; it stays there against its lever (RunThrough). So is one that lies in the
// circuit the train is in, which the train itself marked occupied. A switch a route locks the other way,
// that a signal lever's shunting stretch holds, or that another train stands on stops the head short of it.
TEST(TrainMovement, ASwitchTrailedAgainstItsPositionIsRunThroughOrStopsTheTrain) {
    enum class Held { No, InTheTrainsOwnCircuit, ByARoute, ByALever, ByAnotherTrain };
    for (const Held held :
         {Held::No, Held::InTheTrainsOwnCircuit, Held::ByARoute, Held::ByALever, Held::ByAnotherTrain}) {
        SCOPED_TRACE(int(held));
        Through t(7, 150, 36);
        t.atTarnovec().StopHere = 0;
        TTrain& tr = t.train(t.k);
        tr.HeadStation = tr.RearStation = 1;
        tr.HeadDir = tr.RearDir = 1;
        tr.HeadSection = tr.RearSection = 3;
        tr.HeadPos = 190;
        tr.RearPos = 40;
        tr.StopLamp = 3;
        t.s.PanelSignalLamps[3].Lit = 1;
        t.s.TrackSections[3].Occupied = 1;
        TSwitch& w = t.s.Switches[2];
        ASSERT_EQ(w.Position, 0);
        w.RouteLocked = held == Held::ByARoute ? 1 : 0;
        w.LeverLocked = held == Held::ByALever ? 1 : 0;
        if (held == Held::InTheTrainsOwnCircuit) {
            t.s.TrackSections[3].Boundary[1] = 0;
            w.BranchBoundary = {0, 0};
            w.Occupied = 1;
        }
        if (held == Held::ByAnotherTrain) {
            TTrain other = tr;
            other.HeadDir = other.RearDir = 0;
            other.HeadSection = other.RearSection = 0;
            other.HeadSwitch = other.RearSwitch = 2;
            other.HeadPos = other.RearPos = 0;
            t.s.LiveTrains.add(other);
            w.Occupied = 1;
        }
        const bool runsThrough = held == Held::No || held == Held::InTheTrainsOwnCircuit;
        t.step(t.k, 0);
        t.runUntil(t.k, 2, 200, [&] { return tr.RearSection == 4 || (!runsThrough && tr.HeadPos == 200); });
        if (!runsThrough) {
            EXPECT_EQ(tr.HeadSection, 3);
            EXPECT_EQ(tr.HeadPos, 200) << "short of the switch";
            EXPECT_EQ(w.Position, 0);
            EXPECT_EQ(w.Occupied, held == Held::ByAnotherTrain ? 1 : 0);
            EXPECT_EQ(w.RunThrough, 0);
        } else {
            EXPECT_EQ(w.Position, 1) << "run through";
            EXPECT_EQ(w.RunThrough, 1);
            EXPECT_EQ(tr.RearSection, 4);
            EXPECT_EQ(t.s.TrackSections[3].Occupied, 0) << "freed behind the rear";
            EXPECT_EQ(w.Occupied, 0);
        }
    }
}

TEST(TrainMovement, TerminatingTrainIsTakenOutAtItsCancelTimeAtTheEarliestEightMinutesOn) {
    for (const double cancelAhead : {20.0, 3.0}) {
        OnPlatform t(1, 200, true);
        t.atTarnovec().PlanDeparture = NoTime;
        t.atTarnovec().ToStation = 0;
        t.train(t.k).CancelTime = t.s.SimTime + cancelAhead * OneMinute;
        t.step(t.k, 0);
        t.step(t.k, 2);
        const TStationEvent* removal = findEvent(t.s.StationRecords[1], StationEventCode::TakeOutEndedTrain);
        ASSERT_NE(removal, nullptr);
        EXPECT_NEAR(removal->DueTime, t.s.SimTime + std::max(cancelAhead - 2.0 / 60, 8.0) * OneMinute, 1e-9);
        EXPECT_EQ(t.atTarnovec().RowState, TRowState::Departed) << "its arrival notice is still to be given";
    }
}

// The train of `Through`, with its routes set and its signals clear, from the line to Beta.
TEST(TrainMovement, ThroughTheStationOccupancyFollowsTheTrainAndRoutesAreReleasedBehindIt) {
    Through t;
    t.setRoute(1, 1, 1);
    t.s.PanelSignalLamps[1].Lit = 1;
    t.putOnLine(t.k, 1, 1, 990);
    t.step(t.k, 0);
    const TTrain& tr = t.train(t.k);
    TTimetableEntry& e = t.atTarnovec();
    ASSERT_GT(t.runUntil(t.k, 1, 200, [&] { return e.ActualArrival != NoTime; }), 0);
    EXPECT_EQ(tr.HeadSection, 2);
    EXPECT_EQ(tr.HeadPos, 250);
    EXPECT_EQ(t.s.TrackSections[1].Occupied, 0) << "released behind the rear";
    EXPECT_EQ(t.s.Switches[1].Occupied, 0);
    EXPECT_EQ(t.s.TrackSections[2].Occupied, 1);
    EXPECT_EQ(t.s.Routes[1].State, RouteState::Released);
    EXPECT_EQ(t.s.RouteStartButtons[1].State, ButtonState::Dark);
    EXPECT_EQ(t.s.GroupCancelButtons[1].State, GroupCancelState::Blinking) << "the route may be dissolved";

    t.step(t.k, 30);
    EXPECT_EQ(tr.HeadPos, 250) << "waits for its dispatch";
    e.DepartureAllowed = 1; // what the dispatch event does
    e.ActualDeparture = t.s.SimTime;
    e.SpeedOnTime = 80;
    e.SpeedLate = 100;
    t.step(t.k, 5);
    EXPECT_EQ(tr.HeadPos, 300) << "the exit signal is at stop";
    EXPECT_EQ(tr.Standing, 0) << "a dispatched train is only kept at the signal";
    t.setRoute(3, 2, 3);
    t.s.PanelSignalLamps[2].Lit = 1;
    ASSERT_GT(t.runUntil(t.k, 1, 200, [&] { return tr.RearStation == 0; }), 0);
    EXPECT_EQ(tr.HeadLine, 2);
    EXPECT_EQ(tr.HeadDir, 1);
    EXPECT_EQ(tr.RearLine, 2);
    EXPECT_EQ(tr.Speed, 81) << "on time: one more than the on-time speed";
    for (int sec = 1; sec <= 4; ++sec)
        EXPECT_EQ(t.s.TrackSections[sec].Occupied, 0) << sec;
    EXPECT_EQ(t.s.Switches[2].Occupied, 0);
    EXPECT_EQ(t.s.Routes[3].State, RouteState::Released);
    EXPECT_EQ(e.Finished, 1);
    EXPECT_EQ(e.RowState, TRowState::Departed) << "the next station has no departure notice yet";

    ASSERT_GT(t.runUntil(t.k, 1, 200, [&] { return tr.Active == 0; }), 0);
    EXPECT_EQ(tr.RearStation, 3);
    EXPECT_EQ(t.entry(3, t.k).Finished, 1);
    EXPECT_EQ(queued(t.s.StationRecords[3], StationEventCode::GiveArrivalNoticeByPhone), 1)
        << "the arrival notice over a line without block";
}

TEST(TrainMovement, TrainEndingAtANeighbourShorterThanItselfStaysAtItsFarEnd) {
    MovementFixture t;
    const int k = t.addTrain(7, 600, 72);
    t.addEntry(1, k, 0, 3);
    t.addEntry(3, k, 1, 0);
    t.putOnLine(k, 2, 1, 990);
    t.step(k, 0);
    ASSERT_GT(t.runUntil(k, 1, 200, [&] { return t.train(k).Active == 0; }), 0);
    EXPECT_EQ(t.train(k).HeadStation, 3);
    EXPECT_EQ(t.train(k).HeadPos, 400);
    EXPECT_EQ(t.train(k).HeadLine, 0);
    EXPECT_EQ(t.entry(3, k).Finished, 1);
}

// However late: a day started late makes continuations hundreds of minutes late.
TEST(TrainMovement, ContinuationAtANeighbourTakesOverWithItsWholeDelay) {
    for (const auto& [lateMinutes, delay] : {std::pair{30, 30}, std::pair{400, 400}, std::pair{1300, 1300}}) {
        SCOPED_TRACE(lateMinutes);
        MovementFixture t;
        const int k = t.addTrain(1, 100, 72);
        const int c = t.addContinuation(1, 100, 72, 3);
        t.train(k).ContinuesAs = c;
        t.addEntry(3, k, 1, 0);
        t.addEntry(3, c, 0, 1).PlanDeparture = t.s.SimTime - lateMinutes * OneMinute;
        t.putOnLine(k, 2, 1, 1095);
        t.step(k, 0);
        t.step(k, 1);
        EXPECT_EQ(t.train(k).Active, 0);
        EXPECT_EQ(t.train(c).Active, 1);
        EXPECT_EQ(t.train(c).HeadStation, 3);
        EXPECT_EQ(t.train(c).Delay, delay);
        EXPECT_EQ(t.entry(3, c).DelayMinutes, delay);
    }
}

// A timetable may name as a train's continuation one that does not wait for it: here a train already
// running on a line. The ending train ends as one that continues as no train, on its platform track and
// at a neighbour alike, and the other runs on where it is.
TEST(TrainMovement, ATrainNamedAsContinuationThatRunsAlreadyIsNotTakenOver) {
    const auto endWithRunningContinuation = [](MovementFixture& t, int ending, bool onPlatform) {
        SCOPED_TRACE(onPlatform ? "on the platform track" : "at a neighbour");
        const int running = t.addTrain(1, 100, 72);
        t.putOnLine(running, 1, 0, 500);
        t.train(ending).ContinuesAs = running;
        t.step(ending, 0);
        ASSERT_GT(t.runUntil(ending, 1, 200,
                             [&] {
                                 return t.train(ending).Active == 0 ||
                                        queued(t.s.StationRecords[1], StationEventCode::TakeOutEndedTrain) !=
                                            0;
                             }),
                  0);
        EXPECT_EQ(t.train(running).HeadStation, 0);
        EXPECT_EQ(t.train(running).HeadLine, 1);
        EXPECT_EQ(t.train(running).HeadSection, 0);
        EXPECT_EQ(t.train(running).Active, 1);
        if (onPlatform) {
            EXPECT_EQ(t.train(ending).HeadSection, 2) << "it keeps its track until it is taken out";
            EXPECT_EQ(queued(t.s.StationRecords[1], StationEventCode::TakeOutEndedTrain), 1);
        } else {
            EXPECT_EQ(t.train(ending).Active, 0);
            EXPECT_EQ(t.train(ending).HeadStation, 3);
        }
    };
    {
        OnPlatform t(7, 200, true);
        t.atTarnovec().PlanDeparture = NoTime;
        t.atTarnovec().ToStation = 0;
        endWithRunningContinuation(t, t.k, true);
    }
    {
        MovementFixture t;
        const int ending = t.addTrain(1, 100, 72);
        t.addEntry(3, ending, 1, 0);
        t.putOnLine(ending, 2, 1, 1095);
        endWithRunningContinuation(t, ending, false);
    }
}

TEST(TrainMovement, LeavingDirectionComesFromTheLineEnteredAndAStationWithoutEntryStopsTheTrain) {
    OnPlatform t(1, 100, true);
    TTimetableEntry& e = t.atTarnovec();
    e.ToStation = 2; // planned towards Alfa, but the route leads to Beta
    e.ActualArrival = t.s.SimTime;
    e.DepartureAllowed = 1;
    t.s.PanelSignalLamps[2].Lit = 1;
    t.s.StationRecords[3].Entries.setCount(0);
    t.step(t.k, 0);
    ASSERT_GT(t.runUntil(t.k, 2, 300, [&] { return t.train(t.k).Active == 0; }), 0);
    const TTrain& tr = t.train(t.k);
    EXPECT_EQ(tr.HeadDir, 1) << "towards Beta, the end of the line it took";
    EXPECT_EQ(tr.HeadStation, 3);
    ASSERT_FALSE(t.world.dialogs.shown.empty());
    EXPECT_EQ(t.world.dialogs.shown.back().kind, QStringLiteral("message"));
    EXPECT_TRUE(t.world.dialogs.shown.back().text.contains(QStringLiteral("Beta")));
}

TEST(TrainMovement, RowLeavingTheListKeepsARepaintAskedForEarlierInTheTick) {
    OnPlatform t(1, 100, true);
    TTimetableEntry& e = t.atTarnovec();
    e.FromStation = 0;
    e.ActualArrival = t.s.SimTime;
    e.DepartureAllowed = 1;
    t.entry(3, t.k).DepartureNoticeReceived = t.s.SimTime;
    t.s.PanelSignalLamps[2].Lit = 1;
    t.step(t.k, 0);
    ASSERT_GT(t.runUntil(t.k, 1, 300,
                         [&] {
                             if (t.train(t.k).RearStation == 0)
                                 return true;
                             t.s.TimetableChanged = true; // asked for by another step of the tick
                             return false;
                         }),
              0);
    EXPECT_EQ(t.host.removedRows, QList<int>{1});
    EXPECT_TRUE(t.s.TimetableChanged);
}

} // namespace
