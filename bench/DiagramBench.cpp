// Drawing the visible part of a busy diagram: 500 trains over 20 stations, as the paint box of a
// maximised window shows it, at zoom 4 and at zoom 21.

#include "common/TimeOfDay.h"
#include "grafikon/model/DiagramRendering.h"
#include "grafikon/model/PathLabels.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace grafikon;

namespace {

DiagramDocument BusyLine() {
    DiagramDocument doc;
    for (int i = 0; i < 20; ++i)
        doc.Stations.push_back({QStringLiteral("Stanice %1").arg(i + 1), i * 9 + (i % 3), nullptr});
    LinkStationKinds(doc, MissingKind::AddDopravna);
    const char* categories[] = {"Os ", "R ", "Mn ", "EC ", "Sp ", "Pn "};
    for (int t = 0; t < 500; ++t) {
        TGraphTrain train;
        train.Number = QString::fromLatin1(categories[t % 6]) + QString::number(1000 + t);
        train.OnDemand = t % 17 == 0;
        train.Cancelling = t % 23 == 0;
        const bool up = t % 2 == 0;
        const auto station = [&](int i) { return up ? i + 1 : 20 - i; };
        double time = (t * 2.83) * OneMinute; // spread over the day
        train.StartPoint = station(0);
        train.StartTime = time;
        for (int i = 1; i < 20; ++i) {
            time += (4 + t % 5) * OneMinute;
            train.Stops.push_back({station(i), time, t % 7 - 3});
            if (i % 4 == 0 && i < 19) {
                time += OneMinute;
                train.Stops.push_back({station(i), time, 0});
            }
        }
        doc.Trains.push_back(train);
    }
    doc.NoDocument = false;
    BuildStationKmTable(doc);
    return doc;
}

// range(0): zoom level; range(1): 1 when every drawing makes the label images anew, as after a zoom
// step that changes the label fonts.
void DrawVisiblePart(benchmark::State& state) {
    const int zoom = int(state.range(0));
    const bool renewLabels = state.range(1) != 0;
    DiagramDocument doc = BusyLine();
    DiagramView view;
    view.ZoomLevel = zoom;
    view.Scale = zoom / 2.0;
    CreateTrainLabels(doc, view.labelMetrics());
    BuildTimeLabels(doc);
    // Noon in view, the middle of the line.
    view.HScrollPos = int(720 * view.Scale) / 5;
    view.VScrollPos = zoom * doc.MaxKm / 2 / 2;
    QImage paintBox(1900, 950, QImage::Format_RGB32);
    DrawGraph(paintBox, doc, view); // label images made once, as on the first drawing
    for (auto _ : state) {
        doc.RedrawAll = true;
        doc.RebuildLabelImages = renewLabels;
        const DrawResult r = DrawGraph(paintBox, doc, view);
        benchmark::DoNotOptimize(r);
    }
}

} // namespace

BENCHMARK(DrawVisiblePart)
    ->Args({4, 0})
    ->Args({21, 0})
    ->Args({4, 1})
    ->Args({21, 1})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
