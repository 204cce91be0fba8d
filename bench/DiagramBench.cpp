// The diagram editor's heavy work, as the paint box of a maximised window shows the diagram: drawing the
// visible part of a busy line (500 trains over 20 stations), opening a diagram of a real network (300
// stations, 2000 trains, about 120 000 minute digits), drawing that network and one of 1000 stations
// and 40 000 trains at every zoom the tool bar steps through, and making their indexes anew, as the
// first drawing after a change does.

#include "common/TimeOfDay.h"
#include "grafikon/NetworkDiagram.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/DiagramIndex.h"
#include "grafikon/model/DiagramRendering.h"
#include "grafikon/model/DiagramView.h"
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

DiagramView ViewAt(int zoom) {
    DiagramView view;
    view.ZoomLevel = zoom;
    view.Scale = zoom / 2.0;
    return view;
}

// range(0): zoom level; renewLabels: every drawing makes the label images anew, as after a zoom step
// that changes the label fonts. Noon is in view, and the middle of the line.
void DrawRepeatedly(benchmark::State& state, DiagramDocument& doc, bool renewLabels) {
    DiagramView view = ViewAt(int(state.range(0)));
    view.HScrollPos = int(720 * view.Scale) / 5;
    view.VScrollPos = view.ZoomLevel * doc.MaxKm / 2 / 2;
    QImage paintBox(1900, 950, QImage::Format_RGB32);
    DrawGraph(paintBox, doc, view); // label images made once, as on the first drawing
    for (auto _ : state) {
        doc.RedrawAll = true;
        doc.RebuildLabelImages = renewLabels;
        const DrawResult r = DrawGraph(paintBox, doc, view);
        benchmark::DoNotOptimize(r);
    }
}

void DrawVisiblePart(benchmark::State& state) {
    DiagramDocument doc = BusyLine();
    const DiagramView view = ViewAt(int(state.range(0)));
    CreateTrainLabels(doc, view.labelMetrics());
    BuildTimeLabels(doc);
    DrawRepeatedly(state, doc, state.range(1) != 0);
}

constexpr int NetworkStations = 300;
constexpr int NetworkTrains = 2000;

// The file holds no labels, so that opening it makes the train labels as well as the minute digits.
const QByteArray& NetworkFile() {
    static const QByteArray bytes = WriteDiagram(NetworkDiagram(NetworkStations, NetworkTrains));
    return bytes;
}

void OpenNetworkDiagram(benchmark::State& state) {
    const QByteArray& bytes = NetworkFile();
    const LabelMetrics metrics = ViewAt(4).labelMetrics();
    DiagramDocument doc;
    for (auto _ : state) {
        doc = DiagramDocument();
        if (ReadDiagram(doc, bytes, QStringLiteral("sit.gvd"), metrics) != GvdReadResult::Ok)
            state.SkipWithError("the network's file does not open");
    }
    state.counters["file_bytes"] = double(bytes.size());
    state.counters["trains"] = double(doc.Trains.size());
    state.counters["train_labels"] = doc.TrainLabelCount();
    state.counters["minute_digits"] = doc.TimeLabelCount();
}

struct NetworkSize {
    int stations;
    int trains;
    int shortestRun;
    int longestRun;
};
// The real network's, and one of twenty times its trains over a line three times as long. Those run
// over 5 to 10 stations, so that a station sees as many trains a day as in the real network (some 300)
// and the paint box shows as many paths: what drawing costs beyond that is what the size costs.
constexpr NetworkSize NetworkSizes[] = {{NetworkStations, NetworkTrains, 30, 60}, {1000, 40000, 5, 10}};

// Each size's diagram with its labels made as opening its file makes them; made once for every zoom,
// and let go before the application (the fonts it measured with belong to it).
DiagramDocument Networks[std::size(NetworkSizes)];

DiagramDocument& Network(size_t size) {
    DiagramDocument& doc = Networks[size];
    if (doc.NoDocument) {
        const NetworkSize& s = NetworkSizes[size];
        doc = NetworkDiagram(s.stations, s.trains, s.shortestRun, s.longestRun);
        CreateTrainLabels(doc, ViewAt(4).labelMetrics());
        BuildTimeLabels(doc);
    }
    return doc;
}

// range(0): zoom level; range(1): the network's size (0: 300 x 2000, 1: 1000 x 40 000).
void DrawNetworkDiagram(benchmark::State& state) {
    DiagramDocument& doc = Network(size_t(state.range(1)));
    state.counters["trains"] = double(doc.Trains.size());
    DrawRepeatedly(state, doc, false);
}

// range(0): zoom level; the 300 x 2000 network with its label images made anew at every drawing.
void DrawNetworkDiagramNewLabels(benchmark::State& state) {
    DrawRepeatedly(state, Network(0), true);
}

// range(0): the network's size. What the first drawing after a change of the trains, labels or stations
// adds to a drawing: the index made anew.
void IndexNetworkDiagram(benchmark::State& state) {
    const DiagramDocument& doc = Network(size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildDiagramIndex(doc));
}

void EveryZoomAtBothSizes(benchmark::internal::Benchmark* b) {
    for (size_t size = 0; size < std::size(NetworkSizes); ++size)
        for (int zoom = MinZoomLevel; zoom <= MaxZoomLevel; ++zoom)
            b->Args({zoom, std::int64_t(size)});
}

} // namespace

BENCHMARK(DrawVisiblePart)
    ->Args({4, 0})
    ->Args({21, 0})
    ->Args({4, 1})
    ->Args({21, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpenNetworkDiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawNetworkDiagram)->Apply(EveryZoomAtBothSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawNetworkDiagramNewLabels)->Arg(4)->Arg(21)->Unit(benchmark::kMillisecond);
BENCHMARK(IndexNetworkDiagram)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (DiagramDocument& doc : Networks)
        doc = DiagramDocument();
    return 0;
}
