#pragma once

struct StationState;

// Builds the built-in station and both panels phase after phase, registers them as table 1 of the link
// tables and marks the station built.
void BuildBuiltinStation(StationState& state);

// Each area's phases, declared in the order BuildBuiltinStation calls them.
void BuildTrackSections(StationState& state); // with the exit sections' line links
void BuildSwitches(StationState& state);
void RegisterTrackSectionsAndSwitches(StationState& state);
void BuildDispatcherLines(StationState& state);
void BuildRouteEndButtons(StationState& state);
void BuildRouteStartButtons(StationState& state);
void BuildGroupCancelButtons(StationState& state);
void BuildPanelSignalLamps(StationState& state);
void BuildDispatcherElements(StationState& state);
void BuildDispatcherSections(StationState& state);
void BuildRoutes(StationState& state);
void BuildStartButtonRouteLists(StationState& state);
void BuildSealedButtons(StationState& state);
void BuildDispatcherLabels(StationState& state);
void BuildEmergencyCancelButtons(StationState& state);
void BuildCancelCounters(StationState& state);
void BuildBlockEnds(StationState& state);
void RegisterRoutes(StationState& state);
void BuildRouteLockLevers(StationState& state);
void BuildReleaseLevers(StationState& state);
void BuildRouteSetLevers(StationState& state);
void BuildSignals(StationState& state);
void BuildSignalBoxElements(StationState& state);
void BuildSignalBoxSections(StationState& state);
void BuildSignalClearLevers(StationState& state);
void BuildSignalBoxLabels(StationState& state);
void BuildReleaseLampPairs(StationState& state);
void BuildSwitchLevers(StationState& state);
void BuildPanelDots(StationState& state);
void BuildSignalLevers(StationState& state);
void BuildSignalBoxLines(StationState& state);
void BuildLampTestButton(StationState& state);
void RegisterPanels(StationState& state); // entry 1 of both panel tables
