#pragma once

#include "simulator/base/RecordArray.h"
#include "simulator/station/PanelElements.h"
#include "simulator/station/SignalBoxModel.h"

#include <cstdint>

struct StationState;
struct TRouteStartButton;
struct TRouteEndButton;
struct TGroupCancelButton;
struct TBlockEnd;
struct TEmergencyCancelButton;
struct TSealedButton;
struct TCancelCounter;
struct TPanelSignalLamp;

// The table of one dispatcher panel: its arrays, reached by a station record through the link tables.
// It points to the arrays; it copies nothing.
struct TDispatcherPanel {
    const PanelLineList* Lines = nullptr;
    RecordArray<TRouteStartButton>* RouteStartButtons = nullptr;
    RecordArray<TRouteEndButton>* RouteEndButtons = nullptr;
    RecordArray<TGroupCancelButton>* GroupCancelButtons = nullptr;
    RecordArray<TBlockEnd>* BlockEnds = nullptr;
    RecordArray<TEmergencyCancelButton>* EmergencyCancelButtons = nullptr;
    RecordArray<TSealedButton>* SealedButtons = nullptr;
    RecordArray<TCancelCounter>* CancelCounters = nullptr;
    RecordArray<TIndicationElement>* Elements = nullptr;
    RecordArray<TIndicationSection>* Sections = nullptr;
    RecordArray<TPanelSignalLamp>* SignalLamps = nullptr;
    RecordArray<TPanelLabel>* Labels = nullptr;
    std::uint8_t RouteStartButtonCount = 0;
    std::uint8_t RouteEndButtonCount = 0;
    std::uint8_t BlockEndCount = 0;
    int TableNumber = 0;
};

// The table of one signal box's lever panel.
struct TSignalBoxPanel {
    RecordArray<TSignalLever>* SignalLevers = nullptr;
    RecordArray<TRouteLockLever>* RouteLockLevers = nullptr;
    RecordArray<TReleaseLever>* ReleaseLevers = nullptr;
    RecordArray<TRouteSetLever>* RouteSetLevers = nullptr;
    RecordArray<TSignal>* Signals = nullptr;
    const PanelLineList* Lines = nullptr;
    RecordArray<TIndicationElement>* Elements = nullptr;
    RecordArray<TIndicationSection>* Sections = nullptr;
    RecordArray<TPanelDot>* Dots = nullptr;
    RecordArray<TReleaseLampPair>* ReleaseLampPairs = nullptr;
    RecordArray<TSignalClearLever>* SignalClearLevers = nullptr;
    RecordArray<TPanelLabel>* Labels = nullptr;
    RecordArray<TSwitchLever>* SwitchLevers = nullptr;
    TLampTestButton* LampTestButton = nullptr;
    std::uint8_t ReleaseLeverCount = 0;
    std::uint8_t SignalCount = 0;
    std::uint8_t SignalClearLeverCount = 0;
    int TableNumber = 0;
};

// Fills Existing with the given arrays and counts and returns it.
TDispatcherPanel& NewDispatcherPanel(const TDispatcherPanel& fields, int TableNumber,
                                     TDispatcherPanel& Existing);
TSignalBoxPanel& NewSignalBoxPanel(const TSignalBoxPanel& fields, int TableNumber, TSignalBoxPanel& Existing);

// The built-in station's panel tables, owned by the state for the whole run and entered as entry 1 of
// DispatcherPanelTable and SignalBoxPanelTable. They point into the state's own arrays.
struct PanelTableStore {
    TDispatcherPanel BuiltinDispatcherPanel;
    TSignalBoxPanel BuiltinSignalBoxPanel;
};

// The dispatcher panel table over the state's dispatcher-panel arrays.
TDispatcherPanel BuiltinDispatcherPanelFields(StationState& state);
// The signal-box panel table over the state's signal-box arrays.
TSignalBoxPanel BuiltinSignalBoxPanelFields(StationState& state);
