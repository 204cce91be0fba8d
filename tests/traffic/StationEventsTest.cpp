#include "simulator/network/EventQueues.h"
#include "traffic/EventsFixture.h"

#include <gtest/gtest.h>

namespace {

using Queue = EventsFixture;

// The one number between the codes that no event carries.
constexpr StationEventCode UnusedCode{9};

TEST_F(Queue, AnEventDueLaterOrWithoutAHandlerStays) {
    queue(1, StationEventCode::PanelSignalBackToStop, 1, 0, 5);
    queue(1, UnusedCode, 0, 0);
    run(1);
    ASSERT_EQ(station(1).EventCount(), 2);
    EXPECT_EQ(station(1).Events[1].Code, StationEventCode::PanelSignalBackToStop);
    EXPECT_EQ(station(1).Events[2].Code, UnusedCode);
    run(1, 5);
    ASSERT_EQ(station(1).EventCount(), 1);
    EXPECT_EQ(station(1).Events[1].Code, UnusedCode);
}

TEST_F(Queue, TheEventMovingIntoARemovedPlaceRunsInTheNextTick) {
    s.PanelSignalLamps[1].Lit = 1;
    s.PanelSignalLamps[2].Lit = 1;
    queue(1, StationEventCode::PanelSignalBackToStop, 1, 0);
    queue(1, StationEventCode::PanelSignalBackToStop, 2, 0);
    run(1);
    EXPECT_EQ(s.PanelSignalLamps[1].Lit, 0);
    EXPECT_EQ(s.PanelSignalLamps[2].Lit, 1);
    run(1);
    EXPECT_EQ(s.PanelSignalLamps[2].Lit, 0);
    EXPECT_EQ(station(1).EventCount(), 0);
}

// A full queue takes no more events: the append is refused with a clear report and nothing is written
// past its end. Running the queue drains it, every event carried out, and it takes events again.
TEST_F(Queue, AFullQueueRefusesClearlyAndDrains) {
    while (s.PanelSignalLamps.count() < StationEventCapacity)
        s.PanelSignalLamps.add(TPanelSignalLamp{});
    for (int lamp = 1; lamp <= StationEventCapacity; ++lamp) {
        s.PanelSignalLamps[lamp].Lit = 1;
        AddStationEvent(s, StationEventCode::PanelSignalBackToStop, lamp, 0, 1, s.SimTime);
    }
    ASSERT_TRUE(station(1).Events.full());
    try {
        AddStationEvent(s, StationEventCode::DispatchFromPlatform, 1, 0, 1, s.SimTime);
        FAIL() << "a full queue took an event";
    } catch (const EventQueueFull& full) {
        EXPECT_TRUE(QString::fromUtf8(full.what()).contains(QStringLiteral("Tarnovec")));
    }
    EXPECT_EQ(station(1).EventCount(), StationEventCapacity);
    EXPECT_EQ(station(1).Events[StationEventCapacity].Code, StationEventCode::PanelSignalBackToStop);

    run(1);
    EXPECT_EQ(station(1).EventCount(), StationEventCapacity / 2) << "every other event in the first tick";
    AddStationEvent(s, StationEventCode::DispatchFromPlatform, 1, 0, 1, s.SimTime + 1.0);
    int ticks = 1;
    while (station(1).EventCount() > 1 && ticks < 20) {
        run(1);
        ++ticks;
    }
    EXPECT_LE(ticks, 8);
    ASSERT_EQ(station(1).EventCount(), 1);
    EXPECT_EQ(station(1).Events[1].Code, StationEventCode::DispatchFromPlatform);
    for (int lamp = 1; lamp <= StationEventCapacity; ++lamp)
        EXPECT_EQ(s.PanelSignalLamps[lamp].Lit, 0) << lamp;
}

using LineBlock = EventsFixture;

// Event 2 at Beta (exit 1 towards Tarnovec): Tarnovec's block end receives the consent once its line is
// clear and it is not busy giving consent the other way, nor still holding the consent for an earlier
// train (granted then, this consent would be lost and its train could never leave).
TEST_F(LineBlock, ConsentWaitsForTheOtherEnd) {
    struct Case {
        BlockState state;
        std::uint8_t lineClear;
        int wait; // -1: carried out
        BlockState after;
    } cases[] = {
        {BlockState::Free, 1, -1, BlockState::ConsentReceived},
        {BlockState::Free, 0, 30, BlockState::Free},
        {BlockState::ConsentGiven, 1, 5, BlockState::ConsentGiven},
        {BlockState::ConsentReceived, 1, 5, BlockState::ConsentReceived},
    };
    for (const Case& c : cases) {
        station(3).Events = {};
        blockEnd().State = c.state;
        blockEnd().LineClear = c.lineClear;
        queue(3, StationEventCode::GrantLineBlockConsent, 1, 1);
        run(3);
        EXPECT_EQ(dueIn(3), c.wait) << int(CodeValue(c.state)) << int(c.lineClear);
        EXPECT_EQ(blockEnd().State, c.after);
    }
}

TEST_F(LineBlock, ConsentIsReturnedOnlyWhenItStands) {
    blockEnd().State = BlockState::ConsentReceived;
    blockEnd().LineClear = 0;
    queue(3, StationEventCode::ReturnLineBlockConsent, 1, 1);
    run(3);
    EXPECT_EQ(dueIn(3), 20) << "the line is taken";
    blockEnd().LineClear = 1;
    run(3, 20);
    EXPECT_EQ(station(3).EventCount(), 0);
    EXPECT_EQ(blockEnd().State, BlockState::Free);

    blockEnd().State = BlockState::TrainArrived;
    queue(3, StationEventCode::ReturnLineBlockConsent, 1, 1);
    run(3);
    EXPECT_EQ(station(3).EventCount(), 0) << "nothing to return";
    EXPECT_EQ(blockEnd().State, BlockState::TrainArrived);
}

TEST_F(LineBlock, ExitSignalClearsOverTheLineBlockOnlyWithConsent) {
    FakeSoundStream* sound = nullptr;
    s.Settings.SoundsOn = true;
    s.LineFreeOffSound = std::make_unique<FakeSoundStream>();
    sound = static_cast<FakeSoundStream*>(s.LineFreeOffSound.get());
    queue(3, StationEventCode::ClearExitSignal, 1, 1);
    run(3);
    EXPECT_EQ(dueIn(3), 10) << "Tarnovec has not given its consent";
    EXPECT_EQ(station(3).ExitSignalClear[1], 0);
    blockEnd().State = BlockState::ConsentGiven;
    run(3, 10);
    EXPECT_EQ(station(3).EventCount(), 0);
    EXPECT_EQ(station(3).ExitSignalClear[1], 1);
    EXPECT_EQ(blockEnd().LineClear, 0) << "the line is taken";
    EXPECT_EQ(sound->playsFromStart, 1) << "Tarnovec is shown";
}

TEST_F(LineBlock, ExitSignalOfATelephoneLineClearsAtOnce) {
    queue(2, StationEventCode::ClearExitSignal, 1, 1);
    run(2);
    EXPECT_EQ(station(2).ExitSignalClear[1], 1);
    EXPECT_EQ(station(2).EventCount(), 0);
}

TEST_F(LineBlock, ArrivalByTheBlockWaitsForTheConsentAndFreesTheLine) {
    // A train from Tarnovec (direction 1) has arrived at Beta; Tarnovec gave the consent.
    blockEnd().State = BlockState::ConsentGiven;
    blockEnd().LineClear = 0;
    queue(3, StationEventCode::ReportArrivalByLineBlock, 2, 1);
    run(3, 30);
    EXPECT_EQ(station(3).EventCount(), 1) << "stays unchanged";
    EXPECT_EQ(dueIn(3), -30);
    blockEnd().State = BlockState::ConsentReceived;
    run(3);
    EXPECT_EQ(station(3).EventCount(), 0);
    EXPECT_EQ(blockEnd().State, BlockState::Free);
    EXPECT_EQ(blockEnd().LineClear, 1);
}

// Whatever the events do to Tarnovec's block end, its lamps show it at once: the block's state is set
// by the events, never by a drawing of the panel.
TEST_F(LineBlock, TheBlockEndsLampsFollowEveryEvent) {
    ASSERT_EQ(litBlockLamps(), std::vector<int>{3}) << "free, the line clear";
    queue(3, StationEventCode::GrantLineBlockConsent, 1, 1);
    run(3);
    EXPECT_EQ(litBlockLamps(), (std::vector<int>{2, 3})) << "consent received";
    queue(3, StationEventCode::ReturnLineBlockConsent, 1, 1);
    run(3);
    EXPECT_EQ(litBlockLamps(), std::vector<int>{3}) << "returned";

    blockEnd().State = BlockState::ConsentGiven;
    queue(3, StationEventCode::ClearExitSignal, 1, 1);
    run(3);
    EXPECT_EQ(litBlockLamps(), std::vector<int>{1}) << "consent given, the line taken";
    blockEnd().State = BlockState::ConsentReceived;
    queue(3, StationEventCode::ReportArrivalByLineBlock, 2, 1);
    run(3);
    EXPECT_EQ(litBlockLamps(), std::vector<int>{3}) << "the arrival freed the line";
}

TEST_F(LineBlock, ExitsAndLinesThatDoNotExistRemoveTheEvent) {
    for (auto [code, p1, p2] : {std::tuple{StationEventCode::GrantLineBlockConsent, 0, 1},
                                {StationEventCode::ReturnLineBlockConsent, 5, 1},
                                {StationEventCode::ClearExitSignal, 0, 1},
                                {StationEventCode::ReportArrivalByLineBlock, 9, 0},
                                {StationEventCode::ReportArrivalByLineBlock, 2, 3}}) {
        queue(3, code, p1, p2);
        run(3);
        EXPECT_EQ(station(3).EventCount(), 0) << int(CodeValue(code)) << " " << p1 << " " << p2;
        EXPECT_EQ(blockEnd().State, BlockState::Free);
    }
}

} // namespace
