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
inline constexpr NamedPlace TelephoneCaption{"Label6", 608, 0};
inline constexpr NamedPlace RingKey{"Vyzvaneni1", 608, 112};
inline constexpr NamedPlace Handset{"Sluchatko1", 681, 24};

// The windows' own components. Each window class names its members for what they show or do; these are
// the components' names of the window design, each set as the object name of the member beside which it
// stands here.

// The main window (MainWindow) and its parts that are no page.
namespace MainWindowComponents {
inline constexpr const char* Window = "Form1";
inline constexpr const char* PanelArea = "ScrollBox1";
inline constexpr const char* PaintBox = "PaintBox1";
inline constexpr const char* Pages = "PageControl1";
inline constexpr const char* TickTimer = "Timer1";
inline constexpr const char* HotkeyTimer = "DXTimer1";
} // namespace MainWindowComponents

// The top bar (TopBar) and its separators; its labels are in the tables above.
namespace TopBarComponents {
inline constexpr const char* Bar = "Panel1";
inline constexpr const char* TallSeparator = "Bevel1";
inline constexpr const char* ShortSeparator = "Bevel2";
} // namespace TopBarComponents

// The main menu (MainWindowMenu); the speeds' items are in SpeedMenuItems.
namespace MainMenuComponents {
inline constexpr const char* Bar = "MainMenu1";
inline constexpr const char* ExportGraph = "Exportgrafikonu1";
inline constexpr const char* ExportAcceptanceTimes = "Exportaspijetaodhlek1";
inline constexpr const char* Quit = "Konec1";
inline constexpr const char* DispatcherPanel = "Dispozinvprav1";
inline constexpr const char* SignalBox = "Stavdlo31";
inline constexpr const char* Pause = "Pauza1";
inline constexpr const char* InitialDelays = "Potenzpodn1";
inline constexpr const char* Sounds = "Zvuky1";
inline constexpr const char* TrafficLog = "Dopravndenk1";
inline constexpr const char* TrainList = "Seznamvlak1";
inline constexpr const char* EditTimetable = "EditovatJ1";
inline constexpr const char* SaveTimetable = "UloitJ1";
inline constexpr const char* LoadTimetable = "NastJ1";
inline constexpr const char* HelpContents = "Obsah1";
inline constexpr const char* About = "Oaplikaci1";
} // namespace MainMenuComponents

// The page "Jízdní řád" (TimetablePage); the telephone beside its list is in the tables above.
namespace TimetablePageComponents {
inline constexpr const char* Page = "TabSheet1";
inline constexpr const char* ScrollArea = "ScrollBox2";
inline constexpr const char* ListHeader = "HeaderControl1";
inline constexpr const char* TimetableList = "TabList1";
inline constexpr const char* FilterCaption = "Label8";
inline constexpr const char* DirectionFilter = "CheckListBox1";
inline constexpr const char* WorkList = "PracListBox";
inline constexpr const char* MasterRows = "ListBox3";
} // namespace TimetablePageComponents

// The page "Koleje" (TrackPage).
namespace TrackPageComponents {
inline constexpr const char* Page = "TabSheet2";
inline constexpr const char* ColumnHeaders[] = {"HeaderControl5", "HeaderControl6", "HeaderControl7",
                                                "HeaderControl8"};
inline constexpr const char* TrackList = "ListBox4";
inline constexpr const char* PlannedOccupancyBox = "CheckBox8";
} // namespace TrackPageComponents

// The page "Dopravní deník" (TrafficLogPage).
namespace TrafficLogPageComponents {
inline constexpr const char* Page = "TabSheet3";
inline constexpr const char* TopHeader = "HeaderControl3";
inline constexpr const char* MiddleHeader = "HeaderControl4";
inline constexpr const char* BottomHeader = "HeaderControl2";
inline constexpr const char* LogList = "ListBox5";
} // namespace TrafficLogPageComponents

// The page "Editace tratí a stanic" (NetworkEditorPage); its numbers and yes/no fields are in the tables
// above, but for the direction of a new station's line.
namespace NetworkEditorPageComponents {
inline constexpr const char* Page = "TabSheet4";
inline constexpr const char* StationList = "ComboBox1";
inline constexpr const char* NewLineDirection = "SpinEdit7";
inline constexpr const char* TimetableNameEdit = "Edit4";
inline constexpr const char* StationTextEdit = "Edit1";
inline constexpr const char* AddStationButton = "Button1";
inline constexpr const char* LineList = "ComboBox2";
inline constexpr const char* StopList = "ComboBox3";
inline constexpr const char* AddStopButton = "Button2";
inline constexpr const char* StopTextEdit = "Edit2";
inline constexpr const char* LinePostList = "ComboBox4";
inline constexpr const char* AssignPostButton = "Button3";
inline constexpr const char* RemovePostButton = "Button4";
inline constexpr const char* PostList = "ComboBox5";
inline constexpr const char* PostTextEdit = "Edit3";
inline constexpr const char* AddPostButton = "Button5";
} // namespace NetworkEditorPageComponents

// The page "Editace GVD" (TimetableEditorPage); its numbers are in the tables above.
namespace TimetableEditorPageComponents {
inline constexpr const char* Page = "TabSheet5";
inline constexpr const char* TrainList = "ComboBox6";
inline constexpr const char* StartStation = "Label37";
inline constexpr const char* PickStartStation = "TransparentButton1";
inline constexpr const char* EndStation = "Label39";
inline constexpr const char* TrainKind = "ComboBox7";
inline constexpr const char* CreationType = "ComboBox8";
inline constexpr const char* ContinuesAs = "ComboBox9";
inline constexpr const char* TimeCaption = "Label46";
inline constexpr const char* TimeEdit = "MaskEdit1";
inline constexpr const char* OnDemandBox = "CheckBox7";
inline constexpr const char* StartTrack = "ComboBox10";
inline constexpr const char* RunDays = "CheckListBox2";
inline constexpr const char* RouteGrid = "StringGrid1";
} // namespace TimetableEditorPageComponents

// The page "Zkratky" (AbbreviationPage).
namespace AbbreviationPageComponents {
inline constexpr const char* Page = "TabSheet6";
inline constexpr const char* PanelList = "ListBox6";
inline constexpr const char* NeighbourList = "ListBox7";
inline constexpr const char* SortBox = "RadioGroup1";
inline constexpr const char* WorkList = "List";
} // namespace AbbreviationPageComponents

// The incoming-call dialog "Telefonát z" (IncomingCallWindow).
namespace IncomingCallComponents {
inline constexpr const char* Window = "Form2";
inline constexpr const char* MessageCaption = "Label1";
inline constexpr const char* CallerWords = "Label2";
inline constexpr const char* AcceptButton = "Button1";
inline constexpr const char* RefuseButton = "Button2";
inline constexpr const char* ClosingTimer = "Timer1";
inline constexpr const char* AnswersTimer = "Timer2";
} // namespace IncomingCallComponents

// The outgoing-call dialog "Telefonát do" (OutgoingCallWindow).
namespace OutgoingCallComponents {
inline constexpr const char* Window = "Form3";
inline constexpr const char* KindCaption = "Label1";
inline constexpr const char* KindList = "ListBox1";
inline constexpr const char* TrainCaption = "Label2";
inline constexpr const char* TrainList = "ListBox2";
inline constexpr const char* TimeCaption = "Label7";
inline constexpr const char* HourList = "ComboBox1";
inline constexpr const char* HourUnit = "Label8";
inline constexpr const char* MinuteList = "ComboBox2";
inline constexpr const char* MinuteUnit = "Label9";
inline constexpr const char* MessageCaption = "Label3";
inline constexpr const char* MessageText = "Label4";
inline constexpr const char* CallButton = "BitBtn1";
inline constexpr const char* CancelButton = "BitBtn2";
inline constexpr const char* AnswerCaption = "Label5";
inline constexpr const char* AnswerText = "Label6";
inline constexpr const char* SendTimer = "Timer1";
} // namespace OutgoingCallComponents

// The traffic-log window "Dopravní deník" and the train-list window "Seznam vlaků" (StationRowsWindow,
// TrafficLogWindow, TrainListWindow).
namespace StationRowsComponents {
inline constexpr const char* StationCaption = "Label1";
inline constexpr const char* StationList = "ComboBox1";
inline constexpr const char* OkButton = "BitBtn1";
inline constexpr const char* TrafficLogWindow = "Form4";
inline constexpr const char* LogHeaders[] = {"HeaderControl1", "HeaderControl2", "HeaderControl3"};
inline constexpr const char* LogList = "ListBox5";
inline constexpr const char* TrainListWindow = "Form5";
inline constexpr const char* TrainListHeader = "HeaderControl1";
inline constexpr const char* TrainList = "TabList1";
} // namespace StationRowsComponents

// The about box (AboutBox).
namespace AboutBoxComponents {
inline constexpr const char* Window = "Form6";
inline constexpr const char* ProgramIcon = "Image1";
inline constexpr const char* ProgramName = "Label1";
inline constexpr const char* Version = "Label3";
inline constexpr const char* Description = "Label5";
inline constexpr const char* OkButton = "Button1";
} // namespace AboutBoxComponents

// The yes/no question "Zpoždění" (QuestionWindow).
namespace QuestionComponents {
inline constexpr const char* Window = "Form7";
inline constexpr const char* QuestionLabel = "Label1";
inline constexpr const char* RestartChoice = "RadioButton1";
inline constexpr const char* NoRestartChoice = "RadioButton2";
inline constexpr const char* YesButton = "Button1";
inline constexpr const char* NoButton = "Button2";
} // namespace QuestionComponents

// The occupied-track question "Dotaz" (OccupiedTrackQuestion).
namespace OccupiedTrackComponents {
inline constexpr const char* Window = "Form8";
inline constexpr const char* QuestionLabel = "Label1";
inline constexpr const char* WaitButton = "Button1";
inline constexpr const char* OtherTrackButton = "Button2";
inline constexpr const char* TrackList = "ComboBox1";
} // namespace OccupiedTrackComponents
