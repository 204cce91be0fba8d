#pragma once

#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/drawing/DrawingProgress.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"

#include <QFontMetrics>
#include <QImage>
#include <QStringList>

namespace grafikon {

struct DiagramDrawing;

// What a drawing tells the window: the diagram's extent, where the time axis lies, and the scroll bars.
struct DrawResult {
    int GraphWidth = 0;
    int GraphHeight = 0;
    int AxisY = 0;
    int HorizontalMax = 0;
    int VerticalMax = 0;
    bool VerticalVisible = false;
};

// The diagram's extent in a paint box of this size, as the drawing sets it, without drawing (the legend
// measured with the drawing's measures).
DrawResult DiagramExtent(DiagramDrawing& drawing, const DiagramDocument& doc, const DiagramView& view,
                         QSize box);
// Keeps the scroll positions within the ranges of the extent, as the scroll bars hold them: the vertical
// one at 0 while its bar is hidden.
void ClampToExtent(DiagramView& view, const DrawResult& extent);

// Draws the diagram afresh as the paint box shows it, into an image of the paint box's size: the visible
// part of the diagram body right of x 40, the kilometre strip left of it, and the time axis, hour numbers
// and station legend below. Only what is visible is drawn, so no image larger than the paint box is made
// at any zoom. What the drawing keeps (its index, measures and label images) is taken from it and made
// where missing; the picture it keeps is left as it is. Tells its stages to the progress given, and that
// it has finished.
DrawResult DrawGraph(QImage& paintBox, DiagramDrawing& drawing, const DiagramDocument& doc,
                     const DiagramView& view, DrawingProgress* progress = nullptr);

// The body's place in the paint box: right of the kilometre strip and above the time axis.
QRect BodyPlace(QSize box, const DrawResult& extent);
// The part of the diagram image the body shows in a paint box of this size, in the image's coordinates.
QRect BodyArea(const DiagramDocument& doc, const DiagramView& view, QSize box, const DrawResult& extent);
// The diagram body in a part of its place (paint-box coordinates), white where the diagram ends.
void DrawBodyPart(QImage& paintBox, DiagramDrawing& drawing, const DiagramDocument& doc,
                  const DiagramView& view, const QRect& part, DrawingProgress* progress = nullptr);
// Everything but the body: the time axis, the hour numbers and the legend under it, the kilometre strip
// beside it.
void DrawBesideAndUnderBody(QImage& paintBox, DiagramDrawing& drawing, const DiagramDocument& doc,
                            const DiagramView& view, const DrawResult& extent);

} // namespace grafikon
