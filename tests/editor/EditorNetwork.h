#pragma once

#include "fakes/SmallNetwork.h"
#include "simulator/app/SimState.h"

#include <vector>

// A small network for the editor's tests, every array present as after a load: stations with dots 10
// pixels apart, lines that add an exit at both ends in the order they are made, and timetable trains with
// one plan entry per station of their route.
struct EditorNetwork {
    SimState state;
    SmallNetwork net{state};

    explicit EditorNetwork(int stations);
    // A line of `length` metres from a to b; returns its number.
    int line(int a, int b, int length);
    // A timetable train of `kind` along `route`, each call at 10:00 with a 60-second stop; becomes the
    // selected train. Returns its number.
    int train(int kind, const std::vector<int>& route);
    // The stations of the selected train's route, as its entries lead from its starting station.
    std::vector<int> route() const;
    const TTimetableEntry& entry(int station) const;
};
