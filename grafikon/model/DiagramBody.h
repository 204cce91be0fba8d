#pragma once

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"
#include "grafikon/model/DrawingProgress.h"
#include "grafikon/model/PixelCanvas.h"

namespace grafikon {

// Each draws its part of the diagram image onto the canvas, in the part of the image the canvas
// writes; work outside it is skipped.
void DrawHourGrid(PixelCanvas& canvas, const DiagramGeometry& g);
void DrawStationLines(PixelCanvas& canvas, const DiagramDocument& doc, const DiagramGeometry& g);
// The paths and minute digits are found through the document's index (made first when missing), so
// that a drawing costs what the canvas shows, not what the document holds.
void DrawPaths(PixelCanvas& canvas, DiagramDocument& doc, const DiagramView& view, const DiagramGeometry& g);
// From zoom 5; a full drawing tells its progress.
void DrawMinuteLabels(PixelCanvas& canvas, DiagramDocument& doc, const DiagramGeometry& g,
                      DrawingProgress* progress = nullptr);

} // namespace grafikon
