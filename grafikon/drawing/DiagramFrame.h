#pragma once

#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/drawing/DiagramRendering.h"
#include "grafikon/drawing/DrawingProgress.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"
#include "grafikon/model/ZoomCommands.h"

#include <QSize>

namespace grafikon {

// The main window's layout around the paint box: the tool bar above it, the scroll bars right of it and
// below it.
inline constexpr int ToolBarHeight = 30;
inline constexpr int HorizontalBarHeight = 16;
inline constexpr int VerticalBarWidth = 17;

// The paint box in a main window whose client area (below the menu bar) has this size.
QSize PaintBoxSize(QSize client);

// What the main window does to show the view: the scroll positions kept within the ranges the diagram
// has in a paint box of this size, then the diagram drawn into the drawing's frame, its image made the
// box's size. The frame is drawn afresh, telling the progress given, unless it shows the document at the
// same revision, zoom and highlight from other scroll positions (a scroll step): then the part of the
// body still in view is moved and only what comes into view is drawn, every pixel as a fresh drawing
// makes it. A frame that shows the view already is left as it is. The frame's `change` says what was
// moved, so that the paint box moves it too, and its count of drawings what was drawn.
DrawResult ShowView(DiagramDrawing& drawing, QSize box, const DiagramDocument& doc, DiagramView& view,
                    DrawingProgress* progress = nullptr);

// The scroll bars as a drawing leaves them, for the zoom and scroll commands.
ScrollState BarsOf(const DrawResult& drawn);

} // namespace grafikon
