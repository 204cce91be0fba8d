/*
 * Builds the whole built-in station in one fixed sequence: track first, then the dispatcher panel,
 * then the signal box, and last the registration of both panels.
 */
#include "simulator/station/StationBuild.h"

#include "simulator/station/StationState.h"

void BuildBuiltinStation(StationState& state) {
    BuildTrackSections(state);
    BuildSwitches(state);
    // Sections and switches are registered only once both arrays are built.
    RegisterTrackSectionsAndSwitches(state);
    BuildDispatcherLines(state);
    BuildRouteEndButtons(state);
    BuildRouteStartButtons(state);
    BuildGroupCancelButtons(state);
    BuildPanelSignalLamps(state);
    BuildDispatcherElements(state);
    BuildDispatcherSections(state);
    BuildRoutes(state);
    BuildStartButtonRouteLists(state);
    BuildSealedButtons(state);
    BuildDispatcherLabels(state);
    BuildEmergencyCancelButtons(state);
    BuildCancelCounters(state);
    BuildBlockEnds(state);
    RegisterRoutes(state);
    BuildRouteLockLevers(state);
    BuildReleaseLevers(state);
    BuildRouteSetLevers(state);
    BuildSignals(state);
    BuildSignalBoxElements(state);
    BuildSignalBoxSections(state);
    BuildSignalClearLevers(state);
    BuildSignalBoxLabels(state);
    BuildReleaseLampPairs(state);
    BuildSwitchLevers(state);
    BuildPanelDots(state);
    BuildSignalLevers(state);
    BuildSignalBoxLines(state);
    BuildLampTestButton(state);
    RegisterPanels(state);
    // Set last, so that if any phase throws the flag stays false and nothing draws or operates a
    // half-built station.
    state.StationBuilt = true;
}
