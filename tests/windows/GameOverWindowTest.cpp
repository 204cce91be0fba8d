/*
 * Sets up a post's report of a train that left station 2 without the next station's acceptance,
 * then ticks the main window once: the game-over message must appear while the block post records
 * still exist, the program must be closing with its tick timer stopped, and the station and post
 * records must be gone once the tick returns.
 */
#include "MainWindowFixture.h"

#include "simulator/network/LineRecords.h"

namespace {

using GameOver = MainWindowFixture;

const QString GameOverText = QStringLiteral("Vlak odjel bez přijetí. Tak a teď si pár měsíců ani neškrtneš!");

// Block post 1 reports train 1, which station 2 sent off without the next station's acceptance.
void trainPassedWithoutAcceptance(SimState& state) {
    state.StationRecords[2].Entries.allocate(EntryListCapacity);
    TTimetableEntry entry;
    entry.Train = 1;
    state.StationRecords[2].Entries.add(entry);
    state.LiveTrains.allocate(MaxLiveTrains);
    state.LiveTrains.add(TTrain{});
    state.BlockPostRecords.allocate(MaxBlockPosts);
    TBlockPost post;
    post.Line = 1;
    post.Events.append({BlockPostEventCode::ReportPassedTrain, state.SimTime, 2, 1});
    state.BlockPostRecords.add(post);
}

TEST_F(GameOver, ThePostsReportClosesTheWindowAndTheDataGoOnlyAfterTheTick) {
    MainWindow& f = start();
    tickByHand();
    showAndPaint();
    state.FirstTick = false;
    giveStations(2);
    trainPassedWithoutAcceptance(state);
    // Boxes from start-up are dropped, so only the tick's boxes are counted.
    world.dialogs.shown.clear();
    int postsWhileShown = -1;
    // Counts the posts while the box is open, to show the data are released only after it.
    world.dialogs.whileShown = [&] { postsWhileShown = state.BlockPostCount(); };
    f.Tick();
    ASSERT_EQ(world.dialogs.texts(), QStringList{GameOverText});
    EXPECT_EQ(world.dialogs.shown[0].kind, QStringLiteral("message"));
    EXPECT_EQ(postsWhileShown, 1);
    EXPECT_TRUE(state.AppClosing);
    EXPECT_FALSE(f.tickTimer->isActive());
    EXPECT_FALSE(state.TickBusy);
    EXPECT_EQ(state.BlockPostCount(), 0) << "released once the tick returned";
    EXPECT_EQ(state.StationCount(), 0);
    // A second tick must not show the box again.
    f.Tick();
    EXPECT_EQ(world.dialogs.shown.size(), 1u);
}

} // namespace
