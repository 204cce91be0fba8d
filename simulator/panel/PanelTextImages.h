#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include "simulator/panel/PanelCanvasState.h"

// The image of a text in the panel's font name, point size and colour, made once and kept in the canvas
// state. A text whose pixels are not all solid is kept as not exact.
const PanelTextImage& CachedTextImage(PanelCanvasState& canvasState, const QString& text);
