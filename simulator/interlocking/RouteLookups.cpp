/*
 * Provides the lookups that route setting and the signal-box levers share, all reading the state
 * without changing it. StepAlongTrack is the single step that every route walk repeats until it
 * returns an off-track position. FindRouteByButtons and FindStartByEnd map between buttons and
 * routes, and the release-lever and signal searches scan the tables of the shown station.
 * FindRoutePanelLamp uses RouteSignalKeyOf to choose between a direct lamp lookup by section and
 * direction and the outward search of SearchSignalOutward.
 */
#include "simulator/interlocking/RouteLookups.h"

#include "simulator/app/SimState.h"

WalkPosition StepAlongTrack(const SimState& state, WalkPosition at, int d) {
    if (at.Section != 0) {
        const TTrackSection& section = state.TrackSections[at.Section];
        // A section stores its neighbour in each direction as a section index and a switch index,
        // both indexed by d.
        return {section.NextSection[std::size_t(d)], section.NextSwitch[std::size_t(d)]};
    }
    if (at.Switch != 0) {
        const TSwitch& w = state.Switches[at.Switch];
        // Entering at the tip, the walk takes the branch of the current position. Trailing from
        // either branch, it returns to the tip.
        if (w.FacingDirection == d) {
            const std::size_t p = w.Position == 0 ? 0 : 1;
            return {w.BranchSection[p], w.BranchSwitch[p]};
        }
        return {w.TipSection, w.TipSwitch};
    }
    // A position with neither index set is already off the track and stays so.
    return {};
}

bool WalkFacesSwitch(const SimState& state, int w, int d) {
    return state.Switches[w].FacingDirection == d;
}

int FindRouteByButtons(const SimState& state, int start, int end) {
    if (!state.RouteStartButtons.valid(start) || end == 0)
        return 0;
    const TRouteStartButton& s = state.RouteStartButtons[start];
    // Both lists are 1-based. A count larger than StartButtonListRoom is cut to the room, so the
    // scan stays inside the arrays.
    for (int i = 1; i <= s.List1Count && i <= StartButtonListRoom; ++i)
        if (s.EndList1[std::size_t(i)] == end)
            return s.RouteList1[std::size_t(i)];
    for (int i = 1; i <= s.List2Count && i <= StartButtonListRoom; ++i)
        if (s.EndList2[std::size_t(i)] == end)
            return s.RouteList2[std::size_t(i)];
    return 0;
}

int FindStartByEnd(const SimState& state, int end) {
    for (int k = 1; k <= state.RouteStartButtons.count(); ++k) {
        const TRouteStartButton& s = state.RouteStartButtons[k];
        if (s.ChosenEnd1 == end || s.ChosenEnd2 == end)
            return k;
    }
    return 0;
}

std::vector<TSignalBoxPanel*> CurrentSignalBoxes(const SimState& state) {
    std::vector<TSignalBoxPanel*> boxes;
    if (!state.HasCurrentStation())
        return boxes;
    const TStation& station = state.StationRecords[state.CurrentStation];
    // Slot 0 is skipped because panels are 1-based. The size test bounds SignalBoxCount by the
    // vector, and null slots are passed over.
    for (int b = 1; b <= station.SignalBoxCount && b < int(station.SignalBoxPanels.size()); ++b)
        if (TSignalBoxPanel* box = station.SignalBoxPanels[std::size_t(b)])
            boxes.push_back(box);
    return boxes;
}

ReleaseLeverRef FindReleaseLeverOfStart(const SimState& state, int start) {
    for (TSignalBoxPanel* box : CurrentSignalBoxes(state)) {
        if (box->ReleaseLevers == nullptr)
            continue;
        // The smaller of the stated count and the table's size bounds the scan.
        const int count = std::min<int>(box->ReleaseLeverCount, box->ReleaseLevers->count());
        for (int k = 1; k <= count; ++k)
            if ((*box->ReleaseLevers)[k].StartButton == start)
                return {box, k};
    }
    return {};
}

int FindStationSignal(const SimState& state, int section, int direction) {
    for (int k = 1; k <= state.Signals.count(); ++k) {
        const TSignal& signal = state.Signals[k];
        if (signal.Section == section && signal.Direction == direction && HoldsTrains(signal.Kind))
            return k;
    }
    return 0;
}

int SearchSignalOutward(const SimState& state, const TRouteStartButton& s,
                        const std::function<int(int section)>& lookup) {
    // The search first runs against the start's direction. Example: with Direction 1, d is 0; at
    // the first section whose next element in direction 0 is a switch, d becomes 1 and the walk
    // begins again from StartSection.
    int d = 1 - s.Direction;
    int section = s.StartSection;
    bool restarted = false;
    // Each direction can pass every section once; more means a loop in the track data.
    for (int steps = 0; section != 0 && steps <= 2 * state.TrackSections.count(); ++steps) {
        if (const int found = lookup(section))
            return found;
        const TTrackSection& at = state.TrackSections[section];
        if (at.NextSection[std::size_t(d)] != 0) {
            section = at.NextSection[std::size_t(d)];
        } else if (at.NextSwitch[std::size_t(d)] != 0 && !restarted) {
            restarted = true;
            d = s.Direction;
            section = s.StartSection;
        } else {
            return 0;
        }
    }
    return 0;
}

RouteSignalKey RouteSignalKeyOf(const SimState& state, int s, int e, int f) {
    const TRouteStartButton& start = state.RouteStartButtons[s];
    const TRouteEndButton& end = state.RouteEndButtons[e];
    if (f == 0) {
        // An end in the start's direction keys the signal by the end's own section and direction.
        // An end against it is searched outward in the start's direction.
        if (end.Direction == start.Direction)
            return {false, end.Section, end.Direction};
        return {true, 0, start.Direction};
    }
    const TRouteEndButton& first = state.RouteEndButtons[f];
    // With two ends, e gives the key when it runs in the start's direction; otherwise f is used,
    // whatever its direction.
    const TRouteEndButton& same = end.Direction == start.Direction ? end : first;
    return {false, same.Section, same.Direction};
}

int FindRoutePanelLamp(const SimState& state, int s, int e, int f) {
    const RouteSignalKey key = RouteSignalKeyOf(state, s, e, f);
    const auto lampAt = [&state, &key](int section) {
        return FindPanelSignalLamp(state.PanelSignalLamps, std::uint8_t(section),
                                   std::uint8_t(key.Direction));
    };
    if (key.Outward)
        return SearchSignalOutward(state, state.RouteStartButtons[s], lampAt);
    return lampAt(key.Section);
}
