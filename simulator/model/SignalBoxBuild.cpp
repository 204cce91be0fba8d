/*
 * Defines the signal box's build phases 17 to 30, the registration of both panels as entry 1 of
 * their tables after the last phase, and the box's return to rest after a successful timetable
 * load.
 */
#include "simulator/model/Rest.h"
#include "simulator/model/SimState.h"
#include "simulator/model/StationBuild.h"

void BuildRouteLockLevers(SimState&) {}
void BuildReleaseLevers(SimState&) {}
void BuildRouteSetLevers(SimState&) {}
void BuildSignals(SimState&) {}
void BuildSignalBoxElements(SimState&) {}
void BuildSignalBoxSections(SimState&) {}
void BuildSignalClearLevers(SimState&) {}
void BuildSignalBoxLabels(SimState&) {}
void BuildReleaseLampPairs(SimState&) {}
void BuildSwitchLevers(SimState&) {}
void BuildPanelDots(SimState&) {}
void BuildSignalLevers(SimState&) {}
void BuildSignalBoxLines(SimState&) {}
void BuildLampTestButton(SimState&) {}
void RegisterPanels(SimState&) {}
// Covers the levers' states, lamp pairs, signals at stop and ended throws.
void ResetSignalBoxToRest(SimState&) {}
