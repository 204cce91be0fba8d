/*
 * Tracks which track circuits trains occupy by walking sections and switches along the switches'
 * current positions. stepFrom gives the next element, entryBoundary and exitBoundary stop a walk
 * at a circuit's ends, and walkLimit caps every walk. Occupying marks the circuit ahead of a head.
 * Releasing walks back from an element, but first rebuilds every running train's circuits so that
 * elements still holding another train stay occupied. Panel lamps change only for the station
 * shown.
 */
#include "simulator/interlocking/TrackOccupancy.h"

#include "simulator/app/SimState.h"
#include "simulator/interlocking/ShownIndications.h"

#include <set>
#include <utility>

namespace {

// At most one of Section and Switch is set in use; both 0 marks the end of a walk.
struct Position {
    int Section = 0;
    int Switch = 0;
    bool end() const { return Section == 0 && Switch == 0; }
};

// Every element at most once: a walk never runs longer than the track has elements.
int walkLimit(const SimState& state) {
    // Example: 10 sections and 4 switches allow 15 steps.
    return state.TrackSections.count() + state.Switches.count() + 1;
}

bool faces(const TSwitch& sw, int direction) {
    return sw.FacingDirection == direction;
}

// The element beyond `at` for a walk in `direction` (both 0 at the end of the track or at a line).
Position stepFrom(const SimState& state, Position at, int direction) {
    if (at.Section != 0) {
        const TTrackSection& s = state.TrackSections[at.Section];
        const int next = s.NextSection[std::size_t(direction)];
        return next != 0 ? Position{next, 0} : Position{0, s.NextSwitch[std::size_t(direction)]};
    }
    const TSwitch& w = state.Switches[at.Switch];
    // A facing switch leads on through way 1 or 2 by its position (1 + Position); a trailing
    // switch always leads on through way 0, its tip.
    const std::size_t way = faces(w, direction) ? std::size_t(1 + w.Position) : 0;
    return w.WaySection[way] != 0 ? Position{w.WaySection[way], 0} : Position{0, w.WaySwitch[way]};
}

bool entryBoundary(const SimState& state, Position at, int direction) {
    if (at.Section != 0)
        return state.TrackSections[at.Section].Boundary[std::size_t(1 - direction)] != 0;
    const TSwitch& w = state.Switches[at.Switch];
    // Entered facing, the walk comes in over the tip; entered trailing, it comes in over the
    // branch the switch lies for.
    return (faces(w, direction) ? w.TipBoundary : w.BranchBoundary[w.Position]) != 0;
}

bool exitBoundary(const SimState& state, Position at, int direction) {
    if (at.Section != 0)
        return state.TrackSections[at.Section].Boundary[std::size_t(direction)] != 0;
    const TSwitch& w = state.Switches[at.Switch];
    // Left facing, the walk goes out over the branch the switch lies for; left trailing, it goes
    // out over the tip.
    return (faces(w, direction) ? w.BranchBoundary[w.Position] : w.TipBoundary) != 0;
}

void occupySwitch(SimState& state, TSwitch& w, bool shown) {
    w.Occupied = 1;
    // The occupied flag is set for every station, but lamps change only on the signal-box panel of
    // the station shown.
    if (!shown || state.ActivePanel != StationPanel::SignalBox)
        return;
    SetSignalBoxElement(state, w.LegElementCopy[w.Position], IndicationState::Occupied);
    // Entry 0 is the section lit whatever the position, as the common section in
    // RefreshSwitchIndication; entry 1 + Position is the section of the branch the switch lies
    // for.
    SetSignalBoxSection(state, w.IndicationSectionCopy[0], IndicationState::Occupied);
    SetSignalBoxSection(state, w.IndicationSectionCopy[std::size_t(1 + w.Position)],
                        IndicationState::Occupied);
}

using Element = std::pair<int, int>; // (section, switch), one of them 0

bool validElement(const SimState& state, Position at) {
    return at.Section != 0 ? state.TrackSections.valid(at.Section) : state.Switches.valid(at.Switch);
}

// The elements of at's circuit from `at` on in `direction`, up to the circuit's boundary.
void addCircuitAhead(const SimState& state, Position at, int direction, std::set<Element>& into) {
    const int limit = walkLimit(state);
    // Stops at the end of the track, at an invalid index, or after walkLimit steps.
    for (int n = 0; n < limit && !at.end() && validElement(state, at); ++n) {
        into.insert({at.Section, at.Switch});
        if (exitBoundary(state, at, direction))
            return;
        at = stepFrom(state, at, direction);
        // The element beyond is not added when the walk would enter it over its boundary.
        if (!at.end() && validElement(state, at) && entryBoundary(state, at, direction))
            return;
    }
}

// What train t keeps occupied in `station`: the elements from its rear (the line's entry section while
// the rear is still on the line) to its head (the end of the track once the head is out on a line), and
// the rest of the circuits at both ends.
void addTrainCircuits(const SimState& state, const TTrain& t, int station, std::set<Element>& into) {
    // A head or rear counts as in the station only when it belongs to that station and stands on
    // an element; otherwise it is out on a line.
    const bool headIn = t.HeadStation == station && (t.HeadSection != 0 || t.HeadSwitch != 0);
    const bool rearIn = t.RearStation == station && (t.RearSection != 0 || t.RearSwitch != 0);
    if (!headIn && !rearIn)
        return;
    // The walk follows the head's direction when the head is here, else the rear's.
    const int d = headIn ? t.HeadDir : t.RearDir;
    Position at{t.RearSection, t.RearSection != 0 ? 0 : t.RearSwitch};
    // With the rear still on a line, the walk starts at that line's entry section for the rear's
    // direction. With no valid line the train adds nothing.
    if (!rearIn)
        at = state.LineRecords.valid(t.RearLine)
                 ? Position{state.LineRecords[t.RearLine].EntrySection[std::size_t(t.RearDir)], 0}
                 : Position{};
    if (at.end() || !validElement(state, at))
        return;
    const Position head =
        headIn ? Position{t.HeadSection, t.HeadSection != 0 ? 0 : t.HeadSwitch} : Position{};
    // First, the part of the rear's circuit that lies behind the rear, walking against d.
    addCircuitAhead(state, at, 1 - d, into);
    const int limit = walkLimit(state);
    // Walks from the rear to the head. With the head out on a line, head is the end Position,
    // which matches no element, so the walk runs on to the end of the track or to the limit.
    for (int n = 0; n < limit; ++n) {
        into.insert({at.Section, at.Switch});
        const Position after = stepFrom(state, at, d);
        if ((at.Section == head.Section && at.Switch == head.Switch) || after.end() ||
            !validElement(state, after))
            break;
        at = after;
    }
    // Then the rest of the circuit ahead of the last element reached.
    addCircuitAhead(state, at, d, into);
}

// Frees one element of a circuit behind a train and shows it.
// The rear leaves the element: it is clear, and a lock an emergency cancel kept under the train goes with
// the train.
void freeElement(SimState& state, Position at, bool shown) {
    if (at.Section != 0) {
        TTrackSection& s = state.TrackSections[at.Section];
        s.Occupied = 0;
        if (s.LockKeptForTrain != 0)
            s.RouteLocked = s.LockKeptForTrain = 0;
        if (s.IndicationSection != 0 && shown)
            SetShownSectionIndication(state, s.IndicationSection, FreedSectionIndication(state, s));
    } else {
        TSwitch& w = state.Switches[at.Switch];
        w.Occupied = 0;
        if (w.LockKeptForTrain != 0)
            w.RouteLocked = w.LockKeptForTrain = 0;
        if (shown && state.ActivePanel == StationPanel::SignalBox)
            RefreshSwitchIndication(state, at.Switch);
    }
}

// The circuits the running trains of `station` are in, but for train `except`.
std::set<Element> circuitsWithTrains(const SimState& state, int station, const TTrain* except = nullptr) {
    std::set<Element> circuits;
    // Trains are indexed from 1 to LiveTrainCount; inactive trains are skipped, and so is
    // `except`, which is compared by address.
    for (int k = 1; k <= state.LiveTrainCount(); ++k)
        if (state.LiveTrains[k].Active != 0 && &state.LiveTrains[k] != except)
            addTrainCircuits(state, state.LiveTrains[k], station, circuits);
    return circuits;
}

} // namespace

bool TrainInCircuitOf(const SimState& state, int section, int sw, int station) {
    // The key has switch 0 whenever a section is given, as the set stores elements.
    return circuitsWithTrains(state, station).count({section, section != 0 ? 0 : sw}) != 0;
}

bool SwitchAheadTakenByAnotherTrain(const SimState& state, const TTrain& self, int sw) {
    // An unoccupied switch is never taken.
    if (state.Switches[sw].Occupied == 0)
        return false;
    const Position head{self.HeadSection, self.HeadSection != 0 ? 0 : self.HeadSwitch};
    // With the head nowhere on the track, or with a boundary between the head and the switch, the
    // occupation cannot come from the head's own circuit, so any occupation counts as taken.
    if (head.end() || exitBoundary(state, head, self.HeadDir) || entryBoundary(state, {0, sw}, self.HeadDir))
        return true;
    // Otherwise the switch lies in the head's own circuit, and it counts as taken only when
    // another running train's circuits include it.
    return circuitsWithTrains(state, self.HeadStation, &self).count({0, sw}) != 0;
}

void OccupyTrackChain(SimState& state, int section, int sw, int direction, int station) {
    const bool shown = station == state.CurrentStation;
    Position at{section, section != 0 ? 0 : sw};
    const int limit = walkLimit(state);
    for (int n = 0; !at.end() && n < limit; ++n) {
        // The first element is taken even when it is entered over a boundary; any later element
        // stops the walk at one.
        if (n != 0 && entryBoundary(state, at, direction))
            break;
        if (at.Section != 0) {
            TTrackSection& s = state.TrackSections[at.Section];
            // Elements that are already occupied are not lit again.
            if (s.Occupied == 0) {
                s.Occupied = 1;
                if (s.IndicationSection != 0 && shown)
                    SetShownSectionIndication(state, s.IndicationSection, IndicationState::Occupied);
            }
        } else {
            TSwitch& w = state.Switches[at.Switch];
            if (w.Occupied == 0)
                occupySwitch(state, w, shown);
        }
        if (exitBoundary(state, at, direction))
            break;
        at = stepFrom(state, at, direction);
    }
}

void ReleaseTrackChain(SimState& state, int section, int sw, int direction, int station) {
    const bool shown = station == state.CurrentStation;
    // The release walk goes backwards: for example, direction 1 walks with key 0.
    const int walk = 1 - direction;
    Position at{section, section != 0 ? 0 : sw};
    // Built once before any element is freed. Circuits come from train positions and boundaries,
    // not from occupied flags, so freeing does not change the set.
    const std::set<Element> withTrains = circuitsWithTrains(state, station);
    const int limit = walkLimit(state);
    for (int n = 0; !at.end() && n < limit; ++n) {
        if (n != 0 && entryBoundary(state, at, walk))
            break;
        // Elements in a circuit some train is in keep their state, but the walk goes on past them.
        if (withTrains.count({at.Section, at.Switch}) == 0)
            freeElement(state, at, shown);
        if (exitBoundary(state, at, walk))
            break;
        at = stepFrom(state, at, walk);
    }
}

void RefreshSwitchIndication(SimState& state, int sw) {
    const TSwitch& w = state.Switches[sw];
    // While the switch throws, both leg lamps blink and the sections are left as they are.
    if (!SwitchAtRest(w)) {
        for (const int element : w.LegElementCopy)
            SetSignalBoxElement(state, element, IndicationState::Blinking);
        return;
    }
    IndicationState target = IndicationState::Off;
    if (w.Occupied != 0)
        target = IndicationState::Occupied;
    else if (w.RouteLocked != 0 || w.LeverLocked != 0)
        target = IndicationState::Route;
    for (int leg = 0; leg < 2; ++leg) {
        // Only the leg the switch lies for shows the state; the other leg is off. Example:
        // Position 1 and occupied gives leg 1 red and leg 0 off.
        const IndicationState legTarget = leg == w.Position ? target : IndicationState::Off;
        const int element = w.LegElementCopy[std::size_t(leg)];
        // A lamp is set only when its state changes; index 0 and out-of-range indices are skipped.
        if (element != 0 && state.SignalBoxElements.valid(element) &&
            state.SignalBoxElements[element].State != legTarget)
            SetSignalBoxElement(state, element, legTarget);
        const int section = w.IndicationSectionCopy[std::size_t(1 + leg)];
        if (section != 0 && state.SignalBoxSections.valid(section) &&
            state.SignalBoxSections[section].State != legTarget)
            SetSignalBoxSection(state, section, legTarget);
    }
    const int common = w.IndicationSectionCopy[0];
    // The common section shows the switch's state whatever the position.
    if (common != 0 && state.SignalBoxSections.valid(common) &&
        state.SignalBoxSections[common].State != target)
        SetSignalBoxSection(state, common, target);
}
