// The main window's mouse on the diagram: the left button picks, drags, turns (Shift), copies (Ctrl)
// and deletes train labels; the right button pans the view.

#include "grafikon/model/ViewCommands.h"
#include "grafikon/windows/DiagramPaintBox.h"
#include "grafikon/windows/DiagramWindow.h"

namespace grafikon {

void DiagramWindow::DiagramMousePressed(QMouseEvent* event) {
    panActive_ = false;
    const QPoint mouse = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        panActive_ = true;
        panStart_ = mouse;
        return;
    }
    if (event->button() != Qt::LeftButton || picked_)
        return;
    picked_ = PickLabelAt(doc_, view_, mouse);
    if (picked_)
        DiagramArea->setOverlay(DragOutline(*picked_, doc_));
}

void DiagramWindow::DiagramMouseMoved(QMouseEvent* event) {
    const QPoint mouse = event->position().toPoint();
    if (picked_) {
        const bool shiftOnly = event->modifiers() == Qt::ShiftModifier && event->buttons() == Qt::LeftButton;
        DragLabel(*picked_, mouse, shiftOnly);
        DiagramArea->setOverlay(DragOutline(*picked_, doc_));
        return;
    }
    if (panActive_) {
        PanTo(view_, bars_, panStart_, mouse);
        showScrollPositions();
        DrawGraph();
    }
}

void DiagramWindow::DiagramMouseReleased(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        panActive_ = false;
        return;
    }
    if (event->button() != Qt::LeftButton || !picked_)
        return;
    LabelDrag drag = *picked_;
    picked_.reset(); // the pick ends here whatever the drop does
    DiagramArea->setOverlay({});
    DropLabel(doc_, view_, drag, DiagramArea->rect().contains(event->position().toPoint()), drawn_.AxisY,
              event->modifiers() == Qt::ControlModifier, event->modifiers() == Qt::ShiftModifier,
              ports_.dialogs);
    DrawGraph();
}

} // namespace grafikon
