// The progress window of a full drawing ("Měním velikost grafikonu"), with a clock of the test's own so
// that how long the drawing lasts is the test's choice.

#include "DiagramFixture.h"
#include "EditorTestFixture.h"
#include "NetworkDiagram.h"
#include "grafikon/model/LabelMaking.h"
#include "grafikon/windows/ResizeProgressWindow.h"

#include <QEvent>

using namespace grafikon;

namespace {

// What the window showed: when it came up and went, and its message at every repaint while up.
struct WindowWatch : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window && event->type() == QEvent::Show)
            ++shows;
        if (watched == window && event->type() == QEvent::Hide)
            ++hides;
        if (watched == window->StageCaption && event->type() == QEvent::Paint) {
            if (messages.isEmpty() || messages.last() != window->StageCaption->text())
                messages.append(window->StageCaption->text());
        }
        return false;
    }

    ResizeProgressWindow* window = nullptr;
    int shows = 0;
    int hides = 0;
    QStringList messages;
};

struct ProgressWindowTest : EditorWindowTest {
    ProgressWindowTest() {
        showAt(QSize(1000, 700));
        diagramWindow().activateWindow();
        QApplication::processEvents();
        DiagramDocument& doc = diagramWindow().document();
        doc = NetworkDiagram(40, 60);
        CreateTrainLabels(doc, StartMetrics());
        BuildTimeLabels(doc);
        diagramWindow().DrawGraph();
        watch.window = &progressWindow();
        progressWindow().installEventFilter(&watch);
        progressWindow().StageCaption->installEventFilter(&watch);
    }
    ResizeProgressWindow& progressWindow() { return *editor.windows.resizeProgressWindow; }

    WindowWatch watch;
};

} // namespace

// Zooming in to 5 draws everything anew, the minute digits too. Every look at the clock finds a second
// gone: the drawing outlasts the window's delay at its first stage.
TEST_F(ProgressWindowTest, LongDrawingBringsTheWindowUpWithItsStagesAndTakesItAwayAtTheEnd) {
    progressWindow().setClock([now = std::int64_t(0)]() mutable { return now += 1000; });
    QWidget* const focus = QApplication::focusWidget();
    QWidget* const active = QApplication::activeWindow();
    ASSERT_EQ(active, &diagramWindow());
    diagramWindow().onZoomIn();
    EXPECT_EQ(watch.shows, 1);
    EXPECT_EQ(watch.messages, (QStringList{ResizingBitmapText, DrawingPathsText, DrawingMinuteLabelsText,
                                           DrawingTrainLabelsText}));
    // The last stage's gauge runs over the labels near the view.
    EXPECT_GT(progressWindow().Gauge->maximum(), 0);
    EXPECT_LE(progressWindow().Gauge->maximum(), diagramWindow().document().TrainLabelCount());
    EXPECT_FALSE(progressWindow().isVisible());
    EXPECT_EQ(watch.hides, 1);
    // The user is back in the main window, where the focus was, once the window system has told.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), active);
    EXPECT_EQ(QApplication::focusWidget(), focus);
}

// A drawing over before anyone could notice it shows nothing: here no time passes at all.
TEST_F(ProgressWindowTest, QuickDrawingShowsNoWindow) {
    progressWindow().setClock([] { return std::int64_t(0); });
    diagramWindow().onZoomIn();
    diagramWindow().onZoomOut();
    EXPECT_EQ(watch.shows, 0);
    EXPECT_FALSE(progressWindow().isVisible());
    EXPECT_EQ(progressWindow().windowTitle(), QStringLiteral("Měním velikost grafikonu"));
}

// While the window is not up, a drawing's stages and gauge touch none of its widgets; once the drawing
// has lasted, the window comes up with the stage and the gauge where the drawing has got to, and from
// then on follows them.
TEST_F(ProgressWindowTest, GaugeNotShownIsOnlyNotedAndShownWhereTheDrawingIs) {
    std::int64_t now = 0;
    progressWindow().setClock([&now] { return now; });
    int gaugeMoves = 0;
    QObject::connect(progressWindow().Gauge, &QProgressBar::valueChanged, [&gaugeMoves] { ++gaugeMoves; });
    const QString captionBefore = progressWindow().StageCaption->text();
    // A whole drawing with its gauges, over before it is noticed.
    diagramWindow().onZoomIn();
    ResizeProgressWindow& window = progressWindow();
    window.stage(DrawingMinuteLabelsText, 100);
    for (int position : {20, 40})
        window.advance(position);
    EXPECT_EQ(gaugeMoves, 0);
    EXPECT_EQ(window.StageCaption->text(), captionBefore);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(watch.shows, 0);
    now = ResizeProgressWindow::ShowAfterMs;
    window.advance(60);
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.StageCaption->text(), DrawingMinuteLabelsText);
    EXPECT_TRUE(window.Gauge->isVisibleTo(&window));
    EXPECT_EQ(window.Gauge->maximum(), 100);
    EXPECT_EQ(window.Gauge->value(), 60);
    window.advance(80);
    EXPECT_EQ(window.Gauge->value(), 80);
    window.advance(500); // never beyond its end
    EXPECT_EQ(window.Gauge->value(), 100);
    window.stage(DrawingTrainLabelsText, 0);
    EXPECT_EQ(window.StageCaption->text(), DrawingTrainLabelsText);
    EXPECT_FALSE(window.Gauge->isVisibleTo(&window));
    window.finished();
    EXPECT_FALSE(window.isVisible());
}
