// The simulator's hot paths: one ordinary tick at the highest speed on the default timetable with the
// panel drawn after it as the window draws it, and a full repaint of each panel.

#include "DefaultStart.h"
#include "fakes/FakeTickHost.h"
#include "simulator/app/SimState.h"
#include "simulator/panel/PanelFrame.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/traffic/SpeedCommands.h"
#include "simulator/traffic/Tick.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The simulator after start-up and its first tick, with the default timetable and the panel image.
struct Started {
    std::unique_ptr<SimState> state = std::make_unique<SimState>();
    FakeWorld world;
    FakeTickHost host;

    explicit Started(StationPanel panel) {
        SimState& s = *state;
        StartWithDefaultTimetable(s, world, panel);
        host.stationPlaces = {7, 8, 9, 10};
    }
};

void OrdinaryTickAt50x(benchmark::State& run) {
    Started started(StationPanel::Dispatcher);
    SelectSpeed(*started.state, 50);
    for (auto _ : run) {
        started.world.clock.now += OneSecond / 10;
        SimulationTick(*started.state, started.world.ports, started.host);
        DrawPanelFromState(*started.state, false);
    }
}
BENCHMARK(OrdinaryTickAt50x);

// Argument: 1 the dispatcher panel, 2 the signal box.
void FullPanelRepaint(benchmark::State& run) {
    Started started(StationPanel(run.range(0)));
    for (auto _ : run) {
        RepaintActivePanel(*started.state);
        benchmark::DoNotOptimize(started.state->PanelBitmap.constBits());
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
    DrawPanelFromState(*started.state, false);
    for (auto _ : run)
        benchmark::DoNotOptimize(DrawPanelFromState(*started.state, false));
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
