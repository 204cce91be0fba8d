#pragma once

#include "simulator/station/TrackModel.h"

#include <array>
#include <span>
#include <vector>

// Rows of the built-in station's track, one per record in record order.

struct TrackSectionRow {
    int Length = 0;
    const char* Name = ""; // UTF-8
    TrackElement End0;     // what lies beyond the end in direction 0: section, switch, line or nothing
    TrackElement End1;
    std::array<int, 2> Boundary{};
    int HasSignal = 0;
};

struct SwitchRow {
    int FacingDirection = 0;
    TrackElement Tip;
    TrackElement Branch0;
    TrackElement Branch1;
    std::array<int, 2> BranchLength{};
    std::array<int, 3> Boundary{}; // tip, branch 0, branch 1
    int HasSignal = 0;
    int CoupledSwitch = 0;
    int CoupledInverted = 0;
};

struct RoutePairRow {
    int Switch = 0;
    int Position = 0; // 0 or 1
};
using RouteRow = std::vector<RoutePairRow>;

std::span<const TrackSectionRow> BuiltinTrackSectionRows();
std::span<const SwitchRow> BuiltinSwitchRows();
std::span<const RouteRow> BuiltinRouteRows();
