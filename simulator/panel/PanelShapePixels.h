#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include "simulator/panel/PanelCanvasState.h"

#include <QPainter>
#include <functional>
#include <optional>

// Draws a shape with the pen in the first colour and the brush in the second.
using PanelShapeDrawer = std::function<void(QPainter& painter, const QColor& pen, const QColor& brush)>;

// The pixels of a shape, found the first time by drawing it at the same place of a scratch image of the
// panel image's size and format, and kept in the canvas state. reach holds every pixel the shape may set.
const PanelShapePixels& CachedShapePixels(PanelCanvasState& canvasState, const QSize& imageSize,
                                          const PanelShapeKey& key, const QRect& reach,
                                          const PanelShapeDrawer& draw);

// Sets the spans' pixels (moved by offset) of an image of 32-bit pixels to an opaque colour, as a painter
// filling them would.
void FillShapeSpans(QImage& image, const std::vector<PanelShapeSpan>& spans, const QColor& colour,
                    QPoint offset = QPoint());
// The same for a whole rectangle.
void FillShapeRect(QImage& image, const QRect& rect, const QColor& colour);

// The opaque pixels of an image as runs, found the first time the image is drawn and kept in the canvas
// state by its cache key. Not exact when a pixel is partly transparent, or the image is of a format other
// than 32 bits with or without alpha.
const PanelImageSpans& CachedImageSpans(PanelCanvasState& canvasState, const QImage& image);
// Copies the opaque pixels of the runs onto an image of 32-bit pixels with their top-left at `at`, as a
// painter drawing the image would.
void CopyImageSpans(QImage& image, const PanelImageSpans& spans, QPoint at);
// Copies area of source, of the same 32-bit format, onto the same place of the image.
void CopyImageRect(QImage& image, const QImage& source, const QRect& area);
