#pragma once

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QString>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace grafikon {

// Where a train label lies on the diagram image and in which font it is written: the drawing places the
// label's image by it, and the mouse picks the label by it.

// A train's category: the first two characters of its number, upper-cased ("R " is R and a blank). The
// drawing asks it of every path and label it draws, so it is made without a string; a number shorter
// than two characters has nothing in their place, which no category holds.
class TrainCategory {
public:
    explicit TrainCategory(const QString& number);
    // Whether it is one of the categories, each of two characters.
    bool in(std::initializer_list<std::u16string_view> categories) const;

private:
    char16_t first_ = 0; // 0: no character
    char16_t second_ = 0;
};

// The categories of fast trains, whose labels are written large.
bool LargeLabelCategory(const TrainCategory& category);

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
