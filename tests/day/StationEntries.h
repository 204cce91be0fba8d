#pragma once

#include "simulator/app/SimState.h"

#include <set>
#include <vector>

// The entries of chosen trains at one station, found once: a loaded day keeps its entries where they are,
// and the script looks them up for every train at every tick.
class StationEntries {
public:
    StationEntries(const SimState& s, int station, const std::set<int>& trains)
        : station_(station), index_(std::size_t(s.LiveTrainCount()) + 1, 0) {
        for (const int k : trains)
            if (k >= 1 && k <= s.LiveTrainCount())
                index_[std::size_t(k)] = FindStationEntry(s, k, station);
    }
    // The train's entry, or nullptr when it has none there.
    const TTimetableEntry* of(const SimState& s, int train) const {
        const int e = train >= 1 && std::size_t(train) < index_.size() ? index_[std::size_t(train)] : 0;
        return e != 0 ? &s.StationRecords[station_].Entries[e] : nullptr;
    }

private:
    int station_;
    std::vector<int> index_; // by live train: its entry there, 0 none
};
