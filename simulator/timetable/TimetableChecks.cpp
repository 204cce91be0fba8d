/*
 * Checks that every cross-reference in a freshly read network points at an existing record. Each
 * train, station, block post and line has its own predicate, and all() walks each 1-based record
 * array, stopping at the first failure. A station's check also covers its exits, its phone and
 * post links, and its plan entries. Indices run from 1 to the count, so 0 passes only where a
 * range starts at 0, as for an entry's stations or a post's line.
 */
#include "simulator/timetable/TimetableFile.h"

namespace {

// A dispatcher panel has room for ten block ends.
constexpr int DispatcherBlockEndCapacity = 10;

// Both bounds are inclusive: within(0, 0, 5) and within(5, 0, 5) are true, and within(6, 0, 5) is
// false.
bool within(int value, int lo, int hi) {
    return value >= lo && value <= hi;
}

bool trainValid(const NetworkModel& n, const TTrain& t) {
    const int stations = n.StationCount();
    // A placed train's start track is looked at when the day is made: one that cannot be placed
    // stays out of that day only.
    return within(t.Kind, 1, TrainKindCount) && t.HeadDir <= 1 &&
           within(t.ContinuesAs, 0, n.TimetableTrainCount()) && within(t.StartStation, 1, stations) &&
           within(t.EndStation, 1, stations);
}

// Only the first `count` links are checked; slots beyond the count are not looked at.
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
    // An extra refers to another plan entry of the same station, so its index runs from 1 to that
    // station's entry count.
    for (int c = 1; c <= e.ExtraCount; ++c)
        if (!within(e.Extras[std::size_t(c)].Entry, 1, entryCount))
            return false;
    return true;
}

bool stationValid(const NetworkModel& n, const TStation& s) {
    // Exits are paired: exit k needs both an existing station and an existing line.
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
    // Side stations are bounded only from above, so 0 passes.
    return within(p.Line, 0, n.LineCount()) && p.SideStation[0] <= n.StationCount() &&
           p.SideStation[1] <= n.StationCount() &&
           linksValid(p.PhoneLinks, p.PhoneLinkCount, n.StationCount());
}

bool lineValid(const NetworkModel& n, const TLine& l) {
    for (std::size_t k = 1; k <= l.BlockPostCount; ++k)
        if (!within(l.Posts[k], 1, n.BlockPostCount()))
            return false;
    // Entry sections are found anew when the day is made; the ones stored are not looked at.
    for (std::size_t e = 0; e < 2; ++e)
        if (!within(l.EndStation[e], 1, n.StationCount()) || l.BlockEndIndex[e] > DispatcherBlockEndCapacity)
            return false;
    return true;
}

// Record arrays are 1-based, so k runs from 1 to count inclusive; an empty array passes.
template <typename T, typename Check> bool all(const RecordArray<T>& array, Check check) {
    for (int k = 1; k <= array.count(); ++k)
        if (!check(array[k]))
            return false;
    return true;
}

} // namespace

// The checks are joined with &&, so the first invalid array stops the rest.
bool TimetableReferencesValid(const NetworkModel& n) {
    return all(n.TimetableTrains, [&](const TTrain& t) { return trainValid(n, t); }) &&
           all(n.StationRecords, [&](const TStation& s) { return stationValid(n, s); }) &&
           all(n.BlockPostRecords, [&](const TBlockPost& p) { return postValid(n, p); }) &&
           all(n.LineRecords, [&](const TLine& l) { return lineValid(n, l); });
}
