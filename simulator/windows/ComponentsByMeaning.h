#pragma once

#include "simulator/editor/EditorFields.h"
#include "simulator/traffic/Tick.h"

#include <climits>

// The one table from what the logic tells the windows to the component that shows it. The logic names
// everything by its meaning; a component keeps its name of the window design as its object name, since
// the design's texts refer to it. The parts of the main window build these components from the rows
// and find them by meaning through them.

// The top bar's texts (TickHost::ShowTopBarText) and the labels that show them.
struct TopBarTextLabel {
    TopBarText text;
    const char* name;
    int x;
    int y;
};
inline constexpr TopBarTextLabel TopBarTextLabels[] = {
    {TopBarText::TimeOfDay, "Label1", 11, 2},      {TopBarText::Tenths, "Label2", 54, 2},
    {TopBarText::TickRate, "Label3", 8, 15},       {TopBarText::ForecastCalls, "Label4", 8, 27},
    {TopBarText::ForecastSteps, "Label5", 48, 27},
};

// The frame rate of the hotkeys' idle pass, which the main window writes itself.
struct NamedPlace {
    const char* name;
    int x;
    int y;
};
inline constexpr NamedPlace FrameRateLabel{"Label7", 48, 16};

// The states of the lines (TickHost::ShowLineState) in the labels "tr" followed by the line number; line 1
// and the lines above 23 have none.
struct LineStateLabel {
    int line;
    int x;
    int y;
};
inline constexpr LineStateLabel LineStateLabels[] = {
    {2, 749, 25},  {3, 422, 1},   {4, 88, 14},   {5, 359, 14},  {6, 352, 1},   {7, 272, 1},
    {8, 192, 1},   {9, 64, 1},    {10, 140, 14}, {11, 216, 14}, {12, 286, 14}, {13, 407, 14},
    {14, 678, 25}, {15, 602, 25}, {16, 520, 25}, {17, 680, 14}, {18, 600, 14}, {19, 521, 14},
    {20, 724, 3},  {21, 656, 3},  {22, 592, 3},  {23, 520, 3},
};
inline constexpr const char* LineStateLabelPrefix = "tr";

// The states of the stations (TickHost::ShowStationState) in hidden labels "te" followed by the station
// number; only these stations have one.
inline constexpr int StationStateLabels[] = {7, 8, 9, 10};
inline constexpr const char* StationStateLabelPrefix = "te";

// The speeds (SelectSpeed) and their items of the menu "Simulace", in the menu's order.
struct SpeedMenuItem {
    int factor;
    const char* name;
    const char* caption;
};
inline constexpr SpeedMenuItem SpeedMenuItems[] = {
    {1, "Normln1", "Normální"},
    {2, "N2xzrychlen1", "2x zrychlená"},
    {4, "N4xzrychlen1", "4x zrychlená"},
    {8, "N8xzrychlen1", "8x zrychlená"},
    {16, "N16xZrychlen1", "16x zrychlená"},
    {50, "N64xzrychlen1", "50x zrychlená"},
};

// The editor's numbers (StoreEditorNumber) and their spin edits; each takes the range of its field
// (RangeOf).
struct EditorNumberSpin {
    EditorNumber field;
    const char* name;
};
inline constexpr EditorNumberSpin EditorNumberSpins[] = {
    {EditorNumber::StationLength, "SpinEdit1"},   {EditorNumber::StationKind, "SpinEdit2"},
    {EditorNumber::StationMapX, "SpinEdit3"},     {EditorNumber::StationMapY, "SpinEdit4"},
    {EditorNumber::StationMapX2, "SpinEdit5"},    {EditorNumber::StationMapY2, "SpinEdit6"},
    {EditorNumber::LineLength, "SpinEdit8"},      {EditorNumber::LineBlockKind, "SpinEdit9"},
    {EditorNumber::LineBlockEnd0, "SpinEdit10"},  {EditorNumber::LineBlockEnd1, "SpinEdit11"},
    {EditorNumber::PostLocation, "SpinEdit12"},   {EditorNumber::PostMapX, "SpinEdit13"},
    {EditorNumber::PostMapY, "SpinEdit14"},       {EditorNumber::PostMapX2, "SpinEdit15"},
    {EditorNumber::PostMapY2, "SpinEdit16"},      {EditorNumber::TrainLength, "SpinEdit17"},
    {EditorNumber::TrainNumber, "SpinEdit18"},    {EditorNumber::TrainSpeed, "SpinEdit19"},
    {EditorNumber::TrainDirection, "SpinEdit20"}, {EditorNumber::PreparationTime, "SpinEdit21"},
    {EditorNumber::Probability, "SpinEdit22"},
};

// The editor's yes/no fields (StoreEditorFlag) and their check boxes.
struct EditorFlagBox {
    EditorFlag field;
    const char* name;
    const char* caption;
};
inline constexpr EditorFlagBox EditorFlagBoxes[] = {
    {EditorFlag::StationDispatcherMale, "CheckBox1", "Muz"},
    {EditorFlag::StationUseVe, "CheckBox2", "Ve"},
    {EditorFlag::StationUseZe, "CheckBox3", "Ze"},
    {EditorFlag::PostUseVe, "CheckBox4", "Ve"},
    {EditorFlag::PostUseZe, "CheckBox5", "Ze"},
    {EditorFlag::PostSignalmanMale, "CheckBox6", "Muz"},
};

// The telephone panel (TelephonePanel): the keys by the number the telephone knows them by. Key n has two
// lamps above it, named by the prefix of its kind and the lamp's number: red 2n - 1 on the left, green 2n
// on the right, showing LineKeyLamps or PostKeyLamps [2n - 1] and [2n]. The ringing key shows RingKeyDown,
// the handset HandsetLifted; PageCaptionsUnderlined underlines the page control's captions.
struct TelephoneKey {
    bool post; // a block-post key, else a line key
    int number;
    const char* name;
    const char* caption;
    int x;
    int y;
};
inline constexpr TelephoneKey TelephoneKeys[] = {
    {false, 1, "TratTelefon1", "Vt", 608, 24},  {false, 2, "TratTelefon2", "Hr", 632, 24},
    {false, 3, "TratTelefon3", "Jř", 656, 24},  {false, 4, "TratTelefon4", "Mn", 608, 56},
    {false, 5, "TratTelefon5", "Cha", 632, 56}, {true, 1, "HlaskaTelefon1", "Pi ", 656, 56},
    {true, 2, "Hlaskatelefon2", "ČO", 632, 88},
};
inline constexpr const char* LineKeyLampPrefix = "Shape";
inline constexpr const char* PostKeyLampPrefix = "ShapeHl";
inline constexpr NamedPlace RingKey{"Vyzvaneni1", 608, 112};
inline constexpr NamedPlace Handset{"Sluchatko1", 681, 24};
