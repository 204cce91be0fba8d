#pragma once

#include "simulator/app/PanelCanvasState.h"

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

// Sets the spans' pixels of an image of 32-bit pixels to an opaque colour, as a painter filling them would;
// with a clip, only those inside it.
void FillShapeSpans(QImage& image, const std::vector<PanelShapeSpan>& spans, const QColor& colour,
                    const std::optional<QRect>& clip = std::nullopt);
