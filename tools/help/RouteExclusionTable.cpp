/*
 * Works out which dispatcher-panel route choices block each other. RouteChoiceRows pairs each
 * place's departure and entry start with that place's table rows. TrackHeld and TrackNeeded both
 * walk a route's locking from its end button back to the start's boundary, and RoutePositions
 * decides which branch each faced switch leads on by. RouteExclusions builds both sets once per
 * choice, then compares every pair of choices from different places.
 */
#include "RouteExclusionTable.h"

#include "simulator/station/StationState.h"

#include <algorithm>
#include <map>

namespace {

// The positions route r needs: each switch of its pairs, and the switch coupled to it, which the route
// places with it.
std::map<int, int> RoutePositions(const StationState& station, int r) {
    std::map<int, int> positions;
    // An invalid route gives an empty map, so the walk follows each faced switch's current
    // position.
    if (!station.Routes.valid(r))
        return positions;
    const TRoute& route = station.Routes[r];
    for (int i = 1; i <= route.PairCount; ++i) {
        const TRoutePair& pair = route.Pairs[std::size_t(i)];
        if (!station.Switches.valid(pair.Switch))
            continue;
        // Pair position 2 maps to branch 1 and any other value to branch 0.
        const int position = pair.Position == 2 ? 1 : 0;
        positions[pair.Switch] = position;
        const TSwitch& w = station.Switches[pair.Switch];
        if (w.CoupledSwitch != 0)
            positions[w.CoupledSwitch] = w.CoupledInverted != 0 ? 1 - position : position;
    }
    return positions;
}

// One step of a walk: either a section (sw 0) or a switch, with faced set when the walk meets the
// switch from its facing side.
struct Walked {
    int section = 0;
    int sw = 0;
    bool faced = false;
};

// The walk of a route's locking, from the end button's section in its direction towards the start's
// boundary, one step first; a faced switch leads on by the branch the route needs, or where the route
// does not place it, by the branch it lies in. The walk ends after the start's boundary section or
// switch.
std::vector<Walked> WalkRoute(const StationState& station, const RouteChoiceRow& choice) {
    const TRouteStartButton& start = station.RouteStartButtons[choice.start];
    const TRouteEndButton& end = station.RouteEndButtons[choice.endButton];
    const std::map<int, int> positions = RoutePositions(station, choice.route);
    // The end button's direction indexes NextSection and NextSwitch and is compared with each
    // switch's facing direction.
    const int d = end.Direction;
    std::vector<Walked> walked;
    int section = end.Section;
    int sw = 0;
    // From a section the walk follows its next section or switch in direction d. A switch faced in
    // d leads on by one branch. Any other switch is trailed back to its tip.
    const auto step = [&] {
        if (section != 0) {
            const TTrackSection& s = station.TrackSections[section];
            section = s.NextSection[std::size_t(d)];
            sw = s.NextSwitch[std::size_t(d)];
            return;
        }
        const TSwitch& w = station.Switches[sw];
        if (w.FacingDirection == d) {
            const auto needed = positions.find(sw);
            // The route's needed position wins over the switch's current Position; either value is
            // reduced to branch 0 when it is 0, else to branch 1.
            const std::size_t p = (needed != positions.end() ? needed->second : w.Position) == 0 ? 0 : 1;
            section = w.BranchSection[p];
            sw = w.BranchSwitch[p];
        } else {
            section = w.TipSection;
            sw = w.TipSwitch;
        }
    };
    // The first step comes before the loop, so the end button's own section is never pushed;
    // AddWalkedTrack adds it separately.
    step();
    // The step limit stops a walk whose track data loops back on itself, even when the start's
    // boundary is never reached.
    const int limit = station.TrackSections.count() + station.Switches.count();
    // The walk also ends when a step leads to neither a section nor a switch.
    for (int steps = 0; (section != 0 || sw != 0) && steps <= limit; ++steps) {
        if (section != 0) {
            walked.push_back({section, 0, false});
            // The boundary is pushed before the break, so it belongs to the walk.
            if (section == start.StartSection)
                break;
        } else {
            const bool faced = station.Switches[sw].FacingDirection == d;
            walked.push_back({0, sw, faced});
            if (sw == start.StartSwitch)
                break;
        }
        step();
    }
    return walked;
}

// True when the end button points the other way from the start button.
bool EndAgainstStart(const StationState& station, const RouteChoiceRow& choice) {
    return station.RouteEndButtons[choice.endButton].Direction !=
           station.RouteStartButtons[choice.start].Direction;
}

// The walked track, a boundary switch that the walk faces left out.
void AddWalkedTrack(const StationState& station, const RouteChoiceRow& choice, RouteTrack& track) {
    const int boundary = station.RouteStartButtons[choice.start].StartSwitch;
    // The walk starts past the end's section, so that section is held only when the end lies
    // against the start.
    if (EndAgainstStart(station, choice))
        track.sections.insert(station.RouteEndButtons[choice.endButton].Section);
    for (const Walked& at : WalkRoute(station, choice)) {
        if (at.section != 0)
            track.sections.insert(at.section);
        else if (at.sw != boundary || !at.faced)
            track.switches.insert(at.sw);
    }
}

// True when the two sets share an element; an empty set never meets anything.
bool Meet(const std::set<int>& a, const std::set<int>& b) {
    return std::any_of(a.begin(), a.end(), [&b](int k) { return b.count(k) != 0; });
}

} // namespace

std::vector<RouteChoiceRow> RouteChoiceRows(const StationState& station,
                                            const std::vector<DispatcherPlace>& places,
                                            const std::vector<DispatcherRouteRow>& rows) {
    std::vector<RouteChoiceRow> choices;
    for (std::size_t p = 0; p < places.size(); ++p)
        for (const int start : {places[p].departureStart, places[p].entryStart}) {
            if (!station.RouteStartButtons.valid(start))
                continue;
            for (const DispatcherRouteRow& row : rows)
                if (row.place == p)
                    choices.push_back(
                        {p, start, row.list, row.route, row.endButton, row.endTrack, row.variant});
        }
    return choices;
}

RouteTrack TrackHeld(const StationState& station, const RouteChoiceRow& choice) {
    RouteTrack track;
    AddWalkedTrack(station, choice, track);
    track.endButtons.insert(choice.endButton);
    return track;
}

// Unlike TrackHeld, this also takes every switch of the route's pairs, including those the walk
// never passes.
RouteTrack TrackNeeded(const StationState& station, const RouteChoiceRow& choice, bool signalBox) {
    RouteTrack track;
    AddWalkedTrack(station, choice, track);
    if (station.Routes.valid(choice.route)) {
        const TRoute& route = station.Routes[choice.route];
        for (int i = 1; i <= route.PairCount; ++i) {
            const int w = route.Pairs[std::size_t(i)].Switch;
            if (!station.Switches.valid(w))
                continue;
            track.switches.insert(w);
            // The panel places a coupled switch with its partner; the box's levers leave it to its own.
            if (!signalBox && station.Switches[w].CoupledSwitch != 0)
                track.switches.insert(station.Switches[w].CoupledSwitch);
        }
    }
    track.endButtons.insert(choice.endButton);
    return track;
}

std::vector<std::vector<std::size_t>> RouteExclusions(const StationState& station,
                                                      const std::vector<DispatcherPlace>& places,
                                                      const std::vector<RouteChoiceRow>& choices) {
    std::vector<RouteTrack> held;
    std::vector<RouteTrack> needed;
    for (const RouteChoiceRow& choice : choices) {
        // held and needed are parallel to choices, index for index; choice.place must index
        // places, as RouteChoiceRows guarantees.
        held.push_back(TrackHeld(station, choice));
        needed.push_back(TrackNeeded(station, choice, places[choice.place].signalBox));
    }
    std::vector<std::vector<std::size_t>> exclusions(choices.size());
    // Choice h is blocked by q when what h needs meets what q holds. The relation need not be
    // symmetric, because needed sets can hold switches that held sets lack. If choice 0 of place A
    // needs switch 4 and choice 3 of place B holds it, exclusions[0] gets 3.
    for (std::size_t h = 0; h < choices.size(); ++h)
        for (std::size_t q = 0; q < choices.size(); ++q)
            if (choices[q].place != choices[h].place &&
                (Meet(needed[h].sections, held[q].sections) || Meet(needed[h].switches, held[q].switches) ||
                 Meet(needed[h].endButtons, held[q].endButtons)))
                exclusions[h].push_back(q);
    return exclusions;
}
