#include "simulator/interlocking/LineBlock.h"
#include "interlocking/OperatedPanel.h"

namespace {

// Block end 1 of the built-in station, worked by clicks at its buttons; its line leads to station 2.
class LineBlock : public OperatedPanel {
protected:
    TBlockEnd& ours() { return state.BlockEnds[1]; }
    void grant() { leftClick(ours().GrantX, ours().GrantY); }
    void withdraw() { leftClick(ours().WithdrawX, ours().WithdrawY); }
    void notice() { rightClick(ours().NoticeX, ours().NoticeY); }

    // Station 2 with a dispatcher panel of its own whose block end 1 faces us.
    void giveNeighbourPanel() {
        giveStationWithSignalBox();
        neighbourEnds.allocate(2);
        TBlockEnd other;
        other.NeighbourStation = 3; // another line
        neighbourEnds.add(other);
        TBlockEnd mirror;
        mirror.NeighbourStation = 1;
        mirror.LineClear = 1;
        neighbourEnds.add(mirror);
        neighbourPanel.BlockEnds = &neighbourEnds;
        neighbourPanel.BlockEndCount = 2;
        state.StationRecords[2].DispatcherPanel = &neighbourPanel;
    }
    TBlockEnd& mirror() { return neighbourEnds[2]; }

    RecordArray<TBlockEnd> neighbourEnds;
    TDispatcherPanel neighbourPanel;
};

TEST_F(LineBlock, ConsentIsGivenOnceAndWithdrawnWhileTheLineIsClear) {
    ASSERT_EQ(ours().LineClear, 1);
    grant();
    EXPECT_EQ(ours().State, BlockState::ConsentGiven);
    EXPECT_EQ(ours().Pressed[BlockButton::Grant], PressVariant::Released); // sprang back on mouse up
    const int given = ours().GivenElement;
    EXPECT_EQ(state.DispatcherElements[given].State, IndicationState::Route);
    grant();
    EXPECT_EQ(ours().State, BlockState::ConsentGiven);
    withdraw();
    EXPECT_EQ(ours().State, BlockState::Free);
    EXPECT_EQ(state.DispatcherElements[given].State, IndicationState::Off);
}

TEST_F(LineBlock, AfterTheTrainUsedTheLineClearTheConsentStaysUntilTheArrivalNotice) {
    grant();
    ours().LineClear = 0;
    withdraw();
    EXPECT_EQ(ours().State, BlockState::ConsentGiven);
    notice(); // not yet due
    EXPECT_EQ(ours().State, BlockState::ConsentGiven);
    EXPECT_EQ(ours().LineClear, 0);
    ours().State = BlockState::TrainArrived;
    notice();
    EXPECT_EQ(ours().State, BlockState::Free);
    EXPECT_EQ(ours().LineClear, 1);
    EXPECT_EQ(state.DispatcherElements[ours().ClearElement].State, IndicationState::Route);
}

TEST_F(LineBlock, TheNeighboursOwnBlockEndChangesWithOurs) {
    giveNeighbourPanel();
    grant();
    EXPECT_EQ(mirror().State, BlockState::ConsentReceived);
    EXPECT_EQ(neighbourEnds[1].State, BlockState::Free);
    withdraw();
    EXPECT_EQ(mirror().State, BlockState::Free);
    ours().State = BlockState::TrainArrived;
    ours().LineClear = 0;
    mirror().State = BlockState::ConsentReceived;
    mirror().LineClear = 0;
    notice();
    EXPECT_EQ(mirror().State, BlockState::Free);
    EXPECT_EQ(mirror().LineClear, 1);
}

// The block's lamps are state the operations set: they show the block as the operation leaves it, before
// anything is drawn.
TEST_F(LineBlock, TheOperationsSetTheLampsThemselves) {
    const auto lamps = [this] {
        std::vector<IndicationState> shown;
        for (const int e :
             {ours().GivenElement, ours().ReceivedElement, ours().ClearElement, ours().ArrivedElement})
            shown.push_back(state.DispatcherElements[e].State);
        return shown;
    };
    constexpr IndicationState Off = IndicationState::Off;
    constexpr IndicationState Lit = IndicationState::Route;
    GrantBlockConsent(state, 1);
    EXPECT_EQ(lamps(), (std::vector{Lit, Off, Lit, Off}));
    WithdrawBlockConsent(state, 1);
    EXPECT_EQ(lamps(), (std::vector{Off, Off, Lit, Off}));
    GrantBlockConsent(state, 1);
    ours().LineClear = 0;
    ours().State = BlockState::TrainArrived;
    GiveArrivalNotice(state, 1);
    EXPECT_EQ(lamps(), (std::vector{Off, Off, Lit, Off}));
}

// A neighbour without a dispatcher panel holds no block end: all three buttons still work our own.
TEST_F(LineBlock, WithoutANeighbourPanelTheButtonsWorkOurRecordAlone) {
    giveStationWithSignalBox();
    ASSERT_EQ(state.StationRecords[2].DispatcherPanel, nullptr);
    grant();
    EXPECT_EQ(ours().State, BlockState::ConsentGiven);
    EXPECT_EQ(state.DispatcherElements[ours().GivenElement].State, IndicationState::Route);
    withdraw();
    EXPECT_EQ(ours().State, BlockState::Free);
    EXPECT_EQ(state.DispatcherElements[ours().GivenElement].State, IndicationState::Off);

    // The train came in over the consent given again, and its arrival route was dissolved.
    grant();
    ASSERT_EQ(state.DispatcherElements[ours().GivenElement].State, IndicationState::Route);
    ours().LineClear = 0;
    ours().State = BlockState::TrainArrived;
    notice();
    EXPECT_EQ(ours().State, BlockState::Free);
    EXPECT_EQ(ours().LineClear, 1);
    EXPECT_EQ(state.DispatcherElements[ours().GivenElement].State, IndicationState::Off);
}

} // namespace
