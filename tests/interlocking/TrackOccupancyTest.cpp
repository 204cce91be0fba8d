/*
 * Tests of track-circuit occupancy. OccupyTrackChain and ReleaseTrackChain walk from a section or
 * a switch through joined elements until a boundary, setting or clearing occupation and refreshing
 * the indications. ReleaseBehindTrainRear frees the circuit behind a train's rear and either
 * releases its route or leaves it waiting for a release lever. AttachTrainToRoute hands a set
 * route to a train whose head stands at the route's start. The OneCircuit fixture removes
 * boundaries so that section E, switch 1 and both tracks form one circuit.
 */
#include "traffic/MovementFixture.h"

#include "simulator/interlocking/TrackOccupancy.h"
#include "simulator/interlocking/TrainRoutes.h"

#include <gtest/gtest.h>

namespace {

// The fixture with E, switch 1 and both tracks as one circuit seen from E in direction 1.
struct OneCircuit : MovementFixture {
    OneCircuit() {
        // Zeroing these boundaries joins section 1, every end of switch 1, and sections 2 and 3.
        // Boundaries elsewhere, such as the one before switch 2, still end a walk.
        s.TrackSections[1].Boundary[1] = 0;
        s.Switches[1].TipBoundary = 0;
        s.Switches[1].BranchBoundary = {0, 0};
        s.TrackSections[2].Boundary[0] = 0;
        s.TrackSections[3].Boundary[0] = 0;
    }
    std::vector<int> occupied() {
        std::vector<int> list;
        for (int k = 1; k <= s.TrackSections.count(); ++k)
            if (s.TrackSections[k].Occupied != 0)
                list.push_back(k);
        return list;
    }
};

TEST(TrackOccupancy, FacingWalkFollowsThePositionAndStopsAtTheNextBoundary) {
    for (const int position : {0, 1}) {
        OneCircuit c;
        c.s.Switches[1].Position = std::uint8_t(position);
        // Section 1's own entry boundary is set on purpose: the walk must begin past it.
        c.s.TrackSections[1].Boundary[0] = 1; // its own entry boundary does not stop the first element
        OccupyTrackChain(c.s, 1, 0, 1, 1);
        // Position 0 leads into section 2 and position 1 into section 3, so the walk occupies {1,
        // 2 + position}.
        EXPECT_EQ(c.occupied(), (std::vector<int>{1, 2 + position}));
        EXPECT_EQ(c.s.Switches[1].Occupied, 1);
        EXPECT_EQ(c.s.Switches[2].Occupied, 0) << "beyond the tracks' boundary";
    }
}

TEST(TrackOccupancy, TrailingWalkLeavesByTheTipWhateverThePosition) {
    OneCircuit c;
    c.s.Switches[1].Position = 0;
    // Walking from track 3 in direction 0 trails through switch 1. Even with position 0, which
    // points at section 2, the walk leaves by the tip into section 1, and section 2 stays free.
    OccupyTrackChain(c.s, 3, 0, 0, 1);
    EXPECT_EQ(c.occupied(), (std::vector<int>{1, 3}));
    EXPECT_EQ(c.s.Switches[1].Occupied, 1);
}

TEST(TrackOccupancy, ReleasedSectionShowsItsRouteLockAndAThrowingSwitchBlinks) {
    OneCircuit c;
    c.s.DispatcherElements.allocate(10);
    c.s.DispatcherElements.add(TIndicationElement{});
    TIndicationSection shown;
    shown.ElementCount = 1;
    shown.Elements[1] = 1;
    c.s.DispatcherSections.allocate(10);
    c.s.DispatcherSections.add(shown);
    c.s.TrackSections[2].IndicationSection = 1;
    // Section 2 is tied to dispatcher indication section 1, which has one element. Occupying the
    // circuit shows that section as occupied.
    OccupyTrackChain(c.s, 1, 0, 1, 1);
    EXPECT_EQ(c.s.DispatcherSections[1].State, IndicationState::Occupied);
    // With section 2 route-locked, the release clears occupation, but the indication falls back to
    // Route rather than going off.
    c.s.TrackSections[2].RouteLocked = 1;
    ReleaseTrackChain(c.s, 2, 0, 1, 1);
    EXPECT_TRUE(c.occupied().empty());
    EXPECT_EQ(c.s.Switches[1].Occupied, 0);
    EXPECT_EQ(c.s.DispatcherSections[1].State, IndicationState::Route) << "white while the route holds it";

    c.s.ActivePanel = StationPanel::SignalBox;
    c.s.SignalBoxElements.allocate(10);
    c.s.SignalBoxElements.add(TIndicationElement{});
    c.s.SignalBoxElements.add(TIndicationElement{});
    c.s.Switches[1].LegElementCopy = {1, 2};
    // A ThrowDoneTime in the future marks switch 1 as throwing, so with the signal-box panel
    // active the release makes both legs blink. Once the time is reset and the switch is
    // route-locked, RefreshSwitchIndication lights only one leg.
    c.s.Switches[1].ThrowDoneTime = c.s.SimTime + OneSecond;
    c.s.Switches[1].Occupied = 1;
    ReleaseTrackChain(c.s, 0, 1, 1, 1);
    EXPECT_EQ(c.s.SignalBoxElements[1].State, IndicationState::Blinking);
    EXPECT_EQ(c.s.SignalBoxElements[2].State, IndicationState::Blinking);
    c.s.Switches[1].ThrowDoneTime.reset();
    c.s.Switches[1].RouteLocked = 1;
    RefreshSwitchIndication(c.s, 1);
    EXPECT_EQ(c.s.SignalBoxElements[1].State, IndicationState::Route) << "the leg of its position";
    EXPECT_EQ(c.s.SignalBoxElements[2].State, IndicationState::Off);
}

// Two trains in one circuit (a train let onto an occupied track, or one sent after another into the exit
// section): the circuit stays occupied while the second is in it, whichever way the first leaves it.
TEST(TrackOccupancy, ACircuitStaysOccupiedWhileAnotherTrainIsInIt) {
    {
        SCOPED_TRACE("the rear leaves the circuit for the next one");
        OneCircuit c;
        // The second train stands wholly inside section 1, with its head at 150 and rear at 50 in
        // direction 1, so it keeps the circuit occupied.
        const int second = c.addTrain(1, 100, 40);
        TTrain& t = c.train(second);
        t.HeadStation = t.RearStation = 1;
        t.HeadDir = t.RearDir = 1;
        t.HeadSection = t.RearSection = 1;
        t.HeadPos = 150;
        t.RearPos = 50;
        OccupyTrackChain(c.s, 1, 0, 1, 1);
        // Releasing from section 2 finds the second train still in the circuit. Sections 1 and 2
        // and switch 1 therefore stay occupied.
        ReleaseTrackChain(c.s, 2, 0, 1, 1);
        EXPECT_EQ(c.occupied(), (std::vector<int>{1, 2}));
        EXPECT_EQ(c.s.Switches[1].Occupied, 1);
        // Once the train is inactive, the same release clears the whole circuit, so only active
        // trains hold it.
        t.Active = 0;
        ReleaseTrackChain(c.s, 2, 0, 1, 1);
        EXPECT_TRUE(c.occupied().empty()) << "without the second train the circuit is free";
    }
    {
        SCOPED_TRACE("the rear leaves the exit section onto the line");
        MovementFixture f;
        const int first = f.addTrain(1, 100, 40);
        const int second = f.addTrain(1, 100, 40);
        f.addEntry(1, first, 2, 3);
        for (const int k : {first, second}) {
            TTrain& t = f.train(k);
            t.HeadStation = t.RearStation = 1;
            t.HeadDir = t.RearDir = 1;
            t.HeadSection = t.RearSection = 4;
        }
        TTrain& leaving = f.train(first);
        leaving.HeadStation = 0;
        leaving.HeadSection = 0;
        leaving.HeadLine = 2;
        leaving.HeadLinePos = 95;
        leaving.RearPos = 295;
        f.train(second).HeadPos = 150;
        f.train(second).RearPos = 50;
        f.s.TrackSections[4].Occupied = 1;
        f.step(first, 0);
        f.step(first, 1); // 11 m: the rear runs off the section's end
        ASSERT_EQ(leaving.RearLine, 2);
        EXPECT_EQ(f.s.TrackSections[4].Occupied, 1);
    }
}

// The rear of a train of direction 1 has just come onto track "1" out of route 1 (from E).
struct RearEntering : MovementFixture {
    int k = 0;
    RearEntering() {
        k = addTrain(1, 100, 40);
        addEntry(1, k, 2, 3);
        TTrain& t = train(k);
        t.HeadStation = t.RearStation = 1;
        t.HeadDir = t.RearDir = 1;
        t.HeadSection = t.RearSection = 2;
        // The rear's record names route start 1 and end 1. Marking switch 1 occupied stands for
        // the circuit just behind the rear.
        t.RearRouteStart = 1;
        t.RearRouteEnd = 1;
        setRoute(1, 1, 1);
        s.Switches[1].Occupied = 1;
    }
};

TEST(TrackOccupancy, RouteEnteredByTheRearIsReleasedOrWaitsForItsReleaseLever) {
    for (const bool withLever : {false, true}) {
        SCOPED_TRACE(withLever);
        RearEntering r;
        if (withLever) {
            // A release lever on start button 1 with lamp pair 1 holds the route at Entered with a
            // steady start button, and its lamp pair shows red-white. Without the lever, the route
            // is released, the start goes dark and the group cancel button blinks.
            TReleaseLever lever;
            lever.StartButton = 1;
            lever.LampPair = 1;
            r.s.ReleaseLevers.add(lever);
            r.s.ReleaseLampPairs.add(TReleaseLampPair{});
        }
        // The circuit behind is freed and the rear's route record is cleared whether or not a
        // release lever exists.
        ReleaseBehindTrainRear(r.s, r.k);
        EXPECT_EQ(r.s.Switches[1].Occupied, 0) << "the circuit behind is freed";
        EXPECT_EQ(r.s.Routes[1].State, withLever ? RouteState::Entered : RouteState::Released);
        EXPECT_EQ(r.s.RouteStartButtons[1].State, withLever ? ButtonState::Steady : ButtonState::Dark);
        EXPECT_EQ(r.s.GroupCancelButtons[1].State,
                  withLever ? GroupCancelState::Dark : GroupCancelState::Blinking);
        if (withLever) {
            EXPECT_EQ(r.s.ReleaseLampPairs[1].State, ReleaseLampState::RedWhite);
        }
        EXPECT_EQ(r.train(r.k).RearRouteStart, 0) << "the head's empty record handed over";
    }
}

TEST(TrackOccupancy, HeadAtARouteStartAttachesTheSetRouteAndHandsItToTheRear) {
    MovementFixture f;
    const int k = f.addTrain(1, 100, 40);
    TTrain& t = f.train(k);
    t.HeadStation = 1;
    t.HeadDir = 1;
    t.HeadSection = 2;
    // With no route set from track 1, attaching finds nothing. After setRoute, the route's start 2
    // and end 3 go straight to the rear's record, and the head's record stays empty.
    AttachTrainToRoute(f.s, k);
    EXPECT_EQ(t.RearRouteStart, 0) << "no route chosen from track 1";
    f.setRoute(3, 2, 3);
    AttachTrainToRoute(f.s, k);
    EXPECT_EQ(t.RearRouteStart, 2);
    EXPECT_EQ(t.RearRouteEnd, 3);
    EXPECT_EQ(t.HeadRouteStart, 0);
}

} // namespace
