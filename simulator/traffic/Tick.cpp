#include "simulator/traffic/Tick.h"

#include "common/TextUtils.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/interlocking/RouteCancelSound.h"
#include "simulator/telephone/TelephoneUpdate.h"
#include "simulator/traffic/DayBoxes.h"
#include "simulator/traffic/SpeedMeter.h"
#include "simulator/traffic/SwitchThrows.h"
#include "simulator/traffic/TickSteps.h"
#include "simulator/traffic/TimetableRowStates.h"
#include "simulator/traffic/TopBarLabels.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Hands text `text` over when its input differs from the one it was last made of.
template <typename Input, typename Make>
void showText(TickHost& host, TopBarText text, std::optional<Input>& shown, const Input& input, Make make) {
    if (shown == input)
        return;
    host.ShowTopBarText(text, make());
    shown = input;
}

void showLines(SimState& state, TickHost& host) {
    auto& shown = host.ShownTopBar.lines;
    shown.resize(std::size_t(std::max(state.LineCount(), 0)) + 1);
    for (int i = 1; i <= state.LineCount(); ++i) {
        LineLabelInputs inputs = LineLabelInputsOf(state, i);
        if (shown[std::size_t(i)] == inputs)
            continue;
        host.ShowLineState(i, LineLabelCaption(inputs));
        shown[std::size_t(i)] = std::move(inputs);
    }
}

// Only the stations with a place in the bar are worked out; the host is asked once for each.
void showStations(SimState& state, TickHost& host) {
    TopBarShown& shown = host.ShownTopBar;
    const std::size_t count = std::size_t(std::max(state.StationCount(), 0)) + 1;
    if (shown.stationPlaces.size() < count) {
        shown.stationPlaces.resize(count, -1);
        shown.stations.resize(count);
    }
    for (int i = 1; i <= state.StationCount(); ++i) {
        std::int8_t& place = shown.stationPlaces[std::size_t(i)];
        if (place < 0)
            place = host.ShowsStationState(i) ? 1 : 0;
        if (place == 0)
            continue;
        StationLabelInputs inputs = StationLabelInputsOf(state, i);
        if (shown.stations[std::size_t(i)] == inputs)
            continue;
        host.ShowStationState(i, StationLabelCaption(inputs));
        shown.stations[std::size_t(i)] = std::move(inputs);
    }
}

void showTopBar(SimState& state, TickHost& host) {
    TopBarShown& shown = host.ShownTopBar;
    // The clock shows whole seconds, rounded as TimeToText rounds.
    const auto second = std::int64_t(std::nearbyint(state.SimTime * 86'400'000.0)) / 1000;
    showText(host, TopBarText::TimeOfDay, shown.second, second,
             [&] { return TimeToText(true, state.SimTime); });
    showText(host, TopBarText::Tenths, shown.tenth, state.SimTenths % 10,
             [&] { return u'.' + QString::number(state.SimTenths % 10); });
    showLines(state, host);
    showStations(state, host);
    showText(host, TopBarText::ForecastCalls, shown.forecastCalls, state.ForecastCalls,
             [&] { return QString::number(state.ForecastCalls); });
    showText(host, TopBarText::ForecastSteps, shown.forecastSteps, state.ForecastSteps,
             [&] { return QString::number(state.ForecastSteps); });
}

void moveTrains(SimState& state, Ports& ports, TickHost& host) {
    for (int i = 1; i <= state.LiveTrainCount(); ++i) {
        const TTrain& train = state.LiveTrains[i];
        if (train.Active != 0)
            MoveTrain(state, ports, host, i);
        else if (train.Placed == 0)
            ConsiderPlacingTrain(state, host, i);
    }
}

// An ordinary tick, every one after the first: the rate, the clock, the labels, the neighbours and block
// posts, the telephone, the switch throws, the timetable rows and the trains. The block posts may end the
// game; nothing more runs in the day then.
void ordinaryTick(SimState& state, Ports& ports, TickHost& host) {
    if (const auto rate = MeasureTickRate(state, ports.clock.timeOfDay()))
        showText(host, TopBarText::TickRate, host.ShownTopBar.tickRate, *rate, [&] { return *rate; });
    AdvanceClock(state);
    showTopBar(state, host);
    RunStations(state, ports, host);
    RunBlockPosts(state, ports);
    if (state.GameOver)
        return;
    UpdateTelephone(state, host);
    if (state.MovingSwitchCount != 0)
        CompleteSwitchThrows(state);
    MarkDueTimetableRows(state);
    moveTrains(state, ports, host);
    if (state.TimetableChanged) {
        host.RepaintTimetableLists();
        state.TimetableChanged = false;
    }
}

// The ordinary tick under TickBusy. A step that fails ends the tick and pauses the day; what failed is
// told in a box after the boxes the steps before it left, since it would fail again at every tick.
void runTick(SimState& state, Ports& ports, TickHost& host) {
    QString failure;
    {
        state.TickBusy = true;
        struct Release {
            SimState& s;
            ~Release() { s.TickBusy = false; }
        } release{state};
        try {
            ordinaryTick(state, ports, host);
            return;
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
    }
    host.PauseAfterFailure();
    LeaveErrorBox(state, failure);
}

} // namespace

void AdvanceClock(SimState& state) {
    state.SimTenths += state.SpeedFactor;
    if (state.SimTenths % (5 * state.SpeedFactor) == state.BlinkOffset) {
        state.BlinkPhase = state.BlinkPhase == 0 ? 1 : 0;
        FollowRouteCancelSound(state);
    }
    state.PrevSimTime = state.SimTime;
    state.SimTime = state.SimStartTime + double(state.SimTenths) / 864000.0;
}

void SimulationTick(SimState& state, Ports& ports, TickHost& host) {
    // A box of an earlier tick is open: its event loop runs the window's timers, and the day waits on it.
    if (state.AppClosing || state.TickBusy || state.DayBoxOpen)
        return;
    const bool dayRuns = state.DayBoxes.empty() && !state.GameOver && !state.Paused && state.StationBuilt;
    if (dayRuns && state.FirstTick && state.PanelPainted) {
        // The start-up work holds no TickBusy: ordinary ticks run while its question is open.
        state.FirstTick = false;
        host.PostFirstTickWork();
        return;
    }
    if (dayRuns)
        runTick(state, ports, host);
    OpenDayBoxes(state, ports, host);
}
