// The simulator's hot paths: one ordinary tick at the highest speed with the panel drawn after it as the
// window draws it, on the default timetable from the start of its day and on the heaviest timetable the
// reader accepts, and a full repaint of each panel.

#include "DefaultStart.h"
#include "HeaviestTimetable.h"
#include "day/ScriptedTelephone.h"
#include "fakes/FakeTickHost.h"
#include "simulator/app/SimState.h"
#include "simulator/panel/PanelFrame.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/traffic/SpeedCommands.h"
#include "simulator/traffic/Tick.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// The simulator after start-up and its first tick, with the default timetable and the panel image.
struct Started {
    std::unique_ptr<SimState> state = std::make_unique<SimState>();
    std::unique_ptr<PanelView> view = std::make_unique<PanelView>();
    FakeWorld world;
    FakeTickHost host;

    explicit Started(StationPanel panel) {
        SimState& s = *state;
        StartWithDefaultTimetable(s, *view, world, panel);
        host.stationPlaces = {7, 8, 9, 10};
    }
};

// One tick and the drawing after it; what the telephone's player (if any) does before it is not timed.
// Returns whether the clock ran at 50x.
bool tick(Started& started, ScriptedTelephone* telephone, benchmark::State* timed = nullptr) {
    if (telephone != nullptr)
        telephone->act();
    started.world.clock.now += OneSecond / 10;
    const auto start = std::chrono::steady_clock::now();
    SimulationTick(*started.state, started.world.ports, started.host);
    DrawPanelFromState(*started.view, *started.state, false);
    if (timed != nullptr)
        timed->SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return started.state->SpeedFactor == 50;
}

// Counts the share of ticks that ran at 50x.
void timeTicks(benchmark::State& run, Started& started, ScriptedTelephone* telephone) {
    int ticksAt50x = 0;
    for (auto _ : run)
        ticksAt50x += tick(started, telephone, &run) ? 1 : 0;
    run.counters["at50x"] = benchmark::Counter(ticksAt50x, benchmark::Counter::kAvgIterations);
}

// The first hour of the default day, with Tarnovec's telephone answered and every offer accepted, so that
// no ringing slows the clock down: 720 ticks.
void OrdinaryTickAt50x(benchmark::State& run) {
    Started started(StationPanel::Dispatcher);
    SelectSpeed(*started.state, 50);
    const DayBehaviour good;
    ScriptedTelephone telephone(*started.state, started.world.ports, started.host, {}, good,
                                started.world.random);
    timeTicks(run, started, &telephone);
}
BENCHMARK(OrdinaryTickAt50x)->Iterations(720)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The heaviest timetable's day, an hour after its trains left: every running train on its way along the
// row, every neighbour offering its trains to the next one. It has no simulated station: the telephone shown
// is station 1's, whose own dispatcher answers it, and the clock does not slow down while it rings. One
// run is the next hour: 720 ticks.
void HeaviestTimetableTickAt50x(benchmark::State& run) {
    Started started(StationPanel::Dispatcher);
    SimState& s = *started.state;
    started.world.random.script = NoTrainOnDemand();
    if (LoadTimetableBytes(s, started.world.ports, HeaviestTimetable(s), false) !=
        TimetableLoadResult::Loaded) {
        run.SkipWithError("the heaviest timetable does not load");
        return;
    }
    RepaintActivePanel(*started.view, s);
    s.Settings.SlowDownWhilePhoning = false;
    SelectSpeed(s, 50);
    const double hourLater = s.SimTime + OneHour;
    while (s.SimTime < hourLater)
        tick(started, nullptr);
    const int forecastsBefore = s.ForecastCalls;
    timeTicks(run, started, nullptr);
    int active = 0;
    for (int k = 1; k <= s.LiveTrainCount(); ++k)
        active += s.LiveTrains[k].Active;
    run.counters["active"] = active;
    run.counters["forecasts"] = s.ForecastCalls - forecastsBefore;
}
BENCHMARK(HeaviestTimetableTickAt50x)->Iterations(720)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Argument: 1 the dispatcher panel, 2 the signal box.
void FullPanelRepaint(benchmark::State& run) {
    Started started(StationPanel(run.range(0)));
    for (auto _ : run) {
        RepaintActivePanel(*started.view, *started.state);
        benchmark::DoNotOptimize(started.view->PanelBitmap.constBits());
    }
}
BENCHMARK(FullPanelRepaint)->Arg(1)->Arg(2);

// The yardstick of the repaint: one ARGB32 image of the panel's size drawn onto another.
void PanelImageCopy(benchmark::State& run) {
    QImage source(PanelImageWidth, PanelImageHeight, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::gray);
    QImage target(PanelImageWidth, PanelImageHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : run) {
        QPainter painter(&target);
        painter.drawImage(0, 0, source);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(PanelImageCopy);

// The frame after a tick that changed nothing the panel shows: every element's look taken and compared.
// Argument: 1 the dispatcher panel, 2 the signal box.
void PanelFrameWithoutChange(benchmark::State& run) {
    Started started(StationPanel(run.range(0)));
    DrawPanelFromState(*started.view, *started.state, false);
    for (auto _ : run)
        benchmark::DoNotOptimize(DrawPanelFromState(*started.view, *started.state, false));
}
BENCHMARK(PanelFrameWithoutChange)->Arg(1)->Arg(2);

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
