#pragma once

#include "simulator/app/SimState.h"

#include <map>
#include <set>

// The entries of chosen trains at one station, found once: a loaded day keeps its entries where they are,
// and the script looks them up for every train at every tick.
class StationEntries {
public:
    StationEntries(const SimState& s, int station, const std::set<int>& trains) : station_(station) {
        for (const int k : trains)
            if (const int e = FindStationEntry(s, k, station); e != 0)
                index_[k] = e;
    }
    // The train's entry, or nullptr when it has none there.
    const TTimetableEntry* of(const SimState& s, int train) const {
        const auto it = index_.find(train);
        return it != index_.end() ? &s.StationRecords[station_].Entries[it->second] : nullptr;
    }

private:
    int station_;
    std::map<int, int> index_;
};
