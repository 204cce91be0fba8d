// A neighbour dispatcher's pass: answering rings, its own calls from the timetable, the answers it gets.

#include "simulator/traffic/NeighbourSteps.h"
#include "simulator/traffic/SimulatedCalls.h"
#include "traffic/NeighbourFixture.h"

#include <gtest/gtest.h>

namespace {

using F = NeighbourFixture;

const double Ten = HoursMinutesSeconds(10, 0, 0);

// What a pick-up event does at a neighbour: S answers the call on the event's link.
void pickUp(NeighbourFixture& f, int S) {
    TStation& st = f.station(S);
    for (int q = 1; q <= st.EventCount(); ++q) {
        const TStationEvent ev = st.Events[q];
        if (ev.Code != StationEventCode::PickUpStationPhone)
            continue;
        st.ActiveLink = std::uint8_t(ev.Param1);
        st.AnswerPending = 0;
        f.station(st.PhoneLinks[ev.Param1].Other).PartnerAnswered = 1;
        st.Events.removeAt(q);
        return;
    }
    FAIL() << "no pick-up queued at " << S;
}

// A train that starts at A and runs to B.
struct TrainFromA : NeighbourFixture {
    int train = addTrain(6901);
    int atA = 0;
    explicit TrainFromA(double departure = Ten + 2 * OneMinute) {
        s.LiveTrains[train].HeadStation = A;
        atA = addEntry(A, train, 0, B, NoTime, departure);
        entry(A, train).NextArrival = departure + 10 * OneMinute;
        addEntry(B, train, A, 0, departure + 10 * OneMinute, NoTime);
        entry(B, train).PrevDeparture = departure;
    }
};

TEST(NeighbourCalls, ANeighbourOffersItsTrainWaitsForTheAnswerRecordsItAndHangsUp) {
    TrainFromA f;
    f.random.script = {0, 0, 0, RealDraw(0.5)};
    f.runStations();
    TStation& a = f.station(F::A);
    TStation& b = f.station(F::B);
    ASSERT_EQ(a.CallActive, 1);
    EXPECT_EQ(a.MsgKind, TMessageKind::Offer);
    EXPECT_EQ(a.MsgTime, Ten + 2 * OneMinute) << "said with the forecast departure";
    EXPECT_EQ(f.link(F::A, F::B).State, TLinkState::Calling);
    EXPECT_EQ(f.link(F::B, F::A).State, TLinkState::Ringing);
    EXPECT_EQ(b.AnswerPending, 1) << "B, later in the same pass, hears it ring";
    EXPECT_EQ(f.s.ForecastCalls, 1);

    f.runStations();
    EXPECT_EQ(b.MsgKind, TMessageKind::None) << "nothing said before B picks up";
    pickUp(f, F::B);
    f.runStations();
    EXPECT_EQ(a.MessageDelivered, 1);
    EXPECT_EQ(b.MessageDelivered, 1) << "B judged the offer in the same pass";
    EXPECT_EQ(a.ReplyState, TReplyState::Accepted);

    f.runStations();
    const TTimetableEntry& e = f.entry(F::A, f.train);
    EXPECT_EQ(e.AcceptanceReceived, Ten);
    EXPECT_EQ(e.OwnPredictedDeparture, Ten + 2 * OneMinute);
    EXPECT_EQ(f.line(2).DirectionLock[0], 1) << "A's own end of line 2";
    ASSERT_EQ(a.EventCount(), 2);
    EXPECT_EQ(a.Events[1].Code, StationEventCode::ClearExitSignal);
    EXPECT_EQ(a.Events[1].Param1, 2);
    EXPECT_EQ(a.Events[1].Param2, F::B);
    EXPECT_EQ(a.Events[1].DueTime, Ten + 4 * OneSecond);
    EXPECT_EQ(a.Events[2].Code, StationEventCode::AllowOnwardDeparture);
    EXPECT_EQ(a.Events[2].Param1, f.atA);
    EXPECT_EQ(a.Events[2].DueTime, Ten + 2 * OneMinute) << "a starting train leaves at the said time";
    for (const TStation* st : {&a, &b}) {
        EXPECT_EQ(st->CallActive, 0);
        EXPECT_EQ(st->ActiveLink, 0);
    }
    EXPECT_EQ(a.CallCoolDown, 3);
    EXPECT_EQ(b.CallCoolDown, 2) << "B's first tick of rest came later in the same pass";
    EXPECT_EQ(f.link(F::A, F::B).State, TLinkState::Idle);
    EXPECT_EQ(f.link(F::B, F::A).State, TLinkState::Idle);
    // Three ticks of rest, and the accepted train is not offered again.
    for (int n = 0; n < 5; ++n)
        f.runStations();
    EXPECT_EQ(a.CallCoolDown, 0);
    EXPECT_EQ(a.CallActive, 0);
}

TEST(NeighbourCalls, TheScanPassesOverEntriesDoneWithButSeesEntriesAddedOrTakenUpAgainWhereShown) {
    // An accepted train is not offered again; a train added to the list afterwards is.
    {
        TrainFromA f;
        f.entry(F::A, f.train).AcceptanceReceived = Ten - OneMinute;
        f.runStations();
        EXPECT_EQ(f.station(F::A).CallActive, 0);
        const int later = f.addTrain(6903);
        f.s.LiveTrains[later].HeadStation = F::A;
        f.addEntry(F::A, later, 0, F::B, NoTime, Ten + 2 * OneMinute);
        f.runStations();
        EXPECT_EQ(f.station(F::A).CallActive, 1);
        EXPECT_EQ(f.station(F::A).MsgTrain, later);
    }
    // At the station shown, whose finished entries the player's telephone may take up again, a finished
    // entry taken up is offered.
    {
        TrainFromA f;
        f.s.CurrentStation = F::A;
        f.entry(F::A, f.train).Finished = 1;
        f.runStations();
        EXPECT_EQ(f.station(F::A).CallActive, 0);
        f.entry(F::A, f.train).Accepted = 1;
        f.runStations();
        EXPECT_EQ(f.station(F::A).CallActive, 1);
    }
}

TEST(NeighbourCalls, ARefusedOfferIsOfferedAgainTwoMinutesLater) {
    TrainFromA f;
    f.line(2).DirectionLock[1] = 1; // B's own end: a train is coming from B
    f.runStations();
    ASSERT_EQ(f.station(F::A).CallActive, 1);
    pickUp(f, F::B);
    f.runStations(); // delivered and judged
    EXPECT_EQ(f.station(F::A).ReplyState, TReplyState::Refused);
    EXPECT_EQ(f.station(F::A).ReplyText, QStringLiteral("Jiný vlak na trati."));
    f.runStations();
    const TTimetableEntry& e = f.entry(F::A, f.train);
    EXPECT_EQ(e.AcceptanceReceived, NoTime);
    EXPECT_EQ(e.NextCheckTime, f.s.SimTime + 2 * OneMinute);
    EXPECT_EQ(f.station(F::A).CallActive, 0);
    EXPECT_EQ(f.line(2).DirectionLock[0], 0) << "A locks nothing";
    f.s.SimTime += 2 * OneMinute - OneSecond;
    for (int n = 0; n < 4; ++n)
        f.runStations();
    EXPECT_EQ(f.station(F::A).CallActive, 0);
    f.s.SimTime += OneSecond;
    f.runStations();
    EXPECT_EQ(f.station(F::A).CallActive, 1) << "offered again";
}

// A refused offer waits its two minutes before it is made again, and a refusal of another train does not
// bring it forward: two trains refused in turn would otherwise bring each other's offers forward, and A
// would call without end while B refuses.
TEST(NeighbourCalls, ARefusalDoesNotBringAnotherRefusedOfferForward) {
    TrainFromA f;
    const int second = f.addTrain(6903);
    f.s.LiveTrains[second].HeadStation = F::A;
    f.addEntry(F::A, second, 0, F::B, NoTime, Ten + 3 * OneMinute);
    TTimetableEntry& first = f.entry(F::A, f.train);
    first.NextCheckTime = f.s.SimTime + 90 * OneSecond; // refused half a minute ago
    // A's offer of the second train, heard and refused by B.
    TStation& a = f.station(F::A);
    a.ActiveLink = std::uint8_t(FindPhoneLink(a.PhoneLinks, a.PhoneLinkCount, F::B));
    f.link(F::A, F::B).State = TLinkState::Calling;
    a.CallActive = 1;
    a.PartnerAnswered = 1;
    a.MsgKind = TMessageKind::Offer;
    a.MsgTrain = std::uint8_t(second);
    a.MessageDelivered = 1;
    a.ReplyState = TReplyState::Refused;
    EXPECT_EQ(RunOwnCall(f.s, f.world.ports, f.host, F::A), OwnCallStep::GoOnIdle);
    EXPECT_EQ(a.CallActive, 0);
    EXPECT_EQ(f.entry(F::A, second).NextCheckTime, f.s.SimTime + 2 * OneMinute);
    EXPECT_EQ(first.NextCheckTime, f.s.SimTime + 90 * OneSecond) << "the first waits on";
}

TEST(NeighbourCalls, AnOfferWhoseDepartureHasPassedIsSaidWithTheCurrentTime) {
    TrainFromA f;
    f.runStations();
    pickUp(f, F::B);
    f.s.SimTime = Ten + 3 * OneMinute;
    f.runStations();
    EXPECT_EQ(f.station(F::A).MsgTime, Ten + 3 * OneMinute);
    EXPECT_EQ(f.station(F::B).MsgTime, Ten + 3 * OneMinute);
}

TEST(NeighbourCalls, AStartingTrainWithFiveMinutesDelayIsFirstLookedAtTwoMinutesAfterItsPlan) {
    TrainFromA f(Ten);
    f.s.LiveTrains[f.train].Delay = 5;
    const double times[] = {Ten - 10 * OneMinute, Ten - 3 * OneMinute, Ten + OneMinute, Ten + 2 * OneMinute};
    for (const double t : times) {
        f.s.SimTime = t;
        f.runStations();
        if (t < Ten + 2 * OneMinute) {
            EXPECT_EQ(f.station(F::A).CallActive, 0) << (t - Ten) * 1440;
            EXPECT_EQ(f.s.ForecastCalls, 0);
        }
    }
    EXPECT_EQ(f.entry(F::A, f.train).NextCheckTime, Ten + 2 * OneMinute);
    EXPECT_EQ(f.station(F::A).CallActive, 1);
    EXPECT_EQ(f.station(F::A).MsgTime, Ten + 5 * OneMinute) << "offered with its delayed departure";
}

TEST(NeighbourCalls, ATrainWaitsForItsConnectionAndLeavesAfterTheTransferTime) {
    TrainFromA f(Ten + 2 * OneMinute);
    const int feeder = f.addTrain(6903);
    const int feederRow = f.addEntry(F::A, feeder, F::Tarnovec, 0, Ten - OneMinute, NoTime);
    TTimetableEntry& e = f.entry(F::A, f.train);
    e.ExtraCount = 1;
    e.Extras[1] = {feederRow, 0, 5 * OneMinute};
    for (int n = 0; n < 3; ++n)
        f.runStations();
    EXPECT_EQ(e.Accepted, 0) << "never offered before the connecting train arrives";
    EXPECT_EQ(f.station(F::A).CallActive, 0);
    f.station(F::A).Entries[feederRow].ActualArrival = Ten; // arrived a minute late
    f.runStations();
    EXPECT_EQ(e.Accepted, 1);
    EXPECT_EQ(e.DelayMinutes, 3) << "10:02 moved to 10:05, five minutes after the arrival";
    EXPECT_EQ(f.s.LiveTrains[f.train].Delay, 3);
}

TEST(NeighbourCalls, TwoRingingTelephonesGetOnePickUpForTheLowerLink) {
    NeighbourFixture f;
    f.link(F::A, F::B).State = TLinkState::Ringing;
    f.link(F::A, F::Tarnovec).State = TLinkState::Ringing;
    f.random.script = {3};
    f.runStations();
    TStation& a = f.station(F::A);
    ASSERT_EQ(a.EventCount(), 1);
    EXPECT_EQ(a.Events[1].Code, StationEventCode::PickUpStationPhone);
    EXPECT_EQ(a.Events[1].Param1, 1) << "link 1, to Tarnovec";
    EXPECT_EQ(a.Events[1].DueTime, Ten + 5 * OneSecond);
    f.runStations();
    EXPECT_EQ(a.EventCount(), 1) << "one pick-up at a time";
}

TEST(NeighbourCalls, ANeighbourInCoolDownDoesNothingForThreeTicks) {
    NeighbourFixture f;
    f.station(F::A).CallCoolDown = 3;
    f.link(F::A, F::B).State = TLinkState::Ringing;
    for (int n = 0; n < 3; ++n) {
        f.runStations();
        EXPECT_EQ(f.station(F::A).EventCount(), 0);
    }
    f.runStations();
    EXPECT_EQ(f.station(F::A).EventCount(), 1);
}

// A's queue holds a ClearExitSignal event (over plain line 1 towards Tarnovec), due now.
void queueExitSignal(NeighbourFixture& f) {
    AddStationEvent(f.s, StationEventCode::ClearExitSignal, 1, F::Tarnovec, F::A, f.s.SimTime);
}

TEST(NeighbourCalls, ANeighbourWhoseCallRingsUnansweredOrThatRestsDoesNotRunItsQueue) {
    NeighbourFixture f; // A offers a train to the player, who does not answer
    const int train = f.addTrain(6801);
    f.s.LiveTrains[train].HeadStation = F::A;
    f.addEntry(F::A, train, 0, F::Tarnovec, NoTime, Ten + 2 * OneMinute);
    f.entry(F::A, train).NextArrival = Ten + 8 * OneMinute;
    f.runStations();
    ASSERT_EQ(f.station(F::A).CallActive, 1);
    EXPECT_EQ(f.link(F::Tarnovec, F::A).State, TLinkState::Ringing);
    queueExitSignal(f);
    for (int n = 0; n < 3000; ++n) { // five minutes of ticks
        f.s.SimTime += OneSecond / 10;
        f.runStations();
    }
    EXPECT_EQ(f.station(F::A).EventCount(), 1) << "the queue waits while A rings";
    EXPECT_EQ(f.station(F::A).ExitSignalClear[1], 0);

    NeighbourFixture g;
    g.station(F::A).CallCoolDown = 3;
    queueExitSignal(g);
    for (int n = 0; n < 3; ++n)
        g.runStations();
    EXPECT_EQ(g.station(F::A).EventCount(), 1) << "not while it rests";
    g.runStations();
    EXPECT_EQ(g.station(F::A).EventCount(), 0) << "in the tick after";
    EXPECT_EQ(g.station(F::A).ExitSignalClear[1], 1);
}

// The fault mended: a busy post on B's line to C postponed only B's offer; before, it ended the whole
// pass, so B never answered its ringing telephone and C, later in the pass, was frozen as well.
TEST(NeighbourCalls, ABusyBlockPostSkipsTheTrainButTheStationAndLaterOnesGoOn) {
    NeighbourFixture f;
    const int train = f.addTrain(801);
    f.s.LiveTrains[train].HeadStation = F::B;
    f.addEntry(F::B, train, 0, F::C, NoTime, Ten + OneMinute);
    f.entry(F::B, train).NextArrival = Ten + 11 * OneMinute;
    f.post(1).Engaged = TEngaged::StationCall; // busy with another call
    f.link(F::B, F::A).State = TLinkState::Ringing;
    f.link(F::C, F::B).State = TLinkState::Ringing;
    f.runStations();
    EXPECT_EQ(f.station(F::B).CallActive, 0) << "the train waits";
    EXPECT_EQ(f.post(2).Engaged, TEngaged::Free) << "nothing engaged";
    EXPECT_EQ(f.station(F::B).AnswerPending, 1) << "B still answers its telephone";
    EXPECT_EQ(f.station(F::C).AnswerPending, 1) << "and the stations after B are handled";
    f.post(1).Engaged = TEngaged::Free;
    f.station(F::B).AnswerPending = 0;
    f.station(F::B).Events = {};
    f.link(F::B, F::A).State = TLinkState::Idle;
    f.link(F::C, F::B).State = TLinkState::Idle;
    f.runStations();
    EXPECT_EQ(f.station(F::B).CallActive, 1) << "offered once the posts are free";
    EXPECT_EQ(f.post(1).Engaged, TEngaged::StationCall);
    EXPECT_EQ(f.post(2).EngagedBy, F::B);
}

TEST(NeighbourCalls, ACallToAStationWithoutALinkBackIsNotPlaced) {
    TrainFromA f;
    f.station(F::B).PhoneLinks[1].Other = 9; // B's link to A now leads elsewhere
    f.runStations();
    EXPECT_EQ(f.station(F::A).CallActive, 0);
    EXPECT_EQ(f.link(F::A, F::B).State, TLinkState::Idle);
}

TEST(NeighbourCalls, APredictedDepartureOverALineBlockQueuesTheExitSignalAndTheDeparture) {
    NeighbourFixture f;
    const int train = f.addTrain(501);
    f.s.LiveTrains[train].HeadStation = F::C;
    f.addEntry(F::C, train, 0, F::A, NoTime, Ten + 2 * OneMinute);
    f.entry(F::C, train).NextArrival = Ten + 12 * OneMinute;
    f.addEntry(F::A, train, F::C, 0, Ten + 12 * OneMinute, NoTime);
    f.runStations();
    TStation& c = f.station(F::C);
    ASSERT_EQ(c.CallActive, 1);
    EXPECT_EQ(c.MsgKind, TMessageKind::PredictedDeparture);
    f.runStations(); // A, before C in the pass, hears it ring in the next one
    pickUp(f, F::A);
    f.runStations(); // delivered
    f.runStations(); // A judges it, and C, later in the same pass, records the answer
    EXPECT_EQ(f.entry(F::A, train).AcceptanceGiven, f.s.SimTime);
    const TTimetableEntry& e = f.entry(F::C, train);
    EXPECT_EQ(e.AcceptanceReceived, f.s.SimTime);
    EXPECT_EQ(e.AcceptanceReceivedHidden, 1);
    std::vector<StationEventCode> codes;
    for (int q = 1; q <= c.EventCount(); ++q)
        codes.push_back(c.Events[q].Code);
    EXPECT_EQ(codes, (std::vector{StationEventCode::ClearExitSignal, StationEventCode::AllowOnwardDeparture}))
        << "no block ends at the neighbours: no consent to return";
    EXPECT_EQ(f.line(4).DirectionLock, (std::array<std::uint8_t, 2>{0, 0})) << "a line block locks nothing";
}

} // namespace
