#include "grafikon/windows/DiagramPaintBox.h"

#include "grafikon/windows/ComponentsByMeaning.h"

#include <QPainter>

namespace grafikon {

DiagramPaintBox::DiagramPaintBox(QWidget* parent) : QWidget(parent) {
    design::Name(this, design::main::DiagramArea);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiagramPaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (frame().isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(0, 0, frame());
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

void DiagramPaintBox::setOverlay(const QPolygon& outline) {
    overlay_ = outline;
    update();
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
