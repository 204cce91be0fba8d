// The diagram editor's drawing as its main window shows it: in the paint box of the window filling a
// 1920 x 1080 screen, at the scroll positions its scroll bars can hold (ShowView, as the window calls
// it). Each drawing benchmark names the view it draws in its label. The three diagrams of one line are
// those of DiagramNetworks.h.
// Drawn at every zoom: a fresh drawing (as after a change of the document), a zoom click (the zoom
// step onto the zoom and its first drawing; the first click onto a zoom after opening, both with nothing
// kept and as the user meets it, after the window made the label images ahead) and a scroll step (an
// arrow key and the drawing it shows).
// Besides: the busy line of 500 trains, opening the real network's file, and making the indexes.
// The processor time is the whole program's, the threads that draw bands beside this one's included.

#include "DiagramNetworks.h"
#include "common/TimeOfDay.h"
#include "grafikon/NetworkDiagram.h"
#include "grafikon/drawing/DiagramFrame.h"
#include "grafikon/drawing/DiagramIndex.h"
#include "grafikon/drawing/LabelImagesAhead.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/LabelMaking.h"
#include "grafikon/model/ViewCommands.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

using namespace grafikon;

namespace {

// Draws the view afresh through the drawing, as after a change of the document, again and again.
void DrawAfresh(benchmark::State& state, DiagramDrawing& drawing, const DiagramDocument& doc,
                DiagramView view) {
    DrawResult drawn = ShowView(drawing, DesignedPaintBox(), doc, view); // what stays is made once
    for (auto _ : state) {
        drawing.forgetPicture();
        drawn = ShowView(drawing, DesignedPaintBox(), doc, view);
        benchmark::DoNotOptimize(drawn);
    }
    state.SetLabel(ViewName(doc, view, drawn));
}

// range(0): zoom level. Noon, the middle of the line.
void DrawBusyLine(benchmark::State& state) {
    DiagramDocument doc = BusyLine();
    const int zoom = int(state.range(0));
    CreateTrainLabels(doc, AtZoom(zoom).labelMetrics());
    BuildTimeLabels(doc);
    DiagramDrawing drawing;
    DrawAfresh(state, drawing, doc, Centred(doc, zoom, 12 * OneHour, doc.MaxKm() / 2.0));
}

// The real network's file holds no labels, so that opening it makes the train labels as well as the
// minute digits.
const QByteArray& NetworkFile() {
    static const QByteArray bytes =
        WriteDiagram(NetworkDiagram(NetworkSizes[0].stations, NetworkSizes[0].trains));
    return bytes;
}

void OpenNetworkDiagram(benchmark::State& state) {
    const QByteArray& bytes = NetworkFile();
    const LabelMetrics metrics = AtZoom(4).labelMetrics();
    DiagramDocument doc;
    for (auto _ : state) {
        doc = DiagramDocument();
        if (ReadDiagram(doc, bytes, QStringLiteral("sit.gvd"), metrics) != GvdReadResult::Ok)
            state.SkipWithError("the network's file does not open");
    }
    state.counters["file_bytes"] = double(bytes.size());
    state.counters["trains"] = double(doc.Trains().size());
    state.counters["train_labels"] = doc.TrainLabelCount();
    state.counters["minute_digits"] = doc.TimeLabelCount();
}

// range(0): zoom level; range(1): the network (0 real, 1 long, 2 dense); range(2): the bands the body is
// drawn in, 0 as many as the drawing chooses, else so many.
void DrawNetworkDiagram(benchmark::State& state) {
    const DiagramDocument& doc = Network(size_t(state.range(1)));
    Count(state, doc);
    DiagramDrawing& drawing = NetworkDrawing(size_t(state.range(1)));
    drawing.bands.count = int(state.range(2));
    DrawAfresh(state, drawing, doc, NoonMidLine(doc, int(state.range(0))));
    drawing.bands = {};
}

// range(0): the zoom clicked onto; range(1): 1 zooming in onto it, 0 out; range(2): the network. The
// view before the click is noon and the middle of the line, and keeps its place as the window does.
void ZoomClick(benchmark::State& state) {
    const DiagramDocument& doc = Network(size_t(state.range(2)));
    Count(state, doc);
    const int zoom = int(state.range(0));
    const bool in = state.range(1) != 0;
    DiagramDrawing& drawing = NetworkDrawing(size_t(state.range(2)));
    DiagramView view;
    DrawResult drawn;
    const auto click = [&] {
        view = NoonMidLine(doc, in ? zoom - 1 : zoom + 1);
        ScrollState bars = BarsOf(ShowView(drawing, DesignedPaintBox(), doc, view));
        (in ? ZoomIn : ZoomOut)(view, bars, DesignedPaintBox());
    };
    click(); // the first visit of a zoom makes what it keeps
    drawn = ShowView(drawing, DesignedPaintBox(), doc, view);
    for (auto _ : state) {
        state.PauseTiming();
        view = NoonMidLine(doc, in ? zoom - 1 : zoom + 1);
        ScrollState bars = BarsOf(ShowView(drawing, DesignedPaintBox(), doc, view));
        state.ResumeTiming();
        (in ? ZoomIn : ZoomOut)(view, bars, DesignedPaintBox());
        drawn = ShowView(drawing, DesignedPaintBox(), doc, view);
        benchmark::DoNotOptimize(drawn);
    }
    state.SetLabel(ViewName(doc, view, drawn));
}

// range(0): the zoom clicked onto, zooming in (out onto zoom 2); the real network with nothing of the
// drawing kept from before but the index, which the drawing after opening made: the first click onto a
// zoom after the diagram was opened, which makes the label images of its font size for every label in
// view.
void FirstZoomClick(benchmark::State& state) {
    const DiagramDocument& doc = Network(0);
    Count(state, doc);
    const DiagramIndex index = BuildDiagramIndex(doc);
    const int zoom = int(state.range(0));
    const bool in = zoom > MinZoomLevel;
    DiagramView view;
    DrawResult drawn;
    for (auto _ : state) {
        state.PauseTiming();
        auto opened = std::make_unique<DiagramDrawing>();
        opened->index = index;
        opened->labelImages.follow(doc); // the labels as the drawing after opening found them, no image made
        view = NoonMidLine(doc, in ? zoom - 1 : zoom + 1);
        ScrollState bars = BarsOf(DiagramExtent(*opened, doc, view, DesignedPaintBox()));
        ClampToExtent(view, DiagramExtent(*opened, doc, view, DesignedPaintBox()));
        state.ResumeTiming();
        (in ? ZoomIn : ZoomOut)(view, bars, DesignedPaintBox());
        drawn = ShowView(*opened, DesignedPaintBox(), doc, view);
        benchmark::DoNotOptimize(drawn);
        state.PauseTiming();
        opened.reset(); // let go untimed
        state.ResumeTiming();
    }
    state.SetLabel(ViewName(doc, view, drawn));
}

// range(0): the zoom clicked onto, zooming in (out onto zoom 2); range(1): the network. The first click
// onto a zoom after opening as the user meets it: the window drew the view before the click and, while it
// waited, made the label images of the zoom clicks from there (LabelImagesAhead), which the click finds.
void ZoomClickAfterOpening(benchmark::State& state) {
    const DiagramDocument& doc = Network(size_t(state.range(1)));
    Count(state, doc);
    const DiagramIndex index = BuildDiagramIndex(doc);
    const int zoom = int(state.range(0));
    const bool in = zoom > MinZoomLevel;
    DiagramView view;
    DrawResult drawn;
    for (auto _ : state) {
        state.PauseTiming();
        auto opened = std::make_unique<DiagramDrawing>();
        opened->index = index;
        view = NoonMidLine(doc, in ? zoom - 1 : zoom + 1);
        ScrollState bars = BarsOf(ShowView(*opened, DesignedPaintBox(), doc, view));
        LabelImagesAhead ahead;
        ahead.follow(doc, view, DesignedPaintBox());
        while (ahead.work(*opened, doc, [] { return true; })) {
        }
        state.ResumeTiming();
        (in ? ZoomIn : ZoomOut)(view, bars, DesignedPaintBox());
        drawn = ShowView(*opened, DesignedPaintBox(), doc, view);
        benchmark::DoNotOptimize(drawn);
        state.PauseTiming();
        opened.reset(); // let go untimed
        state.ResumeTiming();
    }
    state.SetLabel(ViewName(doc, view, drawn));
}

// range(0): zoom level; range(1): 0 Left and Right, 1 Up and Down; range(2): the network; range(3): 1
// with Shift held. One arrow key per iteration, from noon and the middle of the line onwards, turning
// back at the end of the scroll bar's range.
void ScrollStep(benchmark::State& state) {
    const DiagramDocument& doc = Network(size_t(state.range(2)));
    Count(state, doc);
    const bool vertical = state.range(1) != 0;
    const bool shift = state.range(3) != 0;
    DiagramDrawing& drawing = NetworkDrawing(size_t(state.range(2)));
    DiagramView view = NoonMidLine(doc, int(state.range(0)));
    DrawResult drawn = ShowView(drawing, DesignedPaintBox(), doc, view);
    const std::string from = ViewName(doc, view, drawn);
    ScrollState bars = BarsOf(drawn);
    ArrowKey key = vertical ? ArrowKey::Up : ArrowKey::Left;
    const auto back = [](ArrowKey k) {
        switch (k) {
        case ArrowKey::Left:
            return ArrowKey::Right;
        case ArrowKey::Right:
            return ArrowKey::Left;
        case ArrowKey::Up:
            return ArrowKey::Down;
        case ArrowKey::Down:
            break;
        }
        return ArrowKey::Up;
    };
    if ((vertical ? bars.verticalMax : bars.horizontalMax) <= 0) {
        state.SkipWithError("nothing to scroll at this zoom");
        return;
    }
    for (auto _ : state) {
        const DiagramView before = view;
        ScrollByKey(view, bars, key, shift);
        if (view.HScrollPos == before.HScrollPos && view.VScrollPos == before.VScrollPos) {
            key = back(key);
            ScrollByKey(view, bars, key, shift);
        }
        drawn = ShowView(drawing, DesignedPaintBox(), doc, view);
        bars = BarsOf(drawn);
        benchmark::DoNotOptimize(drawn);
    }
    state.SetLabel((vertical ? "Up/Down from " : "Left/Right from ") + from);
}

// range(0): the network. What the first drawing after a change of the trains, labels or stations adds
// to a drawing: the index made anew.
void IndexNetworkDiagram(benchmark::State& state) {
    const DiagramDocument& doc = Network(size_t(state.range(0)));
    Count(state, doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildDiagramIndex(doc));
}

// One band, as many as the drawing chooses, and four, side by side.
void EveryZoomOfEveryNetworkInBands(benchmark::internal::Benchmark* b) {
    for (size_t size = 0; size < std::size(NetworkSizes); ++size)
        for (int zoom = MinZoomLevel; zoom <= MaxZoomLevel; ++zoom)
            for (int bands : {1, 0, 4})
                b->Args({zoom, std::int64_t(size), bands});
}

void EveryZoomOfEveryNetwork(benchmark::internal::Benchmark* b) {
    for (size_t size = 0; size < std::size(NetworkSizes); ++size)
        for (int zoom = MinZoomLevel; zoom <= MaxZoomLevel; ++zoom)
            b->Args({zoom, std::int64_t(size)});
}

void EveryZoomClick(benchmark::internal::Benchmark* b) {
    for (size_t size = 0; size < std::size(NetworkSizes); ++size)
        for (int zoom = MinZoomLevel; zoom <= MaxZoomLevel; ++zoom)
            for (int in : {1, 0})
                if (in ? zoom > MinZoomLevel : zoom < MaxZoomLevel)
                    b->Args({zoom, in, std::int64_t(size)});
}

// Left and Right only where the day is wider than the paint box; Shift with the real network only.
void EveryScrollStep(benchmark::internal::Benchmark* b) {
    for (int shift : {0, 1})
        for (size_t size = 0; size < (shift ? 1 : std::size(NetworkSizes)); ++size)
            for (int zoom = MinZoomLevel; zoom <= MaxZoomLevel; ++zoom)
                for (int vertical : {0, 1})
                    if (vertical || 1440 * zoom / 2 + 80 > DesignedPaintBox().width())
                        b->Args({zoom, vertical, std::int64_t(size), shift});
}

} // namespace

BENCHMARK(DrawBusyLine)->Arg(4)->Arg(21)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenNetworkDiagram)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DrawNetworkDiagram)
    ->Apply(EveryZoomOfEveryNetworkInBands)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ZoomClick)->Apply(EveryZoomClick)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstZoomClick)
    ->DenseRange(MinZoomLevel, MaxZoomLevel)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ZoomClickAfterOpening)
    ->Apply(EveryZoomOfEveryNetwork)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollStep)->Apply(EveryScrollStep)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(IndexNetworkDiagram)
    ->DenseRange(0, int(std::size(NetworkSizes)) - 1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
