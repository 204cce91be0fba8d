#pragma once

struct SimState;

// Builds the built-in station and both panels phase after phase, registers them as table 1 of the link
// tables and marks the station built.
void BuildBuiltinStation(SimState& state);

// Each area's phases, in the order BuildBuiltinStation calls them.
void BuildTrackSections(SimState& state); // phase 1, with the exit sections' line links
void BuildSwitches(SimState& state);      // phase 2
void RegisterTrackSectionsAndSwitches(SimState& state);
void BuildDispatcherLines(SimState& state);        // phase 3
void BuildRouteEndButtons(SimState& state);        // phase 4
void BuildRouteStartButtons(SimState& state);      // phase 5
void BuildGroupCancelButtons(SimState& state);     // phase 6
void BuildPanelSignalLamps(SimState& state);       // phase 7
void BuildDispatcherElements(SimState& state);     // phase 8
void BuildDispatcherSections(SimState& state);     // phase 9
void BuildRoutes(SimState& state);                 // phase 10
void BuildStartButtonRouteLists(SimState& state);  // phase 11
void BuildSealedButtons(SimState& state);          // phase 12
void BuildDispatcherLabels(SimState& state);       // phase 13
void BuildEmergencyCancelButtons(SimState& state); // phase 14
void BuildCancelCounters(SimState& state);         // phase 15
void BuildBlockEnds(SimState& state);              // phase 16
void RegisterRoutes(SimState& state);
void BuildRouteLockLevers(SimState& state);   // phase 17
void BuildReleaseLevers(SimState& state);     // phase 18
void BuildRouteSetLevers(SimState& state);    // phase 19
void BuildSignals(SimState& state);           // phase 20
void BuildSignalBoxElements(SimState& state); // phase 21
void BuildSignalBoxSections(SimState& state); // phase 22
void BuildSignalClearLevers(SimState& state); // phase 23
void BuildSignalBoxLabels(SimState& state);   // phase 24
void BuildReleaseLampPairs(SimState& state);  // phase 25
void BuildSwitchLevers(SimState& state);      // phase 26
void BuildPanelDots(SimState& state);         // phase 27
void BuildSignalLevers(SimState& state);      // phase 28
void BuildSignalBoxLines(SimState& state);    // phase 29
void BuildLampTestButton(SimState& state);    // phase 30
void RegisterPanels(SimState& state);         // entry 1 of both panel tables
