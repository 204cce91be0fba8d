// The diagram editor's main window as its user feels a key: the window maximised on the 1920 x 1080
// screen of the benchmark program, a diagram of DiagramNetworks.h in it, a zoom key or an arrow key sent
// to it, timed until the window's picture is painted into its backing store as the event loop delivers
// the paint the key asked for. Timed: the key's command, the drawing with the progress window's gauge,
// the scroll bars set, and the paint of the diagram area and of the scroll bars into the backing store;
// not the copy of the backing store to a screen, which the off-screen platform has not. The processor
// time is the whole program's, the threads that draw bands beside the window's included. Between keys
// the window does its idle work (the label images made ahead of the zoom clicks) untimed, as it does
// while the user looks, and waits for it without spinning; the processor time it took is the counter
// idle_ms. A held arrow key is keys that come on time whatever the window does, timed from the last one
// to its picture.
// The last argument of each is the bands the window draws its body in: 0 as many as it chooses, 1 one,
// 4 four whatever the work and the processors; the first two side by side, so that a run compares them.

#include "DiagramNetworks.h"
#include "grafikon/FakeEditorPorts.h"
#include "grafikon/NetworkDiagram.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/ZoomCommands.h"
#include "grafikon/windows/DiagramPaintBox.h"
#include "grafikon/windows/DiagramWindow.h"
#include "grafikon/windows/EditorStartUp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <memory>
#include <stdexcept>

using namespace grafikon;

namespace {

// The processor time the program has taken, on all its threads.
double ProcessMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Counts the paints of the widgets it watches, and notes how many drawings the window had made at the
// last one.
struct PaintCount : QObject {
    explicit PaintCount(const DiagramFrame* frame = nullptr) : frame_(frame) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (frame_)
                drawingsPainted = frame_->drawings;
        }
        return false;
    }
    int paints = 0;
    std::int64_t drawingsPainted = 0;

private:
    const DiagramFrame* frame_;
};

// The network's diagram as a file, written once, as the user opens it: without labels, which opening
// makes.
QString NetworkFile(size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sit-%1.gvd").arg(size));
    if (!QFile::exists(path)) {
        const NetworkSize& s = NetworkSizes[size];
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(WriteDiagram(NetworkDiagram(s.stations, s.trains, 30, 60))) < 0)
            throw std::runtime_error("the network's file was not written");
    }
    return path;
}

// The editor's windows as the program makes them, the main window maximised, empty or showing the
// diagram.
class ShownDiagram {
public:
    ShownDiagram() {
        window().show();
        for (int i = 0; i < 100 && window().DiagramArea->width() < 1000; ++i)
            QApplication::processEvents();
        window().DiagramArea->installEventFilter(&area_);
        window().HorizontalScrollBar->installEventFilter(&bars_);
        window().VerticalScrollBar->installEventFilter(&bars_);
        settle();
    }
    explicit ShownDiagram(const DiagramDocument& doc, int bands = 0) : ShownDiagram() {
        window().drawing().bands.count = bands;
        window().document() = doc;
        window().DrawGraph();
        settle();
    }

    DiagramWindow& window() { return *editor_.windows.diagramWindow; }
    QSize box() { return window().DiagramArea->size(); }
    std::int64_t drawings() { return window().drawing().frame.drawings; }
    int areaPaints() const { return area_.paints; }
    // The paints of the diagram area and of the scroll bars that the timed keys brought.
    int timedAreaPaints = 0;
    int timedBarPaints = 0;

    // "Otevřít" with the file chosen.
    void open(const QString& path) {
        files_.openAnswer = path;
        window().onOpen();
        if (!dialogs_.errors.isEmpty())
            throw std::runtime_error("the network's file does not open");
    }
    // The key pressed and let go; the paint it asks for delivered, and nothing else.
    void key(int code, const QString& text = {}) {
        const int before = area_.paints;
        const int barsBefore = bars_.paints;
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QApplication::sendEvent(&window(), &press);
        QApplication::sendEvent(&window(), &release);
        for (int i = 0; area_.paints == before; ++i) {
            if (i == 1000)
                throw std::runtime_error("the key was not painted");
            QCoreApplication::sendPostedEvents();
        }
        lastAreaPaints_ = area_.paints - before;
        lastBarPaints_ = bars_.paints - barsBefore;
    }
    // The arrow key held: `count` presses as the window system delivers them, one every `every`, on
    // time whatever the window does; those that come while it draws wait and are delivered together
    // when it next looks at its events. The time from the last press to the paint of the first picture
    // drawn after it.
    std::chrono::duration<double> hold(Qt::Key arrow, int count, std::chrono::milliseconds every) {
        using Clock = std::chrono::steady_clock;
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        const Clock::time_point start = Clock::now();
        std::int64_t drawnAtLast = -1;
        for (int pressed = 0;;) {
            for (; pressed < count && start + pressed * every <= Clock::now(); ++pressed) {
                if (pressed + 1 == count)
                    drawnAtLast = drawings();
                QTest::keyPress(&window(), arrow);
            }
            if (drawnAtLast >= 0 && area_.drawingsPainted > drawnAtLast)
                return Clock::now() - (start + (count - 1) * every);
            if (pressed < count) {
                const auto wait =
                    std::chrono::ceil<std::chrono::milliseconds>(start + pressed * every - Clock::now());
                wake.start(std::max(int(wait.count()), 0));
            }
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    // The last key's paints counted as a timed key's.
    void countTimed() {
        timedAreaPaints += lastAreaPaints_;
        timedBarPaints += lastBarPaints_;
    }
    // The window's events until its idle work is done, waiting for its timers without spinning; the
    // milliseconds of processor time it took.
    double settle() {
        const double before = ProcessMs();
        QApplication::processEvents();
        while (window().makingLabelImagesAhead())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return ProcessMs() - before;
    }
    // The zoom keys pressed until the zoom is reached.
    void zoomTo(int zoom) {
        while (window().view().ZoomLevel < zoom)
            key(Qt::Key_Plus, QStringLiteral("+"));
        while (window().view().ZoomLevel > zoom)
            key(Qt::Key_Minus, QStringLiteral("-"));
    }
    // The scroll bars dragged to the view's positions.
    void scrollTo(const DiagramView& view) {
        window().HorizontalScrollBar->setValue(view.HScrollPos);
        window().VerticalScrollBar->setValue(view.VScrollPos);
    }
    std::string viewName() {
        DrawResult drawn;
        drawn.AxisY = window().drawing().frame.shown ? window().drawing().frame.shown->axisY : 0;
        return ViewName(window().document(), window().view(), drawn, box());
    }

private:
    FakeEditorDialogs dialogs_;
    FakeEditorFiles files_;
    EditorPorts ports_{dialogs_, files_};
    EditorWindowSet editor_{ports_};
    PaintCount area_{&window().drawing().frame};
    PaintCount bars_;
    int lastAreaPaints_ = 0;
    int lastBarPaints_ = 0;
};

void Counters(benchmark::State& state, ShownDiagram& shown, double idleMs) {
    Count(state, shown.window().document());
    const double keys = double(state.iterations());
    state.counters["area_paints"] = shown.timedAreaPaints / keys;
    state.counters["bar_paints"] = shown.timedBarPaints / keys;
    state.counters["idle_ms"] = idleMs / keys;
    state.counters["box_w"] = shown.box().width();
    state.counters["box_h"] = shown.box().height();
}

// range(0): the zoom clicked onto; range(1): 1 "+" onto it, 0 "-"; range(2): the network; range(3): the
// bands. Before each key the view is noon and the middle of the line, and the zoom keeps its place as the
// window does.
void WindowZoomClick(benchmark::State& state) {
    const DiagramDocument& doc = Network(size_t(state.range(2)));
    const int zoom = int(state.range(0));
    const bool in = state.range(1) != 0;
    ShownDiagram shown(doc, int(state.range(3)));
    const int from = in ? zoom - 1 : zoom + 1;
    const auto toStart = [&] {
        shown.zoomTo(from);
        shown.scrollTo(NoonMidLine(doc, from, shown.box()));
        shown.settle();
    };
    const auto click = [&] { shown.key(in ? Qt::Key_Plus : Qt::Key_Minus, in ? "+" : "-"); };
    toStart();
    click(); // the first visit of a zoom makes what it keeps
    shown.settle();
    std::string name;
    double idleMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        toStart();
        state.ResumeTiming();
        click();
        state.PauseTiming();
        shown.countTimed();
        name = shown.viewName();
        idleMs += shown.settle();
        state.ResumeTiming();
    }
    Counters(state, shown, idleMs);
    state.SetLabel(name);
}

// range(0): the zoom clicked onto; range(1): 1 "+" onto it, 0 "-"; range(2): the network. The first
// click after opening the network's file in a window that has shown no diagram yet: before opening, the
// empty diagram is zoomed to the zoom the click starts from; after opening, the view is taken to noon and
// the middle of the line and the window does its idle work, as the user would see it, before the click.
void WindowZoomClickAfterOpening(benchmark::State& state) {
    const size_t network = size_t(state.range(2));
    const QString path = NetworkFile(network);
    const int zoom = int(state.range(0));
    const bool in = state.range(1) != 0;
    const int from = in ? zoom - 1 : zoom + 1;
    std::string name;
    double idleMs = 0;
    int areaPaints = 0;
    int barPaints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownDiagram>();
        shown->zoomTo(from);
        shown->open(path);
        shown->scrollTo(NoonMidLine(shown->window().document(), from, shown->box()));
        idleMs += shown->settle();
        state.ResumeTiming();
        shown->key(in ? Qt::Key_Plus : Qt::Key_Minus, in ? "+" : "-");
        state.PauseTiming();
        shown->countTimed();
        areaPaints += shown->timedAreaPaints;
        barPaints += shown->timedBarPaints;
        name = shown->viewName();
        Count(state, shown->window().document());
        shown.reset(); // let go untimed
        state.ResumeTiming();
    }
    const double clicks = double(state.iterations());
    state.counters["area_paints"] = areaPaints / clicks;
    state.counters["bar_paints"] = barPaints / clicks;
    state.counters["idle_ms"] = idleMs / clicks;
    state.SetLabel(name);
}

// range(0): zoom level; range(1): the network; range(2): the bands. Up held for 3 s from noon and the
// middle of the line,
// repeating 30 times a second: the time from the last press to its picture painted, which is the
// benchmark's time; the drawings the window made (fewer than the keys once it merges the keys that came
// while it drew), the paints of the diagram area, and how many processor milliseconds the window took.
void WindowHeldKey(benchmark::State& state) {
    constexpr int Keys = 90;
    constexpr std::chrono::milliseconds Every(33);
    const DiagramDocument& doc = Network(size_t(state.range(1)));
    const int zoom = int(state.range(0));
    ShownDiagram shown(doc, int(state.range(2)));
    shown.zoomTo(zoom);
    std::string from;
    double drawings = 0;
    double areaPaints = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        shown.scrollTo(NoonMidLine(doc, zoom, shown.box()));
        shown.settle();
        from = shown.viewName();
        const std::int64_t drawnBefore = shown.drawings();
        const int paintsBefore = shown.areaPaints();
        const double cpuBefore = ProcessMs();
        state.SetIterationTime(shown.hold(Qt::Key_Up, Keys, Every).count());
        cpuMs += ProcessMs() - cpuBefore;
        drawings += double(shown.drawings() - drawnBefore);
        areaPaints += double(shown.areaPaints() - paintsBefore);
    }
    const double runs = double(state.iterations());
    Count(state, doc);
    state.counters["keys"] = Keys;
    state.counters["drawings"] = drawings / runs;
    state.counters["area_paints"] = areaPaints / runs;
    state.counters["cpu_ms"] = cpuMs / runs;
    state.SetLabel("Up from " + from);
}

// range(0): zoom level; range(1): 0 Left and Right, 1 Up and Down; range(2): the network. One arrow key
// per iteration, from noon and the middle of the line onwards, turning back at the end of the scroll
// bar's range.
void WindowScrollStep(benchmark::State& state) {
    const DiagramDocument& doc = Network(size_t(state.range(2)));
    const bool vertical = state.range(1) != 0;
    ShownDiagram shown(doc);
    shown.zoomTo(int(state.range(0)));
    shown.scrollTo(NoonMidLine(doc, int(state.range(0)), shown.box()));
    shown.settle();
    const std::string from = shown.viewName();
    QScrollBar* bar = vertical ? shown.window().VerticalScrollBar : shown.window().HorizontalScrollBar;
    if (!bar->isVisible() || bar->maximum() <= 0) {
        state.SkipWithError("nothing to scroll at this zoom");
        return;
    }
    // Left and Up move the bar up its range, Right and Down down.
    int key = vertical ? Qt::Key_Up : Qt::Key_Left;
    const auto upwards = [](int k) { return k == Qt::Key_Left || k == Qt::Key_Up; };
    const auto back = [](int k) {
        switch (k) {
        case Qt::Key_Left:
            return Qt::Key_Right;
        case Qt::Key_Right:
            return Qt::Key_Left;
        case Qt::Key_Up:
            return Qt::Key_Down;
        default:
            return Qt::Key_Up;
        }
    };
    double idleMs = 0;
    for (auto _ : state) {
        const int position = vertical ? shown.window().view().VScrollPos : shown.window().view().HScrollPos;
        if (upwards(key) ? position >= bar->maximum() : position <= 0)
            key = back(key);
        shown.key(key);
        state.PauseTiming();
        shown.countTimed();
        idleMs += shown.settle();
        state.ResumeTiming();
    }
    Counters(state, shown, idleMs);
    state.SetLabel((vertical ? "Up/Down from " : "Left/Right from ") + from);
}

// The bands a window draws in: one, as many as it chooses, four.
constexpr std::int64_t Bands[] = {1, 0, 4};

void EveryWindowZoomClick(benchmark::internal::Benchmark* b) {
    for (size_t size = 0; size < std::size(NetworkSizes); ++size)
        for (int zoom = MinZoomLevel; zoom <= MaxZoomLevel; ++zoom)
            for (int in : {1, 0})
                if (in ? zoom > MinZoomLevel : zoom < MaxZoomLevel)
                    for (std::int64_t bands : Bands)
                        b->Args({zoom, in, std::int64_t(size), bands});
}

void EveryWindowZoomClickAfterOpening(benchmark::internal::Benchmark* b) {
    for (size_t size = 0; size < std::size(NetworkSizes); ++size)
        for (int zoom = MinZoomLevel; zoom <= MaxZoomLevel; ++zoom)
            for (int in : {1, 0})
                if (in ? zoom > MinZoomLevel : zoom < MaxZoomLevel)
                    b->Args({zoom, in, std::int64_t(size)});
}

// Left and Right only where the day is wider than the paint box.
void EveryWindowScrollStep(benchmark::internal::Benchmark* b) {
    for (size_t size = 0; size < std::size(NetworkSizes); ++size)
        for (int zoom = MinZoomLevel; zoom <= MaxZoomLevel; ++zoom)
            for (int vertical : {0, 1})
                if (vertical || 1440 * zoom / 2 + 80 > DesignedPaintBox().width())
                    b->Args({zoom, vertical, std::int64_t(size)});
}

} // namespace

BENCHMARK(WindowZoomClick)
    ->Apply(EveryWindowZoomClick)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WindowZoomClickAfterOpening)
    ->Apply(EveryWindowZoomClickAfterOpening)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WindowScrollStep)
    ->Apply(EveryWindowScrollStep)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WindowHeldKey)
    ->ArgsProduct({benchmark::CreateDenseRange(MinZoomLevel, MaxZoomLevel, 1),
                   {0, 1, 2},
                   std::vector<std::int64_t>(std::begin(Bands), std::end(Bands))})
    ->Iterations(1)
    ->UseManualTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
