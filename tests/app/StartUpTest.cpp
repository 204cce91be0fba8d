#include "simulator/app/StartUp.h"

#include "common/TextUtils.h"
#include "fakes/FakePorts.h"
#include "fakes/FakeTickHost.h"
#include "simulator/app/SimState.h"
#include "simulator/panel/PanelView.h"
#include "simulator/station/StationBuild.h"
#include "simulator/traffic/Tick.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

// The settings file named at start-up is read and kept for the run: a setting changed later lands in
// the same file. Slowing down while the telephone is in use is on in every run. The hidden file of a save
// of the settings killed midway goes.
TEST(StartUp, ReadsTheSettingsFileAndKeepsItForTheRun) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Simulator.ini"));
    const QString hidden = dir.filePath(QStringLiteral(".Simulator.ini.ukladani-abc123"));
    for (const auto& [file, bytes] :
         {std::pair{path, "[Nastaveni]\nZpozdeni=1\nZvuky=0\n"}, std::pair{hidden, "zbytek"}}) {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write(bytes);
    }
    FakeWorld world;
    SimState state;
    state.Settings.SlowDownWhilePhoning = false;
    InitialiseRunState(state, path, dir.path(), world.clock);
    EXPECT_TRUE(state.Settings.InitialDelays);
    EXPECT_FALSE(state.Settings.SoundsOn);
    EXPECT_TRUE(state.Settings.SlowDownWhilePhoning);
    EXPECT_EQ(state.StartDirectory, dir.path());
    EXPECT_FALSE(QFile::exists(hidden));

    ASSERT_NE(state.Ini, nullptr);
    ASSERT_EQ(state.Ini->WriteBool(SettingsSection, SoundsKey, true), SafeSaveResult::Saved);
    TSettings next;
    ReadSettings(IniFile(path), next);
    EXPECT_TRUE(next.SoundsOn);
    EXPECT_TRUE(next.InitialDelays);
}

// A started simulator without a timetable shows the signal-box panel. The first tick after the panel
// image exists hands over the start-up work and moves no clock; from then on the clock runs from 4:16:00
// at normal speed, a second in ten ticks.
TEST(StartUp, TheClockRunsFromFourSixteenOnceTheStartUpWorkIsHandedOver) {
    QTemporaryDir dir;
    FakeWorld world;
    FakeTickHost host;
    const auto owned = std::make_unique<SimState>();
    SimState& state = *owned;
    InitialiseRunState(state, dir.filePath(QStringLiteral("Simulator.ini")), dir.path(), world.clock);
    BuildBuiltinStation(state);
    FinishStationStartUp(state);
    EXPECT_EQ(state.ActivePanel, StationPanel::SignalBox);

    state.PanelPainted = true; // the first paint
    SimulationTick(state, world.ports, host);
    EXPECT_EQ(host.firstTickPosts, 1);
    EXPECT_TRUE(host.written.isEmpty());
    for (int k = 0; k < 10; ++k)
        SimulationTick(state, world.ports, host);
    EXPECT_EQ(host.firstTickPosts, 1);
    EXPECT_EQ(host.texts.value(TopBarText::TimeOfDay), TimeToText(true, HoursMinutesSeconds(4, 16, 1)));
    EXPECT_EQ(host.texts.value(TopBarText::Tenths), QStringLiteral(".0"));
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
    PanelView view;
    try {
        LoadButtonImages(view, dir.path());
        FAIL() << "no error for missing images";
    } catch (const StartUpError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("BMP/tlacitko_z_0_0.bmp")));
    }
}
