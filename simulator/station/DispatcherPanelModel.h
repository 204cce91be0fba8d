#pragma once

#include "simulator/base/RecordArray.h"
#include "simulator/station/PanelElements.h"

#include <array>
#include <cstdint>

// Element tables of the dispatcher's route-setting panel. Coordinates are pixels of the panel image.

// Room of each end list of a start button (entries 1..20); the built panel fills at most 10.
inline constexpr int StartButtonListRoom = 20;
inline constexpr int StartButtonListFill = 10;

struct TRouteStartButton {
    int X = 0;
    int Y = 0;
    ButtonState State = ButtonState::Dark;
    PressVariant Pressed = PressVariant::Released;
    std::array<std::uint8_t, StartButtonListRoom + 1> RouteList1{};
    std::array<std::uint8_t, StartButtonListRoom + 1> EndList1{};
    std::array<std::uint8_t, StartButtonListRoom + 1> RouteList2{};
    std::array<std::uint8_t, StartButtonListRoom + 1> EndList2{};
    std::uint8_t Group = 0;
    std::uint8_t PartnerStart = 0;
    std::uint8_t List1Count = 0;
    std::uint8_t List2Count = 0;
    std::uint8_t StartSection = 0;
    std::uint8_t StartSwitch = 0;
    std::uint8_t Direction = 0;
    std::uint8_t ChosenEnd1 = 0;
    std::uint8_t ChosenEnd2 = 0;
};

struct TRouteEndButton {
    int X = 0;
    int Y = 0;
    ButtonState State = ButtonState::Dark;
    PressVariant Pressed = PressVariant::Released;
    std::uint8_t Section = 0;
    std::uint8_t Direction = 0;
};

struct TGroupCancelButton {
    int X = 0;
    int Y = 0;
    GroupCancelState State = GroupCancelState::Dark;
    PressVariant Pressed = PressVariant::Released;
};

struct TEmergencyCancelButton {
    int X = 0;
    int Y = 0;
    std::uint8_t StartA = 0;
    std::uint8_t StartB = 0;
    std::uint8_t Counter = 0;
    std::uint8_t CoverOpen = 0;
};

struct TCancelCounter {
    int X = 0; // left edge of the text
    int Y = 0; // top of the text
    int Count = 0;
};

struct TSealedButton {
    int X = 0;
    int Y = 0;
};

struct TPanelSignalLamp {
    int X = 0; // foot point of the symbol
    int Y = 0;
    SignalOrientation Orientation{};
    std::uint8_t Lit = 0;
    std::uint8_t Section = 0;
    std::uint8_t Direction = 0;
    int StopDistance = 0;
};

struct TBlockButtonPoint {
    int X = 0;
    int Y = 0;
};

struct TBlockEnd {
    int GrantX = 0;
    int GrantY = 0;
    int NoticeX = 0;
    int NoticeY = 0;
    int WithdrawX = 0;
    int WithdrawY = 0;
    std::array<TBlockButtonPoint, 2> ExtraButtons{};
    BlockState State = BlockState::Free;
    std::uint8_t GivenElement = 0;
    std::uint8_t ReceivedElement = 0;
    std::uint8_t ClearElement = 0;
    std::uint8_t ArrivedElement = 0;
    std::uint8_t LineClear = 0;
    std::uint8_t FiveButtons = 0;
    int NeighbourStation = 0;
    std::array<PressVariant, 6> Pressed{}; // 1..5 used, by BlockButton
};

struct DispatcherPanelModel {
    RecordArray<TIndicationElement> DispatcherElements;
    RecordArray<TIndicationSection> DispatcherSections;
    RecordArray<TPanelLabel> DispatcherLabels;
    PanelLineList DispatcherLines;
    RecordArray<TRouteStartButton> RouteStartButtons;
    RecordArray<TRouteEndButton> RouteEndButtons;
    RecordArray<TGroupCancelButton> GroupCancelButtons;
    RecordArray<TEmergencyCancelButton> EmergencyCancelButtons;
    RecordArray<TCancelCounter> CancelCounters;
    RecordArray<TSealedButton> SealedButtons;
    RecordArray<TPanelSignalLamp> PanelSignalLamps;
    RecordArray<TBlockEnd> BlockEnds;
};

// The adders append one record and return the new count (RecordArray refuses a full array).
int AddRouteStartButton(RecordArray<TRouteStartButton>& buttons, int X, int Y, ButtonState State,
                        std::uint8_t Group, std::uint8_t PartnerStart, std::uint8_t StartSection,
                        std::uint8_t StartSwitch, std::uint8_t Direction);
// Fills list 1 (or 2) of start button index with the first n routes and end buttons; the entries after n
// up to the list's fill are cleared.
void SetStartButtonList1(RecordArray<TRouteStartButton>& buttons, int index,
                         const std::array<std::uint8_t, StartButtonListFill>& routes,
                         const std::array<std::uint8_t, StartButtonListFill>& endButtons, std::uint8_t n);
void SetStartButtonList2(RecordArray<TRouteStartButton>& buttons, int index,
                         const std::array<std::uint8_t, StartButtonListFill>& routes,
                         const std::array<std::uint8_t, StartButtonListFill>& endButtons, std::uint8_t n);
int AddRouteEndButton(RecordArray<TRouteEndButton>& buttons, int X, int Y, ButtonState State,
                      std::uint8_t Section, std::uint8_t Direction);
int AddGroupCancelButton(RecordArray<TGroupCancelButton>& buttons, int X, int Y, GroupCancelState State);
int AddEmergencyCancelButton(RecordArray<TEmergencyCancelButton>& buttons, int X, int Y, std::uint8_t StartA,
                             std::uint8_t StartB, std::uint8_t Counter);
int AddCancelCounter(RecordArray<TCancelCounter>& counters, int X, int Y, std::uint8_t Value);
int AddSealedButton(RecordArray<TSealedButton>& buttons, int X, int Y);
int AddPanelSignalLamp(RecordArray<TPanelSignalLamp>& lamps, int X, int Y, SignalOrientation Orientation,
                       std::uint8_t Lit, std::uint8_t Section, int StopDistance, std::uint8_t Direction);
int AddBlockEnd(RecordArray<TBlockEnd>& blockEnds, const TBlockEnd& built);

// The first signal symbol whose section and direction are the given ones; 0 when there is none.
int FindPanelSignalLamp(const RecordArray<TPanelSignalLamp>& lamps, std::uint8_t Section,
                        std::uint8_t Direction);
