#include "simulator/panel/NetworkView.h"

#include "fakes/SmallNetwork.h"
#include "simulator/app/SimState.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/panel/PanelView.h"

#include <gtest/gtest.h>

namespace {

// Neighbour stations 1 at (100, 100), 2 at (200, 100), 3 at (100, 200), joined by line 1 (1-2) without
// block posts and line 2 (1-3) with a block post at (100, 150); a train from 2 over 1 to 3.
struct NetworkViewFixture : testing::Test {
    SimState state;
    PanelView view;
    void SetUp() override {
        SmallNetwork net(state);
        for (const QPoint dot : {QPoint(100, 100), QPoint(200, 100), QPoint(100, 200)}) {
            TStation& s = state.StationRecords[net.station(QString())];
            s.Zkratka = QStringLiteral("S");
            s.MapPos = dot;
        }
        net.line(1, 2, 5000);
        const int posted = net.line(1, 3, 5000);
        state.BlockPostRecords[net.post(posted, 2500)].MapPos = QPoint(100, 150);
        TTrain& t = state.TimetableTrains[net.timetableTrain(1001)];
        t.StartStation = 2;
        t.EndStation = 3;
        state.EditorMode = true;
    }
    QColor at(int x, int y) {
        RepaintActivePanel(view, state);
        return view.PanelBitmap.pixelColor(x, y);
    }
};

} // namespace

TEST(PointTowards, RoundsTowardsTheTargetAndGivesNothingForOnePlace) {
    QPoint p;
    ASSERT_TRUE(PointTowards(0, 0, 10, 0, 3, p));
    EXPECT_EQ(p, QPoint(3, 0));
    ASSERT_TRUE(PointTowards(0, 0, 4, 4, 3, p)); // 2.12 each way
    EXPECT_EQ(p, QPoint(2, 2));
    ASSERT_TRUE(PointTowards(10, 10, 10, 0, 3, p));
    EXPECT_EQ(p, QPoint(10, 7));
    EXPECT_FALSE(PointTowards(5, 5, 5, 5, 3, p));
}

TEST_F(NetworkViewFixture, StationsLinesSelectionAndPath) {
    EXPECT_EQ(at(100, 100), PanelColour::Green);
    EXPECT_EQ(at(150, 100), PanelColour::Black);
    EXPECT_EQ(at(100, 125), PanelColour::Black);
    EXPECT_EQ(at(100, 150), PanelColour::Blue); // the block post's dot
    EXPECT_EQ(at(150, 130), PanelColour::Silver);

    state.SelectedStation = 1;
    state.SelectedLine = 1;
    state.SelectedBlockPost = 1;
    EXPECT_EQ(at(100, 100), PanelColour::Yellow);
    EXPECT_EQ(at(150, 100), PanelColour::Yellow);
    EXPECT_EQ(at(100, 150), PanelColour::White);

    // A lock in direction 0 makes the plain line red, one in direction 1 alone does not.
    state.SelectedStation = state.SelectedLine = state.SelectedBlockPost = 0;
    state.LineRecords[1].DirectionLock = {0, 1};
    EXPECT_EQ(at(150, 100), PanelColour::Black);
    state.LineRecords[1].DirectionLock = {1, 0};
    EXPECT_EQ(at(150, 100), PanelColour::Red);

    // The selected train: its path yellow, its start lime, its destination red.
    state.SelectedTrain = 1;
    state.TrainPathLines[1] = 1;
    state.TrainPathLines[2] = 2;
    EXPECT_EQ(at(150, 100), PanelColour::Yellow);
    EXPECT_EQ(at(100, 175), PanelColour::Yellow);
    EXPECT_EQ(at(200, 100), PanelColour::Lime);
    EXPECT_EQ(at(100, 200), PanelColour::Red);
    EXPECT_TRUE(IsLineInTrainPath(state, 2));
    state.TrainPathLines[1] = 0;
    EXPECT_FALSE(IsLineInTrainPath(state, 2)); // behind the first 0
}

TEST_F(NetworkViewFixture, ABlockPostOnAStationsDotDrawsNoMarkThere) {
    state.BlockPostRecords[1].MapPos = QPoint(100, 100);
    state.BlockPostRecords[1].SignalClear = {1, 1};
    EXPECT_EQ(at(100, 100), PanelColour::Green);
    EXPECT_EQ(at(100, 103), PanelColour::Lime); // the post's mark towards station 3 is still drawn
}
