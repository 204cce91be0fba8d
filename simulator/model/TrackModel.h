#pragma once

#include "simulator/model/RecordArray.h"

// The built-in station's track: sections, switches and routes.
struct TTrackSection {
    int TableNumber = 0;
};
struct TSwitch {
    int TableNumber = 0;
};
struct TRoute {
    int TableNumber = 0;
};

struct TrackModel {
    RecordArray<TTrackSection> TrackSections;
    RecordArray<TSwitch> Switches;
    RecordArray<TRoute> Routes;
};
