#pragma once

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"
#include "grafikon/model/DrawingProgress.h"

#include <QPainter>
#include <QRect>

namespace grafikon {

// Each draws its part of the diagram image in image coordinates onto a painter already moved to the
// image's origin, for the region of the image that is visible; work outside the region is skipped.
void DrawHourGrid(QPainter& p, const DiagramGeometry& g, const QRect& region);
void DrawStationLines(QPainter& p, const DiagramDocument& doc, const DiagramGeometry& g, const QRect& region);
// The paths and minute digits are found through the document's index (made first when missing), so
// that a drawing costs what the region shows, not what the document holds.
void DrawPaths(QPainter& p, DiagramDocument& doc, const DiagramView& view, const DiagramGeometry& g,
               const QRect& region);
// From zoom 5; a full drawing tells its progress.
void DrawMinuteLabels(QPainter& p, DiagramDocument& doc, const DiagramGeometry& g, const QRect& region,
                      DrawingProgress* progress = nullptr);

// A line of the given pen from a to b, horizontal or vertical, cut to the region with its dash
// pattern kept in step with the whole line's start.
void DrawAxisLineInRegion(QPainter& p, QPoint a, QPoint b, const QPen& pen, const QRect& region);

} // namespace grafikon
