// Train labels edited with the mouse on the diagram, offscreen: picked, dragged to a new place, copied
// with Ctrl, turned with Shift, deleted by dropping them off the diagram; the right button pans.

#include "DiagramFixture.h"
#include "EditorTestFixture.h"
#include "common/TimeOfDay.h"
#include "grafikon/model/LabelEditing.h"

#include <QMouseEvent>

using namespace grafikon;

namespace {

// Opens a 1000 by 700 window, loads FixtureDocument and draws it once, so the view and the label
// outlines exist before any test works out where to click.
struct LabelMouseTest : EditorWindowTest {
    LabelMouseTest() {
        showAt(QSize(1000, 700));
        diagramWindow().document() = FixtureDocument();
        diagramWindow().DrawGraph();
    }
    // The middle of a label's turned outline, in paint-box coordinates.
    QPoint labelPoint(int index) {
        const DiagramView& v = diagramWindow().view();
        // The outlines are worked out with the view's current zoom, scale and the document's
        // greatest km, so the point follows any scrolling or zooming done before the call.
        const DiagramGeometry g{v.ZoomLevel, v.Scale, diagramWindow().document().MaxKm()};
        for (const TLabelRect& rect : LabelRects(diagramWindow().document(), g))
            if (rect.Index == index) {
                QPoint sum;
                for (const QPoint& p : rect.corners)
                    sum += p;
                // Averages the four corners, then shifts from image to paint box: 40 px of margin,
                // less 5 px per horizontal scroll unit and 2 px per vertical one. For example,
                // HScrollPos 20 gives 40 - 100 = -60 px.
                return sum / 4 + QPoint(40 - 5 * v.HScrollPos, -2 * v.VScrollPos);
            }
        // Fails the test but lets it run on, returning the origin as the point.
        ADD_FAILURE() << "no label " << index;
        return {};
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // While the button is pressed or moving it counts as held; on release nothing is held.
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), QPointF(diagramWindow().DiagramArea->mapToGlobal(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : button, buttons, modifiers);
        QApplication::sendEvent(diagramWindow().DiagramArea, &event);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, modifiers);
        // The mouse stops once halfway before reaching the target, so the drag is seen to move
        // more than once.
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseMove, to, Qt::LeftButton, modifiers);
        // The outline is checked before the release, since the release clears it.
        EXPECT_FALSE(
            diagramWindow().DiagramArea->overlay().isEmpty()); // the dotted outline follows the mouse
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, modifiers);
        EXPECT_TRUE(diagramWindow().DiagramArea->overlay().isEmpty());
    }
    const TTrainLabel& label(int index) {
        // Labels are counted from 1 here, so index 1 is the first element.
        return diagramWindow().document().TrainLabels()[size_t(index) - 1];
    }
};

// Times are fractions of a day, so 0.5 gives 720 minutes.
double Minutes(double time) {
    return time * 1440.0;
}

} // namespace

TEST_F(LabelMouseTest, DraggedLabelTakesItsNewPlace) {
    const TTrainLabel before = label(1);
    const QPoint at = labelPoint(1);
    drag(at, at + QPoint(100, -20));
    expectShownAsAfresh("a label dragged");
    EXPECT_TRUE(dialogs.questions.isEmpty());
    ASSERT_EQ(diagramWindow().document().TrainLabels().size(), 2u);
    // 100 px right at 2 px per minute, 20 px up at 8 px per km.
    EXPECT_NEAR(Minutes(label(1).Time), Minutes(before.Time) + 50, 2.0);
    EXPECT_NEAR(label(1).Km, before.Km + 2.5, 0.3);
    // A dragged label is expected to end up centred.
    EXPECT_EQ(label(1).Centred, 1);
    EXPECT_DOUBLE_EQ(label(1).Angle, before.Angle);
    // Its outline is where it was dropped: it can be picked there again.
    EXPECT_NE(labelPoint(1), at);
}

TEST_F(LabelMouseTest, CtrlDropCopiesAndShiftDragTurns) {
    const TTrainLabel before = label(1);
    const QPoint at = labelPoint(1);
    drag(at, at + QPoint(60, -30), Qt::ControlModifier);
    expectShownAsAfresh("a label copied");
    ASSERT_EQ(diagramWindow().document().TrainLabels().size(), 3u);
    // The copy goes in front, so from here the picked label is number 2.
    EXPECT_EQ(label(1).Text, before.Text); // the copy is put first
    // 60 px right at 2 px per minute gives 30 minutes later.
    EXPECT_NEAR(Minutes(label(1).Time), Minutes(before.Time) + 30, 2.0);
    EXPECT_TRUE(label(2) == before); // the picked one stays

    // The original was left untouched, so `at` still picks it. A 10 px vertical drag turns it ten
    // degrees, one per pixel, each 0.017453292522 radians.
    drag(at, at + QPoint(0, 10), Qt::ShiftModifier); // ten degrees, the place kept
    expectShownAsAfresh("a label turned");
    EXPECT_NEAR(label(2).Angle, before.Angle + 10 * 0.017453292522, 1e-9);
    EXPECT_NEAR(label(2).Km, before.Km, 0.3);
    EXPECT_NEAR(Minutes(label(2).Time), Minutes(before.Time), 2.0);
}

TEST_F(LabelMouseTest, DropOffTheDiagramAsksToDelete) {
    const QPoint at = labelPoint(1);
    const TTrainLabel before = label(1);
    // The first delete question is answered no, so the label must stay as it was.
    dialogs.answers = {false};
    // x = 10 lies inside the 40 px left margin, off the diagram.
    drag(at, QPoint(10, at.y())); // over the kilometre strip
    EXPECT_EQ(dialogs.questions, QStringList{DeleteLabelQuestion});
    ASSERT_EQ(diagramWindow().document().TrainLabels().size(), 2u);
    EXPECT_TRUE(label(1) == before);

    dialogs.answers = {true};
    drag(at, QPoint(at.x(), -15)); // released over the tool bar
    expectShownAsAfresh("a label deleted");
    // Questions pile up: one from each of the two drops.
    EXPECT_EQ(dialogs.questions.size(), 2);
    ASSERT_EQ(diagramWindow().document().TrainLabels().size(), 1u);
    // Only the other fixture label is left.
    EXPECT_EQ(label(1).Text, QStringLiteral("Mn 84312"));
}

TEST_F(LabelMouseTest, ClickWithoutMovingAndMissingChangeNothing) {
    const DiagramDocument before = diagramWindow().document();
    const QPoint at = labelPoint(1);
    // A press and release with no move in between is not a drag.
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    // A press where no label lies, followed by a drag, must not start any edit.
    mouse(QEvent::MouseButtonPress, QPoint(300, 5), Qt::LeftButton); // no label there
    mouse(QEvent::MouseMove, QPoint(600, 50), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPoint(600, 50), Qt::LeftButton);
    EXPECT_TRUE(diagramWindow().document() == before);
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(LabelMouseTest, RightButtonPansTheView) {
    diagramWindow().HorizontalScrollBar->setValue(20);
    mouse(QEvent::MouseButtonPress, QPoint(500, 100), Qt::RightButton);
    // Panning goes by whole units of 5 px, so a 5 px move changes nothing yet.
    mouse(QEvent::MouseMove, QPoint(495, 100), Qt::RightButton); // 5 px: nothing
    EXPECT_EQ(diagramWindow().view().HScrollPos, 20);
    // Dragging left by 10 px scrolls right by 2 units, and the scroll bar follows.
    mouse(QEvent::MouseMove, QPoint(490, 100), Qt::RightButton); // 10 px to the left: 2 units
    EXPECT_EQ(diagramWindow().view().HScrollPos, 22);
    EXPECT_EQ(diagramWindow().HorizontalScrollBar->value(), 22);
    expectShownAsAfresh("panning");
    mouse(QEvent::MouseButtonRelease, QPoint(490, 100), Qt::RightButton);
    // Once released, moves no longer pan.
    mouse(QEvent::MouseMove, QPoint(400, 100), Qt::NoButton);
    EXPECT_EQ(diagramWindow().view().HScrollPos, 22);
}

TEST(LabelEditing, TurningKeepsWithinAHalfTurnAndAvoidsExactAngles) {
    const double degree = 0.017453292522;
    EXPECT_NEAR(TurnedAngle(0.0, 10), 10 * degree, 1e-12);
    EXPECT_DOUBLE_EQ(TurnedAngle(0.0, 0), 0.0001);
    // 1.5 + 10 degrees is about 1.6745, past a quarter turn, so the result is pi minus that.
    EXPECT_NEAR(TurnedAngle(1.5, 10), 3.141592654 - (1.5 + 10 * degree), 1e-12);
    // -1.6745 is past minus a quarter turn, so pi is added.
    EXPECT_NEAR(TurnedAngle(-1.5, -10), -1.5 - 10 * degree + 3.141592654, 1e-12);
    // An angle of exactly plus or minus a quarter turn, or zero, is nudged off by a small amount,
    // with a different step on each side.
    EXPECT_DOUBLE_EQ(TurnedAngle(1.570796327, 0), 1.570796327 + 0.00001);
    EXPECT_DOUBLE_EQ(TurnedAngle(-1.570796327, 0), -1.570796327 - 0.0001);
    EXPECT_TRUE(DropIsInside({43, 1, 100, 120}, 120));
    // Each false case moves one value a single step past the edge where the true case sits.
    EXPECT_FALSE(DropIsInside({42, 1, 100, 120}, 120));
    EXPECT_FALSE(DropIsInside({43, 0, 100, 120}, 120));
    EXPECT_FALSE(DropIsInside({43, 1, 100, 121}, 120));
}
