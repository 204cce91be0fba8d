#include "simulator/timetable/TimetableFile.h"

#include "simulator/network/EventQueues.h"

#include <vector>

namespace {

// A dispatcher panel has room for ten block ends.
constexpr int DispatcherBlockEndCapacity = 10;

bool within(int value, int lo, int hi) {
    return value >= lo && value <= hi;
}

bool trainValid(const NetworkModel& n, const TTrain& t) {
    const int stations = n.StationCount();
    if (!within(t.Kind, 1, TrainKindCount) || t.HeadDir > 1 ||
        !within(t.ContinuesAs, 0, n.TimetableTrainCount()) || !within(t.StartStation, 1, stations) ||
        !within(t.EndStation, 1, stations))
        return false;
    if (t.CreationType == TCreationType::Placed) {
        // Placed on a track of the simulated station.
        const TStation& start = n.StationRecords[t.StartStation];
        return start.StationKind == TStationKind::Simulated &&
               within(t.HeadSection, 1, start.TrackSectionCount) && t.HeadSection <= 255;
    }
    return true;
}

bool linksValid(const PhoneLinkList& links, int count, int others) {
    for (int k = 1; k <= count; ++k)
        if (!within(links[std::size_t(k)].Other, 1, others))
            return false;
    return true;
}

bool entryValid(const NetworkModel& n, const TTimetableEntry& e, int entryCount) {
    if (!within(e.FromStation, 0, n.StationCount()) || !within(e.ToStation, 0, n.StationCount()) ||
        !within(e.Train, 1, n.TimetableTrainCount()) || e.TrackGroup > TrackGroupCapacity)
        return false;
    for (int c = 1; c <= e.ExtraCount; ++c)
        if (!within(e.Extras[std::size_t(c)].Entry, 1, entryCount))
            return false;
    return true;
}

bool stationValid(const NetworkModel& n, const TStation& s) {
    for (std::size_t k = 1; k <= s.ExitCount; ++k)
        if (!within(s.ExitStation[k], 1, n.StationCount()) || !within(s.ExitLine[k], 1, n.LineCount()))
            return false;
    if (!linksValid(s.PhoneLinks, s.PhoneLinkCount, n.StationCount()) ||
        !linksValid(s.PostLinks, s.PostLinkCount, n.BlockPostCount()))
        return false;
    for (int k = 1; k <= s.PlanEntryCount(); ++k)
        if (!entryValid(n, s.PlanEntries[k], s.PlanEntryCount()))
            return false;
    return true;
}

bool postValid(const NetworkModel& n, const TBlockPost& p) {
    return within(p.Line, 0, n.LineCount()) && p.SideStation[0] <= n.StationCount() &&
           p.SideStation[1] <= n.StationCount() &&
           linksValid(p.PhoneLinks, p.PhoneLinkCount, n.StationCount());
}

bool lineValid(const NetworkModel& n, const TLine& l) {
    for (std::size_t k = 1; k <= l.BlockPostCount; ++k)
        if (!within(l.Posts[k], 1, n.BlockPostCount()))
            return false;
    for (std::size_t e = 0; e < 2; ++e) {
        if (!within(l.EndStation[e], 1, n.StationCount()))
            return false;
        // Block ends are numbered within a dispatcher panel's ten; entry sections within the end
        // station's track (none at a neighbour).
        if (l.BlockEndIndex[e] > DispatcherBlockEndCapacity ||
            !within(l.EntrySection[e], 0, n.StationRecords[l.EndStation[e]].TrackSectionCount))
            return false;
    }
    return true;
}

template <typename T, typename Check> bool all(const RecordArray<T>& array, Check check) {
    for (int k = 1; k <= array.count(); ++k)
        if (!check(array[k]))
            return false;
    return true;
}

// A train placed on its start track queues its dispatch at its start station when the station holds an
// entry of it (the creator finds the entry there). Counted as if every on-demand train ran, so that a
// file loads or is refused alike on every load. Runs on references already checked.
bool dispatchesFitTheQueues(const NetworkModel& n) {
    std::vector<bool> entryAtStart(std::size_t(n.TimetableTrainCount()) + 1, false);
    for (int s = 1; s <= n.StationCount(); ++s) {
        const TStation& station = n.StationRecords[s];
        for (int k = 1; k <= station.PlanEntryCount(); ++k) {
            const int train = station.PlanEntries[k].Train;
            if (n.TimetableTrains[train].StartStation == s)
                entryAtStart[std::size_t(train)] = true;
        }
    }
    std::vector<int> queued(std::size_t(n.StationCount()) + 1, 0);
    for (int k = 1; k <= n.TimetableTrainCount(); ++k) {
        const TTrain& t = n.TimetableTrains[k];
        if (t.CreationType == TCreationType::Placed && entryAtStart[std::size_t(k)] &&
            ++queued[std::size_t(t.StartStation)] > StationEventCapacity)
            return false;
    }
    return true;
}

} // namespace

bool TimetableReferencesValid(const NetworkModel& n) {
    return all(n.TimetableTrains, [&](const TTrain& t) { return trainValid(n, t); }) &&
           all(n.StationRecords, [&](const TStation& s) { return stationValid(n, s); }) &&
           all(n.BlockPostRecords, [&](const TBlockPost& p) { return postValid(n, p); }) &&
           all(n.LineRecords, [&](const TLine& l) { return lineValid(n, l); }) && dispatchesFitTheQueues(n);
}
