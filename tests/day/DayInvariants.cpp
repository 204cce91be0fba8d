#include "day/DayInvariants.h"

#include "simulator/app/SimState.h"

#include <set>
#include <sstream>
#include <utility>

namespace {

// A section (false) or a switch (true) of the simulated station, by its index; 0 none.
using Element = std::pair<bool, int>;
constexpr Element NoElement{false, 0};

Element elementOf(int section, int sw) {
    return section != 0 ? Element{false, section} : sw != 0 ? Element{true, sw} : NoElement;
}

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
    const std::size_t way = w.FacingDirection == d ? std::size_t(1 + w.Position) : 0;
    return elementOf(w.WaySection[way], w.WaySwitch[way]);
}

// The track-circuit boundary where a walk in direction d enters (exit false) or leaves (exit true) e.
bool boundary(const SimState& s, Element e, int d, bool exit) {
    if (!e.first)
        return s.TrackSections[e.second].Boundary[std::size_t(exit ? d : 1 - d)] != 0;
    const TSwitch& w = s.Switches[e.second];
    const bool atTip = (w.FacingDirection == d) != exit;
    return (atTip ? w.TipBoundary : w.BranchBoundary[w.Position]) != 0;
}

// The elements of e's track circuit from e on in direction d.
void circuitAhead(const SimState& s, Element e, int d, std::set<Element>& into) {
    for (int n = 0; n < 64 && valid(s, e); ++n) {
        into.insert(e);
        if (boundary(s, e, d, true))
            return;
        e = next(s, e, d);
        if (!valid(s, e) || boundary(s, e, d, false))
            return;
    }
}

// Everything a train in the simulated station keeps occupied: its elements from the rear to the head and
// the rest of the circuits at both ends.
void trainReach(const SimState& s, const TTrain& t, int station, std::set<Element>& into) {
    const bool headIn = t.HeadStation == station && (t.HeadSection != 0 || t.HeadSwitch != 0);
    const bool rearIn = t.RearStation == station && (t.RearSection != 0 || t.RearSwitch != 0);
    if (!headIn && !rearIn)
        return;
    const int d = headIn ? t.HeadDir : t.RearDir;
    Element first = elementOf(t.RearSection, t.RearSwitch);
    if (!rearIn && s.LineRecords.valid(t.RearLine))
        first = elementOf(s.LineRecords[t.RearLine].EntrySection[t.RearDir], 0);
    if (!valid(s, first))
        return;
    const Element head = headIn ? elementOf(t.HeadSection, t.HeadSwitch) : NoElement;
    circuitAhead(s, first, 1 - d, into);
    Element e = first;
    for (int n = 0; n < 200; ++n) {
        into.insert(e);
        if (e == head)
            break;
        const Element after = next(s, e, d);
        if (!valid(s, after))
            break;
        e = after;
    }
    circuitAhead(s, e, d, into);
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
    for (const std::string& broken : {occupancy(), routeLocks(), queues(), calls()})
        if (!broken.empty())
            return broken;
    return {};
}

std::string DayInvariants::occupancy() const {
    std::set<Element> reach;
    for (int k = 1; k <= s_.LiveTrainCount(); ++k)
        trainReach(s_, s_.LiveTrains[k], s_.CurrentStation, reach);
    for (int k = 1; k <= s_.TrackSections.count(); ++k)
        if (s_.TrackSections[k].Occupied != 0 && reach.count({false, k}) == 0)
            return describe(s_, {false, k}) + " is occupied without a train on it";
    for (int k = 1; k <= s_.Switches.count(); ++k)
        if (s_.Switches[k].Occupied != 0 && reach.count({true, k}) == 0)
            return describe(s_, {true, k}) + " is occupied without a train on it";
    return {};
}

std::string DayInvariants::routeLocks() const {
    std::set<int> onRoutes;
    for (int r = 1; r <= s_.Routes.count(); ++r) {
        const TRoute& route = s_.Routes[r];
        if (route.State == RouteState::Free)
            continue;
        for (int p = 1; p <= route.PairCount && p <= RoutePairPlaces; ++p)
            onRoutes.insert(route.Pairs[std::size_t(p)].Switch);
    }
    for (int k = 1; k <= s_.Switches.count(); ++k)
        if (s_.Switches[k].RouteLocked != 0 && onRoutes.count(k) == 0)
            return describe(s_, {true, k}) + " is locked by no route";
    return {};
}

std::string DayInvariants::queues() const {
    for (int k = 1; k <= s_.StationCount(); ++k)
        if (s_.StationRecords[k].Events.full())
            return "the event queue of station " + s_.StationRecords[k].Nazev.toStdString() + " is full";
    for (int k = 1; k <= s_.BlockPostCount(); ++k)
        if (s_.BlockPostRecords[k].Events.full())
            return "the event queue of block post " + s_.BlockPostRecords[k].Nazev.toStdString() + " is full";
    return {};
}

namespace {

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
    return (now - since.try_emplace(key, now).first->second) * 1440.0;
}

} // namespace

std::string DayInvariants::calls() {
    for (int k = 1; k <= s_.StationCount(); ++k) {
        const TStation& st = s_.StationRecords[k];
        const bool busy = st.ActiveLink != 0 || st.ActivePostLink != 0 || st.CallActive != 0 ||
                          anyLinkBusy(st.PhoneLinks, st.PhoneLinkCount) ||
                          anyLinkBusy(st.PostLinks, st.PostLinkCount);
        if (busyFor(stationCallSince_, k, busy, s_.SimTime) > LongestCallMinutes)
            return "station " + st.Nazev.toStdString() +
                   " has been in a call for longer than the longest call";
    }
    for (int k = 1; k <= s_.BlockPostCount(); ++k) {
        const TBlockPost& p = s_.BlockPostRecords[k];
        const bool busy = p.ActiveLink != 0 || p.InCall != 0 || p.Engaged != TEngaged::Free ||
                          anyLinkBusy(p.PhoneLinks, p.PhoneLinkCount);
        if (busyFor(postCallSince_, k, busy, s_.SimTime) > LongestCallMinutes)
            return "block post " + p.Nazev.toStdString() +
                   " has been in a call for longer than the longest call";
    }
    return {};
}
