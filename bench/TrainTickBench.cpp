// One ordinary tick at 50x in the busiest hour of the default timetable with the panel drawn after it as
// the window draws it (only what changed), two ways. With every train of
// that hour on its way: dispatched from where it stands, signals of the station clear, so that the trains
// run over the lines and through the station instead of waiting. And as the day really runs: the
// neighbour dispatchers forecast, offer, answer and send their trains, the block posts listen, and the
// test's scripted dispatcher plays Tarnovec (its work between the ticks is not timed). One run of the
// benchmark is that hour: 720 ticks of 5 simulated seconds.

#include "DefaultStart.h"
#include "day/ScriptedDispatcher.h"
#include "fakes/FakeTickHost.h"
#include "simulator/app/SimState.h"
#include "simulator/panel/PanelFrame.h"
#include "simulator/traffic/SpeedCommands.h"
#include "simulator/traffic/Tick.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr int TicksInAnHour = 720;

struct BusiestHour {
    std::unique_ptr<SimState> state = std::make_unique<SimState>();
    std::unique_ptr<PanelView> view = std::make_unique<PanelView>();
    FakeWorld world;
    FakeTickHost host;
    int trainsMoving = 0;

    BusiestHour() {
        SimState& s = *state;
        StartWithDefaultTimetable(s, *view, world, StationPanel::Dispatcher);
        SelectSpeed(s, 50);
        int hour = 0;
        const std::set<int> trains = BusiestHourOfTheDay(s, hour);
        // The hour begins a quarter of an hour from now: its trains are already under way.
        s.SimTenths = std::llround((hour / 24.0 - 15 * OneMinute - s.SimStartTime) * 864000.0);
        s.SimTime = s.SimStartTime + double(s.SimTenths) / 864000.0;
        for (const int k : trains) {
            TTrain& t = s.LiveTrains[k];
            t.Active = 1;
            t.Placed = 1;
            t.LastMoveTime = NoTime;
            for (int st = 1; st <= s.StationCount(); ++st)
                if (const int e = FindStationEntry(s, k, st); e != 0)
                    s.StationRecords[st].Entries[e].DepartureAllowed = 1;
            if (t.HeadStation == 0 && t.HeadLine == 0)
                t.HeadStation = t.RearStation = t.StartStation;
            ++trainsMoving;
        }
        for (int k = 1; k <= s.PanelSignalLamps.count(); ++k)
            s.PanelSignalLamps[k].Lit = 1;
        for (int k = 1; k <= s.Signals.count(); ++k)
            if (s.Signals[k].GreenLamp != SignalLampState::Absent)
                s.Signals[k].GreenLamp = SignalLampState::Lit;
        for (int k = 1; k <= s.BlockPostRecords.count(); ++k)
            s.BlockPostRecords[k].SignalClear = {1, 1};
    }
};

// Where a train's head is, to count the trains that moved.
std::array<double, 5> headPlace(const TTrain& t) {
    return {double(t.HeadStation), double(t.HeadLine), double(t.HeadLinePos), double(t.HeadSection),
            double(t.HeadPos)};
}

void TrainTickAt50xBusiestHour(benchmark::State& run) {
    BusiestHour busy;
    std::vector<std::array<double, 5>> before;
    for (int k = 1; k <= busy.state->LiveTrainCount(); ++k)
        before.push_back(headPlace(busy.state->LiveTrains[k]));
    for (auto _ : run) {
        busy.world.clock.now += OneSecond / 10;
        SimulationTick(*busy.state, busy.world.ports, busy.host);
        DrawPanelFromState(*busy.view, *busy.state, false);
    }
    int moved = 0;
    for (int k = 1; k <= busy.state->LiveTrainCount(); ++k)
        moved += headPlace(busy.state->LiveTrains[k]) != before[std::size_t(k - 1)] ? 1 : 0;
    run.counters["trains"] = busy.trainsMoving;
    run.counters["moved"] = moved;
}
BENCHMARK(TrainTickAt50xBusiestHour)->Iterations(TicksInAnHour)->Unit(benchmark::kMicrosecond);

// The day from its start up to a quarter of an hour before the busiest hour, played untimed.
struct DayUpToBusiestHour {
    std::unique_ptr<SimState> state = std::make_unique<SimState>();
    std::unique_ptr<PanelView> view = std::make_unique<PanelView>();
    FakeWorld world;
    FakeTickHost host;
    std::unique_ptr<ScriptedDispatcher> dispatcher;

    DayUpToBusiestHour() {
        SimState& s = *state;
        StartWithDefaultTimetable(s, *view, world, StationPanel::Dispatcher);
        SelectSpeed(s, 50);
        const std::set<int> trains = TrainsTheScriptRuns(s);
        LeaveOutOtherTrains(s, trains);
        dispatcher = std::make_unique<ScriptedDispatcher>(s, world.ports, host, trains);
        int hour = 0;
        BusiestHourOfTheDay(s, hour);
        while (s.SimTime < hour / 24.0 - 15 * OneMinute && !s.AppClosing)
            tick();
    }
    void tick() {
        dispatcher->act();
        world.clock.now += OneSecond / 10;
        SimulationTick(*state, world.ports, host);
        DrawPanelFromState(*view, *state, false);
    }
};

void TickWithNeighboursAt50xBusiestHour(benchmark::State& run) {
    DayUpToBusiestHour day;
    const int callsBefore = day.dispatcher->telephone.callsPlaced + day.dispatcher->telephone.callsAnswered;
    const int forecastsBefore = day.state->ForecastCalls;
    for (auto _ : run) {
        day.dispatcher->act();
        // What the dispatcher's clicks changed is drawn before the tick, as the window draws after them.
        DrawPanelFromState(*day.view, *day.state, false);
        day.world.clock.now += OneSecond / 10;
        const auto start = std::chrono::steady_clock::now();
        SimulationTick(*day.state, day.world.ports, day.host);
        DrawPanelFromState(*day.view, *day.state, false);
        run.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    int active = 0;
    for (int k = 1; k <= day.state->LiveTrainCount(); ++k)
        active += day.state->LiveTrains[k].Active;
    run.counters["active"] = active;
    run.counters["calls"] =
        day.dispatcher->telephone.callsPlaced + day.dispatcher->telephone.callsAnswered - callsBefore;
    run.counters["forecasts"] = day.state->ForecastCalls - forecastsBefore;
}
BENCHMARK(TickWithNeighboursAt50xBusiestHour)
    ->Iterations(TicksInAnHour)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

// Drawing text needs an application object; no display is needed.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
