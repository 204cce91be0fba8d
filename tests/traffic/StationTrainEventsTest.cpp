/*
 * Tests the train events of a station queue around one train of Tarnovec (station 1) standing on
 * section 2 with an entry from Alfa to Beta: allowing an onward departure, signals returning to
 * stop, starting a standing train, dispatch from the platform and taking out an ended train.
 * Events that cannot go on yet are put off by a fixed delay per cause and retried. Events whose
 * parameters name no record are removed without touching index 0 of any list. Logging and list
 * repaints are observed through the fixture's host.
 */
#include "traffic/EventsFixture.h"

#include <gtest/gtest.h>

namespace {

// A train of Tarnovec with its entry (Alfa -> Tarnovec -> Beta), standing on track "1".
struct TrainEvents : EventsFixture {
    // Members are initialized in declaration order: i must exist before e is added for it, and e
    // before k looks its row up.
    int i = addTrain(1, 100, 60);
    TTimetableEntry& e = addEntry(1, i, 2, 3);
    int k = FindEntryOfTrain(i, station(1).Entries);

    TrainEvents() {
        train(i).HeadStation = 1;
        train(i).RearStation = 1;
        train(i).HeadSection = 2;
        train(i).RearSection = 2;
        // Two minutes ahead, so the plan time alone never lets the train go during these tests.
        e.PlanDeparture = s.SimTime + 2 * OneMinute;
    }
};

// Alfa's onward departure over exit 1 waits 10 while exit signal 1 is not clear. The row stays
// Standing and not allowed, and CurrentStation 2 makes Alfa the station on screen.
TEST_F(TrainEvents, OnwardDepartureWaitsForTheExitSignal) {
    TTimetableEntry& a = addEntry(2, i, 0, 1);
    const int ka = FindEntryOfTrain(i, station(2).Entries);
    s.CurrentStation = 2;
    queue(2, StationEventCode::AllowOnwardDeparture, ka, 1);
    run(2);
    EXPECT_EQ(dueIn(2), 10);
    EXPECT_EQ(a.RowState, TRowState::Standing) << "Alfa is shown";
    EXPECT_EQ(a.DepartureAllowed, 0);
    station(2).ExitSignalClear[1] = 1;
    run(2, 10);
    EXPECT_EQ(a.DepartureAllowed, 1);
    EXPECT_EQ(a.RowState, TRowState::Moving);
    EXPECT_EQ(station(2).EventCount(), 0);

    // An exit the lookup did not find (0) never clears: the event goes instead of waiting for ever.
    queue(2, StationEventCode::AllowOnwardDeparture, ka, 0);
    // Exit 0 is the not-found value, so waiting on it could never end.
    run(2);
    EXPECT_EQ(station(2).EventCount(), 0);
}

// Three events due in 3: the box signal 1 goes to red with yellow and green dark, and panel lamp
// 2, its PanelLamp, goes out. The panel lamp 3 event moves into the removed first place and so
// waits a tick. The event for signal 2 names no signal and is dropped.
TEST_F(TrainEvents, SignalsReturnToStopBehindTheTrain) {
    TSignal signal;
    signal.YellowLamp = SignalLampState::Lit;
    signal.GreenLamp = SignalLampState::Dark;
    signal.RedLamp = SignalLampState::Dark;
    signal.PanelLamp = 2;
    s.Signals.add(signal);
    NewSignalBoxPanel(BuiltinSignalBoxPanelFields(s), 1, s.BuiltinSignalBoxPanel);
    s.PanelSignalLamps[2].Lit = 1;
    s.PanelSignalLamps[3].Lit = 1;
    queue(1, StationEventCode::BoxSignalBackToStop, 1, 1, 3);
    queue(1, StationEventCode::PanelSignalBackToStop, 3, 0, 3);
    queue(1, StationEventCode::BoxSignalBackToStop, 2, 1, 3); // no second signal box
    run(1, 3);
    const TSignal& after = s.Signals[1];
    EXPECT_EQ(after.YellowLamp, SignalLampState::Dark);
    EXPECT_EQ(after.GreenLamp, SignalLampState::Dark);
    EXPECT_EQ(after.RedLamp, SignalLampState::Lit);
    EXPECT_EQ(s.PanelSignalLamps[2].Lit, 0);
    EXPECT_EQ(s.PanelSignalLamps[3].Lit, 1) << "runs in the next tick";
    // Two more ticks: one for lamp 3, and one to clear what is left in the queue.
    run(1);
    run(1);
    EXPECT_EQ(s.PanelSignalLamps[3].Lit, 0);
    EXPECT_EQ(station(1).EventCount(), 0);
}

// Starting clears Standing and StartPending, sets the row Moving, stamps ActualDeparture with the
// current time and logs row k exactly once.
TEST_F(TrainEvents, AStandingTrainStartsAndItsDepartureIsLogged) {
    train(i).Standing = 1;
    train(i).StartPending = 1;
    e.SignalPassTime = s.SimTime;
    queue(1, StationEventCode::StartStandingTrain, i, 0);
    run(1);
    EXPECT_EQ(train(i).Standing, 0);
    EXPECT_EQ(train(i).StartPending, 0);
    EXPECT_EQ(e.RowState, TRowState::Moving);
    EXPECT_EQ(e.ActualDeparture, s.SimTime);
    EXPECT_EQ(host.logRows, QList<int>{k});
}

// Two successive waits: 1 while the train is inactive, then 10 while its stop lamp, panel lamp 2,
// is dark. Only after both does the row get its departure, its time and its log entry.
TEST_F(TrainEvents, DispatchWaitsForTheTrainAndItsSignal) {
    train(i).Active = 0;
    train(i).StopLamp = 2;
    queue(1, StationEventCode::DispatchFromPlatform, k, 0);
    run(1);
    EXPECT_EQ(dueIn(1), 1) << "not yet active";
    train(i).Active = 1;
    run(1, 1);
    EXPECT_EQ(dueIn(1), 10) << "the signal shows stop";
    EXPECT_EQ(e.RowState, TRowState::Standing);
    EXPECT_EQ(e.DepartureAllowed, 0);
    s.PanelSignalLamps[2].Lit = 1;
    run(1, 10);
    EXPECT_EQ(station(1).EventCount(), 0);
    EXPECT_EQ(e.DepartureAllowed, 1);
    EXPECT_EQ(e.ActualDeparture, s.SimTime);
    EXPECT_EQ(e.RowState, TRowState::Moving);
    EXPECT_EQ(host.logRows, QList<int>{k});
}

// The train goes inactive and leaves its head station (-1) at once, but its section stays occupied
// while a route locks it, retrying every 60. Once unlocked, the section is freed and the lists are
// repainted.
TEST_F(TrainEvents, AnEndedTrainLeavesItsTrackOnceNoRouteHoldsIt) {
    s.TrackSections[2].Occupied = 1;
    s.TrackSections[2].RouteLocked = 1;
    queue(1, StationEventCode::TakeOutEndedTrain, i, k);
    run(1);
    EXPECT_EQ(train(i).Active, 0) << "inactive at once";
    EXPECT_EQ(train(i).HeadStation, -1);
    EXPECT_EQ(e.Finished, 1);
    EXPECT_EQ(dueIn(1), 60);
    EXPECT_EQ(s.TrackSections[2].Occupied, 1);
    s.TrackSections[2].RouteLocked = 0;
    const int repaints = host.listRepaints;
    run(1, 60);
    EXPECT_EQ(station(1).EventCount(), 0);
    EXPECT_EQ(s.TrackSections[2].Occupied, 0);
    EXPECT_GT(host.listRepaints, repaints);
}

// A train let onto the track of the ended one is still there when that one is taken out.
TEST_F(TrainEvents, AnEndedTrainTakenOutLeavesItsTrackOccupiedUnderAnotherTrain) {
    // Same section as the ended train, so freeing it would hide a train still standing there.
    const int other = addTrain(1, 100, 60);
    train(other).HeadStation = train(other).RearStation = 1;
    train(other).HeadSection = train(other).RearSection = 2;
    s.TrackSections[2].Occupied = 1;
    queue(1, StationEventCode::TakeOutEndedTrain, i, k);
    run(1);
    EXPECT_EQ(train(i).Active, 0);
    EXPECT_EQ(station(1).EventCount(), 0);
    EXPECT_EQ(s.TrackSections[2].Occupied, 1);
}

// Parameters of 0, row 0, train 99 and a train whose HeadSection is 0 must each just remove their
// event. Index 0 of the track sections and panel lamps is set to known values to show nothing
// wrote there.
TEST_F(TrainEvents, EventsNamingNothingGoWithoutTouchingRecordZero) {
    train(i).HeadSection = 0;
    s.TrackSections[0].Occupied = 1;
    const std::tuple<StationEventCode, int, int> events[] = {
        {StationEventCode::AllowOnwardDeparture, 0, 1},  {StationEventCode::BoxSignalBackToStop, 0, 0},
        {StationEventCode::PanelSignalBackToStop, 0, 0}, {StationEventCode::StartStandingTrain, 0, 0},
        {StationEventCode::DispatchFromPlatform, 0, 0},  {StationEventCode::TakeOutEndedTrain, i, 0},
        {StationEventCode::TakeOutEndedTrain, i, k},     {StationEventCode::DispatchFromPlatform, 99, 0}};
    for (auto [code, p1, p2] : events) {
        queue(1, code, p1, p2);
        run(1);
        EXPECT_EQ(station(1).EventCount(), 0) << int(CodeValue(code)) << " " << p1 << " " << p2;
    }
    EXPECT_EQ(s.TrackSections[0].Occupied, 1);
    EXPECT_EQ(s.PanelSignalLamps[0].Lit, 0);
}

} // namespace
