#pragma once

#include "simulator/base/RecordArray.h"

#include <array>

struct TTrackSection;
struct TSwitch;
struct TRoute;
struct TDispatcherPanel;
struct TSignalBoxPanel;

// Numbered tables through which a station record stored in a timetable file finds the built-in
// panels and track. Entries 1..500; 0 is never used. The built-in station is entry 1 of each.
inline constexpr int LinkTableSize = 500;

struct LinkTables {
    std::array<TDispatcherPanel*, LinkTableSize + 1> DispatcherPanelTable{};
    std::array<TSignalBoxPanel*, LinkTableSize + 1> SignalBoxPanelTable{};
    std::array<RecordArray<TTrackSection>*, LinkTableSize + 1> TrackSectionTable{};
    std::array<RecordArray<TSwitch>*, LinkTableSize + 1> SwitchTable{};
    std::array<RecordArray<TRoute>*, LinkTableSize + 1> RouteTable{};
};
