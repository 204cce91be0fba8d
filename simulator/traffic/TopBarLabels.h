#pragma once

#include "simulator/network/LineRecords.h"

#include <QString>
#include <array>
#include <cstdint>

struct SimState;

// What a line's state in the top bar is made of: its two ends (end 1 first), the direction locks and its
// block posts in the order shown. A caption is made only from these, so equal inputs show equal texts.
struct LineLabelInputs {
    struct End {
        QString abbreviation;
        std::int8_t exitSignalClear = -1; // -1: the end is no neighbour and shows no signal
        bool operator==(const End&) const = default;
    };
    struct Post {
        QString abbreviation;
        std::array<std::uint8_t, 2> segmentOccupied{};
        std::array<std::uint8_t, 2> signalClear{};
        bool operator==(const Post&) const = default;
    };
    End end1;
    End end0;
    std::array<std::uint8_t, 2> directionLock{};
    int postCount = 0;
    std::array<Post, LinePostCapacity> posts{}; // the last post of the line first
    bool operator==(const LineLabelInputs&) const = default;
};

// What a station's state in the top bar is made of: its own telephone state and its first neighbour's.
struct StationLabelInputs {
    struct Side {
        QString abbreviation;
        std::uint8_t callActive = 0;
        std::uint8_t messageDelivered = 0;
        std::uint8_t activeLink = 0;
        std::uint8_t linkState = 0; // the station's link 1, the neighbour's link 2
        std::uint8_t messageKind = 0;
        bool operator==(const Side&) const = default;
    };
    Side station;
    Side neighbour;
    bool operator==(const StationLabelInputs&) const = default;
};

LineLabelInputs LineLabelInputsOf(const SimState& state, int line);
StationLabelInputs StationLabelInputsOf(const SimState& state, int station);

// The state of a line as the top bar shows it: the two end stations, their exit signals towards the line, the
// direction locks and every block post with its segments and signals, e.g. "Ta|XX|S|Mn".
QString LineLabelCaption(const LineLabelInputs& inputs);
QString LineLabelCaption(const SimState& state, int line);

// The state of a station as the top bar keeps it, hidden: the telephone state of the station and of its first
// neighbour, for diagnosis.
QString StationLabelCaption(const StationLabelInputs& inputs);
QString StationLabelCaption(const SimState& state, int station);
