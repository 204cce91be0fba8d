#pragma once

#include "grafikon/model/DiagramDocument.h"

#include <QString>
#include <functional>
#include <optional>

namespace grafikon {

// What making train labels needs of the view: its geometry and the label font's text width.
struct LabelMetrics {
    double scale = 2.0;
    int zoomLevel = 4;
    std::function<int(const QString&)> textWidth;
};

// The width of a text in the train-label font.
int LabelFontTextWidth(const QString& text);

// Last digit of the minute, then "+d" for a positive delay or "-d" for a negative one; at most 7 characters.
QString MinuteDigitText(double time, std::int32_t delay);

// Minutes of the time of day (seconds dropped).
int MinutesOfDay(double time);

// The label a train's first segment gets; none for a train without such a segment or whose first
// segment reaches a point off the diagram.
std::optional<TTrainLabel> MakeTrainLabel(const DiagramDocument& doc, const TGraphTrain& train,
                                          const LabelMetrics& metrics);
// A train label's text: the number's first 15 characters.
QString TrainLabelText(const QString& number);

} // namespace grafikon
