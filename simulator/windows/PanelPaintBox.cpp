#include "simulator/windows/PanelPaintBox.h"

#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/PanelScale.h"

#include <QMouseEvent>
#include <QPainter>

PanelPaintBox::PanelPaintBox(QWidget* parent) : QWidget(parent) {
    setObjectName(MainWindowComponents::PaintBox);
}

void PanelPaintBox::setScale(double scale) {
    if (scale == scale_)
        return;
    scale_ = scale;
    update();
}

void PanelPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (scale_ != 1.0) {
        painter.scale(scale_, scale_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !IsWholeScale(scale_));
    }
    if (onPaint)
        onPaint(painter);
}

void PanelPaintBox::mousePressEvent(QMouseEvent* event) {
    const QPoint at = ImagePixelAt(event->position(), scale_);
    if (onMouseDown)
        onMouseDown(event->button(), at.x(), at.y());
}

void PanelPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = ImagePixelAt(event->position(), scale_);
    if (onMouseUp)
        onMouseUp(event->button(), at.x(), at.y());
}
