#pragma once

#include "simulator/app/SimState.h"

// Keeps ordinary ticks out while work that replaces or rebuilds simulation data runs (it may open
// boxes, during which the timer goes on); restores the flag as it found it.
class HoldTicks {
public:
    explicit HoldTicks(SimState& state) : state_(state), before_(state.TickBusy) { state_.TickBusy = true; }
    ~HoldTicks() { state_.TickBusy = before_; }
    HoldTicks(const HoldTicks&) = delete;
    HoldTicks& operator=(const HoldTicks&) = delete;

private:
    SimState& state_;
    bool before_;
};
