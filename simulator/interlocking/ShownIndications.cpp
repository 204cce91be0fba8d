/*
 * Routes indication changes to the dispatcher panel or the signal-box panel. The shown-panel
 * setter writes the dispatcher's section and element arrays while the dispatcher panel is active,
 * and the signal box's arrays otherwise. The signal-box setters always write the signal box's
 * arrays. FreedSectionIndication decides whether a section a train has left falls back to Route or
 * to Off.
 */
#include "simulator/interlocking/ShownIndications.h"

#include "simulator/app/SimState.h"
#include "simulator/station/SectionIndication.h"

void SetShownSectionIndication(SimState& state, int section, IndicationState newState) {
    if (state.ActivePanel == StationPanel::Dispatcher)
        SetSectionIndicationState(section, newState, state.DispatcherSections, state.DispatcherElements);
    else
        SetSectionIndicationState(section, newState, state.SignalBoxSections, state.SignalBoxElements);
}

IndicationState FreedSectionIndication(const SimState& state, const TTrackSection& section) {
    // Example: a section with EndReserved set and no route lock shows Route on the dispatcher
    // panel but Off on the signal box. LeverLocked counts only on the signal box.
    const bool locked = state.ActivePanel == StationPanel::Dispatcher
                            ? (section.RouteLocked != 0 || section.EndReserved != 0)
                            : (section.RouteLocked != 0 || section.LeverLocked != 0);
    return locked ? IndicationState::Route : IndicationState::Off;
}

void IndicateSectionOnDispatcher(SimState& state, int trackSection, IndicationState newState) {
    if (state.ActivePanel != StationPanel::Dispatcher || !state.TrackSections.valid(trackSection))
        return;
    const TTrackSection& section = state.TrackSections[trackSection];
    // Indication section 0 means the section has none. Occupied sections are skipped so their
    // occupied indication is not overwritten.
    if (section.IndicationSection == 0 || section.Occupied != 0)
        return;
    SetSectionIndicationState(section.IndicationSection, newState, state.DispatcherSections,
                              state.DispatcherElements);
}

void SetSignalBoxSection(SimState& state, int section, IndicationState newState) {
    SetSectionIndicationState(section, newState, state.SignalBoxSections, state.SignalBoxElements);
}

void SetSignalBoxElement(SimState& state, int element, IndicationState newState) {
    // The valid() test turns element 0 or an out-of-range index into no change.
    if (state.SignalBoxElements.valid(element))
        state.SignalBoxElements[element].State = newState;
}
