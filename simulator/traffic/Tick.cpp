#include "simulator/traffic/Tick.h"

#include "common/TextUtils.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/reports/PlannedOccupancy.h"
#include "simulator/telephone/TelephoneUpdate.h"
#include "simulator/traffic/SpeedMeter.h"
#include "simulator/traffic/SwitchThrows.h"
#include "simulator/traffic/TickSteps.h"
#include "simulator/traffic/TimetableRowStates.h"
#include "simulator/traffic/TopBarLabels.h"

#include <cmath>
#include <exception>

namespace {

// Whole simulated minutes of a clock time; the small addition keeps a minute from being lost to
// rounding of the tenths.
long long wholeMinutes(double time) {
    return static_cast<long long>(std::trunc(time * 1440.0 + 0.0001));
}

void drawPlannedOccupancy(SimState& state, TickHost& host) {
    if (!host.PlannedOccupancyShown())
        return;
    const long long m = wholeMinutes(state.SimTime);
    if (m > wholeMinutes(state.PrevSimTime))
        DrawPlannedOccupancy(state, m % 10 == 0);
}

void showTopBar(SimState& state, TickHost& host) {
    host.ShowTopBarText(TopBarText::TimeOfDay, TimeToText(true, state.SimTime));
    host.ShowTopBarText(TopBarText::Tenths, u'.' + QString::number(state.SimTenths % 10));
    for (int i = 1; i <= state.LineCount(); ++i)
        host.ShowLineState(i, LineLabelCaption(state, i));
    for (int i = 1; i <= state.StationCount(); ++i)
        if (host.ShowsStationState(i))
            host.ShowStationState(i, StationLabelCaption(state, i));
    host.ShowTopBarText(TopBarText::ForecastCalls, QString::number(state.ForecastCalls));
    host.ShowTopBarText(TopBarText::ForecastSteps, QString::number(state.ForecastSteps));
}

void moveTrains(SimState& state, Ports& ports, TickHost& host) {
    for (int i = 1; i <= state.LiveTrainCount() && !state.AppClosing; ++i) {
        const TTrain& train = state.LiveTrains[i];
        if (train.Active != 0)
            MoveTrain(state, ports, host, i);
        else if (train.Placed == 0)
            ConsiderPlacingTrain(state, ports, host, i);
    }
}

// An ordinary tick, every one after the first: the rate, the clock, the labels, the neighbours and block
// posts, the telephone, the switch throws, the timetable rows and the trains. A step may close the main
// window (the game is over); from then on nothing touches the simulation data.
void ordinaryTick(SimState& state, Ports& ports, TickHost& host) {
    if (const auto rate = MeasureTickRate(state, ports.clock.timeOfDay()))
        host.ShowTopBarText(TopBarText::TickRate, *rate);
    AdvanceClock(state);
    drawPlannedOccupancy(state, host);
    showTopBar(state, host);
    for (auto step : {RunStations, RunBlockPosts}) {
        step(state, ports, host);
        if (state.AppClosing)
            return;
    }
    UpdateTelephone(state, host);
    if (state.MovingSwitchCount != 0)
        CompleteSwitchThrows(state);
    MarkDueTimetableRows(state);
    moveTrains(state, ports, host);
    if (state.AppClosing)
        return;
    if (state.TimetableChanged) {
        host.RepaintTimetableLists();
        state.TimetableChanged = false;
    }
}

} // namespace

void AdvanceClock(SimState& state) {
    state.SimTenths += state.SpeedFactor;
    if (state.SimTenths % (5 * state.SpeedFactor) == state.BlinkOffset) {
        state.BlinkPhase = state.BlinkPhase == 0 ? 1 : 0;
        RefreshBlinkingElements(state);
    }
    state.PrevSimTime = state.SimTime;
    state.SimTime = state.SimStartTime + double(state.SimTenths) / 864000.0;
}

void Timer1Timer(SimState& state, Ports& ports, TickHost& host) {
    if (state.AppClosing || state.TickBusy || state.Paused || !state.StationBuilt)
        return;
    if (state.FirstTick && !state.PanelBitmap.isNull()) {
        // The start-up work holds no TickBusy: ordinary ticks run while its question is open.
        state.FirstTick = false;
        host.PostFirstTickWork();
        return;
    }
    bool failed = false;
    QString failure;
    {
        state.TickBusy = true;
        struct Release {
            SimState& s;
            ~Release() { s.TickBusy = false; }
        } release{state};
        try {
            ordinaryTick(state, ports, host);
        } catch (const std::exception& error) {
            failed = true;
            failure = QString::fromUtf8(error.what());
        }
    }
    // Reported once the tick is over and the simulation paused: a step that failed would fail again at
    // every tick behind the box.
    if (failed && !state.AppClosing) {
        host.PauseAfterFailure();
        ports.dialogs.showError(failure);
    }
}
