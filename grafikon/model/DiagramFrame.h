#pragma once

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramRendering.h"
#include "grafikon/model/DiagramView.h"
#include "grafikon/model/DrawingProgress.h"
#include "grafikon/model/ZoomCommands.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

namespace grafikon {

// The main window's layout around the paint box: the tool bar above it, the scroll bars right of it and
// below it.
inline constexpr int ToolBarHeight = 30;
inline constexpr int HorizontalBarHeight = 16;
inline constexpr int VerticalBarWidth = 17;

// The paint box in a main window whose client area (below the menu bar) has this size.
QSize PaintBoxSize(QSize client);

// What a picture of the diagram shows: the document as it was at a revision, seen at a zoom from scroll
// positions, with a train highlighted or none, the time axis at a height.
struct FrameContent {
    std::uint64_t revision = 0;
    int zoomLevel = 0;
    double scale = 0.0;
    int hScrollPos = 0;
    int vScrollPos = 0;
    bool findActive = false;
    QString foundTrainNumber;
    int axisY = 0;
};

// The picture the paint box shows, and what it shows of the diagram: none until a diagram was drawn.
struct DiagramFrame {
    QImage image;
    std::optional<FrameContent> shown;
};

// What the main window does to show the view: the scroll positions kept within the ranges the diagram
// has in a paint box of this size, then the diagram drawn into the frame, its image made the box's size.
// When the frame shows the same document at the same zoom from other scroll positions (a scroll step),
// the part of the body still in view is moved and only what comes into view is drawn: every pixel as a
// fresh drawing makes it.
DrawResult ShowView(DiagramFrame& frame, QSize box, DiagramDocument& doc, DiagramView& view,
                    DrawingProgress* progress = nullptr);

// The scroll bars as a drawing leaves them, for the zoom and scroll commands.
ScrollState BarsOf(const DrawResult& drawn);

} // namespace grafikon
