// What the diagram area puts on the screen: after every key the window's own image (its backing store,
// as the screen shows it) holds the picture a fresh drawing makes, while a scroll step paints only what
// came into view and the scroll bars are painted only when they change.

#include "EditorTestFixture.h"
#include "NetworkDiagram.h"
#include "grafikon/model/LabelMaking.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>

using namespace grafikon;

namespace {

// The paints of a widget: how many, and the last one's region.
struct PaintWatch : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            region = static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
    int paints = 0;
    QRegion region;
};

struct DiagramAreaPaintTest : EditorWindowTest {
    DiagramAreaPaintTest() {
        showAt(QSize(1000, 700));
        DiagramDocument& doc = diagramWindow().document();
        doc = NetworkDiagram(60, 300);
        CreateTrainLabels(doc, diagramWindow().view().labelMetrics());
        BuildTimeLabels(doc);
        diagramWindow().DrawGraph();
        QApplication::processEvents();
        diagramWindow().DiagramArea->installEventFilter(&area);
        diagramWindow().HorizontalScrollBar->installEventFilter(&horizontalBar);
        diagramWindow().VerticalScrollBar->installEventFilter(&verticalBar);
    }

    // The key pressed, and everything it asked to paint painted.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&diagramWindow(), &event);
        QApplication::sendPostedEvents();
    }
    // What the window's backing store holds where the diagram area lies.
    QImage onScreen() {
        DiagramWindow& window = diagramWindow();
        const QPoint at = window.DiagramArea->mapTo(&window, QPoint(0, 0));
        const QSize size = window.DiagramArea->size();
        return window.screen()
            ->grabWindow(window.winId(), at.x(), at.y(), size.width(), size.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    void expectOnScreenAsAfresh(const std::string& after) {
        DiagramWindow& window = diagramWindow();
        EXPECT_TRUE(onScreen() == FreshPicture(window.document(), window.view(), window.DiagramArea->size()))
            << "after " << after << ", the screen shows another picture than a fresh drawing";
    }

    std::int64_t drawings() { return diagramWindow().drawing().frame.drawings; }

    PaintWatch area;
    PaintWatch horizontalBar;
    PaintWatch verticalBar;
};

} // namespace

// Zoom keys, arrow keys one step and ten at a time (Shift), past the ends of the bars' ranges and back,
// a zoom between them, and several keys before one paint: the screen shows a fresh drawing each time.
TEST_F(DiagramAreaPaintTest, ScreenShowsAFreshDrawingAfterEveryKey) {
    expectOnScreenAsAfresh("opening");
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        int times;
        const char* name;
    } keys[] = {
        {Qt::Key_Plus, Qt::NoModifier, "+", 3, "\"+\""},
        {Qt::Key_Left, Qt::NoModifier, "", 4, "Left"},
        {Qt::Key_Up, Qt::NoModifier, "", 3, "Up"},
        {Qt::Key_Left, Qt::ShiftModifier, "", 2, "Shift+Left"},
        {Qt::Key_Down, Qt::ShiftModifier, "", 2, "Shift+Down"},
        {Qt::Key_Right, Qt::NoModifier, "", 200, "Right past the left end"},
        {Qt::Key_Down, Qt::NoModifier, "", 2000, "Down past the bottom"},
        {Qt::Key_Up, Qt::ShiftModifier, "", 5, "Shift+Up"},
        {Qt::Key_Minus, Qt::NoModifier, "-", 1, "\"-\""},
        {Qt::Key_Right, Qt::NoModifier, "", 1, "Right"},
    };
    for (const auto& k : keys) {
        for (int i = 0; i < k.times; ++i)
            press(k.key, k.modifiers, QString::fromLatin1(k.text));
        expectOnScreenAsAfresh(k.name);
    }
    // Keys that come before the window has painted: moved as one.
    press(Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    for (int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Left}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&diagramWindow(), &event);
    }
    QApplication::sendPostedEvents();
    expectOnScreenAsAfresh("keys before a paint");
}

// A scroll step moves what the screen shows and paints what came into view, the strip beside the body
// and what lies under it, not the part in the middle; a zoom key paints it all. The bar that moves is
// painted, the other not.
TEST_F(DiagramAreaPaintTest, ScrollStepPaintsOnlyWhatCameIntoView) {
    press(Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    press(Qt::Key_Left);
    press(Qt::Key_Up);
    const QRect box = diagramWindow().DiagramArea->rect();
    const QPoint middle = box.center();
    const struct {
        int key;
        const char* name;
        bool horizontal;
    } steps[] = {{Qt::Key_Left, "Left", true},
                 {Qt::Key_Right, "Right", true},
                 {Qt::Key_Up, "Up", false},
                 {Qt::Key_Down, "Down", false}};
    for (const auto& step : steps) {
        const int paints = area.paints;
        const int horizontalPaints = horizontalBar.paints;
        const int verticalPaints = verticalBar.paints;
        press(step.key);
        EXPECT_EQ(area.paints, paints + 1) << step.name;
        EXPECT_FALSE(area.region.contains(middle)) << step.name;
        EXPECT_TRUE(area.region.contains(QPoint(5, middle.y()))) << step.name << ": the kilometre strip";
        EXPECT_EQ(horizontalBar.paints - horizontalPaints, step.horizontal ? 1 : 0) << step.name;
        EXPECT_EQ(verticalBar.paints - verticalPaints, step.horizontal ? 0 : 1) << step.name;
        expectOnScreenAsAfresh(step.name);
    }
    press(Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    EXPECT_EQ(area.region, QRegion(box));
    expectOnScreenAsAfresh("\"-\"");
}

// A step against the end of a range, or sideways where the whole day shows, moves nothing, and nor do
// two keys that came together and take the view back where it was: nothing is drawn and nothing painted,
// neither the diagram nor a scroll bar.
TEST_F(DiagramAreaPaintTest, StepThatMovesNothingDrawsNothing) {
    press(Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    while (diagramWindow().view().VScrollPos < diagramWindow().VerticalScrollBar->maximum())
        press(Qt::Key_Up, Qt::ShiftModifier);
    const auto expectNothingDrawn = [&](const char* name, const std::function<void()>& keys) {
        const std::int64_t drawn = drawings();
        const int paints = area.paints;
        const int barPaints = horizontalBar.paints + verticalBar.paints;
        const QPoint at(diagramWindow().view().HScrollPos, diagramWindow().view().VScrollPos);
        keys();
        QApplication::sendPostedEvents();
        QApplication::sendPostedEvents();
        EXPECT_EQ(QPoint(diagramWindow().view().HScrollPos, diagramWindow().view().VScrollPos), at) << name;
        EXPECT_EQ(drawings(), drawn) << name;
        EXPECT_EQ(area.paints, paints) << name;
        EXPECT_EQ(horizontalBar.paints + verticalBar.paints, barPaints) << name;
    };
    expectNothingDrawn("Up at the top", [&] { press(Qt::Key_Up); });
    expectNothingDrawn("Right at the left end", [&] { press(Qt::Key_Right); });
    expectNothingDrawn("Left and Right that came together", [&] {
        QTest::keyPress(&diagramWindow(), Qt::Key_Left);
        QTest::keyPress(&diagramWindow(), Qt::Key_Right);
    });
    while (diagramWindow().view().HScrollPos < diagramWindow().HorizontalScrollBar->maximum())
        press(Qt::Key_Left, Qt::ShiftModifier);
    expectNothingDrawn("Left at the right end", [&] { press(Qt::Key_Left); });

    // Zoom 2 in a window wider than the day: nothing to scroll sideways.
    diagramWindow().resize(2400, 700);
    QApplication::processEvents();
    for (int zoom = diagramWindow().view().ZoomLevel; zoom > MinZoomLevel; --zoom)
        press(Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    ASSERT_EQ(diagramWindow().HorizontalScrollBar->maximum(), 0);
    expectNothingDrawn("Left at zoom 2", [&] { press(Qt::Key_Left); });
    expectNothingDrawn("Right at zoom 2", [&] { press(Qt::Key_Right); });
    expectOnScreenAsAfresh("steps that move nothing");
}

// The keys of a held arrow that the window system delivered while a drawing was under way are drawn as
// one step to the view they reach, once they are handled, and painted by moving what the screen shows.
TEST_F(DiagramAreaPaintTest, KeysThatCameTogetherAreDrawnAsOneStep) {
    press(Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    press(Qt::Key_Left);
    press(Qt::Key_Up);
    const QPoint middle = diagramWindow().DiagramArea->rect().center();
    const std::int64_t drawn = drawings();
    const int paints = area.paints;
    const QPoint at(diagramWindow().view().HScrollPos, diagramWindow().view().VScrollPos);
    for (int key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Left})
        QTest::keyPress(&diagramWindow(), Qt::Key(key));
    EXPECT_EQ(QPoint(diagramWindow().view().HScrollPos, diagramWindow().view().VScrollPos),
              at + QPoint(15, 5));
    EXPECT_EQ(drawings(), drawn) << "drawn before the keys that came together were handled";
    QApplication::sendPostedEvents();
    QApplication::sendPostedEvents();
    EXPECT_EQ(drawings(), drawn + 1);
    EXPECT_EQ(area.paints, paints + 1);
    EXPECT_FALSE(area.region.contains(middle));
    EXPECT_EQ(diagramWindow().HorizontalScrollBar->value(), at.x() + 15);
    EXPECT_EQ(diagramWindow().VerticalScrollBar->value(), at.y() + 5);
    expectOnScreenAsAfresh("keys that came together");
}

// Steps drawn one by one before the window paints (keys the program sent, which are drawn at once) are
// painted in one paint that moves what the screen shows, not in a paint of all of it.
TEST_F(DiagramAreaPaintTest, StepsDrawnBeforeAPaintAreMovedInIt) {
    press(Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    press(Qt::Key_Left);
    press(Qt::Key_Up);
    const QPoint middle = diagramWindow().DiagramArea->rect().center();
    const std::int64_t drawn = drawings();
    const int paints = area.paints;
    for (int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&diagramWindow(), &event);
    }
    EXPECT_EQ(drawings(), drawn + 5);
    QApplication::sendPostedEvents();
    EXPECT_EQ(area.paints, paints + 1);
    EXPECT_FALSE(area.region.contains(middle));
    expectOnScreenAsAfresh("steps drawn before a paint");
}
