/*
 * Fills the built-in station's dispatcher-panel arrays in StationState from the constant row
 * tables, and returns the panel to rest. Each Build function allocates its array at a fixed
 * capacity and appends one record per row through an adder, so record k comes from row k and
 * indices run from 1. BuildStartButtonRouteLists must follow BuildRouteStartButtons, and
 * BuildBlockEnds must follow BuildDispatcherElements, because ShowBlockEndStates writes lamp
 * states into DispatcherElements. ResetDispatcherPanelToRest clears the state that changes in use
 * and keeps positions and lists.
 */
#include "simulator/station/DispatcherPanelData.h"
#include "simulator/station/DispatcherPanelModel.h"
#include "simulator/station/PanelElementAdders.h"
#include "simulator/station/Rest.h"
#include "simulator/station/SectionIndication.h"
#include "simulator/station/StationBuild.h"
#include "simulator/station/StationState.h"

// Capacities of the dispatcher panel's arrays.
namespace {
// Each capacity is above the length of its row table, e.g. 57 end-button rows in 100 slots and 114
// label rows in 255, so no add meets a full array.
constexpr int RouteEndButtonCapacity = 100;
constexpr int RouteStartButtonCapacity = 50;
constexpr int GroupCancelButtonCapacity = 25;
constexpr int PanelSignalLampCapacity = 100;
constexpr int DispatcherElementCapacity = 200;
constexpr int DispatcherSectionCapacity = 100;
constexpr int SealedButtonCapacity = 30;
constexpr int DispatcherLabelCapacity = 255;
constexpr int EmergencyCancelButtonCapacity = 20;
constexpr int CancelCounterCapacity = 30;
constexpr int BlockEndCapacity = 10;

// The built line-block end's neighbour station.
constexpr int BuiltBlockEndNeighbour = 2;
} // namespace

void BuildDispatcherLines(StationState& state) {
    // The line list is a vector with no capacity; clearing it first keeps a repeated build from
    // holding every node twice.
    state.DispatcherLines.clear();
    for (const LineRow& row : DispatcherLineRows)
        AddPanelLineNode(state.DispatcherLines, PanelLineKind(row.Kind), row.X1, row.Y1, row.X2, row.Y2);
}

void BuildRouteEndButtons(StationState& state) {
    state.RouteEndButtons.allocate(RouteEndButtonCapacity);
    for (const EndButtonRow& row : RouteEndButtonRows)
        AddRouteEndButton(state.RouteEndButtons, row.X, row.Y, ButtonState::Dark, row.Section, row.Direction);
}

void BuildRouteStartButtons(StationState& state) {
    state.RouteStartButtons.allocate(RouteStartButtonCapacity);
    for (const StartButtonRow& row : RouteStartButtonRows)
        AddRouteStartButton(state.RouteStartButtons, row.X, row.Y, ButtonState::Dark, row.Group,
                            row.PartnerStart, row.StartSection, row.StartSwitch, row.Direction);
}

void BuildGroupCancelButtons(StationState& state) {
    state.GroupCancelButtons.allocate(GroupCancelButtonCapacity);
    for (const PointRow& row : GroupCancelButtonRows)
        AddGroupCancelButton(state.GroupCancelButtons, row.X, row.Y, GroupCancelState::Dark);
}

void BuildPanelSignalLamps(StationState& state) {
    state.PanelSignalLamps.allocate(PanelSignalLampCapacity);
    for (const SignalLampRow& row : PanelSignalLampRows)
        AddPanelSignalLamp(state.PanelSignalLamps, row.X, row.Y, SignalOrientation(row.Orientation), 0,
                           row.Section, row.StopDistance, row.Direction);
}

void BuildDispatcherElements(StationState& state) {
    state.DispatcherElements.allocate(DispatcherElementCapacity);
    for (const ElementRow& row : DispatcherElementRows)
        AddIndicationElement(state.DispatcherElements, row.X1, row.Y1, row.X2, row.Y2,
                             IndicationState(row.State), ElementKind(row.LampKind), 0, 0);
}

void BuildDispatcherSections(StationState& state) {
    state.DispatcherSections.allocate(DispatcherSectionCapacity);
    for (const SectionRow& row : DispatcherSectionRows)
        AddIndicationSection(state.DispatcherSections, IndicationState(row.State), row.Elements,
                             row.ElementCount, row.TrackSection, 0, 0);
}

namespace {

// A lists row serves the two consecutive buttons FirstButton and FirstButton + 1; e.g. a row with
// FirstButton 5 answers for buttons 5 and 6. The first matching row wins, and a button that no row
// covers throws RecordIndexError.
const StartListsRow& listsOfButton(int button) {
    for (const StartListsRow& row : StartListRows)
        if (button == row.FirstButton || button == row.FirstButton + 1)
            return row;
    throw RecordIndexError("start button without route lists");
}

} // namespace

void BuildStartButtonRouteLists(StationState& state) {
    // Every built start button needs a lists row; a gap throws partway through, leaving the
    // buttons before it already filled.
    for (int button = 1; button <= state.RouteStartButtons.count(); ++button) {
        const StartListsRow& row = listsOfButton(button);
        SetStartButtonList1(state.RouteStartButtons, button, row.Routes1, row.Ends1, row.Count1);
    }
    // Only the buttons named in SecondListButtons get a second list, taken from the same row as
    // their first.
    for (const std::uint8_t button : SecondListButtons) {
        const StartListsRow& row = listsOfButton(button);
        SetStartButtonList2(state.RouteStartButtons, button, row.Routes2, row.Ends2, row.Count2);
    }
}

void BuildSealedButtons(StationState& state) {
    state.SealedButtons.allocate(SealedButtonCapacity);
    for (const PointRow& row : SealedButtonRows)
        AddSealedButton(state.SealedButtons, row.X, row.Y);
}

void BuildDispatcherLabels(StationState& state) {
    state.DispatcherLabels.allocate(DispatcherLabelCapacity);
    // The adder cuts the converted text to PanelLabelCapacity (50) characters.
    for (const LabelRow& row : DispatcherLabelRows)
        AddPanelLabel(state.DispatcherLabels, row.X, row.Y, row.FontSize, QString::fromUtf8(row.Text));
}

void BuildEmergencyCancelButtons(StationState& state) {
    state.EmergencyCancelButtons.allocate(EmergencyCancelButtonCapacity);
    for (const EmergencyCancelRow& row : EmergencyCancelButtonRows)
        AddEmergencyCancelButton(state.EmergencyCancelButtons, row.X, row.Y, row.StartA, row.StartB,
                                 row.Counter);
}

void BuildCancelCounters(StationState& state) {
    state.CancelCounters.allocate(CancelCounterCapacity);
    for (const PointRow& row : CancelCounterRows)
        AddCancelCounter(state.CancelCounters, row.X, row.Y, 0);
}

void BuildBlockEnds(StationState& state) {
    state.BlockEnds.allocate(BlockEndCapacity);
    // One block end is built from fixed values; its element numbers 70..73 index
    // DispatcherElements, whose 74 rows make them valid.
    TBlockEnd built;
    built.GrantX = 80;
    built.GrantY = 250;
    built.NoticeX = 120;
    built.NoticeY = 250;
    built.WithdrawX = 100;
    built.WithdrawY = 250;
    built.ExtraButtons = {TBlockButtonPoint{100, 210}, TBlockButtonPoint{120, 210}};
    built.GivenElement = 70;
    built.ClearElement = 71;
    built.ReceivedElement = 72;
    built.ArrivedElement = 73;
    built.FiveButtons = 1;
    built.NeighbourStation = BuiltBlockEndNeighbour;
    AddBlockEnd(state.BlockEnds, built);
    // State is left Free and LineClear at its default 0, so this puts the given, received, arrived
    // and clear lamps out until a reset sets LineClear to 1.
    ShowBlockEndStates(state);
}

void ResetDispatcherPanelToRest(StationState& state) {
    // A chosen end left on a start would let the signal box's route-lock lever find, and lock, a route
    // that is free after the load; pressed bytes would keep buttons drawn held.
    for (int i = 1; i <= state.RouteEndButtons.count(); ++i) {
        state.RouteEndButtons[i].State = ButtonState::Dark;
        state.RouteEndButtons[i].Pressed = PressVariant::Released;
    }
    // Positions, groups and route lists stay; only state, press and the chosen ends are cleared.
    for (int i = 1; i <= state.RouteStartButtons.count(); ++i) {
        TRouteStartButton& start = state.RouteStartButtons[i];
        start.State = ButtonState::Dark;
        start.Pressed = PressVariant::Released;
        start.ChosenEnd1 = 0;
        start.ChosenEnd2 = 0;
    }
    for (int i = 1; i <= state.GroupCancelButtons.count(); ++i) {
        state.GroupCancelButtons[i].State = GroupCancelState::Dark;
        state.GroupCancelButtons[i].Pressed = PressVariant::Released;
    }
    state.SelectingStart = 0;
    state.FirstChosenEnd = 0;
    state.AwaitingEnd1 = 0;
    state.AwaitingEnd2 = 0;
    for (int i = 1; i <= state.EmergencyCancelButtons.count(); ++i)
        state.EmergencyCancelButtons[i].CoverOpen = 0;
    for (int i = 1; i <= state.CancelCounters.count(); ++i)
        state.CancelCounters[i].Count = 0;
    // Pressed is value-initialized in all six entries, index 0 included.
    for (int i = 1; i <= state.BlockEnds.count(); ++i) {
        state.BlockEnds[i].State = BlockState::Free;
        state.BlockEnds[i].LineClear = 1;
        state.BlockEnds[i].Pressed = {};
    }
    // Lamps follow State only when redrawn: Free with LineClear 1 puts the given, received and
    // arrived lamps out and lights the clear lamp in Route state.
    ShowBlockEndStates(state);
    for (int i = 1; i <= state.PanelSignalLamps.count(); ++i)
        state.PanelSignalLamps[i].Lit = 0;
}
