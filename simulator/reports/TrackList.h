#pragma once

#include <array>

// The tracks of the simulated station in the order the track list and the planned-occupancy chart show
// them: record numbers of TrackSections, column by column (the track names in the comments).
inline constexpr std::array<int, 34> TrackListSections{
    23, // 1
    22, // 2
    24, // 4
    25, // 6
    27, // 8
    28, // 10
    29, // 12
    30, // 14
    31, // 16
    32, // 18
    61, // 101
    41, // 102
    46, // 103
    42, // 104
    62, // 105
    52, // 107
    43, // 108
    51, // 111
    45, // 112
    64, // 114
    63, // 116
    60, // 118
    59, // 120
    3,  // 401
    12, // 401a
    13, // 401b
    4,  // 402
    10, // 403
    6,  // 404
    11, // 405
    7,  // 406
    15, // 406a
    14, // 406b
    18, // 410
};
