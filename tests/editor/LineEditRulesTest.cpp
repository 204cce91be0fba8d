// What the network editor refuses to change of a line, and why: a line the running day cannot use would
// stand dead until midnight.

#include "simulator/editor/LineEditRules.h"
#include "EditorNetwork.h"
#include "simulator/app/SimState.h"
#include "simulator/editor/EditorFields.h"
#include "simulator/editor/NetworkEditor.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Horní and Dolní joined by a line of 3000 m, a block post not yet on it and a timetable train of 400 m
// over it; a running train of 500 m over it too.
struct LineNetwork : EditorNetwork {
    int post = 0;
    int running = 0;

    LineNetwork() : EditorNetwork(2) {
        line(1, 2, 3000);
        state.SelectedLine = 1;
        post = AddEditorBlockPost(state).number;
        state.SelectedBlockPost = post;
        state.TimetableTrains[train(1, {1, 2})].TrainLength = 400;
        state.LiveTrains.allocate(MaxLiveTrains);
        for (int s : {1, 2})
            state.StationRecords[s].Entries.allocate(EntryListCapacity);
        running = net.liveTrain(6501, 1);
        state.LiveTrains[running].TrainLength = 500;
        state.LiveTrains[running].Active = 1;
        state.LiveTrains[running].HeadStation = 1;
        state.LiveTrains[running].RearStation = 1;
        net.liveEntry(1, running, 0, 2, NoTime, 10 / 24.0);
        net.liveEntry(2, running, 1, 0, 10.2 / 24.0);
    }
    TLine& line1() { return state.LineRecords[1]; }
};

} // namespace

// A line whose trains are longer than it would have a train's head in one station while its rear is still
// in the other; a post beyond its end would never be passed.
TEST(LineEditRules, ALineHoldsItsLongestTrainAndItsBlockPost) {
    LineNetwork n;
    EXPECT_EQ(LineLengthRefusal(n.state, 1, 499),
              QStringLiteral("Po trati jezdí vlak Os 6501 dlouhý 500 m, trať nemůže být kratší."));
    EXPECT_TRUE(StoreEditorNumber(n.state, EditorNumber::LineLength, 500));
    n.state.LiveTrains[n.running].TrainLength = 100; // the timetable's train is the longest now
    EXPECT_EQ(LineLengthRefusal(n.state, 1, 399),
              QStringLiteral("Po trati jezdí vlak Os 1001 dlouhý 400 m, trať nemůže být kratší."));

    // A post lies between the line's ends: put on it, moved along it, and the line around it.
    n.state.BlockPostRecords[n.post].Location = 2000;
    EXPECT_EQ(
        AssignBlockPostToLine(n.state, n.post, 1).refusal,
        QStringLiteral("Hláska leží 2000 m od začátku trati, trať je ale dlouhá jen 500 m. Nejprve změňte "
                       "umístění hlásky."));
    n.state.BlockPostRecords[n.post].Location = 300;
    ASSERT_EQ(AssignBlockPostToLine(n.state, n.post, 1).number, n.post);
    EXPECT_EQ(LineLengthRefusal(n.state, 1, 450), QString());
    EXPECT_EQ(LineLengthRefusal(n.state, 1, 300),
              QStringLiteral("Hláska Název leží 300 m od začátku trati, trať musí být delší."));
    for (const int location : {0, 500, 700})
        EXPECT_EQ(PostLocationRefusal(n.state, n.post, location),
                  QStringLiteral("Hláska musí ležet na trati, mezi 1 a 499 m od jejího začátku."))
            << location;
    EXPECT_TRUE(StoreEditorNumber(n.state, EditorNumber::PostLocation, 499));
}

// The offers, reports and arrival notices of a line's trains go through one post: a second one would
// wait for notices that never reach it.
TEST(LineEditRules, ALineHasOneBlockPost) {
    LineNetwork n;
    n.state.BlockPostRecords[n.post].Nazev = QStringLiteral("Pilínkov");
    ASSERT_EQ(AssignBlockPostToLine(n.state, n.post, 1).number, n.post);
    const int second = AddEditorBlockPost(n.state).number;
    const EditorResult refused = AssignBlockPostToLine(n.state, second, 1);
    EXPECT_EQ(refused.number, 0);
    EXPECT_EQ(refused.refusal,
              QStringLiteral("Na trati už je hláska Pilínkov. Vlaky se po trati hlásí jen přes "
                             "jednu hlásku, druhou nelze přiřadit."));
    EXPECT_EQ(n.line1().BlockPostCount, 1);
    EXPECT_EQ(n.state.BlockPostRecords[second].Line, 0);
}

// While the running day stands on a line, its length, block, block ends and post stay as they are; the
// refusal names what holds the line. Its map and its names may change.
TEST(LineEditRules, ALineInUseKeepsWhatItsTrainsRunBy) {
    LineNetwork n;
    n.state.BlockPostRecords[n.post].Location = 1000;
    const QString prefix = QStringLiteral("Trať S1-S2 teď nelze měnit, ");
    const QString suffix = QStringLiteral(". Změňte ji, až bude volná.");
    const auto everyChangeRefused = [&](const QString& because) {
        SCOPED_TRACE(because.toStdString());
        const QString refusal = prefix + because + suffix;
        EXPECT_EQ(LineLengthRefusal(n.state, 1, 4000), refusal);
        EXPECT_EQ(LineBlockKindRefusal(n.state, 1, 1), refusal);
        EXPECT_EQ(LineBlockEndRefusal(n.state, 1, 0, 2), refusal);
        EXPECT_EQ(AssignBlockPostToLine(n.state, n.post, 1).refusal, refusal);
        EXPECT_FALSE(StoreEditorNumber(n.state, EditorNumber::LineLength, 4000));
        EXPECT_EQ(n.line1().Length, 3000);
        EXPECT_TRUE(StoreEditorNumber(n.state, EditorNumber::LineLength, 3000)); // no change
    };
    TTrain& t = n.state.LiveTrains[n.running];
    t.HeadStation = 0;
    t.HeadLine = 1;
    everyChangeRefused(QStringLiteral("jede po ní vlak Os 6501"));
    t.HeadStation = 2;
    t.HeadLine = 0;
    t.RearStation = 0;
    t.RearLine = 1;
    everyChangeRefused(QStringLiteral("jede po ní vlak Os 6501"));
    t.RearStation = 1;
    t.RearLine = 0;
    n.state.StationRecords[2].Entries[1].AcceptanceGiven = 9.9 / 24.0;
    everyChangeRefused(QStringLiteral("je na ni přijat vlak Os 6501"));
    n.state.StationRecords[2].Entries[1].ActualArrival = 10.2 / 24.0;
    n.line1().DirectionLock[1] = 1;
    everyChangeRefused(QStringLiteral("poslední vlak po ní ještě nebyl odhlášen"));
    n.line1().DirectionLock[1] = 0;

    ASSERT_EQ(AssignBlockPostToLine(n.state, n.post, 1).number, n.post);
    TBlockPost& p = n.state.BlockPostRecords[n.post];
    p.SegmentOccupied[0] = 1;
    const QString heldByThePost =
        QStringLiteral("Trať S1-Zkrat-S2 teď nelze měnit, hláska Název ji má obsazenou") + suffix;
    EXPECT_EQ(LineLengthRefusal(n.state, 1, 4000), heldByThePost);
    EXPECT_EQ(PostLocationRefusal(n.state, n.post, 1500), heldByThePost);
    EXPECT_TRUE(StoreEditorNumber(n.state, EditorNumber::PostMapX, 120));
    p.SegmentOccupied[0] = 0;
    EXPECT_TRUE(StoreEditorNumber(n.state, EditorNumber::LineLength, 4000));
    EXPECT_TRUE(StoreEditorNumber(n.state, EditorNumber::PostLocation, 1500));
}
