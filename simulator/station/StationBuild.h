#pragma once

struct StationState;

// Builds the built-in station and both panels phase after phase, registers them as table 1 of the link
// tables and marks the station built.
void BuildBuiltinStation(StationState& state);

// Each area's phases, in the order BuildBuiltinStation calls them.
void BuildTrackSections(StationState& state); // phase 1, with the exit sections' line links
void BuildSwitches(StationState& state);      // phase 2
void RegisterTrackSectionsAndSwitches(StationState& state);
void BuildDispatcherLines(StationState& state);        // phase 3
void BuildRouteEndButtons(StationState& state);        // phase 4
void BuildRouteStartButtons(StationState& state);      // phase 5
void BuildGroupCancelButtons(StationState& state);     // phase 6
void BuildPanelSignalLamps(StationState& state);       // phase 7
void BuildDispatcherElements(StationState& state);     // phase 8
void BuildDispatcherSections(StationState& state);     // phase 9
void BuildRoutes(StationState& state);                 // phase 10
void BuildStartButtonRouteLists(StationState& state);  // phase 11
void BuildSealedButtons(StationState& state);          // phase 12
void BuildDispatcherLabels(StationState& state);       // phase 13
void BuildEmergencyCancelButtons(StationState& state); // phase 14
void BuildCancelCounters(StationState& state);         // phase 15
void BuildBlockEnds(StationState& state);              // phase 16
void RegisterRoutes(StationState& state);
void BuildRouteLockLevers(StationState& state);   // phase 17
void BuildReleaseLevers(StationState& state);     // phase 18
void BuildRouteSetLevers(StationState& state);    // phase 19
void BuildSignals(StationState& state);           // phase 20
void BuildSignalBoxElements(StationState& state); // phase 21
void BuildSignalBoxSections(StationState& state); // phase 22
void BuildSignalClearLevers(StationState& state); // phase 23
void BuildSignalBoxLabels(StationState& state);   // phase 24
void BuildReleaseLampPairs(StationState& state);  // phase 25
void BuildSwitchLevers(StationState& state);      // phase 26
void BuildPanelDots(StationState& state);         // phase 27
void BuildSignalLevers(StationState& state);      // phase 28
void BuildSignalBoxLines(StationState& state);    // phase 29
void BuildLampTestButton(StationState& state);    // phase 30
void RegisterPanels(StationState& state);         // entry 1 of both panel tables
