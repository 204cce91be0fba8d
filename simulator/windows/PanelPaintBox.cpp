/*
 * Scales the panel painting by scale_ and turns mouse positions into image pixels with
 * ImagePixelAt. Presses and releases are routed through held_, so each button's release is handed
 * on once. That happens either when the real release arrives or when EndHeldPresses makes one.
 */
#include "simulator/windows/PanelPaintBox.h"

#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/PanelScale.h"

#include <QMouseEvent>
#include <QPainter>

PanelPaintBox::PanelPaintBox(QWidget* parent) : QWidget(parent) {
    setObjectName(MainWindowComponents::PaintBox);
}

void PanelPaintBox::setScale(double scale) {
    // An unchanged factor schedules no repaint.
    if (scale == scale_)
        return;
    scale_ = scale;
    update();
}

void PanelPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (scale_ != 1.0) {
        painter.scale(scale_, scale_);
        // Set only when scaled: at 1.0 the painter keeps its defaults.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !IsWholeScale(scale_));
    }
    if (onPaint)
        onPaint(painter);
}

void PanelPaintBox::mousePressEvent(QMouseEvent* event) {
    // Screen points are divided by the factor and floored. At scale 2, the point (5.5, 3.0) gives
    // pixel (2, 1).
    const QPoint at = ImagePixelAt(event->position(), scale_);
    // Recorded before the handler runs, so the handler already sees the button as held.
    held_ |= event->button();
    lastAt_ = at;
    if (onMouseDown)
        onMouseDown(event->button(), at.x(), at.y());
}

void PanelPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    // A press ended already (a box came over it) has had its release.
    if (held_.testFlag(event->button()))
        release(event->button(), ImagePixelAt(event->position(), scale_));
}

void PanelPaintBox::EndHeldPresses() {
    // Walks the 32 button bits and stops as soon as no button is left held.
    for (int bit = 0; bit < 32 && held_ != Qt::NoButton; ++bit) {
        const auto button = Qt::MouseButton(1u << bit);
        if (held_.testFlag(button))
            release(button, lastAt_);
    }
}

void PanelPaintBox::release(Qt::MouseButton button, QPoint at) {
    // The bit is cleared before onMouseUp runs. A handler that calls EndHeldPresses again then
    // finds nothing to release twice.
    held_ &= ~button;
    if (onMouseUp)
        onMouseUp(button, at.x(), at.y());
}
