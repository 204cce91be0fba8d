#pragma once

// The simulator as the program has it after start-up and its first tick: the built-in station, the
// default timetable loaded and the shown panel drawn.

#include "fakes/FakePorts.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/station/Derivations.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/TimetableLoad.h"

inline void StartWithDefaultTimetable(SimState& s, FakeWorld& world, StationPanel panel) {
    s.StartDirectory = QStringLiteral(SIM_RUN_DIRECTORY);
    LoadButtonImages(s);
    BuildBuiltinStation(s);
    FinishStationStartUp(s);
    LoadTimetable(s, world.ports, false);
    s.FirstTick = false;
    if (!ChangeShownPanel(s, panel))
        RefreshSectionIndications(s);
    EnsurePanelBitmap(s);
    RepaintActivePanel(s);
}
