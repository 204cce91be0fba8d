#include "simulator/windows/PanelPaintBox.h"

#include <QMouseEvent>
#include <QPainter>

PanelPaintBox::PanelPaintBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PaintBox1"));
}

void PanelPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (onPaint)
        onPaint(painter);
}

void PanelPaintBox::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (onMouseDown)
        onMouseDown(event->button(), at.x(), at.y());
}

void PanelPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (onMouseUp)
        onMouseUp(event->button(), at.x(), at.y());
}
