#pragma once

#include "common/TimeOfDay.h"
#include "simulator/app/DayBoxes.h"
#include "simulator/app/Settings.h"
#include "simulator/app/Sounds.h"
#include "simulator/app/TelephoneState.h"
#include "simulator/network/NetworkModel.h"
#include "simulator/station/StationState.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

using Byte = std::uint8_t;

struct ClockState {
    double SimTime = 0;
    double PrevSimTime = 0; // SimTime of the previous tick
    double SimStartTime = HoursMinutesSeconds(4, 16, 0);
    std::int64_t SimTenths = 0;
    int SpeedFactor = 1;
    int SelectedSpeed = 1;
    Byte BlinkPhase = 0;
    Byte BlinkOffset = 0;
    double LastRealTime = 0;
    // The tick-rate meter: ticks since start-up, the real length of the last two tick intervals (days,
    // [1] and [2]) and their sum in seconds.
    int TickCount = 0;
    std::array<double, 3> TickIntervals{};
    double TickIntervalSum = 0;
    // A timetable row of the displayed station became due in this tick.
    bool TimetableChanged = false;
    bool Paused = false;
    int ForecastCalls = 0;
    int ForecastSteps = 0;
    // The work the ticks have done since start-up, counted where it is done: the passes of the train
    // movement (one for each element boundary a train's head or rear crosses, and the one that crosses
    // none) and the due events the stations and block posts carried out. Unlike a tick's time, what they
    // grow by in a tick does not depend on the machine.
    std::int64_t TrainSteps = 0;
    std::int64_t EventsCarriedOut = 0;
};

inline constexpr int LogColumnCount = 21;

// What the windows show of the day: the station and signal box shown, the levers held down, the order of
// the panel's abbreviation list and the traffic log's columns. The panel image and what its drawing keeps
// are the view's (panel/PanelView.h), not the state's.
struct ShownChoices {
    int CurrentStation = 1;
    Byte CurrentSignalBox = 1;
    Byte HeldSignalLever = 0;
    Byte HeldRouteLockLever = 0;
    Byte HeldSignalClearLever = 0;
    int AbbreviationSortKey = 0;
    std::array<int, LogColumnCount> LogColumns{};
};

struct TimetableNames {
    QString TimetableName = QStringLiteral("GVD 1999/2000");
    QString BaseCaption = QStringLiteral("Simulátor železniční stanice Tarnovec");
    QString StartDirectory;
    QString TimetablePath; // the file the loaded timetable was read from or last saved to
};

struct EditorState {
    bool EditorMode = false;
    bool PausedByEditor = false; // the editor mode paused the running day, and resumes it when it ends
    int SelectedStation = 0;
    int SelectedLine = 0;
    int SelectedStop = 0;
    int SelectedBlockPost = 0;
    int SelectedTrain = 0;
    std::array<int, 251> TrainPathLines{}; // 1..250, ended by 0
    Byte PickStationForPath = 0;
    bool EditorFilling = false;
    bool GridEditPending = false;
};

struct GuardFlags {
    bool TickBusy = false;
    bool FirstTick = true;
    bool AppClosing = false;
    bool FilterGuard = true;
    bool InitialDelayWanted = false;
    // The panel area's first paint has made the panel image; the first tick waits for it.
    bool PanelPainted = false;
};

// The timetable list's direction filter, the log and train-list windows' stations and the abbreviation
// lists' order.
struct RecordListsState {
    std::vector<Byte> DirectionFilterChecked; // each filter item's state as of the last handled click
    bool FilterGuard2 = false;                // "Všechny" is known to be on
    int LogStation = 0;
    int ListStation = 0;
    int NeighbourSortKey = 0; // the arrangement of the neighbours' abbreviation list, as AbbreviationSortKey
};

// All of the simulator's run-time state. Each base holds one area's variables under their own names, so
// code reads state.SimTime, state.TrackSections, state.StationRecords alike. The station's part
// (StationState) lives in station/ so that its construction needs nothing above it.
struct SimState : ClockState,
                  ShownChoices,
                  StationState,
                  NetworkModel,
                  TimetableNames,
                  TelephoneState,
                  EditorState,
                  GuardFlags,
                  DayBoxesState,
                  RecordListsState,
                  SoundEffects {
    TSettings Settings;
    std::unique_ptr<IniFile> Ini;

    // A timetable is loaded and CurrentStation names one of its stations.
    bool HasCurrentStation() const { return CurrentStation >= 1 && CurrentStation <= StationCount(); }
};
