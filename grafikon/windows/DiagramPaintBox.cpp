#include "grafikon/windows/DiagramPaintBox.h"

#include "grafikon/windows/ComponentsByMeaning.h"

#include <QPaintEvent>
#include <QPainter>

namespace grafikon {

DiagramPaintBox::DiagramPaintBox(QWidget* parent) : QWidget(parent) {
    design::Name(this, design::main::DiagramArea);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiagramPaintBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Only the part asked for is copied from the picture: a paint after a scroll step or a partly
    // uncovered window needs a small part of it.
    if (frame().isNull()) {
        p.fillRect(event->rect(), Qt::white);
    } else {
        for (const QRect& part : event->region())
            p.drawImage(part.topLeft(), frame(), part);
    }
    if (!overlay_.isEmpty()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(overlay_);
    }
}

void DiagramPaintBox::showPicture(const QImage* picture) {
    picture_ = picture;
    update();
}

void DiagramPaintBox::pictureChanged(const QRect& moved, QPoint by) {
    if (by == QPoint(0, 0)) {
        update(QRegion(rect()).subtracted(moved));
        return;
    }
    // The dotted outline of a dragged label lies over the picture and must not move with it.
    if (moved.isEmpty() || !overlay_.isEmpty()) {
        update();
        return;
    }
    // The window's own image moves what it holds of the part, and with it what is still waiting to be
    // painted there, so that steps which come before a paint are moved as well: what it holds and has
    // not marked for painting is the picture before the change.
    scroll(by.x(), by.y(), moved.united(moved.translated(-by)));
    update(QRegion(rect()).subtracted(moved));
}

void DiagramPaintBox::setOverlay(const QPolygon& outline) {
    // The dotted outline is one pixel wide: what it covered and covers is painted again.
    const auto covered = [](const QPolygon& polygon) {
        return polygon.isEmpty() ? QRect() : polygon.boundingRect().adjusted(-1, -1, 1, 1);
    };
    update(covered(overlay_).united(covered(outline)));
    overlay_ = outline;
}

void DiagramPaintBox::mousePressEvent(QMouseEvent* event) {
    if (onMousePress)
        onMousePress(event);
}

void DiagramPaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (onMouseMove)
        onMouseMove(event);
}

void DiagramPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (onMouseRelease)
        onMouseRelease(event);
}

void DiagramPaintBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The drawing sizes the frame: a resize that comes while it paints into the frame must not replace it.
    if (onResized)
        onResized();
}

} // namespace grafikon
