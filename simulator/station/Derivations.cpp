/*
 * Recomputes the built-in station's working state from its records: indication states of the shown
 * panel, switch working fields, switch positions from levers, and the signal-box levers mirrored
 * from the dispatcher panel's buttons. RefreshSectionIndications first clears every track
 * section's IndicationSection and then binds only the sections of the active panel. Binding
 * indices are stored in uint8_t fields.
 */
#include "simulator/station/Derivations.h"

#include "simulator/station/SectionIndication.h"
#include "simulator/station/StationState.h"

namespace {

// Occupied before any lock; a section or switch that is neither shows Off.
IndicationState indicationFor(bool occupied, bool locked) {
    if (occupied)
        return IndicationState::Occupied;
    return locked ? IndicationState::Route : IndicationState::Off;
}

bool switchLocked(const TSwitch& sw) {
    return sw.RouteLocked != 0 || sw.LeverLocked != 0;
}

// A branch of a switch lights only while the switch lies towards it.
IndicationState branchIndication(const TSwitch& sw, int position) {
    // position is 0 or 1, compared with the switch's Position.
    if (sw.Position != position)
        return IndicationState::Off;
    return indicationFor(sw.Occupied != 0, switchLocked(sw));
}

// Clearing first leaves track sections that the active panel does not show unbound, rather than
// pointing into the other panel's list.
void clearSectionBindings(StationState& state) {
    for (int t = 1; t <= state.TrackSections.count(); ++t)
        state.TrackSections[t].IndicationSection = 0;
}

void refreshDispatcherPanel(StationState& state) {
    clearSectionBindings(state);
    RecordArray<TIndicationSection>& sections = state.DispatcherSections;
    for (int i = 1; i <= sections.count(); ++i) {
        const int t = sections[i].TrackSection;
        // A section that shows no track section keeps its state.
        if (!state.TrackSections.valid(t))
            continue;
        TTrackSection& track = state.TrackSections[t];
        track.IndicationSection = std::uint8_t(i);
        const IndicationState indication =
            indicationFor(track.Occupied != 0, track.RouteLocked != 0 || track.EndReserved != 0);
        SetSectionIndicationState(i, indication, sections, state.DispatcherElements);
    }
}

void refreshSwitchLegElements(StationState& state) {
    for (int e = 1; e <= state.SignalBoxElements.count(); ++e) {
        TIndicationElement& element = state.SignalBoxElements[e];
        if (element.Switch == 0 || !state.Switches.valid(element.Switch))
            continue;
        TSwitch& sw = state.Switches[element.Switch];
        // An element whose Leg is neither position is shown as branch 1 but fills no LegElement
        // slot.
        int position = 1;
        if (element.Leg == SwitchLeg::Position0) {
            sw.LegElement[0] = std::uint8_t(e);
            position = 0;
        } else if (element.Leg == SwitchLeg::Position1) {
            sw.LegElement[1] = std::uint8_t(e);
        }
        // A switch that is not at rest blinks on every element it has, whatever the branch.
        element.State = SwitchAtRest(sw) ? branchIndication(sw, position) : IndicationState::Blinking;
    }
}

void refreshSignalBoxSections(StationState& state) {
    for (int i = 1; i <= state.SignalBoxSections.count(); ++i) {
        const TIndicationSection& section = state.SignalBoxSections[i];
        IndicationState indication = IndicationState::Off;
        if (section.Switch != 0) {
            // section.Leg indexes IndicationSection, so legs above Position1 are skipped, as are
            // switch numbers that are not valid records.
            if (!state.Switches.valid(section.Switch) || section.Leg > SwitchLeg::Position1)
                continue;
            TSwitch& sw = state.Switches[section.Switch];
            sw.IndicationSection[section.Leg] = std::uint8_t(i);
            indication = section.Leg == SwitchLeg::Common
                             ? indicationFor(sw.Occupied != 0, switchLocked(sw))
                             : branchIndication(sw, section.Leg - SwitchLeg::Position0);
        } else if (state.TrackSections.valid(section.TrackSection)) {
            TTrackSection& track = state.TrackSections[section.TrackSection];
            track.IndicationSection = std::uint8_t(i);
            indication = indicationFor(track.Occupied != 0, track.RouteLocked != 0 || track.LeverLocked != 0);
        } else {
            // A section with no switch and no valid track section keeps its state.
            continue;
        }
        SetSectionIndicationState(i, indication, state.SignalBoxSections, state.SignalBoxElements);
    }
}

} // namespace

void RefreshSectionIndications(StationState& state) {
    // Any other panel value leaves bindings and states as they are.
    if (state.ActivePanel == StationPanel::Dispatcher) {
        refreshDispatcherPanel(state);
    } else if (state.ActivePanel == StationPanel::SignalBox) {
        clearSectionBindings(state);
        // Sections after the leg elements: a stroke that is both keeps what its section gives it.
        refreshSwitchLegElements(state);
        refreshSignalBoxSections(state);
    }
}

void InitSwitchWorkingFields(StationState& state) {
    for (int w = 1; w <= state.Switches.count(); ++w) {
        TSwitch& sw = state.Switches[w];
        // Way order puts the tip first, then branch 0 and branch 1.
        sw.WaySection = {sw.TipSection, sw.BranchSection[0], sw.BranchSection[1]};
        sw.WaySwitch = {sw.TipSwitch, sw.BranchSwitch[0], sw.BranchSwitch[1]};
        // The copies hold the bindings and lengths as they stand at the time of the call.
        sw.LegElementCopy = sw.LegElement;
        sw.IndicationSectionCopy = sw.IndicationSection;
        sw.BranchLengthCopy = sw.BranchLength;
    }
}

void SetSwitchesFromLevers(StationState& state) {
    for (int v = 1; v <= state.SwitchLevers.count(); ++v) {
        const TSwitchLever& lever = state.SwitchLevers[v];
        // Switch numbers that are not valid records, such as an unused second switch, are skipped.
        const auto place = [&](int w, std::uint8_t invert) {
            if (state.Switches.valid(w))
                state.Switches[w].Position = LeverAskedPosition(lever, invert);
        };
        place(lever.SwitchA, lever.InvertA);
        place(lever.SwitchB, lever.InvertB);
    }
}

std::uint8_t LeverAskedPosition(const TSwitchLever& lever, std::uint8_t invert) {
    // Example: Turned and invert both set, or both clear, give 0; exactly one of them set gives 1,
    // so the invert flag flips the position.
    return (lever.Turned != 0) == (invert != 0) ? 0 : 1;
}

void MirrorDispatcherStates(StationState& state) {
    if (state.ActivePanel != StationPanel::SignalBox)
        return;
    for (int r = 1; r <= state.ReleaseLevers.count(); ++r) {
        TReleaseLever& lever = state.ReleaseLevers[r];
        if (!state.RouteStartButtons.valid(lever.StartButton))
            continue;
        // The button's state is copied first and is turned into Blinking only for the case below.
        lever.State = state.RouteStartButtons[lever.StartButton].State;
        // A set route whose train has entered waits for its release: the lever blinks.
        if (lever.State == ButtonState::Steady && state.ReleaseLampPairs.valid(lever.LampPair) &&
            state.ReleaseLampPairs[lever.LampPair].State == ReleaseLampState::RedWhite)
            lever.State = ButtonState::Blinking;
    }
    for (int l = 1; l <= state.RouteLockLevers.count(); ++l) {
        TRouteLockLever& lever = state.RouteLockLevers[l];
        if (!state.RouteEndButtons.valid(lever.EndButton))
            continue;
        const ButtonState end = state.RouteEndButtons[lever.EndButton].State;
        // A route end button that is steady or blinking makes the route-lock lever steady; every
        // other state leaves it dark.
        lever.State = end == ButtonState::Steady || end == ButtonState::Blinking ? ButtonState::Steady
                                                                                 : ButtonState::Dark;
    }
}
