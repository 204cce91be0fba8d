#pragma once

#include "simulator/app/SimState.h"

#include <vector>

struct TLine;
struct TTimetableEntry;

// What the estimates of other trains need to know of the forecast in progress.
struct ForecastContext {
    struct LatestArrival {
        int line, station, toStation;
        double latest;
    };

    const SimState& state;
    int S;        // the station that offers
    int T;        // the next station
    int line;     // the line between them
    bool passing; // the offered train passes S (else it starts there)

    double now() const { return state.SimTime; }
    // The line's both direction locks are clear.
    bool lineUnlocked(int line) const;
    // LatestArrivalOnLine, each worked out once in a forecast: the forecast changes none of what it reads
    // (it moves only its own row's next check), however often its cycles ask.
    double latestArrival(int line, int station, int toStation) const {
        for (const LatestArrival& asked : latestArrivals)
            if (asked.line == line && asked.station == station && asked.toStation == toStation)
                return asked.latest;
        return workOutLatestArrival(line, station, toStation);
    }
    double workOutLatestArrival(int line, int station, int toStation) const;

    mutable std::vector<LatestArrival> latestArrivals = {};
};

// Planned running time to the entry's station, onward from it, and its dwell, as day fractions.
double RunTime(const TTimetableEntry& x);
double NextRunTime(const TTimetableEntry& x);
double DwellTime(const TTimetableEntry& x);

// The line of `station` towards `other`; 0 none.
int LineTowards(const SimState& state, int station, int other);

// Estimated departure from S of a row j going the same way.
double SameDirectionDeparture(const ForecastContext& c, const TTimetableEntry& j);
// Estimated departure from T of a row j coming the other way, and its arrival at S.
void OppositeDepartureArrival(const ForecastContext& c, const TTimetableEntry& j, double& e, double& a);
