/*
 * Checks a running SimState for states the simulator should never reach, and returns a text naming
 * the first one found or an empty string. Check runs six checks in a fixed order: occupancy
 * against where trains stand, route locks, switch positions under held routes, full event queues,
 * overlong calls, and trains standing too long without a reason. The local helpers walk the
 * station's graph of sections and switches in a direction d of 0 or 1. The call and standing
 * checks remember per-station and per-train times between Check calls, so their timing works only
 * when one object checks repeatedly as simulated time advances.
 */
#include "day/DayInvariants.h"

#include "simulator/app/SimState.h"
#include "simulator/traffic/TrainSignals.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// A section (false) or a switch (true) of the simulated station, by its index; 0 none.
using Element = std::pair<bool, int>;
// Index 0 means no element, and valid rejects it.
constexpr Element Nowhere{false, 0};

Element elementOf(int section, int sw) {
    // When both indexes are set, the section wins.
    return section != 0 ? Element{false, section} : sw != 0 ? Element{true, sw} : Nowhere;
}

// Each kind is checked against its own list; index 0 is never valid.
bool valid(const SimState& s, Element e) {
    return e.second != 0 && (e.first ? s.Switches.valid(e.second) : s.TrackSections.valid(e.second));
}

// What a walk in direction d meets next: beyond a section's end, or beyond the branch a facing switch is
// set to, or beyond a trailing switch's tip.
Element next(const SimState& s, Element e, int d) {
    if (!e.first) {
        const TTrackSection& t = s.TrackSections[e.second];
        return elementOf(t.NextSection[std::size_t(d)], t.NextSwitch[std::size_t(d)]);
    }
    const TSwitch& w = s.Switches[e.second];
    // A switch walked in its facing direction leads on through the branch it is set to, way 1 +
    // Position; walked the other way it leads out of its tip, way 0. For example, a facing switch
    // at Position 1 leads to way 2.
    const std::size_t way = w.FacingDirection == d ? std::size_t(1 + w.Position) : 0;
    return elementOf(w.WaySection[way], w.WaySwitch[way]);
}

// The track-circuit boundary where a walk in direction d enters (exit false) or leaves (exit true) e.
bool boundary(const SimState& s, Element e, int d, bool exit) {
    if (!e.first)
        return s.TrackSections[e.second].Boundary[std::size_t(exit ? d : 1 - d)] != 0;
    const TSwitch& w = s.Switches[e.second];
    // The tip is crossed when entering a facing switch or when leaving a trailing one; otherwise
    // the crossing is on the branch the switch is set to.
    const bool atTip = (w.FacingDirection == d) != exit;
    return (atTip ? w.TipBoundary : w.BranchBoundary[w.Position]) != 0;
}

// Marks of the station's elements, one for each section and switch, made once per check.
class ElementMarks {
public:
    // One extra slot lets the 1-based indexes be used directly, with slot 0 standing for Nowhere.
    // mark and marked do not check bounds, so callers pass only valid elements.
    explicit ElementMarks(const SimState& s)
        : sections_(std::size_t(s.TrackSections.count()) + 1, 0),
          switches_(std::size_t(s.Switches.count()) + 1, 0) {}
    void mark(Element e) { (e.first ? switches_ : sections_)[std::size_t(e.second)] = 1; }
    bool marked(Element e) const { return (e.first ? switches_ : sections_)[std::size_t(e.second)] != 0; }

private:
    std::vector<char> sections_;
    std::vector<char> switches_;
};

// The elements of e's track circuit from e on in direction d.
void circuitAhead(const SimState& s, Element e, int d, ElementMarks& into) {
    // The walk is capped at 64 steps so that a looping graph cannot hang the check. It ends at a
    // boundary leaving the current element, or before marking a next element that is invalid or
    // entered across a boundary.
    for (int n = 0; n < 64 && valid(s, e); ++n) {
        into.mark(e);
        if (boundary(s, e, d, true))
            return;
        e = next(s, e, d);
        if (!valid(s, e) || boundary(s, e, d, false))
            return;
    }
}

// The elements a train in the simulated station stands on, from its rear (or, with the rear still on the
// line, the line's entry section) to its head (or to the end of the track, with the head out on a line),
// each handed to `visit` in turn; the first and the last, or none.
template <typename Visit>
std::pair<Element, Element> walkTrainPath(const SimState& s, const TTrain& t, int station, Visit visit) {
    // A train counts as here only when its station matches and it stands on a section or switch,
    // not on a line.
    const bool headIn = t.HeadStation == station && (t.HeadSection != 0 || t.HeadSwitch != 0);
    const bool rearIn = t.RearStation == station && (t.RearSection != 0 || t.RearSwitch != 0);
    if (!headIn && !rearIn)
        return {Nowhere, Nowhere};
    // The head's direction is used when the head is here, otherwise the rear's.
    const int d = headIn ? t.HeadDir : t.RearDir;
    Element first = elementOf(t.RearSection, t.RearSwitch);
    // With the rear still out on a line, the walk starts at that line's entry section for the
    // rear's direction.
    if (!rearIn && s.LineRecords.valid(t.RearLine))
        first = elementOf(s.LineRecords[t.RearLine].EntrySection[t.RearDir], 0);
    if (!valid(s, first))
        return {Nowhere, Nowhere};
    const Element head = headIn ? elementOf(t.HeadSection, t.HeadSwitch) : Nowhere;
    Element e = first;
    Element last = first;
    // The walk stops at the head, or, when the head is out (head is Nowhere), at the first invalid
    // next element. The cap of 200 steps guards against loops.
    for (int n = 0; n < 200; ++n) {
        visit(e);
        last = e;
        if (e == head)
            break;
        const Element after = next(s, e, d);
        if (!valid(s, after))
            break;
        e = after;
    }
    return {first, last};
}

// Everything a train in the simulated station keeps occupied: its path and the rest of the circuits at
// both ends.
void trainReach(const SimState& s, const TTrain& t, int station, ElementMarks& into) {
    const auto [first, last] = walkTrainPath(s, t, station, [&into](Element e) { into.mark(e); });
    if (first == Nowhere)
        return;
    // The same direction rule as walkTrainPath, so that both ends extend outward from the path.
    const int d =
        t.HeadStation == station && (t.HeadSection != 0 || t.HeadSwitch != 0) ? t.HeadDir : t.RearDir;
    // A track circuit reports occupancy as a whole. So the circuits at both ends are completed
    // backward from the first element and forward from the last.
    circuitAhead(s, first, 1 - d, into);
    circuitAhead(s, last, d, into);
}

bool occupied(const SimState& s, Element e) {
    return e.first ? s.Switches[e.second].Occupied != 0 : s.TrackSections[e.second].Occupied != 0;
}

std::string describe(const SimState& s, Element e) {
    std::ostringstream text;
    text << (e.first ? "switch " : "section ") << e.second;
    if (!e.first)
        text << " \"" << s.TrackSections[e.second].Name.toStdString() << '"';
    return text.str();
}

} // namespace

DayInvariants::DayInvariants(const SimState& state) : s_(state) {}

std::string DayInvariants::Check() {
    for (const std::string& broken :
         {occupancy(), routeLocks(), routeSwitches(), queues(), calls(), standing()})
        if (!broken.empty())
            return broken;
    return {};
}

std::string DayInvariants::occupancy() const {
    ElementMarks reach(s_);
    // The reach counts every live train, active or not, so an occupied element under an inactive
    // train is not reported.
    for (int k = 1; k <= s_.LiveTrainCount(); ++k)
        trainReach(s_, s_.LiveTrains[k], s_.CurrentStation, reach);
    for (int k = 1; k <= s_.TrackSections.count(); ++k)
        if (s_.TrackSections[k].Occupied != 0 && !reach.marked({false, k}))
            return describe(s_, {false, k}) + " is occupied without a train on it";
    for (int k = 1; k <= s_.Switches.count(); ++k)
        if (s_.Switches[k].Occupied != 0 && !reach.marked({true, k}))
            return describe(s_, {true, k}) + " is occupied without a train on it";
    for (int k = 1; k <= s_.LiveTrainCount(); ++k) {
        const TTrain& t = s_.LiveTrains[k];
        // Only active trains must have every element under them occupied.
        if (t.Active == 0)
            continue;
        Element free = Nowhere;
        // free keeps the first unoccupied element along the path, from rear to head.
        walkTrainPath(s_, t, s_.CurrentStation, [&](Element e) {
            if (free == Nowhere && !occupied(s_, e))
                free = e;
        });
        if (free != Nowhere)
            return describe(s_, free) + " under train " + std::to_string(t.TrainNumber) + " is not occupied";
    }
    return {};
}

std::string DayInvariants::routeLocks() const {
    ElementMarks onRoutes(s_);
    // Every switch named by a route that is not Free counts as held. The pair count is capped at
    // RoutePairPlaces, and pairs are indexed from 1.
    for (int r = 1; r <= s_.Routes.count(); ++r) {
        const TRoute& route = s_.Routes[r];
        if (route.State == RouteState::Free)
            continue;
        for (int p = 1; p <= route.PairCount && p <= RoutePairPlaces; ++p)
            if (const int w = route.Pairs[std::size_t(p)].Switch; s_.Switches.valid(w))
                onRoutes.mark({true, w});
    }
    for (int k = 1; k <= s_.Switches.count(); ++k) {
        const TSwitch& w = s_.Switches[k];
        // A lock that no route accounts for is allowed only when it is kept for a train.
        if (w.RouteLocked != 0 && !onRoutes.marked({true, k}) && w.LockKeptForTrain == 0)
            return describe(s_, {true, k}) + " is locked by no route";
        // An emergency cancel keeps a lock only under a standing train, until its rear leaves.
        if (w.LockKeptForTrain != 0 && (w.Occupied == 0 || w.RouteLocked == 0))
            return describe(s_, {true, k}) + " is kept locked without a train on it";
    }
    for (int k = 1; k <= s_.TrackSections.count(); ++k) {
        const TTrackSection& t = s_.TrackSections[k];
        if (t.LockKeptForTrain != 0 && (t.Occupied == 0 || t.RouteLocked == 0))
            return describe(s_, {false, k}) + " is kept locked without a train on it";
    }
    return {};
}

namespace {

// A route in one of these states holds its track and switches.
bool holdsItsTrack(RouteState state) {
    return state == RouteState::Locked || state == RouteState::Set || state == RouteState::Entered ||
           state == RouteState::Released;
}

} // namespace

std::string DayInvariants::routeSwitches() const {
    for (int r = 1; r <= s_.Routes.count(); ++r) {
        const TRoute& route = s_.Routes[r];
        if (!holdsItsTrack(route.State))
            continue;
        for (int p = 1; p <= route.PairCount && p <= RoutePairPlaces; ++p) {
            const TRoutePair& pair = route.Pairs[std::size_t(p)];
            if (!s_.Switches.valid(pair.Switch))
                continue;
            const TSwitch& w = s_.Switches[pair.Switch];
            // Route position 2 needs switch position 1; any other value needs position 0. A
            // coupled switch must lie the same way, or the opposite way when CoupledInverted is
            // set, and both must be at rest as SwitchAtRest reports.
            const int needed = pair.Position == 2 ? 1 : 0;
            const int c = w.CoupledSwitch;
            const int coupledNeeded = w.CoupledInverted != 0 ? 1 - needed : needed;
            if (w.Position != needed || !SwitchAtRest(w) ||
                (c != 0 && (s_.Switches[c].Position != coupledNeeded || !SwitchAtRest(s_.Switches[c]))))
                return describe(s_, {true, pair.Switch}) + " does not lie as route " + std::to_string(r) +
                       " needs";
        }
    }
    return {};
}

std::string DayInvariants::queues() const {
    // A full event queue at any station or block post is reported, the stations first.
    for (int k = 1; k <= s_.StationCount(); ++k)
        if (s_.StationRecords[k].Events.full())
            return "the event queue of station " + s_.StationRecords[k].Nazev.toStdString() + " is full";
    for (int k = 1; k <= s_.BlockPostCount(); ++k)
        if (s_.BlockPostRecords[k].Events.full())
            return "the event queue of block post " + s_.BlockPostRecords[k].Nazev.toStdString() + " is full";
    return {};
}

namespace {

// The count is capped at PhoneLinkCapacity, and links are indexed from 1.
bool anyLinkBusy(const PhoneLinkList& links, int count) {
    for (int j = 1; j <= count && j <= PhoneLinkCapacity; ++j)
        if (links[std::size_t(j)].State != TLinkState::Idle)
            return true;
    return false;
}

// How long (in minutes) `busy` has held, remembered in `since` under `key`.
double busyFor(std::map<int, double>& since, int key, bool busy, double now) {
    if (!busy) {
        since.erase(key);
        return 0.0;
    }
    // try_emplace stores now only on the first busy tick, so later ticks measure from that start.
    // Clearing the key when not busy restarts the count. SimTime is in days: busy since 0.50, now
    // 0.52 gives 0.02 × 1440 = 28.8 minutes.
    return (now - since.try_emplace(key, now).first->second) * 1440.0;
}

} // namespace

std::string DayInvariants::calls() {
    for (int k = 1; k <= s_.StationCount(); ++k) {
        const TStation& st = s_.StationRecords[k];
        // A station counts as in a call while any of its link, post link or call flags is set, or
        // while any phone or post link is not Idle.
        const bool busy = st.ActiveLink != 0 || st.ActivePostLink != 0 || st.CallActive != 0 ||
                          anyLinkBusy(st.PhoneLinks, st.PhoneLinkCount) ||
                          anyLinkBusy(st.PostLinks, st.PostLinkCount);
        if (busyFor(stationCallSince_, k, busy, s_.SimTime) > LongestCallMinutes)
            return "station " + st.Nazev.toStdString() +
                   " has been in a call for longer than the longest call";
    }
    for (int k = 1; k <= s_.BlockPostCount(); ++k) {
        const TBlockPost& p = s_.BlockPostRecords[k];
        // A block post also counts as busy while its Engaged state is anything but Free.
        const bool busy = p.ActiveLink != 0 || p.InCall != 0 || p.Engaged != TEngaged::Free ||
                          anyLinkBusy(p.PhoneLinks, p.PhoneLinkCount);
        if (busyFor(postCallSince_, k, busy, s_.SimTime) > LongestCallMinutes)
            return "block post " + p.Nazev.toStdString() +
                   " has been in a call for longer than the longest call";
    }
    return {};
}

namespace {

bool queued(const TStation& station, StationEventCode code, int param1) {
    // Events are indexed from 1; the match needs both the code and Param1.
    for (int k = 1; k <= station.Events.count(); ++k)
        if (station.Events[k].Code == code && station.Events[k].Param1 == param1)
            return true;
    return false;
}

// Where a train is: its head and rear, to the metre.
DayInvariants::Place whereIs(const TTrain& t) {
    // Head fields first, then rear. The whole set is compared in standing, so a change of a single
    // metre restarts that train's clock.
    return {t.HeadStation, t.HeadLine, t.HeadLinePos, t.HeadPos, t.HeadSection, t.HeadSwitch,
            t.RearStation, t.RearLine, t.RearLinePos, t.RearPos, t.RearSection, t.RearSwitch};
}

// Why train k stands, or nothing: a block post or signal at stop ahead of it, its time not yet come, the
// call that lets it go not yet made.
std::string reasonToStand(const SimState& s, int k) {
    const TTrain& t = s.LiveTrains[k];
    // Out on a line, the only reason to stand is a block post ahead at stop, and only with the
    // head exactly at its position.
    if (t.HeadStation == 0) {
        if (t.HeadNextPostPos == t.HeadLinePos && s.BlockPostRecords.valid(t.HeadNextPost) &&
            s.BlockPostRecords[t.HeadNextPost].SignalClear[t.HeadDir] == 0)
            return "block post at stop";
        return {};
    }
    if (!s.StationRecords.valid(t.HeadStation))
        return {};
    const TStation& st = s.StationRecords[t.HeadStation];
    const int entry = FindStationEntry(s, k, t.HeadStation);
    // Without a timetable entry at this station, no reason is found.
    if (entry == 0)
        return {};
    const TTimetableEntry& e = st.Entries[entry];
    if (st.StationKind == TStationKind::Neighbour) {
        if (e.DepartureAllowed != 0)
            return {};
        // The departure waits for the planned time plus the larger of the entry's delay and the
        // train's delay, in minutes.
        if (s.SimTime < e.PlanDeparture + std::max<int>(e.DelayMinutes, t.Delay) * OneMinute)
            return "its time has not come";
        if (e.AcceptanceReceived == NoTime)
            return "its next station has not accepted it";
        if (queued(st, StationEventCode::AllowOnwardDeparture, entry))
            return "its departure is queued";
        return {};
    }
    // With the head at the end of the branch its switch is set to, there is either no way on (the
    // end of the track) or a trailing switch ahead. That switch lies against the train when the
    // branch it is set to does not lead back to this switch.
    if (t.HeadSection == 0 && s.Switches.valid(t.HeadSwitch)) {
        const TSwitch& w = s.Switches[t.HeadSwitch];
        const std::size_t way = w.FacingDirection == t.HeadDir ? std::size_t(1 + w.Position) : 0;
        if (t.HeadPos >= w.BranchLengthCopy[w.Position] && w.WaySection[way] == 0 && w.WaySwitch[way] == 0)
            return "the end of the track";
        if (t.HeadPos >= w.BranchLengthCopy[w.Position] && w.WaySection[way] == 0 &&
            s.Switches.valid(w.WaySwitch[way])) {
            const TSwitch& next = s.Switches[w.WaySwitch[way]];
            if (next.FacingDirection != t.HeadDir &&
                next.WaySwitch[std::size_t(1 + next.Position)] != t.HeadSwitch)
                return "a switch ahead lies against it";
        }
    }
    // The same test for a head at the end of a section. Such a section ends the track only when it
    // also leads onto no line.
    if (t.HeadSection != 0 && s.TrackSections.valid(t.HeadSection)) {
        const TTrackSection& sec = s.TrackSections[t.HeadSection];
        const std::size_t d = t.HeadDir;
        if (t.HeadPos >= sec.Length && sec.NextSection[d] == 0 && sec.NextSwitch[d] == 0 && sec.Line[d] == 0)
            return "the end of the track";
        if (t.HeadPos >= sec.Length && sec.NextSection[d] == 0 && s.Switches.valid(sec.NextSwitch[d])) {
            const TSwitch& w = s.Switches[sec.NextSwitch[d]];
            if (w.FacingDirection != t.HeadDir && w.WaySection[std::size_t(1 + w.Position)] != t.HeadSection)
                return "a switch ahead lies against it";
        }
    }
    // A train marked Standing has a reason only while its holding signal shows stop or its start
    // is queued.
    if (t.Standing != 0)
        return !HoldingSignalShowsProceed(s, t)                      ? "signal at stop"
               : queued(st, StationEventCode::StartStandingTrain, k) ? "its start is queued"
                                                                     : "";
    if (queued(st, StationEventCode::DispatchFromPlatform, entry))
        return "its dispatch is queued";
    if (queued(st, StationEventCode::TakeOutEndedTrain, k))
        return "its take-out is queued";
    // A departure that is allowed still waits when the train has a holding signal and that signal
    // shows stop.
    if (e.DepartureAllowed != 0 && HasHoldingSignal(s, t) && !HoldingSignalShowsProceed(s, t))
        return "signal at stop";
    return {};
}

} // namespace

std::string DayInvariants::standing() {
    // Each check of standing puts one ten-minute-style rule on every live train in turn, returning
    // at the first train that has stood too long with no reason found.
    for (int k = 1; k <= s_.LiveTrainCount(); ++k) {
        const TTrain& t = s_.LiveTrains[k];
        // A train an edited timetable starts here made "Norm." has no track to stand on: it stands
        // nowhere.
        const bool onNoTrack =
            t.HeadStation == s_.CurrentStation && t.HeadSection == 0 && t.HeadSwitch == 0 && t.HeadLine == 0;
        if (t.Active == 0 || onNoTrack) {
            // Forgetting the train here restarts its clock when it becomes active or reaches track
            // again.
            stands_.erase(k);
            continue;
        }
        const Place where = whereIs(t);
        auto it = stands_.find(k);
        // A new or moved train starts its clock at the current time.
        if (it == stands_.end() || it->second.where != where) {
            stands_[k] = {where, s_.SimTime};
            continue;
        }
        // A reason, once found, is looked for again a minute later: a train whose reason goes starts
        // within seconds.
        Stand& stand = it->second;
        const double minutes = (s_.SimTime - stand.since) * 1440.0;
        // Nothing is looked up until the train has stood longer than LongestStandMinutes, nor
        // within a minute of the last time a reason was seen.
        if (minutes <= LongestStandMinutes || s_.SimTime < stand.reasonSeen + OneMinute)
            continue;
        if (reasonToStand(s_, k).empty())
            return "train " + std::to_string(t.TrainNumber) + " has stood " + std::to_string(int(minutes)) +
                   " minutes without a reason";
        // Recording when the reason was seen delays the next lookup by one minute.
        stand.reasonSeen = s_.SimTime;
    }
    return {};
}
