#pragma once

#include "simulator/base/RecordArray.h"
#include "simulator/station/StationCodes.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The drawing records both panels are made of: indication elements (strokes and small lamps), the
// sections that switch them together, labels and the black track lines.

struct TIndicationElement {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    IndicationState State = IndicationState::Off;
    ElementKind LampKind = ElementKind::TrackStroke;
    std::uint8_t Switch = 0; // signal-box panel: the switch whose leg this stroke shows
    std::uint8_t Leg = 0;    // SwitchLeg::Position0 or Position1
};

inline constexpr int IndicationSectionElementCapacity = 10;

struct TIndicationSection {
    std::array<int, IndicationSectionElementCapacity + 1> Elements{}; // 1..ElementCount used
    IndicationState State = IndicationState::Off;
    int ElementCount = 0;
    std::uint8_t TrackSection = 0;
    std::uint8_t Switch = 0;
    std::uint8_t Leg = 0; // a SwitchLeg
};

inline constexpr int PanelLabelCapacity = 50;

struct TPanelLabel {
    int X = 0;
    int Y = 0;
    QString Text; // at most PanelLabelCapacity characters
    std::uint8_t FontSize = 0;
};

// One node of a panel's track drawing, kept in drawing order.
struct TPanelLine {
    PanelLineKind Kind{};
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
};
using PanelLineList = std::vector<TPanelLine>;
