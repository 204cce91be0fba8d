#include "simulator/app/StartUp.h"

#include "fakes/FakePorts.h"
#include "simulator/app/SimState.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(StartUp, InitialRunState) {
    QTemporaryDir dir;
    FakeWorld world;
    world.clock.now = 0.25;
    SimState state;
    InitialiseRunState(state, dir.filePath(QStringLiteral("Simulator.ini")), dir.path(), world.clock);
    FinishStationStartUp(state);
    EXPECT_EQ(state.ActivePanel, StationPanel::SignalBox);
    EXPECT_EQ(state.CurrentStation, 1);
    EXPECT_EQ(state.CurrentSignalBox, 1);
    EXPECT_EQ(state.SpeedFactor, 1);
    EXPECT_EQ(state.SelectedSpeed, 1);
    EXPECT_EQ(state.SimTenths, 0);
    EXPECT_TRUE(state.FirstTick);
    EXPECT_FALSE(state.Paused);
    EXPECT_TRUE(state.PanelBitmap.isNull());
    EXPECT_EQ(state.TimetableName, QStringLiteral("GVD 1999/2000"));
    EXPECT_DOUBLE_EQ(state.SimStartTime, HoursMinutesSeconds(4, 16, 0));
    EXPECT_DOUBLE_EQ(state.LastRealTime, 0.25);
    EXPECT_EQ(state.StartDirectory, dir.path());
    EXPECT_TRUE(state.Settings.SlowDownWhilePhoning);
    EXPECT_FALSE(state.HasCurrentStation());
}

TEST(StartUp, LogColumnsAreRightEdgesThen1000) {
    SimState state;
    ComputeLogColumns(state, {55, 36, 47, 41, 38, 31, 38, 30, 35, 40, 90});
    const std::array<int, LogColumnCount> expected{55,   91,   138,  179,  217,  248,  286,
                                                   316,  351,  391,  481,  1000, 1000, 1000,
                                                   1000, 1000, 1000, 1000, 1000, 1000, 1000};
    EXPECT_EQ(state.LogColumns, expected);
}

TEST(StartUp, MissingButtonImageNamesTheFirstInLoadOrder) {
    QTemporaryDir dir;
    SimState state;
    state.StartDirectory = dir.path();
    try {
        LoadButtonImages(state);
        FAIL() << "no error for missing images";
    } catch (const StartUpError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("BMP/tlacitko_z_0_0.bmp")));
    }
}
