#include "traffic/EventsFixture.h"

#include "simulator/app/StartUp.h"
#include "simulator/traffic/NeighbourSteps.h"
#include "simulator/traffic/SimulatedCalls.h"
#include "simulator/traffic/Tick.h"
#include "simulator/traffic/TickSteps.h"

#include <gtest/gtest.h>

namespace {

// Post 1 between Alfa (end 0, side 0) and Tarnovec (end 1, side 1) of line 1.
struct Posts : EventsFixture {
    TBlockPost& p = s.BlockPostRecords[1];
    TLine& line = s.LineRecords[1];
    int i = addTrain(7, 300, 60);

    Posts() { p.SignalClear = {0, 0}; }
    void runPosts(double seconds = 0.1) {
        s.SimTime += seconds * OneSecond;
        RunBlockPosts(s, world.ports);
        OpenDayBoxes(s, world.ports, host);
    }
    int postDueIn(int position = 1) {
        if (p.Events.count() < position)
            return -1;
        return int(std::lround((p.Events[position].DueTime - s.SimTime) / OneSecond));
    }
    // The post listens to a call that station `by` set up on the line, about train i.
    void overhear(int by, TMessageKind kind) {
        p.Engaged = TEngaged::StationCall;
        p.EngagedBy = by;
        p.ActiveLink = StationCallLink;
        p.MsgKind = kind;
        p.MsgTrain = std::uint8_t(i);
    }
};

TEST_F(Posts, PickUpsAreDrawnInOrderAndAnswerTheCaller) {
    world.random.script = {9, 3};
    p.PhoneLinks[2].State = TLinkState::Ringing;
    runPosts();
    ASSERT_EQ(p.EventCount(), 1);
    EXPECT_EQ(postDueIn(), 11);
    EXPECT_EQ(p.AnswerPending, 1);
    runPosts(11);
    EXPECT_EQ(p.ActiveLink, 2);
    EXPECT_EQ(station(1).PostAckCount, 1);
    EXPECT_EQ(station(1).PostAcks[1].Post, 1);
    EXPECT_EQ(station(1).PostAcksUnseen, 1);

    // A station call set up on the line: picked up 2..6 s later, while the post is idle.
    p.ActiveLink = 0;
    p.PhoneLinks[2].State = TLinkState::Idle;
    p.Engaged = TEngaged::StationCall;
    p.EngagedBy = 2;
    runPosts();
    EXPECT_EQ(postDueIn(), 5);
    EXPECT_EQ(world.random.asked, (std::vector<int>{10, 5}));
    runPosts(5);
    EXPECT_EQ(p.ActiveLink, StationCallLink);
    EXPECT_EQ(station(2).PostAckCount, 1);
}

TEST_F(Posts, APickUpWaitsWhileThePostIsInAnotherCall) {
    p.Events.append({BlockPostEventCode::PickUpPhone, s.SimTime, 1, 0});
    p.ActiveLink = StationCallLink;
    runPosts();
    EXPECT_EQ(postDueIn(), 10);
}

TEST_F(Posts, AFullQueueTakesThePickUpOnceItHasRoom) {
    for (int n = 0; n < BlockPostEventCapacity; ++n)
        p.Events.append({BlockPostEventCode::ReportPassedTrain, s.SimTime + 1.0, 0, 0});
    p.PhoneLinks[1].State = TLinkState::Ringing;
    runPosts();
    EXPECT_EQ(p.EventCount(), BlockPostEventCapacity);
    EXPECT_EQ(p.AnswerPending, 0);
    EXPECT_TRUE(world.random.asked.empty()) << "nothing drawn for a pick-up that is not queued";
    p.Events[1].DueTime = s.SimTime; // a report naming no station goes
    runPosts();
    EXPECT_EQ(p.EventCount(), BlockPostEventCapacity - 1);
    runPosts();
    EXPECT_EQ(p.EventCount(), BlockPostEventCapacity);
    EXPECT_EQ(p.Events[BlockPostEventCapacity].Code, BlockPostEventCode::PickUpPhone);
    EXPECT_EQ(p.AnswerPending, 1);
}

TEST_F(Posts, AnOverheardOfferIsAnsweredByTheSegmentOnTheOfferingSide) {
    struct Case {
        std::uint8_t occupied;
        TReplyState replyState;
        TPostReplyState reply;
        TListening listening;
    } cases[] = {
        // accepted, free: "Rozumím", and the post listens for the outcome
        {0, TReplyState::Accepted, TPostReplyState::Understood, TListening::Understood},
        // accepted onto an occupied segment: "Zadržte vlaky, trať obsazena!"
        {1, TReplyState::Accepted, TPostReplyState::HoldTrains, TListening::Idle},
        // refused: "Rozumím"
        {1, TReplyState::Refused, TPostReplyState::Understood, TListening::Idle},
    };
    for (const Case& c : cases) {
        station(2).PostReplyCount = 0;
        station(2).ReplyState = TReplyState::None;
        p.MessageDelivered = 0;
        p.Listening = TListening::Idle;
        p.SegmentOccupied = {c.occupied, 0};
        overhear(2, TMessageKind::Offer);
        runPosts();
        EXPECT_EQ(station(2).PostReplyCount, 0) << "waits for the called station";
        station(2).ReplyState = c.replyState;
        runPosts();
        ASSERT_EQ(station(2).PostReplyCount, 1);
        EXPECT_EQ(station(2).PostReplies[1].State, c.reply);
        EXPECT_EQ(station(2).PostReplies[1].Post, 1);
        EXPECT_EQ(station(2).PostRepliesChanged, 1);
        EXPECT_EQ(p.Listening, c.listening);
        EXPECT_EQ(p.MessageDelivered, 1);
    }
}

// Alfa rings the post directly with the arrival notice of train i while the post's record still holds a
// message taken before. Picking up, the post takes nothing of it as Alfa's message: the notice Alfa then
// says is judged and answered, and Alfa's call can end.
TEST_F(Posts, APostRungDirectlyTakesNothingHeardBeforeAsItsMessage) {
    p.MsgKind = TMessageKind::DepartureNotice;
    p.MsgTrain = std::uint8_t(i);
    p.MessageDelivered = 1;
    ASSERT_TRUE(RingBlockPost(s, 2, 1, TMessageKind::ArrivalNotice, i));
    for (int n = 0; n < 150 && p.ActiveLink == 0; ++n)
        runPosts();
    ASSERT_EQ(p.ActiveLink, 1) << "the post picks up Alfa's call";
    RunOwnCall(s, world.ports, host, 2); // Alfa says its notice
    ASSERT_EQ(p.MsgKind, TMessageKind::ArrivalNotice);
    runPosts();
    EXPECT_EQ(station(2).ReplyState, TReplyState::Refused) << "train i was never accepted at Alfa";
    RunOwnCall(s, world.ports, host, 2);
    EXPECT_EQ(station(2).ActivePostLink, 0) << "Alfa hangs up";
    EXPECT_EQ(p.ActiveLink, 0);
}

TEST_F(Posts, AListenedOfferThatWasAcceptedTakesTheLineAndClearsTheSignal) {
    overhear(2, TMessageKind::Offer);
    p.MessageDelivered = 1;
    p.Listening = TListening::OfferAccepted;
    runPosts();
    EXPECT_EQ(p.Listening, TListening::Idle);
    EXPECT_EQ(p.SegmentOccupied, (std::array<std::uint8_t, 2>{1, 1}));
    EXPECT_EQ(p.SignalClear, (std::array<std::uint8_t, 2>{0, 1})) << "towards Tarnovec";
}

// Tarnovec gives the post the arrival notice of train i, which came from Alfa.
TEST_F(Posts, ArrivalNoticesToThePost) {
    struct Case {
        const char* name;
        bool accepted;
        bool noticeGiven;
        std::uint8_t signalTowardsTarnovec;
        TReplyState replyState;
        QString text;
    } cases[] = {
        {"not accepted", false, false, 0, TReplyState::Refused,
         QStringLiteral("Vlak 1001 ještě nebyl přijat.")},
        {"given twice", true, true, 0, TReplyState::Refused, QStringLiteral("Vlak 1001 už byl odhlášen.")},
        {"signal still clear", true, false, 1, TReplyState::Refused,
         QStringLiteral("Vlak 1001 ještě neodjel.")},
        {"accepted", true, false, 0, TReplyState::Accepted, QString()},
    };
    TTimetableEntry& e = addEntry(1, i, 2, 3);
    line.AcceptedTrain = i;
    for (const Case& c : cases) {
        e.AcceptanceGiven = c.accepted ? s.SimTime : NoTime;
        e.ArrivalNoticeGiven = c.noticeGiven ? s.SimTime : NoTime;
        p.SignalClear = {0, c.signalTowardsTarnovec};
        p.SegmentOccupied = {1, 1};
        station(1).ReplyState = TReplyState::None;
        station(1).ReplyText.clear();
        p.ActiveLink = 2;
        p.MessageDelivered = 0;
        p.MsgKind = TMessageKind::ArrivalNotice;
        p.MsgTrain = std::uint8_t(i);
        runPosts();
        EXPECT_EQ(station(1).ReplyState, c.replyState) << c.name;
        EXPECT_EQ(station(1).ReplyText, c.text) << c.name;
        EXPECT_EQ(p.MessageDelivered, 1);
        EXPECT_EQ(p.SegmentOccupied[1], c.replyState == TReplyState::Accepted ? 0 : 1) << c.name;
    }
    EXPECT_EQ(line.LastTrain[1], i);
}

// An accepted notice frees the segment towards the notifying station, unless a later train has already
// been accepted onto the line: then the segment stays taken and the signal clears for that train.
TEST_F(Posts, AnAcceptedNoticeFreesTheSegmentOrHandsItToTheNextAcceptedTrain) {
    addEntry(1, i, 2, 3).AcceptanceGiven = s.SimTime;
    const int j = addTrain(7, 300, 60);
    struct Case {
        int accepted;
        std::uint8_t occupied;
        std::uint8_t signal;
    } cases[] = {{i, 0, 0}, {j, 1, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        line.AcceptedTrain = c.accepted;
        p.SegmentOccupied = {1, 1};
        p.SignalClear = {0, 0};
        p.ActiveLink = 2;
        p.MessageDelivered = 0;
        p.MsgKind = TMessageKind::ArrivalNotice;
        p.MsgTrain = std::uint8_t(i);
        runPosts();
        EXPECT_EQ(station(1).ReplyState, TReplyState::Accepted) << c.accepted;
        EXPECT_EQ(p.SegmentOccupied[1], c.occupied) << c.accepted;
        EXPECT_EQ(p.SignalClear[1], c.signal) << c.accepted;
    }
}

TEST_F(Posts, AnotherUnannouncedTrainFromTheSameStationHasNotLeftYet) {
    TTimetableEntry& e = addEntry(1, i, 2, 3);
    e.AcceptanceGiven = s.SimTime;
    const int j = addTrain(7, 300, 60);
    TTimetableEntry& other = addEntry(1, j, 2, 3);
    other.Accepted = 1;
    other.AcceptanceGiven = s.SimTime;
    line.AcceptedTrain = i;
    p.ActiveLink = 2;
    p.MsgKind = TMessageKind::ArrivalNotice;
    p.MsgTrain = std::uint8_t(i);
    runPosts();
    EXPECT_EQ(station(1).ReplyText, QStringLiteral("Vlak 1001 ještě neodjel."));
}

TEST_F(Posts, APassedTrainIsReportedToTheStationItCameFrom) {
    TTimetableEntry& e = addEntry(2, i, 0, 1);
    e.AcceptanceReceived = s.SimTime;
    p.Events.append({BlockPostEventCode::ReportPassedTrain, s.SimTime, 2, i});
    station(2).PostLinks[1].State = TLinkState::Calling;
    runPosts();
    EXPECT_EQ(postDueIn(), 10) << "Alfa is on the telephone to the post";
    station(2).PostLinks[1].State = TLinkState::Idle;
    runPosts(10);
    EXPECT_EQ(p.EventCount(), 0);
    EXPECT_EQ(station(2).PostLinks[1].State, TLinkState::Ringing);
    EXPECT_EQ(p.PhoneLinks[1].State, TLinkState::Calling);
    EXPECT_EQ(p.ActiveLink, 1);
    EXPECT_EQ(p.InCall, 1);

    // Alfa picks up; the message is delivered, then answered, and the call ends at both ends.
    p.SegmentOccupied = {1, 1};
    p.PartnerAnswered = 1;
    station(2).ActivePostLink = 1;
    station(2).CallActive = 0;
    runPosts();
    EXPECT_EQ(station(2).MsgKind, TMessageKind::ArrivalNotice);
    EXPECT_EQ(station(2).MsgTrain, i);
    runPosts();
    EXPECT_EQ(p.InCall, 1) << "no answer yet";
    p.ReplyState = TReplyState::Accepted;
    runPosts();
    EXPECT_EQ(p.SegmentOccupied[0], 0);
    EXPECT_EQ(line.LastTrain[0], i);
    EXPECT_EQ(p.InCall, 0);
    EXPECT_EQ(p.ActiveLink, 0);
    EXPECT_EQ(p.PhoneLinks[1].State, TLinkState::Idle);
    EXPECT_EQ(p.CallCoolDown, CallCoolDownTicks - 0);
    EXPECT_EQ(station(2).PostLinks[1].State, TLinkState::Idle);
    EXPECT_EQ(station(2).ActivePostLink, 0);
    EXPECT_EQ(station(2).CallCoolDown, CallCoolDownTicks);
}

// A report to a station the post cannot telephone: the links are missing on one side or both, or the
// report names no station. The report goes without a call: nobody is rung and the post stays free.
struct UnlinkedStation {
    const char* what;
    int station;
    void (*unlink)(Posts&);
};

struct UnlinkedReport : Posts, testing::WithParamInterface<UnlinkedStation> {
    bool anyPostTelephoneInUse() {
        for (int k = 1; k <= p.PhoneLinkCount; ++k)
            if (p.PhoneLinks[std::size_t(k)].State != TLinkState::Idle)
                return true;
        for (int st = 1; st <= s.StationCount(); ++st)
            for (int k = 1; k <= station(st).PostLinkCount; ++k)
                if (station(st).PostLinks[std::size_t(k)].State != TLinkState::Idle)
                    return true;
        return false;
    }
};

TEST_P(UnlinkedReport, GoesWithoutACall) {
    const UnlinkedStation& c = GetParam();
    SCOPED_TRACE(c.what);
    c.unlink(*this);
    if (c.station != 0)
        addEntry(c.station, i, 0, 1).AcceptanceReceived = s.SimTime;
    p.Events.append({BlockPostEventCode::ReportPassedTrain, s.SimTime, c.station, i});
    runPosts();
    EXPECT_EQ(p.EventCount(), 0);
    EXPECT_EQ(p.InCall, 0);
    EXPECT_EQ(p.ActiveLink, 0);
    EXPECT_EQ(p.MsgKind, TMessageKind::None);
    EXPECT_FALSE(anyPostTelephoneInUse());
    for (int st = 1; st <= s.StationCount(); ++st)
        EXPECT_EQ(station(st).CallActive, 0) << st;
    EXPECT_TRUE(world.dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Posts, UnlinkedReport,
                         testing::Values(UnlinkedStation{"Beta, linked neither way", 3, [](Posts&) {}},
                                         UnlinkedStation{"Alfa, whose own links leave the post out", 2,
                                                         [](Posts& f) { f.station(2).PostLinkCount = 0; }},
                                         UnlinkedStation{"Tarnovec, whom the post's links leave out", 1,
                                                         [](Posts& f) { f.p.PhoneLinkCount = 1; }},
                                         UnlinkedStation{"no station", 0, [](Posts&) {}}));

TEST_F(Posts, AReportWaitsWhileThePostAnswersAnotherStation) {
    TTimetableEntry& e = addEntry(2, i, 0, 1);
    e.AcceptanceReceived = s.SimTime;
    p.ActiveLink = 2; // talking to Tarnovec
    p.MessageDelivered = 1;
    p.Events.append({BlockPostEventCode::ReportPassedTrain, s.SimTime, 2, i});
    runPosts();
    EXPECT_EQ(postDueIn(), 10);
    EXPECT_EQ(p.ActiveLink, 2) << "the call in progress is kept";
}

} // namespace

namespace {

inline const QString GameOverText =
    QStringLiteral("Vlak odjel bez přijetí. Tak a teď si pár měsíců ani neškrtneš!");

// A window whose close frees the simulation data at once, the hardest case for the tick that closes it.
struct ClosingHost : FakeTickHost {
    SimState* state = nullptr;
    void CloseMainWindow() override {
        FakeTickHost::CloseMainWindow();
        state->AppClosing = true;
        ReleaseSimulationData(*state);
    }
};

// Train i passed post 1 towards Tarnovec; Alfa holds its acceptance or not. A second report waits
// behind the first, and the train would move after the posts.
struct Passing : Posts {
    ClosingHost closing;
    Passing() {
        closing.state = &s;
        p.Events.append({BlockPostEventCode::ReportPassedTrain, s.SimTime, 2, i});
        p.Events.append({BlockPostEventCode::ReportPassedTrain, s.SimTime, 2, i});
        putOnLine(i, 1, 1, 700);
    }
};

TEST_F(Passing, WithoutAcceptanceTheGameEndsAndTheTickTouchesNothingAfterTheClose) {
    addEntry(2, i, 0, 1);
    SimulationTick(s, world.ports, closing);
    EXPECT_FALSE(s.TickBusy);
    EXPECT_EQ(closing.closes, 1);
    EXPECT_TRUE(s.AppClosing);
    ASSERT_EQ(world.dialogs.texts(), QStringList{GameOverText}) << "no error box after the close";
    EXPECT_EQ(world.dialogs.shown[0].kind, QStringLiteral("message"));
    EXPECT_EQ(s.BlockPostCount(), 0) << "released inside the close";
    SimulationTick(s, world.ports, closing);
    EXPECT_EQ(closing.closes, 1) << "no tick after the close";
}

TEST_F(Passing, WithAcceptanceThePostReports) {
    addEntry(2, i, 0, 1).AcceptanceReceived = s.SimTime;
    SimulationTick(s, world.ports, closing);
    EXPECT_EQ(closing.closes, 0);
    EXPECT_FALSE(s.AppClosing);
    EXPECT_TRUE(world.dialogs.shown.empty());
    EXPECT_EQ(p.InCall, 1);
}

} // namespace
