#pragma once

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramRendering.h"
#include "grafikon/model/DiagramView.h"
#include "grafikon/model/DrawingProgress.h"
#include "grafikon/model/ZoomCommands.h"

#include <QImage>
#include <QSize>

namespace grafikon {

// The main window's layout around the paint box: the tool bar above it, the scroll bars right of it and
// below it.
inline constexpr int ToolBarHeight = 30;
inline constexpr int HorizontalBarHeight = 16;
inline constexpr int VerticalBarWidth = 17;

// The paint box in a main window whose client area (below the menu bar) has this size.
QSize PaintBoxSize(QSize client);

// The picture the paint box shows.
struct DiagramFrame {
    QImage image;
};

// What the main window does to show the view: the scroll positions kept within the ranges the diagram
// has in a paint box of this size, then the diagram drawn into the frame, its image made the box's size.
DrawResult ShowView(DiagramFrame& frame, QSize box, DiagramDocument& doc, DiagramView& view,
                    DrawingProgress* progress = nullptr);

// The scroll bars as a drawing leaves them, for the zoom and scroll commands.
ScrollState BarsOf(const DrawResult& drawn);

} // namespace grafikon
