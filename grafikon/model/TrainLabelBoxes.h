#pragma once

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace grafikon {

// Where a train label lies on the diagram image and in which font it is written: the drawing places the
// label's image by it, and the mouse picks the label by it.

// The first two characters of a train number, upper-cased: the train's category ("R " is R and a blank).
QString TrainCategory(const QString& number);

// The categories of fast trains, whose labels are written large.
bool LargeLabelCategory(const QString& category);

// The font a train label is drawn in: the large sans-serif for fast trains, the paint-box size (serif
// below 9 points) for the others; bold from zoom 3.
QFont TrainLabelFont(const QString& text, int zoomLevel);

// The text box a label is drawn at, in image coordinates: centred on its point, or beside it; none for
// a label that cannot be placed (no text, a kilometre far off the image).
std::optional<QRect> TrainLabelBox(const TTrainLabel& label, const DiagramGeometry& g,
                                   const QFontMetrics& metrics);
// The same for the label's text measured already: its width and its font's height.
std::optional<QRect> TrainLabelBox(const TTrainLabel& label, const DiagramGeometry& g, QSize text);

// The size of a label's turned image.
QSize LabelImageSize(int w, int h, double angle);

} // namespace grafikon
