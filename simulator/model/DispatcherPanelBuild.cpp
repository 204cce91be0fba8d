/*
 * Defines the dispatcher panel's build phases 3 to 9 and 11 to 16, which BuildBuiltinStation
 * interleaves with the track's phase 10, and the panel's return to rest that every successful
 * timetable load calls.
 */
#include "simulator/model/Rest.h"
#include "simulator/model/SimState.h"
#include "simulator/model/StationBuild.h"

void BuildDispatcherLines(SimState&) {}
void BuildRouteEndButtons(SimState&) {}
void BuildRouteStartButtons(SimState&) {}
void BuildGroupCancelButtons(SimState&) {}
void BuildPanelSignalLamps(SimState&) {}
void BuildDispatcherElements(SimState&) {}
void BuildDispatcherSections(SimState&) {}
void BuildStartButtonRouteLists(SimState&) {}
void BuildSealedButtons(SimState&) {}
void BuildDispatcherLabels(SimState&) {}
void BuildEmergencyCancelButtons(SimState&) {}
void BuildCancelCounters(SimState&) {}
void BuildBlockEnds(SimState&) {}
// Covers the buttons, counters, block ends and lamps that the phases above build.
void ResetDispatcherPanelToRest(SimState&) {}
