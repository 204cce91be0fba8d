#pragma once

#include "fakes/FakePorts.h"
#include "fakes/FakeTickHost.h"
#include "fakes/SmallNetwork.h"
#include "simulator/app/SimState.h"

#include <memory>

// What the fixtures that drive the logic over a small network by hand share: the state (on the heap, it
// is large), the builder of its network, the fake ports and the window as the tick sees it.
struct NetworkFixture {
    std::unique_ptr<SimState> owned = std::make_unique<SimState>();
    SimState& s = *owned;
    SmallNetwork net{s};
    FakeWorld world;
    FakeTickHost host;

    TStation& station(int k) { return s.StationRecords[k]; }
    TLine& line(int k) { return s.LineRecords[k]; }
    TBlockPost& post(int k) { return s.BlockPostRecords[k]; }
};
