#pragma once

#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/drawing/DrawingProgress.h"
#include "grafikon/drawing/PixelCanvas.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"

namespace grafikon {

// Each draws its part of the diagram image onto the canvas, in the part of the image the canvas
// writes; work outside it is skipped.
void DrawHourGrid(PixelCanvas& canvas, const DiagramGeometry& g);
void DrawStationLines(PixelCanvas& canvas, const DiagramDocument& doc, const DiagramGeometry& g);
// The paths and minute digits are found through the drawing's index of the document (made first where
// it is missing), so that a drawing costs what the canvas shows, not what the document holds. The
// canvas made white with the hour grid and the station lines on it, and the paths over them: a large
// canvas in bands side by side (CanvasBands.h), each band drawing all of these in its own rows, so that
// a band's pixels are first written by the thread that draws the paths over them.
void DrawGridAndPaths(PixelCanvas& canvas, DiagramDrawing& drawing, const DiagramDocument& doc,
                      const DiagramView& view, const DiagramGeometry& g);
// About how many nanoseconds drawing the paths near the area takes one processor, in the units of
// WorkPerBand (CanvasBands.h).
std::int64_t PathWork(const DiagramIndex& index, const IndexArea& area, const DiagramGeometry& g);
// From zoom 5; a full drawing tells its progress.
void DrawMinuteLabels(PixelCanvas& canvas, DiagramDrawing& drawing, const DiagramDocument& doc,
                      const DiagramGeometry& g, DrawingProgress* progress = nullptr);

} // namespace grafikon
