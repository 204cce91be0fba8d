#pragma once

#include <array>
#include <cstdint>

// The built-in dispatcher panel as constant rows, one per record, in build order.

struct EndButtonRow {
    int X;
    int Y;
    std::uint8_t Section;
    std::uint8_t Direction;
};

struct StartButtonRow {
    int X;
    int Y;
    std::uint8_t Group;
    std::uint8_t PartnerStart;
    std::uint8_t StartSection;
    std::uint8_t StartSwitch;
    std::uint8_t Direction;
};

// Both end lists of one pair of start buttons (the two buttons carry the same lists).
struct StartListsRow {
    std::uint8_t FirstButton;
    std::uint8_t Count1;
    std::array<std::uint8_t, 10> Routes1;
    std::array<std::uint8_t, 10> Ends1;
    std::uint8_t Count2;
    std::array<std::uint8_t, 10> Routes2;
    std::array<std::uint8_t, 10> Ends2;
};

struct PointRow {
    int X;
    int Y;
};

struct EmergencyCancelRow {
    int X;
    int Y;
    std::uint8_t StartA;
    std::uint8_t StartB;
    std::uint8_t Counter;
};

struct LineRow {
    std::uint8_t Kind;
    int X1;
    int Y1;
    int X2;
    int Y2;
};

struct ElementRow {
    int X1;
    int Y1;
    int X2;
    int Y2;
    std::uint8_t State;
    std::uint8_t LampKind;
};

struct SectionRow {
    std::uint8_t State;
    std::array<int, 7> Elements;
    int ElementCount;
    std::uint8_t TrackSection;
};

struct LabelRow {
    int X;
    int Y;
    std::uint8_t FontSize;
    const char* Text; // UTF-8
};

struct SignalLampRow {
    int X;
    int Y;
    std::uint8_t Orientation;
    std::uint8_t Section;
    std::uint8_t Direction;
    int StopDistance;
};

extern const std::array<EndButtonRow, 57> RouteEndButtonRows;
extern const std::array<StartButtonRow, 20> RouteStartButtonRows;
extern const std::array<PointRow, 10> GroupCancelButtonRows;
extern const std::array<StartListsRow, 10> StartListRows;
// Start buttons that have a second end list, in the order their lists are filled.
extern const std::array<std::uint8_t, 10> SecondListButtons;
extern const std::array<PointRow, 12> SealedButtonRows;
extern const std::array<EmergencyCancelRow, 10> EmergencyCancelButtonRows;
extern const std::array<PointRow, 22> CancelCounterRows;

extern const std::array<LineRow, 114> DispatcherLineRows;
extern const std::array<ElementRow, 74> DispatcherElementRows;
extern const std::array<SectionRow, 36> DispatcherSectionRows;
extern const std::array<LabelRow, 114> DispatcherLabelRows;

extern const std::array<SignalLampRow, 62> PanelSignalLampRows;
