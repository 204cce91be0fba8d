#pragma once

#include "fakes/FakePorts.h"
#include "fakes/FakeTickHost.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/station/Derivations.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/traffic/SpeedCommands.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>

inline constexpr int Tarnovec = 1;

// The simulator started on the default timetable from the run directory, its first tick done, the
// dispatcher panel shown and the clock at 50 times the speed.
struct DefaultDay {
    std::unique_ptr<SimState> owned = std::make_unique<SimState>();
    SimState& s = *owned;
    FakeWorld world;
    FakeTickHost host;

    DefaultDay() {
        s.StartDirectory = QStringLiteral(SIM_RUN_DIRECTORY);
        BuildBuiltinStation(s);
        FinishStationStartUp(s);
        EXPECT_TRUE(LoadTimetable(s, world.ports, false));
        s.FirstTick = false;
        ChangeShownPanel(s, StationPanel::Dispatcher);
        SelectSpeed(s, 50);
    }

    const TTimetableEntry& atTarnovec(int train) {
        const TStation& st = s.StationRecords[Tarnovec];
        return st.Entries[FindStationEntry(s, train, Tarnovec)];
    }

    // The live trains of the given numbers.
    std::set<int> trainsNumbered(std::initializer_list<int> numbers) {
        std::set<int> chosen;
        for (int k = 1; k <= s.LiveTrainCount(); ++k)
            for (const int n : numbers)
                if (s.LiveTrains[k].TrainNumber == n)
                    chosen.insert(k);
        return chosen;
    }
};
