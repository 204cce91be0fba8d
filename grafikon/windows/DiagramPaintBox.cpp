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
    changeUnpainted_ = false;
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
    changeUnpainted_ = true;
    update();
}

void DiagramPaintBox::pictureChanged(const QRect& moved, QPoint by) {
    // The window moves what it shows only when that is the picture before the change.
    if (moved.isEmpty() || changeUnpainted_ || !overlay_.isEmpty()) {
        changeUnpainted_ = true;
        update();
        return;
    }
    changeUnpainted_ = true;
    if (by != QPoint(0, 0))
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
