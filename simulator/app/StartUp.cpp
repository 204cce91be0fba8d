/*
 * Start-up helpers: they reset the run-time variables and read the settings, derive the
 * traffic-log column edges, build button image paths, make the station and signal-box panel
 * current, and empty the network model. InitialiseRunState runs RemoveWhatKilledSavesLeft on the
 * settings path before an IniFile is made and read from it.
 */
#include "simulator/app/StartUp.h"

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/station/Derivations.h"

#include "common/KilledSaveLeftovers.h"

void InitialiseRunState(SimState& state, const QString& iniPath, const QString& startDirectory,
                        RealClockPort& clock) {
    state.AbbreviationSortKey = 0;
    state.PanelPainted = false;
    state.FilterGuard = true;
    state.BlinkPhase = 0;
    state.FirstTick = true;
    state.ForecastSteps = 0;
    state.ForecastCalls = 0;
    state.SimTenths = 0;
    state.BaseCaption = QStringLiteral("Simulátor železniční stanice Tarnovec");
    state.GridEditPending = false;
    RemoveWhatKilledSavesLeft(iniPath);
    state.Ini = std::make_unique<IniFile>(iniPath);
    ReadSettings(*state.Ini, state.Settings);
    state.StartDirectory = startDirectory;
    state.BlinkOffset = 0;
    // Assigning a default-built LinkTables resets that whole base of the state in place.
    static_cast<LinkTables&>(state) = LinkTables{};
    state.TimetableName = QStringLiteral("GVD 1999/2000");
    state.HeldRouteLockLever = 0;
    state.HeldSignalLever = 0;
    state.HeldSignalClearLever = 0;
    state.EditorFilling = false;
    state.Settings.SlowDownWhilePhoning = true;
    state.Paused = false;
    state.SpeedFactor = 1;
    state.SelectedSpeed = 1;
    state.IncomingLink = 0;
    state.MovingSwitchCount = 0;
    state.PickStationForPath = 0;
    state.SimStartTime = HoursMinutesSeconds(4, 16, 0);
    // Starting from the real time now lets the first interval be measured from start-up.
    state.LastRealTime = clock.timeOfDay();
}

// Edges add up the widths: {50,30,20} gives 50, 80 and 100. Columns 3 to 20 then get 1000.
void ComputeLogColumns(SimState& state, const std::vector<int>& sectionWidths) {
    int edge = 0;
    for (int j = 0; j < LogColumnCount; ++j) {
        if (j < int(sectionWidths.size())) {
            edge += sectionWidths[std::size_t(j)];
            state.LogColumns[std::size_t(j)] = edge;
        } else {
            state.LogColumns[std::size_t(j)] = 1000;
        }
    }
}

QString ButtonImagePath(const QString& startDirectory, const QString& fileName) {
    return startDirectory + QStringLiteral("/BMP/") + fileName;
}

void FinishStationStartUp(SimState& state) {
    state.ActivePanel = StationPanel::SignalBox;
    // Station 1 and signal box 1 are set whatever was shown before, and only then are the
    // derivations run.
    state.CurrentStation = 1;
    state.CurrentSignalBox = 1;
    RefreshSectionIndications(state);
    InitSwitchWorkingFields(state);
    SetSwitchesFromLevers(state);
}

void ReleaseSimulationData(SimState& state) {
    // A default NetworkModel replaces the whole base, so a second call assigns the same empty
    // value again.
    static_cast<NetworkModel&>(state) = NetworkModel{};
}
