#include "day/ScriptedDispatcher.h"

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/interlocking/LineBlock.h"
#include "simulator/interlocking/MouseDispatch.h"
#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/interlocking/RouteCancel.h"
#include "simulator/interlocking/RouteChoice.h"
#include "simulator/interlocking/RouteLookups.h"
#include "simulator/interlocking/SetRoute.h"
#include "simulator/interlocking/SignalBoxLeverOperations.h"
#include "simulator/interlocking/TrainRoutes.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/station/Derivations.h"

#include <QPoint>
#include <array>
#include <cmath>

namespace {

constexpr int Tarnovec = 1;

bool inGroup(const SimState& s, const TTimetableEntry& e, int section) {
    const TStation& st = s.StationRecords[Tarnovec];
    if (e.TrackGroup < 1 || e.TrackGroup > st.TrackGroupCount)
        return false;
    for (const int track : st.TrackGroups[e.TrackGroup])
        if (track != 0 && track == section)
            return true;
    return false;
}

// A track to take a train into: one of its group, and for a train that ends there one longer than the
// train, as a dispatcher takes it only onto a track that holds it.
bool takesTrain(const SimState& s, const TTrain& t, const TTimetableEntry& e, int section) {
    return inGroup(s, e, section) && s.TrackSections.valid(section) &&
           (e.ToStation != 0 || s.TrackSections[section].Length > t.TrainLength);
}

// The first start button met walking from `section` in `direction` over plain sections.
int startAhead(const SimState& s, int section, int direction) {
    for (int n = 0; n < 10 && s.TrackSections.valid(section); ++n) {
        if (const int b = FindStartButtonAt(s, section, 0, direction); b != 0)
            return b;
        section = s.TrackSections[section].NextSection[std::size_t(direction)];
    }
    return 0;
}

// Whether another train than k stands on the sections from `section` up to the first start button met
// walking from it in `direction`: the signal's route would take that train, not k behind it. In the
// section k's head stands in, only another train's head or rear counts.
bool anotherTrainUpToStart(const SimState& s, int k, int section, int direction) {
    const TTrain& t = s.LiveTrains[k];
    for (int n = 0; n < 10 && s.TrackSections.valid(section); ++n) {
        if (t.HeadLine == 0 && section == t.HeadSection) {
            for (int j = 1; j <= s.LiveTrainCount(); ++j) {
                const TTrain& o = s.LiveTrains[j];
                if (j != k && o.Active != 0 && (o.HeadSection == section || o.RearSection == section))
                    return true;
            }
        } else if (s.TrackSections[section].Occupied != 0) {
            return true;
        }
        if (FindStartButtonAt(s, section, 0, direction) != 0)
            return false;
        section = s.TrackSections[section].NextSection[std::size_t(direction)];
    }
    return false;
}

// The line beyond a start button's boundary section, in its direction; 0 none.
int lineBeyond(const SimState& s, const TRouteStartButton& b) {
    int section = b.StartSection;
    for (int n = 0; n < 10 && s.TrackSections.valid(section); ++n) {
        if (const int line = s.TrackSections[section].Line[b.Direction]; line != 0)
            return line;
        section = s.TrackSections[section].NextSection[b.Direction];
    }
    return 0;
}

// A train on the line, its head or its rear.
bool trainOnLine(const SimState& s, int line) {
    for (int k = 1; k <= s.LiveTrainCount(); ++k) {
        const TTrain& t = s.LiveTrains[k];
        if (t.Active != 0 &&
            ((t.HeadStation == 0 && t.HeadLine == line) || (t.RearStation == 0 && t.RearLine == line)))
            return true;
    }
    return false;
}

bool sectionFree(const SimState& s, int section) {
    const TTrackSection& t = s.TrackSections[section];
    return t.Occupied == 0 && t.RouteLocked == 0 && t.EndReserved == 0 && t.LeverLocked == 0;
}

bool heldByLever(const SimState& s, int start) {
    return FindReleaseLeverOfStart(s, start).Lever != 0;
}

// A route that may be chosen now: a one-list start, the route free and, unless the signal box works it
// with its levers, its switches free.
bool settable(const SimState& s, int start, int route) {
    return s.RouteStartButtons[start].State == ButtonState::Dark &&
           s.RouteStartButtons[start].List2Count == 0 && s.Routes.valid(route) &&
           s.Routes[route].State == RouteState::Free &&
           (heldByLever(s, start) || RouteSwitchesFree(s, route));
}

bool routeFree(const SimState& s, int start, int route) {
    return s.Routes.valid(route) && s.Routes[route].State == RouteState::Free &&
           (heldByLever(s, start) || RouteSwitchesFree(s, route));
}

// A two-list start's route for a train moving in `direction`: it leads from the end whose button faces
// that direction (the intermediate signal the train sets off from) to an end of the other list facing
// the other way. Which list holds which side depends on the start's direction.
struct TwoListRoute {
    int start = 0;
    int end1 = 0;
    int end2 = 0;
};

// Takes every route found.
constexpr auto anyRoute = [](const TwoListRoute&) { return true; };

// Which routes a search finds: those that could be chosen now, or every route the panel has, whatever
// holds it now.
enum class RoutesFound { Free, Any };

// The first two-list route from an end `from` accepts to an end `to` accepts, its routes free (unless any
// will do), that `take` takes.
template <typename From, typename To, typename Take = decltype(anyRoute)>
TwoListRoute findTwoListRoute(const SimState& s, int direction, From from, To to, Take take = anyRoute,
                              RoutesFound routes = RoutesFound::Free) {
    const bool any = routes == RoutesFound::Any;
    for (int start = 1; start <= s.RouteStartButtons.count(); ++start) {
        const TRouteStartButton& b = s.RouteStartButtons[start];
        if (b.List2Count == 0 || b.Direction != direction || (b.State != ButtonState::Dark && !any))
            continue;
        for (int i = 1; i <= b.List1Count; ++i) {
            const int end1 = b.EndList1[std::size_t(i)];
            const TRouteEndButton& e1 = s.RouteEndButtons[end1];
            for (int j = 1; j <= b.List2Count; ++j) {
                const int end2 = b.EndList2[std::size_t(j)];
                const TRouteEndButton& e2 = s.RouteEndButtons[end2];
                const bool fromList1 = e1.Direction == direction;
                const TRouteEndButton& origin = fromList1 ? e1 : e2;
                const TRouteEndButton& target = fromList1 ? e2 : e1;
                if (origin.Direction == direction && target.Direction != direction && from(origin) &&
                    to(target) &&
                    (any || (routeFree(s, start, b.RouteList1[std::size_t(i)]) &&
                             routeFree(s, start, b.RouteList2[std::size_t(j)]))) &&
                    take(TwoListRoute{start, end1, end2}))
                    return {start, end1, end2};
            }
        }
    }
    return {};
}

// The way on from the intermediate signal at `from`: a two-list route straight to an end `to` accepts,
// else one to a free track from which a second two-list route reaches such an end (the train waits at
// that track's signal until the second part is set); the first part one that `take` takes.
template <typename To, typename Take = decltype(anyRoute)>
TwoListRoute findWayOn(const SimState& s, int direction, int from, To to, Take take = anyRoute) {
    const auto at = [](int section) {
        return [section](const TRouteEndButton& eb) { return eb.Section == section; };
    };
    if (const TwoListRoute r = findTwoListRoute(s, direction, at(from), to, take); r.start != 0)
        return r;
    return findTwoListRoute(
        s, direction, at(from),
        [&](const TRouteEndButton& via) {
            return sectionFree(s, via.Section) &&
                   findTwoListRoute(s, direction, at(via.Section), to).start != 0;
        },
        take);
}

// Tarnovec's block end of a line shows a train let in: the consent given, or the train arrived.
bool trainComingIn(const SimState& s, int line) {
    if (!s.LineRecords.valid(line) || s.LineRecords[line].BlockKind != TBlockKind::LineBlock)
        return false;
    const TLine& l = s.LineRecords[line];
    const int b = l.BlockEndIndex[l.EndStation[0] == Tarnovec ? 0 : 1];
    return s.BlockEnds.valid(b) && (s.BlockEnds[b].State == BlockState::ConsentGiven ||
                                    s.BlockEnds[b].State == BlockState::TrainArrived);
}

// Whether a train that starts standing at Tarnovec is to be put onto `track` before `by`: not placed yet,
// its placing time earlier. The planned track occupancy shows it as a bar on the track's row from its
// placing time, and the day puts it there unasked when the track is free: neither occupied nor under a
// route.
bool placedOnBefore(const SimState& s, int track, double by) {
    for (int k = 1; k <= s.LiveTrainCount(); ++k) {
        const TTrain& t = s.LiveTrains[k];
        if (t.Active == 0 && t.Placed == 0 && t.PlaceTime != NoTime && t.StartStation == Tarnovec &&
            t.HeadSection == track && t.PlaceTime < by)
            return true;
    }
    return false;
}

// Whether a train may leave onto the line now as far as its block goes: a line with a line block needs
// the consent received, with its line clear, at Tarnovec's block end, or the exit signal stays at stop.
bool blockLetsATrainOut(const SimState& s, int line) {
    if (!s.LineRecords.valid(line) || s.LineRecords[line].BlockKind != TBlockKind::LineBlock)
        return true;
    const TLine& l = s.LineRecords[line];
    const int b = l.BlockEndIndex[l.EndStation[0] == Tarnovec ? 0 : 1];
    return !s.BlockEnds.valid(b) ||
           (s.BlockEnds[b].State == BlockState::ConsentReceived && s.BlockEnds[b].LineClear != 0);
}

bool routeInUse(const SimState& s, int route) {
    const RouteState state = s.Routes[route].State;
    return state == RouteState::Locked || state == RouteState::Set || state == RouteState::Entered ||
           state == RouteState::Chosen;
}

} // namespace

ScriptedDispatcher::ScriptedDispatcher(SimState& state, Ports& ports, TelephoneHost& host,
                                       std::set<int> trains, const DayBehaviour& behaviour)
    : ScriptedDispatcher(state, ports, host, std::move(trains), behaviour, ports.random) {}

ScriptedDispatcher::ScriptedDispatcher(SimState& state, Ports& ports, TelephoneHost& host,
                                       std::set<int> trains, const DayBehaviour& behaviour,
                                       RandomPort& choices)
    : s_(state), random_(ports.random), trains_(trains), atTarnovec_(state, Tarnovec, trains),
      behaviour_(behaviour), choices_(choices),
      telephone(state, ports, host, std::move(trains), behaviour_, choices), levers(state, ports.random) {
    telephone.wayIn = [this](int k, double departs) { return wayIn(k, departs); };
}

bool ScriptedDispatcher::wayIn(int k, double departs) const {
    return wayInPast(k, departs, false);
}

bool ScriptedDispatcher::keptOutByTrains(int k, double departs) const {
    return !telephone.hasATrack(k) || !wayInPast(k, departs, true);
}

// The way in of wayIn; with `onlyTrains`, past every route and lock, as if nothing but trains took track.
bool ScriptedDispatcher::wayInPast(int k, double departs, bool onlyTrains) const {
    const TTrain& t = s_.LiveTrains[k];
    const TTimetableEntry* e = atTarnovec_.of(s_, k);
    if (e == nullptr || e->FromStation == 0)
        return true;
    const TStation& st = s_.StationRecords[Tarnovec];
    const int x = ExitTowards(st, e->FromStation);
    const int line = x != 0 ? st.ExitLine[std::size_t(x)] : 0;
    if (!s_.LineRecords.valid(line))
        return true;
    const TLine& l = s_.LineRecords[line];
    // By then the train has run over the line and is on its way through the track it comes in on, with
    // its entry route holding that track from the moment it sets off.
    const int speed = std::max<int>(1, e->SpeedLate != 0 ? e->SpeedLate : t.Speed);
    const double through = std::max(s_.SimTime, departs) + double(l.Length) / (speed * 1000.0) / 24.0 +
                           WayInMarginMinutes * OneMinute;
    // A track it may come in on: free, and no train is to be placed on it before then.
    const auto open = [&](int track) {
        return s_.TrackSections.valid(track) &&
               (onlyTrains ? s_.TrackSections[track].Occupied == 0 : sectionFree(s_, track)) &&
               !placedOnBefore(s_, track, through);
    };
    const int entry = l.EntrySection[l.EndStation[0] == Tarnovec ? 0 : 1];
    if (!s_.TrackSections.valid(entry))
        return true;
    const int d = s_.TrackSections[entry].Line[0] == line ? 1 : 0;
    // A train standing in front of the entry signal: the next one would run up behind it.
    for (int section = entry, n = 0; n < 10 && s_.TrackSections.valid(section); ++n) {
        if (s_.TrackSections[section].Occupied != 0)
            return false;
        if (FindStartButtonAt(s_, section, 0, d) != 0)
            break;
        section = s_.TrackSections[section].NextSection[std::size_t(d)];
    }
    const int start = startAhead(s_, entry, d);
    if (start == 0 || s_.RouteStartButtons[start].List2Count != 0)
        return true;
    const TRouteStartButton& b = s_.RouteStartButtons[start];
    const auto intoGroup = [&](const TRouteEndButton& eb) {
        return takesTrain(s_, t, *e, eb.Section) && open(eb.Section);
    };
    for (int j = 1; j <= b.List1Count; ++j) {
        const int track = s_.RouteEndButtons[b.EndList1[std::size_t(j)]].Section;
        if (!open(track))
            continue;
        const auto at = [track](const TRouteEndButton& eb) { return eb.Section == track; };
        if (takesTrain(s_, t, *e, track) ||
            findTwoListRoute(s_, b.Direction, at, intoGroup, anyRoute,
                             onlyTrains ? RoutesFound::Any : RoutesFound::Free)
                    .start != 0)
            return true;
    }
    return false;
}

void ScriptedDispatcher::act() {
    telephone.act();
    strayAtRandom();
    // A start left blinking by a click at random is let go with the right button, as a dispatcher who
    // did not mean it does: while it waits for its end, no other route can be chosen.
    if (s_.RouteStartButtons.valid(s_.SelectingStart))
        CancelRouteChoice(s_, s_.SelectingStart);
    if (!Chance(choices_, behaviour_.lateRoutes))
        setRoutes();
    levers.act();
    dissolveReleasedRoutes();
    cancelStaleRoutes();
    putShuntingSignalsBack();
    workLineBlock();
}

void ScriptedDispatcher::setRoutes() {
    for (const int k : trains_) {
        const TTrain& t = s_.LiveTrains[k];
        if (t.Active == 0)
            continue;
        const TTimetableEntry* e = atTarnovec_.of(s_, k);
        if (e == nullptr || e->Finished != 0)
            continue;
        const bool approaching =
            t.HeadLine != 0 && s_.LineRecords[t.HeadLine].EndStation[t.HeadDir] == Tarnovec;
        // A train passing through records no arrival: once on its track it goes on, also from a track
        // beyond it where its exit signal stands.
        const bool passingOnItsTrack = e->PassThrough != 0 && t.HeadStation == Tarnovec &&
                                       t.HeadSection != 0 && inGroup(s_, *e, t.HeadSection);
        if (passingOnItsTrack)
            passedItsTrack_.insert(k);
        const bool goingOn =
            passingOnItsTrack || (t.HeadStation == Tarnovec && passedItsTrack_.count(k) != 0);
        if (e->PlanArrival != NoTime && e->ActualArrival == NoTime && !goingOn &&
            (approaching || t.HeadStation == Tarnovec))
            setEntryRoute(k);
        else if (t.HeadStation == Tarnovec)
            setExitRoute(k);
    }
}

void ScriptedDispatcher::setEntryRoute(int k) {
    const TTrain& t = s_.LiveTrains[k];
    const TTimetableEntry* e = atTarnovec_.of(s_, k);
    if (e == nullptr)
        return;
    int entrySection = t.HeadSection;
    int d = t.HeadDir;
    if (t.HeadLine != 0) {
        entrySection = s_.LineRecords[t.HeadLine].EntrySection[t.HeadDir];
        d = s_.TrackSections.valid(entrySection) && s_.TrackSections[entrySection].Line[0] == t.HeadLine ? 1
                                                                                                         : 0;
    }
    if (!s_.TrackSections.valid(entrySection))
        return;
    // A train behind one that stands at the signal ahead, on the line or in the station, waits its turn:
    // the route set now would be the one ahead's.
    if (anotherTrainUpToStart(s_, k, entrySection, d))
        return;
    if (t.HeadLine == 0 && !inGroup(s_, *e, t.HeadSection) && setOnwardFrom(k, t.HeadSection, t.HeadDir))
        return; // stands at an intermediate signal short of its track
    const int start = startAhead(s_, entrySection, d);
    if (start == 0)
        return;
    const TRouteStartButton& b = s_.RouteStartButtons[start];
    if (b.State != ButtonState::Dark) {
        // Its entry route is set to an intermediate signal: the way on from there.
        for (int j = 1; j <= b.List1Count; ++j)
            if (routeInUse(s_, b.RouteList1[std::size_t(j)]) &&
                s_.RouteEndButtons[b.EndList1[std::size_t(j)]].Direction != b.Direction)
                setOnwardFrom(k, s_.RouteEndButtons[b.EndList1[std::size_t(j)]].Section, b.Direction);
        return; // its route is set already, or still held by the previous train
    }
    for (int j = 1; j <= b.List1Count; ++j) {
        const int end = b.EndList1[std::size_t(j)];
        const int track = s_.RouteEndButtons[end].Section;
        const int route = b.RouteList1[std::size_t(j)];
        if (takesTrain(s_, t, *e, track) && sectionFree(s_, track) && settable(s_, start, route) &&
            setRouteTo(start, end))
            return;
    }
    // No route of the start reaches the train's group: a track from which a two-list route leads on into
    // it, as the dispatcher takes a train from a line that enters only one track. Only a track with such a
    // route of its own: one that leads on only over a further track could leave the train where no way
    // goes on once that track is taken.
    for (int j = 1; j <= b.List1Count; ++j) {
        const int end = b.EndList1[std::size_t(j)];
        const int track = s_.RouteEndButtons[end].Section;
        const int route = b.RouteList1[std::size_t(j)];
        const auto intoGroup = [&](const TRouteEndButton& eb) {
            return takesTrain(s_, t, *e, eb.Section) && sectionFree(s_, eb.Section);
        };
        const auto at = [track](const TRouteEndButton& eb) { return eb.Section == track; };
        if (!inGroup(s_, *e, track) && sectionFree(s_, track) && settable(s_, start, route) &&
            findTwoListRoute(s_, b.Direction, at, intoGroup).start != 0 && setRouteTo(start, end)) {
            setOnwardFrom(k, track, b.Direction);
            return;
        }
    }
}

// Whether the route of `start` to `end` (and to `end2`, the other end of a two-list route) would be set
// now, by the buttons or, where the signal box holds the start, by its levers: the start dark, each
// route free with its switches free and, placed as it needs them, its track free; the switches go back
// as they were. The signal box sets only a route its levers can lock and clear.
bool ScriptedDispatcher::wouldBeSet(int start, int end, int end2) {
    if (s_.RouteStartButtons[start].State != ButtonState::Dark)
        return false;
    const int route = FindRouteByButtons(s_, start, end);
    const int route2 = end2 != 0 ? FindRouteByButtons(s_, start, end2) : 0;
    const auto free = [this](int r) {
        return s_.Routes.valid(r) && s_.Routes[r].State == RouteState::Free && RouteSwitchesFree(s_, r);
    };
    if (!free(route) || (end2 != 0 && !free(route2)) ||
        (heldByLever(s_, start) && !levers.workable(start, end, end2)))
        return false;
    std::vector<PlacedSwitch> placed;
    PlaceRouteSwitches(s_, route, placed);
    if (route2 != 0)
        PlaceRouteSwitches(s_, route2, placed);
    bool endOccupied = false;
    const bool ok = CheckRouteTrack(s_, start, end, endOccupied) &&
                    (end2 == 0 || CheckRouteTrack(s_, start, end2, endOccupied));
    RestoreSwitches(s_, placed);
    return ok;
}

bool ScriptedDispatcher::routeSettableFor(int k) {
    const TTrain& t = s_.LiveTrains[k];
    const TTimetableEntry* e = atTarnovec_.of(s_, k);
    // A train behind another that stands at the signal ahead waits its turn: the route is the other's.
    if (e == nullptr || t.HeadStation != Tarnovec || t.HeadSection == 0 ||
        anotherTrainUpToStart(s_, k, t.HeadSection, t.HeadDir))
        return false;
    const auto taken = [this](const TwoListRoute& r) { return wouldBeSet(r.start, r.end1, r.end2); };
    // Out towards the next station, once it has accepted the train and the line's block lets it out: from
    // the train's track, or from the track beyond it where the exit signal stands, with the two-list
    // route from the train's track to it.
    const TStation& st = s_.StationRecords[Tarnovec];
    const int x = e->ToStation != 0 ? ExitTowards(st, e->ToStation) : 0;
    const int exitLine = x != 0 ? st.ExitLine[std::size_t(x)] : 0;
    if (e->AcceptanceReceived != NoTime && exitLine != 0 && blockLetsATrainOut(s_, exitLine))
        for (int start = 1; start <= s_.RouteStartButtons.count(); ++start) {
            const TRouteStartButton& b = s_.RouteStartButtons[start];
            if (b.Direction != t.HeadDir || b.List2Count != 0 || lineBeyond(s_, b) != exitLine)
                continue;
            for (int j = 1; j <= b.List1Count; ++j) {
                const int end = b.EndList1[std::size_t(j)];
                const TRouteEndButton& eb = s_.RouteEndButtons[end];
                if (eb.Direction != t.HeadDir)
                    continue;
                if (eb.Section == t.HeadSection) {
                    if (wouldBeSet(start, end))
                        return true;
                    continue;
                }
                // Not while a train comes in on the line: its way in leads over that track.
                if (trainComingIn(s_, exitLine))
                    continue;
                const auto toExitSignal = [&](const TRouteEndButton& last) {
                    return last.Section == eb.Section;
                };
                if (b.State == ButtonState::Dark
                        ? sectionFree(s_, eb.Section) && wouldBeSet(start, end) &&
                              findWayOn(s_, t.HeadDir, t.HeadSection, toExitSignal).start != 0
                        : routeInUse(s_, b.RouteList1[std::size_t(j)]) &&
                              findWayOn(s_, t.HeadDir, t.HeadSection, toExitSignal, taken).start != 0)
                    return true;
            }
        }
    // Into its track group, from the signal ahead of it, or from an intermediate signal short of its
    // track by a two-list route.
    if (e->ActualArrival != NoTime || inGroup(s_, *e, t.HeadSection) || passedItsTrack_.count(k) != 0)
        return false;
    const auto intoGroup = [&](const TRouteEndButton& eb) {
        return takesTrain(s_, t, *e, eb.Section) && sectionFree(s_, eb.Section);
    };
    if (findWayOn(s_, t.HeadDir, t.HeadSection, intoGroup, taken).start != 0)
        return true;
    const int start = startAhead(s_, t.HeadSection, t.HeadDir);
    if (start == 0 || s_.RouteStartButtons[start].List2Count != 0)
        return false;
    const TRouteStartButton& b = s_.RouteStartButtons[start];
    for (int j = 1; j <= b.List1Count; ++j) {
        const int end = b.EndList1[std::size_t(j)];
        const int track = s_.RouteEndButtons[end].Section;
        const bool wanted =
            sectionFree(s_, track) &&
            (takesTrain(s_, t, *e, track) || findWayOn(s_, b.Direction, track, intoGroup).start != 0);
        if (wanted && wouldBeSet(start, end))
            return true;
    }
    return false;
}

// The two-list route from the intermediate signal at `section` into a free track of the train's group.
bool ScriptedDispatcher::setOnwardFrom(int k, int section, int direction) {
    const TTimetableEntry* e = atTarnovec_.of(s_, k);
    if (e == nullptr)
        return false;
    const TTrain& t = s_.LiveTrains[k];
    const TwoListRoute r = findWayOn(s_, direction, section, [&](const TRouteEndButton& eb) {
        return takesTrain(s_, t, *e, eb.Section) && sectionFree(s_, eb.Section);
    });
    return r.start != 0 && setRouteTo(r.start, r.end1, r.end2);
}

// The first part of a departure over an intermediate signal at `section`: the two-list route from the
// train's track to that signal.
bool ScriptedDispatcher::setFirstPartTo(int k, int section) {
    const TTrain& t = s_.LiveTrains[k];
    if (!sectionFree(s_, section))
        return false;
    const TwoListRoute r = findWayOn(s_, t.HeadDir, t.HeadSection,
                                     [&](const TRouteEndButton& eb) { return eb.Section == section; });
    return r.start != 0 && setRouteTo(r.start, r.end1, r.end2);
}

void ScriptedDispatcher::setExitRoute(int k) {
    const TTrain& t = s_.LiveTrains[k];
    const TTimetableEntry* e = atTarnovec_.of(s_, k);
    if (e == nullptr || e->ToStation == 0 || t.HeadSection == 0 || t.HeadRouteStart != 0 ||
        (e->AcceptanceReceived == NoTime && !Chance(choices_, behaviour_.sentUnaccepted)))
        return;
    // A train that stops leaves once it has arrived (or stands ready) and its departure is near.
    if (e->StopHere != 0 && ((e->ActualArrival == NoTime && e->PlanArrival != NoTime) ||
                             s_.SimTime < e->PlanDeparture - OneMinute))
        return;
    const bool unaccepted = e->AcceptanceReceived == NoTime;
    const auto sent = [&] {
        if (unaccepted)
            sentUnaccepted.insert(k);
    };
    const TStation& st = s_.StationRecords[Tarnovec];
    const int x = ExitTowards(st, e->ToStation);
    const int wanted = x != 0 ? st.ExitLine[std::size_t(x)] : 0;
    // The exit route starts at the boundary towards the line and ends, in the train's direction, at the
    // train's track: its signal is the one the train waits at.
    for (int start = 1; start <= s_.RouteStartButtons.count(); ++start) {
        const TRouteStartButton& b = s_.RouteStartButtons[start];
        if (b.Direction != t.HeadDir || lineBeyond(s_, b) != wanted)
            continue;
        for (int j = 1; j <= b.List1Count; ++j) {
            const int end = b.EndList1[std::size_t(j)];
            const int route = b.RouteList1[std::size_t(j)];
            const TRouteEndButton& eb = s_.RouteEndButtons[end];
            if (eb.Direction != t.HeadDir)
                continue;
            if (eb.Section == t.HeadSection) {
                if (settable(s_, start, route) && setRouteTo(start, end)) {
                    sent();
                    return;
                }
                continue;
            }
            // The exit signal stands at another track: the exit route from there first, then the two-list
            // route from the train's track to it; not while a train is coming in on the line, whose way
            // in leads over that track.
            if (trainComingIn(s_, wanted))
                continue;
            const bool exitSet = b.State == ButtonState::Dark
                                     ? settable(s_, start, route) && sectionFree(s_, eb.Section) &&
                                           findWayOn(
                                               s_, t.HeadDir, t.HeadSection,
                                               [&](const TRouteEndButton& last) {
                                                   return last.Section == eb.Section;
                                               }).start != 0 &&
                                           setRouteTo(start, end)
                                     : routeInUse(s_, route);
            if (exitSet && setFirstPartTo(k, eb.Section)) {
                sent();
                return;
            }
        }
    }
}

// A lit route cancelled with its emergency button, and a click of either button anywhere on either
// panel: on the signal box that turns levers at random.
void ScriptedDispatcher::strayAtRandom() {
    if (s_.EmergencyCancelButtons.count() > 0 && Chance(choices_, behaviour_.emergencyCancels))
        pressEmergencyButton(choices_.Random(s_.EmergencyCancelButtons.count()) + 1);
    if (Chance(choices_, behaviour_.switchesTurned))
        turnASwitchAgainstATrain();
    if (Chance(choices_, behaviour_.randomClicks)) {
        const StationPanel shown = s_.ActivePanel;
        ChangeShownPanel(s_, choices_.Random(2) == 0 ? StationPanel::Dispatcher : StationPanel::SignalBox);
        const Qt::MouseButton button = choices_.Random(2) == 0 ? Qt::LeftButton : Qt::RightButton;
        const int x = choices_.Random(PanelImageWidth);
        const int y = choices_.Random(PanelImageHeight);
        clickAt(button, x, y);
        ChangeShownPanel(s_, shown);
    }
    if (Chance(choices_, behaviour_.controlClicks)) {
        const bool dispatcher = s_.ActivePanel == StationPanel::Dispatcher;
        std::vector<QPoint> controls;
        const auto add = [&controls](const auto& records) {
            for (int k = 1; k <= records.count(); ++k)
                controls.push_back(QPoint(records[k].X, records[k].Y));
        };
        if (dispatcher) {
            add(s_.RouteStartButtons);
            add(s_.RouteEndButtons);
            add(s_.GroupCancelButtons);
            add(s_.EmergencyCancelButtons);
            for (int k = 1; k <= s_.BlockEnds.count(); ++k) {
                const TBlockEnd& b = s_.BlockEnds[k];
                controls.insert(controls.end(), {QPoint(b.GrantX, b.GrantY), QPoint(b.NoticeX, b.NoticeY),
                                                 QPoint(b.WithdrawX, b.WithdrawY)});
            }
        } else {
            add(s_.SignalLevers);
            add(s_.SignalClearLevers);
            add(s_.RouteLockLevers);
            add(s_.ReleaseLevers);
            add(s_.RouteSetLevers);
            add(s_.SwitchLevers);
            controls.push_back(QPoint(s_.LampTestButton.X, s_.LampTestButton.Y));
        }
        const Qt::MouseButton button = choices_.Random(2) == 0 ? Qt::LeftButton : Qt::RightButton;
        const QPoint at = controls[std::size_t(choices_.Random(int(controls.size())))];
        clickAt(button, at.x(), at.y());
    }
}

void ScriptedDispatcher::clickAt(Qt::MouseButton button, int x, int y) {
    PanelMouseDown(s_, random_, button, x, y);
    release(button);
}

void ScriptedDispatcher::release(Qt::MouseButton button) {
    if (whilePressed)
        whilePressed();
    PanelMouseUp(s_, button);
}

// The signalman turns the lever of a switch that a train in the station is about to trail, lying towards
// the train's branch and held by no route. Such a switch lies beyond the signal the train waits at: the
// route set for it must bring the switch back. A train runs a switch through only on track no route
// holds, and a running train's route holds every switch in front of it.
void ScriptedDispatcher::turnASwitchAgainstATrain() {
    for (int k = 1; k <= s_.LiveTrainCount(); ++k) {
        const TTrain& t = s_.LiveTrains[k];
        if (t.Active == 0 || t.HeadStation != Tarnovec || (t.HeadSection == 0 && t.HeadSwitch == 0))
            continue;
        const int d = t.HeadDir;
        WalkPosition at{t.HeadSection, t.HeadSection != 0 ? 0 : t.HeadSwitch};
        for (int step = 0; step < 6; ++step) {
            const WalkPosition next = StepAlongTrack(s_, at, d);
            if (next.OffTrack())
                break;
            if (next.Switch != 0) {
                const TSwitch& w = s_.Switches[next.Switch];
                const bool trailedFromItsBranch =
                    w.FacingDirection != d &&
                    ((at.Section != 0 && w.WaySection[std::size_t(1 + w.Position)] == at.Section) ||
                     (at.Section == 0 && w.WaySwitch[std::size_t(1 + w.Position)] == at.Switch));
                if (trailedFromItsBranch && w.RouteLocked == 0 && w.LeverLocked == 0 && w.Occupied == 0 &&
                    SwitchAtRest(w))
                    for (int lever = 1; lever <= s_.SwitchLevers.count(); ++lever)
                        if (s_.SwitchLevers[lever].SwitchA == next.Switch ||
                            s_.SwitchLevers[lever].SwitchB == next.Switch) {
                            TurnSwitchLever(s_, random_, lever);
                            return;
                        }
            }
            at = next;
        }
    }
}

// Start button, then end button, as two clicks make them; a route that could not be set is cancelled
// with its emergency button so that the buttons are free for a later try.
bool ScriptedDispatcher::setRouteTo(int start, int end, int end2) {
    ChooseRouteStart(s_, start);
    release(Qt::LeftButton);
    ChooseRouteEnd(s_, end);
    release(Qt::LeftButton);
    if (end2 != 0) {
        ChooseRouteEnd(s_, end2);
        release(Qt::LeftButton);
    }
    const int route = FindRouteByButtons(s_, start, end);
    const int route2 = end2 != 0 ? FindRouteByButtons(s_, start, end2) : 0;
    if (s_.Routes[route].State == RouteState::Set ||
        (s_.Routes[route].State == RouteState::Chosen && heldByLever(s_, start) &&
         levers.take(start, end, route, end2, route2))) {
        ++routesSet;
        return true;
    }
    // An end that was not taken leaves the start waiting for it: the right button lets it go.
    if (s_.SelectingStart == start) {
        CancelRouteChoice(s_, start);
        PanelMouseUp(s_, Qt::RightButton);
    }
    emergencyCancel(start);
    return false;
}

// The emergency button cancels the first of its two starts that is lit: pressed only when that is this
// start, never the other direction's route, which may have a train on it.
void ScriptedDispatcher::emergencyCancel(int start) {
    if (s_.RouteStartButtons[start].State == ButtonState::Dark)
        return;
    for (int k = 1; k <= s_.EmergencyCancelButtons.count(); ++k) {
        const TEmergencyCancelButton& button = s_.EmergencyCancelButtons[k];
        const bool startALit = s_.RouteStartButtons.valid(button.StartA) &&
                               s_.RouteStartButtons[button.StartA].State != ButtonState::Dark;
        if (button.StartA == start || (button.StartB == start && !startALit))
            pressEmergencyButton(k);
    }
}

// The cover opened, the button pressed, the cover closed. A departure signal that had used up the line
// clear of a line block, cancelled before its train left, leaves the line without it for good.
void ScriptedDispatcher::pressEmergencyButton(int k) {
    TEmergencyCancelButton& button = s_.EmergencyCancelButtons[k];
    const auto lineOf = [&](int start) {
        return s_.RouteStartButtons.valid(start) ? lineBeyond(s_, s_.RouteStartButtons[start]) : 0;
    };
    std::set<int> lines{lineOf(button.StartA), lineOf(button.StartB)};
    button.CoverOpen = 1;
    if (whilePressed)
        whilePressed();
    EmergencyCancelRoute(s_, random_, k);
    button.CoverOpen = 0;
    for (const int line : lines) {
        if (!s_.LineRecords.valid(line) || s_.LineRecords[line].BlockKind != TBlockKind::LineBlock)
            continue;
        const TLine& l = s_.LineRecords[line];
        const int b = l.BlockEndIndex[l.EndStation[0] == Tarnovec ? 0 : 1];
        if (s_.BlockEnds.valid(b) && s_.BlockEnds[b].State == BlockState::ConsentReceived &&
            s_.BlockEnds[b].LineClear == 0 && !trainOnLine(s_, line))
            lineClearLost.insert(line);
    }
}

// A shunting signal cleared by a click at random locks its stretch from every route: the signalman puts its
// lever back a few minutes later, as nobody shunts there.
void ScriptedDispatcher::putShuntingSignalsBack() {
    for (int k = 1; k <= s_.SignalLevers.count(); ++k) {
        const int signal = s_.SignalLevers[k].Signal;
        if (!s_.Signals.valid(signal) || s_.Signals[signal].WhiteLamp != SignalLampState::Lit) {
            shuntingSince_.erase(k);
            continue;
        }
        const double since = shuntingSince_.try_emplace(k, s_.SimTime).first->second;
        if ((s_.SimTime - since) * 1440.0 > ShuntingMinutes) {
            StopSignalByLever(s_, random_, std::uint8_t(k));
            shuntingSince_.erase(k);
        }
    }
}

// Routes that stay chosen, locked or set long after they were chosen, with no train in them: routes set
// for a train that went another way, or left over from a choice at random. A dispatcher cancels them, as
// they hold their switches and tracks from every other route.
void ScriptedDispatcher::cancelStaleRoutes() {
    for (int start = 1; start <= s_.RouteStartButtons.count(); ++start) {
        const TRouteStartButton& b = s_.RouteStartButtons[start];
        bool unused = false;
        for (int j = 1; j <= b.List1Count; ++j) {
            const RouteState state = s_.Routes[b.RouteList1[std::size_t(j)]].State;
            unused = unused || state == RouteState::Chosen || state == RouteState::Locked ||
                     state == RouteState::Set;
        }
        if (b.State == ButtonState::Dark || !unused) {
            litSince_.erase(start);
            continue;
        }
        const double since = litSince_.try_emplace(start, s_.SimTime).first->second;
        if ((s_.SimTime - since) * 1440.0 > StaleRouteMinutes) {
            emergencyCancel(start);
            litSince_.erase(start);
        }
    }
}

// The block ends' buttons: the arrival notice once the arrival route is dissolved; the consent for a
// train of the line that Tarnovec has accepted and that has not come in yet.
void ScriptedDispatcher::workLineBlock() {
    for (int b = 1; b <= s_.BlockEnds.count(); ++b) {
        const TBlockEnd& end = s_.BlockEnds[b];
        if (end.State == BlockState::TrainArrived) {
            GiveArrivalNotice(s_, b);
            continue;
        }
        bool trainComing = false;
        for (const int k : trains_) {
            const TTimetableEntry* e = atTarnovec_.of(s_, k);
            trainComing =
                trainComing ||
                (e != nullptr && e->FromStation == end.NeighbourStation && e->AcceptanceGiven != NoTime &&
                 e->ActualArrival == NoTime && e->ActualDeparture == NoTime && e->Finished == 0 &&
                 s_.LiveTrains[k].HeadStation != Tarnovec); // not in the station already
        }
        // A consent a click at random gave, with no train to come, is withdrawn: the neighbour's consent
        // for a train of Tarnovec waits for it.
        if (end.State == BlockState::ConsentGiven && end.LineClear != 0 && !trainComing) {
            WithdrawBlockConsent(s_, b);
            continue;
        }
        // No consent while a train from the line still stands in front of the entry signal: the next
        // one would run up behind it.
        bool standingAtTheEntry = false;
        for (const int k : trains_) {
            const TTimetableEntry* e = atTarnovec_.of(s_, k);
            standingAtTheEntry =
                standingAtTheEntry || (e != nullptr && e->FromStation == end.NeighbourStation &&
                                       s_.LiveTrains[k].HeadStation == Tarnovec && !telephone.cameIn(k, *e));
        }
        if (end.State == BlockState::Free && end.LineClear != 0 && trainComing && !standingAtTheEntry &&
            !telephone.ownTrainLeavingFor(end.NeighbourStation))
            GrantBlockConsent(s_, b);
    }
}

void ScriptedDispatcher::dissolveReleasedRoutes() {
    for (int g = 1; g <= s_.GroupCancelButtons.count(); ++g)
        if (s_.GroupCancelButtons[g].State == GroupCancelState::Blinking)
            CancelGroupRoute(s_, random_, g);
}

namespace {

bool passesTarnovec(const SimState& s, int k) {
    return FindStationEntry(s, k, Tarnovec) != 0;
}

} // namespace

std::set<int> TrainsTheScriptRuns(const SimState& s) {
    std::set<int> chosen;
    for (int k = 1; k <= s.LiveTrainCount(); ++k)
        if (passesTarnovec(s, k))
            chosen.insert(k);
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

std::set<int> BusiestHourOfTheDay(const SimState& s, int& hour) {
    std::array<std::set<int>, 24> trains;
    const TStation& st = s.StationRecords[s.CurrentStation];
    for (int k = 1; k <= st.EntryCount(); ++k) {
        const TTimetableEntry& e = st.Entries[k];
        for (const double t : {e.PlanArrival, e.PlanDeparture})
            if (t < NoTime)
                trains[std::size_t(std::trunc(t * 24))].insert(e.Train);
    }
    hour = 0;
    for (int h = 1; h < 24; ++h)
        if (trains[std::size_t(h)].size() > trains[std::size_t(hour)].size())
            hour = h;
    return trains[std::size_t(hour)];
}
