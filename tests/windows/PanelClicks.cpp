/*
 * Turns image pixels into paint-box points at the box's current scale and sends mouse press and
 * release events straight to the paint box, running queued events after a whole click.
 */
#include "PanelClicks.h"

#include "simulator/windows/PanelPaintBox.h"

#include <QCoreApplication>
#include <QMouseEvent>

QPointF ShownAt(const PanelPaintBox& box, QPoint pixel) {
    const double scale = box.scale();
    // Adding 0.5 aims at the pixel's middle: at scale 1.5, pixel (10, 20) lands at (15.75, 30.75),
    // inside the square that pixel is shown as.
    return {(pixel.x() + 0.5) * scale, (pixel.y() + 0.5) * scale};
}

void ClickImagePixel(PanelPaintBox& box, Qt::MouseButton button, QPoint pixel) {
    const QPointF at = ShownAt(box, pixel);
    PressPaintBox(box, button, at);
    ReleasePaintBox(box, button, at);
    QCoreApplication::processEvents();
}

void PressPaintBox(PanelPaintBox& box, Qt::MouseButton button, QPointF at) {
    QMouseEvent down(QEvent::MouseButtonPress, at, box.mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &down);
}

void ReleasePaintBox(PanelPaintBox& box, Qt::MouseButton button, QPointF at) {
    // The release lists no buttons still held, since the only pressed button has gone up.
    QMouseEvent up(QEvent::MouseButtonRelease, at, box.mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &up);
}
