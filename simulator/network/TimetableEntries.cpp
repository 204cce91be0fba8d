#include "simulator/network/TimetableEntries.h"

#include "simulator/network/NetworkModel.h"

#include <unordered_map>
#include <vector>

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

int FindEntryOfTrain(int train, int count, const EntryList& entries) {
    for (int k = 1; k <= count && k <= entries.capacity(); ++k)
        if (entries[k].Train == train)
            return k;
    return 0;
}

int FindEntryOfTrain(int train, const EntryList& entries) {
    return FindEntryOfTrain(train, entries.count(), entries);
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

FirstLiveEntries::FirstLiveEntries(const NetworkModel& network)
    : first_(std::size_t(network.StationCount()) + 1) {
    for (int s = 1; s <= network.StationCount(); ++s) {
        const EntryList& entries = network.StationRecords[s].Entries;
        for (int k = 1; k <= entries.count(); ++k)
            first_[std::size_t(s)].try_emplace(entries[k].Train, k);
    }
}

int FirstLiveEntries::of(int train, int station) const {
    if (station < 1 || std::size_t(station) >= first_.size())
        return 0;
    const auto& trains = first_[std::size_t(station)];
    const auto found = trains.find(train);
    return found == trains.end() ? 0 : found->second;
}

void CopyNeighbourEntryTimes(NetworkModel& network) {
    const FirstLiveEntries first(network);
    for (int s = 1; s <= network.StationCount(); ++s) {
        TStation& station = network.StationRecords[s];
        for (int k = 1; k <= station.EntryCount(); ++k) {
            TTimetableEntry& e = station.Entries[k];
            if (const int j = first.of(e.Train, e.FromStation); j != 0)
                e.PrevDeparture = network.StationRecords[e.FromStation].Entries[j].PlanDeparture;
            if (const int j = first.of(e.Train, e.ToStation); j != 0)
                e.NextArrival = network.StationRecords[e.ToStation].Entries[j].PlanArrival;
        }
    }
}
