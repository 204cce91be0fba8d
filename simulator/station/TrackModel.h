#pragma once

#include "simulator/base/RecordArray.h"
#include "simulator/station/StationCodes.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The built-in station's track: sections, switches and routes.
//
// Direction: every movement along the track goes in direction 0 or 1. A movement in direction d leaves a
// section by its end d and enters the next element by that element's end 1 - d. A switch is faced by a
// movement in its FacingDirection (tip to branch) and trailed in the other.

inline constexpr int TrackSectionCapacity = 100;
inline constexpr int SwitchCapacity = 255; // indexes 1..255; record 0 is never a switch
inline constexpr int RouteCapacity = 255;
inline constexpr int TrackNameCapacity = 4;
inline constexpr int RoutePairPlaces = 30;
inline constexpr int RoutePairLimit = 15; // pairs a route may be given

struct TTrackSection {
    int Length = 0;                     // metres
    QString Name;                       // at most TrackNameCapacity characters
    std::uint8_t IndicationSection = 0; // of the active panel, 0 none; bound by the indication derivation
    std::array<int, 2> NextSection{};   // beyond the end in direction 0 / 1, 0 none
    std::array<int, 2> Line{};          // line beyond the end, only on the exit sections
    std::array<std::uint8_t, 2> NextSwitch{};
    std::uint8_t Occupied = 0;
    std::uint8_t RouteLocked = 0;
    std::uint8_t LeverLocked = 0;
    std::uint8_t EndReserved = 0;           // end of a chosen route against the opposite direction
    std::uint8_t LockKeptForTrain = 0;      // an emergency cancel kept it locked under a standing train
    std::array<std::uint8_t, 2> Boundary{}; // track-circuit boundary at the end in direction 0 / 1
    std::uint8_t HasSignal = 0;
    int TableNumber = 0; // record 1 only: the array's entry in TrackSectionTable
};

struct TSwitch {
    std::array<std::uint8_t, 2> BranchSection{};
    std::uint8_t TipSection = 0;
    std::array<std::uint8_t, 2> BranchSwitch{};
    std::uint8_t TipSwitch = 0;
    std::array<std::uint8_t, 3> WaySection{}; // [0] tip, [1] branch 0, [2] branch 1
    std::array<std::uint8_t, 3> WaySwitch{};
    std::uint8_t FacingDirection = 0;
    std::uint8_t Position = 0;                // during a throw, the position being left
    std::array<std::uint8_t, 2> LegElement{}; // signal-box indication elements of the legs
    std::array<std::uint8_t, 2> LegElementCopy{};
    std::array<std::uint8_t, 3> IndicationSection{}; // by SwitchLeg: common part, leg 0, leg 1
    std::array<std::uint8_t, 3> IndicationSectionCopy{};
    // The SimTime at which the running throw ends; empty while the switch is at rest. An explicit "none"
    // rather than a time value, because the simulated clock runs on past midnight.
    std::optional<double> ThrowDoneTime;
    std::uint8_t Occupied = 0;
    std::uint8_t RouteLocked = 0;
    std::uint8_t LeverLocked = 0;
    std::uint8_t LockKeptForTrain = 0; // an emergency cancel kept it locked under a standing train
    // A train ran it through from the branch it did not lie to: it lies against its lever and no longer
    // follows it, until its lever is turned or a route takes it.
    std::uint8_t RunThrough = 0;
    std::array<std::uint8_t, 2> BranchLength{}; // metres from the tip through branch 0 / 1
    std::array<std::uint8_t, 2> BranchLengthCopy{};
    std::uint8_t TipBoundary = 0;
    std::array<std::uint8_t, 2> BranchBoundary{};
    std::uint8_t CoupledSwitch = 0;   // placed together with this one by a route, 0 none
    std::uint8_t CoupledInverted = 0; // 1: the coupled switch takes the opposite position
    std::uint8_t HasSignal = 0;
    int TableNumber = 0; // record 1 only: the array's entry in SwitchTable
};

inline bool SwitchAtRest(const TSwitch& sw) {
    return !sw.ThrowDoneTime.has_value();
}

// A running throw ends in the first tick whose clock has passed its end time.
inline bool ThrowDue(const TSwitch& sw, double simTime) {
    return sw.ThrowDoneTime.has_value() && simTime > *sw.ThrowDoneTime;
}

struct TRoutePair {
    std::uint8_t Switch = 0;
    std::uint8_t Position = 0; // the position the route needs plus one: 1 = position 0, 2 = position 1
};

struct TRoute {
    RouteState State = RouteState::Free;
    std::array<TRoutePair, RoutePairPlaces + 1> Pairs{}; // 1..PairCount used, [0] unused
    std::uint8_t PairCount = 0;
    int TableNumber = 0; // record 1 only: the array's entry in RouteTable
};

// One element of the track graph, as a walk meets it.
enum class TrackElementKind : std::uint8_t { None, Section, Switch, Line };

struct TrackElement {
    TrackElementKind Kind = TrackElementKind::None;
    int Index = 0;
    bool operator==(const TrackElement&) const = default;
};

inline constexpr TrackElement NoElement{};
inline constexpr TrackElement SectionAt(int index) {
    return {TrackElementKind::Section, index};
}
inline constexpr TrackElement SwitchAt(int index) {
    return {TrackElementKind::Switch, index};
}
inline constexpr TrackElement LineAt(int index) {
    return {TrackElementKind::Line, index};
}

// The counts TrackSectionCount, SwitchCount and RouteCount are the arrays' count().
struct TrackModel {
    RecordArray<TTrackSection> TrackSections;
    RecordArray<TSwitch> Switches;
    RecordArray<TRoute> Routes;
};
