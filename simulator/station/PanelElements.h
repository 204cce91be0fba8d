#pragma once

#include "simulator/station/RecordArray.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The drawing records both panels are made of: indication elements (strokes and small lamps), the
// sections that switch them together, labels and the black track lines.

namespace IndicationState {
inline constexpr std::uint8_t Off = 0;
inline constexpr std::uint8_t Route = 1;
inline constexpr std::uint8_t Blinking = 2;
inline constexpr std::uint8_t Occupied = 3;
} // namespace IndicationState

struct TIndicationElement {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    std::uint8_t State = 0;
    std::uint8_t LampKind = 0; // 0 track stroke, 1 red lamp, 2 green lamp, 3 white lamp
    std::uint8_t Switch = 0;   // signal-box panel: the switch whose leg this stroke shows
    std::uint8_t Leg = 0;      // 1 leg of position 0, 2 leg of position 1
};

inline constexpr int IndicationSectionElementCapacity = 10;

struct TIndicationSection {
    std::array<int, IndicationSectionElementCapacity + 1> Elements{}; // 1..ElementCount used
    std::uint8_t State = 0;
    int ElementCount = 0;
    std::uint8_t TrackSection = 0;
    std::uint8_t Switch = 0;
    std::uint8_t Leg = 0; // 0 common part, 1 leg 0, 2 leg 1
};

inline constexpr int PanelLabelCapacity = 50;

struct TPanelLabel {
    int X = 0;
    int Y = 0;
    QString Text; // at most PanelLabelCapacity characters
    std::uint8_t FontSize = 0;
};

// One node of a panel's track drawing. Kind 1 draws (X1,Y1)-(X2,Y2); kind 2 continues from the end of
// the previous line to (X1,Y1). The list is kept in drawing order.
struct TPanelLine {
    std::uint8_t Kind = 0;
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
};
using PanelLineList = std::vector<TPanelLine>;
