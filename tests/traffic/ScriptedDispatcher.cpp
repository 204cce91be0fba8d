/*
 * Drives the chosen trains through station 1 (Tarnovec) for a test. Each act() first lets the
 * telephone run, so an acceptance received this tick already counts for an exit route. Then, for
 * every active train with an unfinished Tarnovec entry, it sets an entry route while the train is
 * due in, or an exit route once it stands there. Finally it advances the lever work and dissolves
 * routes whose group cancel button is in state 1. Routes are set through the same calls a mouse
 * click reaches, and a failed try is emergency-cancelled so its start stays usable.
 * TrainsTheScriptRuns picks the trains and LeaveOutOtherTrains retires the rest.
 */
#include "traffic/ScriptedDispatcher.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/MouseDispatch.h"
#include "simulator/panel/RouteCancel.h"
#include "simulator/panel/RouteChoice.h"
#include "simulator/panel/RouteLookups.h"
#include "simulator/panel/SetRoute.h"
#include "simulator/panel/TrainRoutes.h"

#include <algorithm>
#include <array>

namespace {

// Index of Tarnovec in StationRecords; every station lookup in this file concerns that one
// station.
constexpr int Tarnovec = 1;

const TTimetableEntry* entryOf(const SimState& s, int train, int station) {
    if (!s.StationRecords.valid(station))
        return nullptr;
    // FindStationEntry gives 0 for "no entry", so Entries[0] is never handed out and 0 maps to
    // nullptr.
    const int k = FindStationEntry(s, train, station);
    return k != 0 ? &s.StationRecords[station].Entries[k] : nullptr;
}

TTimetableEntry* entryOf(SimState& s, int train, int station) {
    // Reuses the const overload; the const_cast only restores the constness the caller already had
    // on `s`.
    return const_cast<TTimetableEntry*>(entryOf(static_cast<const SimState&>(s), train, station));
}

// True when `section` is one of the tracks of the entry's track group at Tarnovec. A group number
// outside 1..TrackGroupCount, including 0, gives false, and zero slots in the group's track list
// never match.
bool inGroup(const SimState& s, const TTimetableEntry& e, int section) {
    const TStation& st = s.StationRecords[Tarnovec];
    if (e.TrackGroup < 1 || e.TrackGroup > st.TrackGroupCount)
        return false;
    for (const int track : st.TrackGroups[e.TrackGroup])
        if (track != 0 && track == section)
            return true;
    return false;
}

// The first start button met walking from `section` in `direction` over plain sections.
int startAhead(const SimState& s, int section, int direction) {
    // Bounded to ten steps and stopped at an invalid section index, so a looping or ending
    // NextSection chain ends the search with 0.
    for (int n = 0; n < 10 && s.TrackSections.valid(section); ++n) {
        if (const int b = FindStartButtonAt(s, section, 0, direction); b != 0)
            return b;
        section = s.TrackSections[section].NextSection[std::size_t(direction)];
    }
    return 0;
}

// The line beyond a start button's boundary section, in its direction; 0 none.
int lineBeyond(const SimState& s, const TRouteStartButton& b) {
    int section = b.StartSection;
    // Same ten-step bound; the first section with a nonzero Line on the button's side gives the
    // answer.
    for (int n = 0; n < 10 && s.TrackSections.valid(section); ++n) {
        if (const int line = s.TrackSections[section].Line[b.Direction]; line != 0)
            return line;
        section = s.TrackSections[section].NextSection[b.Direction];
    }
    return 0;
}

bool sectionFree(const SimState& s, int section) {
    const TTrackSection& t = s.TrackSections[section];
    // Any one of the four flags makes the track unusable as a route's end.
    return t.Occupied == 0 && t.RouteLocked == 0 && t.EndReserved == 0 && t.LeverLocked == 0;
}

bool heldByLever(const SimState& s, int start) {
    // A start with a release lever is worked from the signal box, where ScriptedLevers throws
    // wrongly lying switches itself.
    return FindReleaseLeverOfStart(s, start).Lever != 0;
}

// A route that may be chosen now: a one-list start, the route free and, unless the signal box works it
// with its levers, its switches free.
bool settable(const SimState& s, int start, int route) {
    // Switch freedom is checked only for panel-only starts; a lever start may have switches lying
    // wrong, and ScriptedLevers puts them right before locking.
    return s.RouteStartButtons[start].State == ButtonState::Dark &&
           s.RouteStartButtons[start].List2Count == 0 && s.Routes.valid(route) &&
           s.Routes[route].State == RouteState::Free &&
           (heldByLever(s, start) || RouteSwitchesFree(s, route));
}

} // namespace

// trains_ copies the parameter before telephone receives it by move, relying on trains_ being
// declared before telephone; both therefore get the full set.
ScriptedDispatcher::ScriptedDispatcher(SimState& state, RandomPort& random, std::set<int> trains)
    : s_(state), random_(random), trains_(trains), telephone(state, std::move(trains)),
      levers(state, random) {}

void ScriptedDispatcher::act() {
    telephone.act();
    for (const int k : trains_) {
        const TTrain& t = s_.LiveTrains[k];
        if (t.Active == 0)
            continue;
        const TTimetableEntry* e = entryOf(s_, k, Tarnovec);
        if (e == nullptr || e->Finished != 0)
            continue;
        const bool approaching =
            t.HeadLine != 0 && s_.LineRecords[t.HeadLine].EndStation[t.HeadDir] == Tarnovec;
        // A train with a planned but not yet actual arrival gets an entry route, both while its
        // head is on a line ending at Tarnovec and once its head is in the station. A train
        // starting here, or one that has already arrived, gets its exit route only while its head
        // is at Tarnovec.
        if (e->PlanArrival != NoTime && e->ActualArrival == NoTime &&
            (approaching || t.HeadStation == Tarnovec))
            setEntryRoute(k);
        else if (t.HeadStation == Tarnovec)
            setExitRoute(k);
    }
    // Runs after the routes are set, so a route handed over by levers.take in this tick already
    // gets its first lever step.
    levers.act();
    dissolveReleasedRoutes();
}

void ScriptedDispatcher::setEntryRoute(int k) {
    const TTrain& t = s_.LiveTrains[k];
    const TTimetableEntry* e = entryOf(s_, k, Tarnovec);
    if (e == nullptr)
        return;
    // On a line, the search starts at the line's entry section. The direction comes from which
    // side of that section the line joins: Line[0] equal to the train's line means the line lies
    // on side 0, so the train moves in direction 1; otherwise it moves in direction 0.
    int entrySection = t.HeadSection;
    int d = t.HeadDir;
    if (t.HeadLine != 0) {
        entrySection = s_.LineRecords[t.HeadLine].EntrySection[t.HeadDir];
        d = s_.TrackSections.valid(entrySection) && s_.TrackSections[entrySection].Line[0] == t.HeadLine ? 1
                                                                                                         : 0;
    }
    if (!s_.TrackSections.valid(entrySection))
        return;
    const int start = startAhead(s_, entrySection, d);
    if (start == 0 || s_.RouteStartButtons[start].State != ButtonState::Dark)
        return; // its route is set already, or still held by the previous train
    const TRouteStartButton& b = s_.RouteStartButtons[start];
    // Lists are 1-based. Ends are tried in list order, and the first one whose track is in the
    // train's group and free, and whose route can be set and is set, ends the search.
    for (int j = 1; j <= b.List1Count; ++j) {
        const int end = b.EndList1[std::size_t(j)];
        const int track = s_.RouteEndButtons[end].Section;
        const int route = b.RouteList1[std::size_t(j)];
        if (inGroup(s_, *e, track) && sectionFree(s_, track) && settable(s_, start, route) &&
            setRouteTo(start, end))
            return;
    }
}

void ScriptedDispatcher::setExitRoute(int k) {
    const TTrain& t = s_.LiveTrains[k];
    const TTimetableEntry* e = entryOf(s_, k, Tarnovec);
    // Nothing is done without a next station, an acceptance received from it, the head on a
    // section, and no route already started ahead of the head.
    if (e == nullptr || e->ToStation == 0 || e->AcceptanceReceived == NoTime || t.HeadSection == 0 ||
        t.HeadRouteStart != 0)
        return;
    // A train that stops leaves once it has arrived (or stands ready) and its departure is near.
    if (e->StopHere != 0 && ((e->ActualArrival == NoTime && e->PlanArrival != NoTime) ||
                             s_.SimTime < e->PlanDeparture - OneMinute))
        return;
    const TStation& st = s_.StationRecords[Tarnovec];
    // ExitTowards picks Tarnovec's exit towards the next station; `wanted` is the line leaving by
    // it.
    const int x = ExitTowards(st, e->ToStation);
    const int wanted = x != 0 ? st.ExitLine[std::size_t(x)] : 0;
    // The exit route starts at the boundary towards the line and ends, in the train's direction, at the
    // train's track: its signal is the one the train waits at.
    for (int start = 1; start <= s_.RouteStartButtons.count(); ++start) {
        const TRouteStartButton& b = s_.RouteStartButtons[start];
        // Only dark buttons facing the train's direction whose boundary leads onto the wanted line
        // are considered.
        if (b.Direction != t.HeadDir || b.State != ButtonState::Dark || lineBeyond(s_, b) != wanted)
            continue;
        for (int j = 1; j <= b.List1Count; ++j) {
            const int end = b.EndList1[std::size_t(j)];
            const TRouteEndButton& eb = s_.RouteEndButtons[end];
            // The end button must lie on the train's own section and face the same way, so the
            // route ends where the train stands.
            if (eb.Section == t.HeadSection && eb.Direction == t.HeadDir &&
                settable(s_, start, b.RouteList1[std::size_t(j)]) && setRouteTo(start, end))
                return;
        }
    }
}

// Start button, then end button, as two clicks make them; a route that could not be set is cancelled
// with its emergency button so that the buttons are free for a later try.
bool ScriptedDispatcher::setRouteTo(int start, int end) {
    // Each choice is followed by a left-button release, as a press and release on the panel would
    // give.
    ChooseRouteStart(s_, start);
    PanelMouseUp(s_, Qt::LeftButton);
    ChooseRouteEnd(s_, end);
    PanelMouseUp(s_, Qt::LeftButton);
    const int route = FindRouteByButtons(s_, start, end);
    // Set means the panel finished the route. A route left Chosen at a lever start counts as set
    // only if levers.take found all its levers and queued the work.
    if (s_.Routes[route].State == RouteState::Set ||
        (s_.Routes[route].State == RouteState::Chosen && heldByLever(s_, start) &&
         levers.take(start, end, route))) {
        ++routesSet;
        return true;
    }
    // Every emergency cancel button covering this start, as StartA or StartB, is operated with its
    // cover opened for the call and shut again afterwards.
    for (int k = 1; k <= s_.EmergencyCancelButtons.count(); ++k) {
        TEmergencyCancelButton& button = s_.EmergencyCancelButtons[k];
        if (button.StartA == start || button.StartB == start) {
            button.CoverOpen = 1;
            EmergencyCancelRoute(s_, random_, k);
            button.CoverOpen = 0;
        }
    }
    return false;
}

void ScriptedDispatcher::dissolveReleasedRoutes() {
    // Every group cancel button in state 1 is operated on each call.
    for (int g = 1; g <= s_.GroupCancelButtons.count(); ++g)
        if (s_.GroupCancelButtons[g].State == 1)
            CancelGroupRoute(s_, random_, g);
}

namespace {

// Trains whose Tarnovec entry names one of these track groups are kept out of the script.
constexpr std::array<int, 3> LeftOutGroups{4, 6, 7};

// True, which excludes the train, when it has no Tarnovec entry, calls at Vesec, runs between
// Jeřmanice and Mníšek or Chrastava, or uses a left-out group.
bool needsLevers(const SimState& s, int k) {
    const int e = FindStationEntry(s, k, Tarnovec);
    if (e == 0 || FindStationEntry(s, k, DefaultVesec) != 0)
        return true;
    // Through the station between Jeřmanice and the east lines.
    if (FindStationEntry(s, k, DefaultJermanice) != 0 &&
        (FindStationEntry(s, k, DefaultMnisek) != 0 || FindStationEntry(s, k, DefaultChrastava) != 0))
        return true;
    const int group = s.StationRecords[Tarnovec].Entries[e].TrackGroup;
    return std::find(LeftOutGroups.begin(), LeftOutGroups.end(), group) != LeftOutGroups.end();
}

} // namespace

// Starts from every train not excluded by needsLevers, then drops any train whose continuation
// disagrees with it.
std::set<int> TrainsTheScriptRuns(const SimState& s) {
    std::set<int> chosen;
    for (int k = 1; k <= s.LiveTrainCount(); ++k)
        if (!needsLevers(s, k))
            chosen.insert(k);
    // Repeats until a sweep changes nothing, so removals spread along chains. For 2→3→5 with only
    // 5 excluded, the first sweep drops 3, and the next one drops 2, because 2 was checked before
    // 3 went.
    for (bool changed = true; changed;) {
        changed = false;
        for (int k = 1; k <= s.LiveTrainCount(); ++k) {
            const int c = s.LiveTrains[k].ContinuesAs;
            if (c != 0 && chosen.count(k) != chosen.count(c)) {
                chosen.erase(k);
                chosen.erase(c);
                changed = true;
            }
        }
    }
    return chosen;
}

// Each train not chosen is made inactive, counted as placed and given no head or rear station. Its
// entry at every station is marked finished, so act() passes over it.
void LeaveOutOtherTrains(SimState& s, const std::set<int>& chosen) {
    for (int k = 1; k <= s.LiveTrainCount(); ++k) {
        if (chosen.count(k) != 0)
            continue;
        TTrain& t = s.LiveTrains[k];
        t.Active = 0;
        t.Placed = 1;
        t.HeadStation = t.RearStation = -1;
        for (int n = 1; n <= s.StationCount(); ++n)
            if (const int e = FindStationEntry(s, k, n); e != 0)
                s.StationRecords[n].Entries[e].Finished = 1;
    }
}
