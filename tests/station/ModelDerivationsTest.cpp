/*
 * Tests the station model after the built-in station is built and started. Each test changes a few
 * fields of the shared SimState, runs one derivation (MirrorDispatcherStates or
 * FindLineEntrySections), and checks the derived fields. The first group checks link-table wiring.
 * The second checks how dispatcher buttons drive the release and route-lock levers. The LineEnds
 * fixture adds station and line records so the tests can check how line entry sections are
 * resolved from the built-in track.
 */
#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/network/LineEntrySections.h"
#include "simulator/station/Derivations.h"
#include "simulator/station/StationBuild.h"

#include <gtest/gtest.h>

namespace {

class StartedStation : public ::testing::Test {
protected:
    // Building must come before FinishStationStartUp, which works on the built station; gtest
    // makes a new fixture for each test, so every test starts from a freshly started state.
    void SetUp() override {
        BuildBuiltinStation(state);
        FinishStationStartUp(state);
    }
    SimState state;
};

} // namespace

TEST_F(StartedStation, EntryOneOfEveryLinkTableIsTheBuiltInStation) {
    const TDispatcherPanel* dispatcher = state.DispatcherPanelTable[1];
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_EQ(dispatcher->TableNumber, 1);
    EXPECT_EQ(dispatcher->Lines, &state.DispatcherLines);
    EXPECT_EQ(dispatcher->RouteStartButtons, &state.RouteStartButtons);
    EXPECT_EQ(dispatcher->RouteEndButtons, &state.RouteEndButtons);
    EXPECT_EQ(dispatcher->GroupCancelButtons, &state.GroupCancelButtons);
    EXPECT_EQ(dispatcher->BlockEnds, &state.BlockEnds);
    EXPECT_EQ(dispatcher->EmergencyCancelButtons, &state.EmergencyCancelButtons);
    EXPECT_EQ(dispatcher->SealedButtons, &state.SealedButtons);
    EXPECT_EQ(dispatcher->CancelCounters, &state.CancelCounters);
    EXPECT_EQ(dispatcher->Elements, &state.DispatcherElements);
    EXPECT_EQ(dispatcher->Sections, &state.DispatcherSections);
    EXPECT_EQ(dispatcher->SignalLamps, &state.PanelSignalLamps);
    EXPECT_EQ(dispatcher->Labels, &state.DispatcherLabels);
    EXPECT_EQ(dispatcher->RouteStartButtonCount, state.RouteStartButtons.count());
    EXPECT_EQ(dispatcher->RouteEndButtonCount, state.RouteEndButtons.count());
    EXPECT_EQ(dispatcher->BlockEndCount, 1);
    ASSERT_NE(state.SignalBoxPanelTable[1], nullptr);
    EXPECT_EQ(state.SignalBoxPanelTable[1]->SwitchLevers, &state.SwitchLevers);
    EXPECT_EQ(state.TrackSectionTable[1], &state.TrackSections);
    EXPECT_EQ(state.SwitchTable[1], &state.Switches);
    EXPECT_EQ(state.RouteTable[1], &state.Routes);
    // The loop runs up to and including LinkTableSize, so the tables are indexed from 1; only slot
    // 1 may be filled.
    for (std::size_t k = 2; k <= LinkTableSize; ++k) {
        EXPECT_EQ(state.DispatcherPanelTable[k], nullptr);
        EXPECT_EQ(state.TrackSectionTable[k], nullptr);
        EXPECT_EQ(state.SwitchTable[k], nullptr);
        EXPECT_EQ(state.RouteTable[k], nullptr);
    }
}

TEST_F(StartedStation, ReleaseLeverRepeatsItsStartButtonAndBlinksWhenItsTrainHasEntered) {
    // Release lever 1 works start button 8 with lamp pair 1.
    struct Case {
        ButtonState start;
        ReleaseLampState lampPair;
        ButtonState lever;
    };
    // The lever copies its start button, with one exception: a Steady start with a RedWhite lamp
    // pair gives Blinking. A Dark start stays Dark whatever the lamp pair shows.
    for (const Case& c : {Case{ButtonState::Dark, ReleaseLampState::Dark, ButtonState::Dark},
                          Case{ButtonState::Dark, ReleaseLampState::RedWhite, ButtonState::Dark},
                          Case{ButtonState::Blinking, ReleaseLampState::Dark, ButtonState::Blinking},
                          Case{ButtonState::Steady, ReleaseLampState::Dark, ButtonState::Steady},
                          Case{ButtonState::Steady, ReleaseLampState::Red, ButtonState::Steady},
                          Case{ButtonState::Steady, ReleaseLampState::RedWhite, ButtonState::Blinking}}) {
        state.RouteStartButtons[8].State = c.start;
        state.ReleaseLampPairs[1].State = c.lampPair;
        // Each case sets both inputs before mirroring, so a case does not depend on the one before
        // it.
        MirrorDispatcherStates(state);
        EXPECT_EQ(state.ReleaseLevers[1].State, c.lever)
            << int(CodeValue(c.start)) << " " << int(CodeValue(c.lampPair));
    }
    // Lever 2 is never touched by the cases above, so it keeps its started state.
    EXPECT_EQ(state.ReleaseLevers[2].State, ButtonState::Dark); // start button 7 is dark
}

TEST_F(StartedStation, RouteLockLeverLightsSteadilyWhileItsEndIsChosenOrSet) {
    // Route-lock lever 2 locks at end button 14.
    for (const auto& [end, lever] : {std::pair{ButtonState::Dark, ButtonState::Dark},
                                     std::pair{ButtonState::Steady, ButtonState::Steady},
                                     std::pair{ButtonState::Blinking, ButtonState::Steady}}) {
        state.RouteEndButtons[14].State = end;
        MirrorDispatcherStates(state);
        EXPECT_EQ(state.RouteLockLevers[2].State, lever) << int(end);
    }
}

TEST_F(StartedStation, MirrorChangesNothingWhileTheDispatcherPanelIsShown) {
    // With the dispatcher panel active, these inputs would otherwise light both levers Steady, as
    // the two tests above show; Dark results mean no mirroring took place.
    state.ActivePanel = StationPanel::Dispatcher;
    state.RouteStartButtons[8].State = ButtonState::Steady;
    state.RouteEndButtons[14].State = ButtonState::Blinking;
    state.ReleaseLevers[1].State = ButtonState::Dark;
    MirrorDispatcherStates(state);
    EXPECT_EQ(state.ReleaseLevers[1].State, ButtonState::Dark);
    EXPECT_EQ(state.RouteLockLevers[2].State, ButtonState::Dark);
}

namespace {

// Tarnovec (1) bound to the built-in track, a neighbour (2), and a simulated-kind station (3) whose track
// link resolved to nothing. Lines 1..5 run from Tarnovec to the neighbour; line 6 from station 3 to the
// neighbour; line 7 names a station that does not exist. Every entry section starts at 99.
class LineEnds : public StartedStation {
protected:
    void SetUp() override {
        StartedStation::SetUp();
        // The records are allocated before AddStation fills them, and stations are numbered 1, 2,
        // 3 in the order they are added.
        state.StationRecords.allocate(MaxStations);
        NewStation tarnovec;
        tarnovec.StationKind = TStationKind::Simulated;
        tarnovec.TrackSections = &state.TrackSections;
        tarnovec.TrackSectionCount = state.TrackSections.count();
        AddStation(state.StationRecords, tarnovec);
        AddStation(state.StationRecords, NewStation{});
        NewStation unbound;
        unbound.StationKind = TStationKind::Simulated;
        // The count is nonzero but no section pointer is given, so this station has no track to
        // search.
        unbound.TrackSectionCount = 73;
        AddStation(state.StationRecords, unbound);
        state.LineRecords.allocate(MaxLines);
        for (int k = 1; k <= 7; ++k) {
            NewLine line;
            line.EndStation = {k <= 5 ? 1 : k == 6 ? 3 : 200, 2};
            if (k == 2)
                line.EndStation = {2, 1};
            AddLine(state.LineRecords, line);
            // The 99 marker is written after AddLine, so it replaces whatever AddLine stored and
            // shows which ends were left alone.
            state.LineRecords[k].EntrySection = {99, 99};
        }
    }
    std::array<int, 2> entry(int line) { return state.LineRecords[line].EntrySection; }
};

} // namespace

TEST_F(LineEnds, EachEndAtTheSimulatedStationGetsItsExitSection) {
    FindLineEntrySections(state);
    EXPECT_EQ(entry(1), (std::array<int, 2>{73, 99}));
    EXPECT_EQ(entry(2), (std::array<int, 2>{99, 1}));
    EXPECT_EQ(entry(3), (std::array<int, 2>{39, 99}));
    EXPECT_EQ(entry(4), (std::array<int, 2>{68, 99}));
    EXPECT_EQ(entry(5), (std::array<int, 2>{69, 99}));
    // No track at station 3, no station 200: both keep what was read.
    EXPECT_EQ(entry(6), (std::array<int, 2>{99, 99}));
    EXPECT_EQ(entry(7), (std::array<int, 2>{99, 99}));
}

TEST_F(LineEnds, TheLowerNumberedOfTwoSectionsNamingALineWins) {
    state.TrackSections[5].Line[1] = 3;
    state.TrackSections[73].Line = {0, 0}; // now no section names line 1
    FindLineEntrySections(state);
    // Section 5 is lower than 39, so it wins.
    EXPECT_EQ(entry(3)[0], 5);
    EXPECT_EQ(entry(1)[0], 99);
}
