#pragma once

#include <QPoint>
#include <QPointF>
#include <Qt>

class PanelPaintBox;

// Where the paint box shows the middle of an image pixel at its current scale.
QPointF ShownAt(const PanelPaintBox& box, QPoint pixel);

// A press and release of `button` through the paint box at the middle of an image pixel, as a user clicks
// the panel shown at any scale.
void ClickImagePixel(PanelPaintBox& box, Qt::MouseButton button, QPoint pixel);

// The press and the release of such a click one by one, at a point of the paint box.
void PressPaintBox(PanelPaintBox& box, Qt::MouseButton button, QPointF at);
void ReleasePaintBox(PanelPaintBox& box, Qt::MouseButton button, QPointF at);
