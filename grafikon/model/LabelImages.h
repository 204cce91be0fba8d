#pragma once

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace grafikon {

// The font a train label is drawn in: the large sans-serif for fast trains, the paint-box size (serif
// below 9 points) for the others; bold from zoom 3.
QFont TrainLabelFont(const QString& text, int zoomLevel);

// The text written at (0, 0) and its pixels carried forward, turned by angle; white and gaps stay
// transparent. A null image for an empty text.
QImage MakeLabelBitmap(const QString& text, bool colourFlag, double angle, const QFont& font);

// Places and draws the train labels that touch the region, making their images where missing (and
// anew when the document asks for it).
void DrawTrainLabels(QPainter& p, DiagramDocument& doc, const DiagramGeometry& g, const QRect& region);

} // namespace grafikon
