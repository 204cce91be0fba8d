/*
 * Builds the built-in station's panel tables, which point into StationState's arrays, and stores a
 * table into a given slot. The Builtin...Fields functions take the arrays' addresses, so the state
 * must outlive the tables. They also copy the counts at the time of the call, so they belong after
 * the arrays are built; a record added later does not change a stored count. NewDispatcherPanel
 * and NewSignalBoxPanel overwrite every field of Existing and then set TableNumber, so any
 * TableNumber in fields is replaced.
 */
#include "simulator/station/PanelTables.h"

#include "simulator/station/StationState.h"

TDispatcherPanel& NewDispatcherPanel(const TDispatcherPanel& fields, int TableNumber,
                                     TDispatcherPanel& Existing) {
    Existing = fields;
    Existing.TableNumber = TableNumber;
    return Existing;
}

TSignalBoxPanel& NewSignalBoxPanel(const TSignalBoxPanel& fields, int TableNumber,
                                   TSignalBoxPanel& Existing) {
    Existing = fields;
    Existing.TableNumber = TableNumber;
    return Existing;
}

TDispatcherPanel BuiltinDispatcherPanelFields(StationState& state) {
    TDispatcherPanel fields;
    fields.Lines = &state.DispatcherLines;
    fields.RouteStartButtons = &state.RouteStartButtons;
    fields.RouteEndButtons = &state.RouteEndButtons;
    fields.GroupCancelButtons = &state.GroupCancelButtons;
    fields.BlockEnds = &state.BlockEnds;
    fields.EmergencyCancelButtons = &state.EmergencyCancelButtons;
    fields.SealedButtons = &state.SealedButtons;
    fields.CancelCounters = &state.CancelCounters;
    fields.Elements = &state.DispatcherElements;
    fields.Sections = &state.DispatcherSections;
    fields.SignalLamps = &state.PanelSignalLamps;
    fields.Labels = &state.DispatcherLabels;
    // The counts are kept as bytes.
    fields.RouteStartButtonCount = std::uint8_t(state.RouteStartButtons.count());
    fields.RouteEndButtonCount = std::uint8_t(state.RouteEndButtons.count());
    fields.BlockEndCount = std::uint8_t(state.BlockEnds.count());
    return fields;
}

TSignalBoxPanel BuiltinSignalBoxPanelFields(StationState& state) {
    TSignalBoxPanel fields;
    fields.SignalLevers = &state.SignalLevers;
    fields.RouteLockLevers = &state.RouteLockLevers;
    fields.ReleaseLevers = &state.ReleaseLevers;
    fields.RouteSetLevers = &state.RouteSetLevers;
    fields.Signals = &state.Signals;
    fields.Lines = &state.SignalBoxLines;
    fields.Elements = &state.SignalBoxElements;
    fields.Sections = &state.SignalBoxSections;
    fields.Dots = &state.PanelDots;
    fields.ReleaseLampPairs = &state.ReleaseLampPairs;
    fields.SignalClearLevers = &state.SignalClearLevers;
    fields.Labels = &state.SignalBoxLabels;
    fields.SwitchLevers = &state.SwitchLevers;
    fields.LampTestButton = &state.LampTestButton;
    // These counts are cut to a byte in the same way.
    fields.ReleaseLeverCount = std::uint8_t(state.ReleaseLevers.count());
    fields.SignalCount = std::uint8_t(state.Signals.count());
    fields.SignalClearLeverCount = std::uint8_t(state.SignalClearLevers.count());
    return fields;
}
