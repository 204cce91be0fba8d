#pragma once

// The simulator as the program has it after start-up and its first tick: the built-in station, the
// default timetable loaded and the shown panel drawn into the view.

#include "fakes/FakePorts.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/panel/PanelView.h"
#include "simulator/station/Derivations.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/TimetableLoad.h"

inline void StartWithDefaultTimetable(SimState& s, PanelView& view, FakeWorld& world, StationPanel panel) {
    s.StartDirectory = QStringLiteral(SIM_RUN_DIRECTORY);
    LoadButtonImages(view, s.StartDirectory);
    BuildBuiltinStation(s);
    FinishStationStartUp(s);
    LoadTimetable(s, world.ports, false);
    s.FirstTick = false;
    if (!ChangeShownPanel(s, panel))
        RefreshSectionIndications(s);
    EnsurePanelBitmap(view, s);
    RepaintActivePanel(view, s);
}
