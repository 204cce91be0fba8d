#include "simulator/network/TimetableEntries.h"

#include "simulator/network/NetworkModel.h"

#include <cstdlib>
#include <vector>

namespace {

// Train numbers are small (live numbers up to 255, timetable numbers up to 2500); a number the index
// would need too much room for, or a negative one, is searched for.
constexpr int IndexedTrains = 1 << 16;

bool indexed(int train) {
    return train >= 0 && train < IndexedTrains;
}

std::uint64_t lastRevision = 0;

} // namespace

void EntryList::allocate(int capacity) {
    records_.allocate(capacity);
    first_.clear();
    changed();
}

void EntryList::release() {
    records_.release();
    first_.clear();
    first_.shrink_to_fit();
    changed();
}

void EntryList::setCount(int count) {
    records_.setCount(count);
    reindex();
}

void EntryList::changed() {
    revision_ = ++lastRevision;
}

int EntryList::add(const TTimetableEntry& entry) {
    const int n = records_.add(entry);
    changed();
    if (indexed(entry.Train)) {
        if (first_.size() <= std::size_t(entry.Train))
            first_.resize(std::size_t(entry.Train) + 1, 0);
        int& first = first_[std::size_t(entry.Train)];
        if (first == 0)
            first = n;
    }
    return n;
}

void EntryList::reindex() {
    const int n = count();
    first_.clear();
    records_.setCount(0);
    for (int k = 1; k <= n; ++k)
        add(records_[k]);
}

// Runs at every lookup of the checked builds (checkFirst): the entries are read in a row, without checking
// each index, since 1..count() lie within the array.
int EntryList::search(int train) const {
    const TTimetableEntry* entries = records_.data();
    const int n = count();
    for (int k = 1; k <= n; ++k)
        if (entries[k].Train == train)
            return k;
    return 0;
}

// Trains past the end of the index have no entry, unless their number is one the index leaves out.
int EntryList::firstBeyondIndex(int train) const {
    return indexed(train) ? 0 : search(train);
}

// The checked builds hold the index to a search on every lookup: an entry's train changed behind the
// list's back stops the program.
void EntryList::checkFirst(int train, int found) const {
    if (found != search(train))
        std::abort();
}

int InitTimetableEntry(const NewTimetableEntry& fields, std::uint8_t StopHere, EntryList& entries) {
    TTimetableEntry e; // every stamp NoTime, every state 0
    e.FromStation = fields.FromStation;
    e.ToStation = fields.ToStation;
    e.DesignatedTrack = fields.DesignatedTrack;
    e.PlanArrival = fields.PlanArrival;
    e.PlanDeparture = fields.PlanDeparture;
    e.PassThrough = fields.PassThrough;
    e.StopHere = StopHere;
    e.Train = fields.Train;
    e.TrainNumber = fields.TrainNumber;
    e.TrackGroup = fields.TrackGroup;
    e.DwellSeconds = StopHere ? 30 : 0;
    return entries.add(e);
}

int AddTimetableEntry(const NewTimetableEntry& fields, int Dwell, std::uint8_t SpeedOnTime,
                      std::uint8_t SpeedLate, const std::vector<int>& connectionEntries,
                      const std::vector<double>& connectionTimes, EntryList& entries) {
    if (connectionEntries.size() > std::size_t(ConnectionCapacity) ||
        connectionTimes.size() != connectionEntries.size())
        throw RecordIndexError("a timetable entry holds at most five connections");
    const int n = InitTimetableEntry(fields, Dwell != 0 ? 1 : 0, entries);
    TTimetableEntry& e = entries[n];
    e.SpeedOnTime = SpeedOnTime;
    e.SpeedLate = SpeedLate;
    e.DwellSeconds = Dwell;
    for (std::size_t j = 0; j < connectionEntries.size(); ++j) {
        e.Extras[j + 1].Entry = connectionEntries[j];
        e.Extras[j + 1].TransferTime = connectionTimes[j];
    }
    e.ExtraCount = std::uint8_t(connectionEntries.size());
    return n;
}

int FindStationEntry(const NetworkModel& network, int train, int station) {
    if (!network.StationRecords.valid(station))
        return 0;
    return FindEntryOfTrain(train, network.StationRecords[station].Entries);
}

int FindEditorEntry(const NetworkModel& network, int train, int station) {
    if (!network.StationRecords.valid(station))
        return 0;
    return FindEntryOfTrain(train, network.StationRecords[station].PlanEntries);
}

void CopyNeighbourEntryTimes(NetworkModel& network) {
    for (int s = 1; s <= network.StationCount(); ++s) {
        TStation& station = network.StationRecords[s];
        for (int k = 1; k <= station.EntryCount(); ++k) {
            TTimetableEntry& e = station.Entries[k];
            if (const int j = FindStationEntry(network, e.Train, e.FromStation); j != 0)
                e.PrevDeparture = network.StationRecords[e.FromStation].Entries[j].PlanDeparture;
            if (const int j = FindStationEntry(network, e.Train, e.ToStation); j != 0)
                e.NextArrival = network.StationRecords[e.ToStation].Entries[j].PlanArrival;
        }
    }
}
