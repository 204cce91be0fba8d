// A neighbour dispatcher's look through its timetable: which train to offer (or whose departure to
// predict) and when, placing at most one call per tick.

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/network/ClockCompare.h"
#include "simulator/traffic/DepartureForecast.h"
#include "simulator/traffic/NeighbourSteps.h"
#include "simulator/traffic/NeighbourSupport.h"
#include "simulator/traffic/SimulatedCalls.h"

#include <algorithm>
#include <cmath>

namespace {

// A connecting train that has not arrived holds E back; one that arrived late pushes E's departure past
// the transfer time. False while E must wait.
bool connectionsMet(SimState& state, TStation& station, TTimetableEntry& e) {
    for (int j = 1; j <= e.ExtraCount && j <= ConnectionCapacity; ++j) {
        const TEntryConnection& c = e.Extras[std::size_t(j)];
        if (!station.Entries.valid(c.Entry))
            continue;
        const double arrived = station.Entries[c.Entry].ActualArrival;
        if (arrived == NoTime)
            return false;
        const double t = c.TransferTime;
        if (state.SimTime - t < arrived && e.PlanDeparture + e.DelayMinutes / 1440.0 < arrived + t) {
            e.DelayMinutes = int(std::nearbyint((arrived + t - e.PlanDeparture) * 1440.0));
            if (state.LiveTrains.valid(e.Train))
                state.LiveTrains[e.Train].Delay = std::max(e.DelayMinutes, 0);
        }
    }
    return true;
}

// Whether every block post of the line is free for a call on it: none engaged, its first two links idle.
bool postsFree(const SimState& state, const TLine& line) {
    for (int n = 1; n <= line.BlockPostCount && n <= LinePostCapacity; ++n) {
        const int p = line.Posts[std::size_t(n)];
        if (!state.BlockPostRecords.valid(p))
            continue;
        const TBlockPost& post = state.BlockPostRecords[p];
        if (post.Engaged != TEngaged::Free || post.PhoneLinks[1].State != TLinkState::Idle ||
            post.PhoneLinks[2].State != TLinkState::Idle)
            return false;
    }
    return true;
}

void engagePosts(SimState& state, const TLine& line, int S) {
    for (int n = 1; n <= line.BlockPostCount && n <= LinePostCapacity; ++n) {
        const int p = line.Posts[std::size_t(n)];
        if (!state.BlockPostRecords.valid(p))
            continue;
        state.BlockPostRecords[p].Engaged = TEngaged::StationCall;
        state.BlockPostRecords[p].EngagedBy = S;
    }
}

bool calleeIdle(const SimState& state, int T, int S) {
    if (!state.StationRecords.valid(T))
        return false;
    const TStation& callee = state.StationRecords[T];
    const int link = FindPhoneLink(callee.PhoneLinks, callee.PhoneLinkCount, S);
    return link != 0 && callee.PhoneLinks[std::size_t(link)].State == TLinkState::Idle;
}

// The next station has accepted the train, or the train has left without being offered: nothing more
// for S to do with the entry.
bool doneWith(const TTimetableEntry& e) {
    return e.AcceptanceReceived != NoTime || (e.Accepted == 0 && e.Finished != 0);
}

// The entry is ready to be examined: it is S's to send and its time has come.
bool dueForOffer(SimState& state, TStation& station, TTimetableEntry& e) {
    const double now = state.SimTime;
    if (doneWith(e))
        return false;
    if (e.Accepted == 0) {
        if (e.NextCheckTime != NoTime &&
            (SimTimeBefore(now, 0, -50, 0, e.PlanArrival) || SimTimeBefore(now, 0, -50, 0, e.PlanDeparture)))
            return false;
        if (!state.LiveTrains.valid(e.Train) || state.LiveTrains[e.Train].HeadStation == 0)
            return false;
        if (!connectionsMet(state, station, e))
            return false;
        e.Accepted = 1;
    }
    if (SimTimeBefore(now, 0, -3, 0, e.PlanDeparture) && IsFuture(now, e.NextCheckTime))
        return false;
    if (e.NextCheckTime != NoTime && IsFuture(now, e.NextCheckTime))
        return false;
    const int delay = state.LiveTrains.valid(e.Train) ? state.LiveTrains[e.Train].Delay : 0;
    if (e.FromStation == 0 && delay != 0) {
        const double first = e.PlanDeparture + (delay - 3) * OneMinute;
        if (e.NextCheckTime == NoTime || e.NextCheckTime > first) {
            e.NextCheckTime = first;
            return false;
        }
    }
    return true;
}

// Looks at entry k of S and rings its next station when the train may be offered.
void examineEntry(SimState& state, Ports& ports, int S, int k) {
    TStation& station = state.StationRecords[S];
    TTimetableEntry& e = station.Entries[k];
    if (!dueForOffer(state, station, e))
        return;
    const int x = ExitTowards(station, e.ToStation);
    TLine* line = ExitLineOf(state, S, x);
    if (line == nullptr) {
        // No way on from here (a train that ends at S): looked at again in a minute until it arrives.
        if (e.ActualArrival == NoTime)
            e.NextCheckTime = state.SimTime + OneMinute;
        return;
    }
    bool ready = false;
    const double d = ForecastDeparture(state, ports.random, S, k, x, ready);
    if (!ready)
        return;
    const int T = station.ExitStation[std::size_t(x)];
    if (!calleeIdle(state, T, S))
        return;
    if (line->BlockKind == TBlockKind::TelephoneOnly) {
        const std::uint8_t* lock = LineEndLock(state, S, x);
        if (*lock != 0)
            return;
        // A busy block post only postpones this train, like a busy callee.
        if (!postsFree(state, *line))
            return;
        if (FindPhoneLink(station.PhoneLinks, station.PhoneLinkCount, T) == 0)
            return;
        engagePosts(state, *line, S);
        RingStation(state, S, T, TMessageKind::Offer, e.Train, d);
    } else {
        RingStation(state, S, T, TMessageKind::PredictedDeparture, e.Train, d);
    }
}

} // namespace

void ScanTimetable(SimState& state, Ports& ports, int S) {
    TStation& station = state.StationRecords[S];
    // The player's telephone may take up a finished entry of the shown station again, and an acceptance
    // stamped exactly at midnight reads as none: those scans look at every entry, and the entries to
    // look at are gathered anew afterwards.
    if (S == state.CurrentStation || state.SimTime == NoTime) {
        station.ScanRevision = 0;
        for (int k = 1; k <= station.EntryCount() && !InCall(station); ++k)
            examineEntry(state, ports, S, k);
        return;
    }
    std::vector<int>& entries = station.ScanEntries;
    if (station.ScanRevision == 0 || station.ScanRevision != station.Entries.revision()) {
        entries.resize(std::size_t(station.EntryCount()));
        for (int k = 1; k <= station.EntryCount(); ++k)
            entries[std::size_t(k - 1)] = k;
        station.ScanRevision = station.Entries.revision();
    }
    // An entry done with stays so: it is dropped where the scan meets it.
    std::size_t kept = 0;
    std::size_t next = 0;
    for (; next < entries.size() && !InCall(station); ++next) {
        const int k = entries[next];
        if (doneWith(station.Entries[k]))
            continue;
        entries[kept++] = k;
        examineEntry(state, ports, S, k);
    }
    entries.erase(entries.begin() + std::ptrdiff_t(kept), entries.begin() + std::ptrdiff_t(next));
}
