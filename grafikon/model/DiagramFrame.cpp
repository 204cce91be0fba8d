/*
 * Sizes the paint box from the window and draws the view into a frame's image.
 */
#include "grafikon/model/DiagramFrame.h"

#include <algorithm>

namespace grafikon {

QSize PaintBoxSize(QSize client) {
    return {std::max(client.width() - VerticalBarWidth, 1),
            std::max(client.height() - ToolBarHeight - HorizontalBarHeight, 1)};
}

DrawResult ShowView(DiagramFrame& frame, QSize box, DiagramDocument& doc, DiagramView& view,
                    DrawingProgress* progress) {
    box = box.expandedTo(QSize(1, 1));
    // The image is reallocated only when the box's size changes. The scroll positions are clamped
    // to the diagram's extent in this box before drawing.
    if (frame.image.size() != box)
        frame.image = QImage(box, QImage::Format_RGB32);
    ClampToExtent(view, DiagramExtent(doc, view, box));
    return DrawGraph(frame.image, doc, view, progress);
}

ScrollState BarsOf(const DrawResult& drawn) {
    // A negative horizontal maximum becomes 0.
    return {std::max(drawn.HorizontalMax, 0), drawn.VerticalMax, drawn.VerticalVisible, drawn.GraphHeight};
}

} // namespace grafikon
