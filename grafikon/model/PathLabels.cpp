/*
 * Text widths, minutes of the day, minute-digit texts and the label a train gets along its first
 * segment. MakeTrainLabel turns the label to the slope that segment is drawn at, using the scale
 * and zoom in LabelMetrics. It places the label above the segment's start or along its rise, and
 * leaves out trains whose first segment is vertical or off the diagram.
 */
#include "grafikon/model/PathLabels.h"

#include "common/TimeOfDay.h"
#include "grafikon/model/DiagramFonts.h"
#include "grafikon/model/PathSegments.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace grafikon {

int LabelFontTextWidth(const QString& text) {
    return QFontMetrics(LabelFont()).horizontalAdvance(text);
}

// Times are fractions of a day, so one day is 86,400,000 ms; a non-finite time, or one past a
// billion days, counts as 0. Negative remainders wrap into the day, and the division drops
// seconds: 1.5 gives 43,200,000 ms, which is 720.
int MinutesOfDay(double time) {
    constexpr std::int64_t msPerDay = 86'400'000;
    if (!std::isfinite(time) || std::fabs(time) > 1e9)
        return 0;
    std::int64_t ms = std::int64_t(std::nearbyint(time * double(msPerDay))) % msPerDay;
    if (ms < 0)
        ms += msPerDay;
    return int(ms / 60'000);
}

// At 13:47 a delay of 3 gives "7+3" and a delay of -2 gives "7-2", since the negative number
// carries its own sign.
QString MinuteDigitText(double time, std::int32_t delay) {
    QString text = QString::number(MinutesOfDay(time) % 10);
    if (delay > 0)
        text += u'+' + QString::number(delay);
    else if (delay < 0)
        text += QString::number(delay);
    return text.left(TimeLabelTextCapacity);
}

std::optional<TTrainLabel> MakeTrainLabel(const DiagramDocument& doc, const TGraphTrain& train,
                                          const LabelMetrics& metrics) {
    if (train.Stops.empty())
        return std::nullopt;
    double t0 = train.StartTime;
    const TGraphStop* end = &train.Stops.front();
    // A first stop at the start point is a halt there, so the segment runs from that stop to the
    // next one.
    if (end->Point == train.StartPoint) {
        if (train.Stops.size() < 2)
            return std::nullopt;
        t0 = end->Time;
        end = &train.Stops[1];
    }
    if (PointOffDiagram(doc, train.StartPoint) || PointOffDiagram(doc, end->Point))
        return std::nullopt; // its first segment is not drawn
    const double k0 = std::max(KmOfPoint(doc, train.StartPoint), 0);
    // A first segment across midnight is turned and placed as it is drawn, on into the next day.
    const double t1 = SegmentEndTime(t0, end->Time);
    const double k1 = KmOfPoint(doc, end->Point);
    // Pixels per day: 1440 minutes at `scale` pixels each; a kilometre is 2·zoomLevel pixels high.
    const double perDay = 1440.0 * metrics.scale;
    const double dx = (t1 - t0) * perDay;
    if (dx == 0.0)
        return std::nullopt; // a vertical first segment has no slope to turn the label to
    const double dy = 2.0 * metrics.zoomLevel * (k1 - k0);
    TTrainLabel label;
    label.Angle = -std::atan(dy / dx);
    label.Text = TrainLabelText(train.Number);
    const int w = metrics.textWidth ? metrics.textWidth(label.Text) : 0;
    // A falling or level segment puts the label 1 km below the start, 5 minutes on plus the text's
    // horizontal extent. A rising one raises it by half the text width in kilometres and takes the
    // segment's time at that kilometre, less 2 minutes.
    if (k0 >= k1) {
        label.Km = k0 - 1;
        label.Time = t0 + 5 * OneMinute + w * std::cos(label.Angle) / perDay;
        label.Ascending = 0;
    } else {
        label.Km = k0 + w / (2.0 * metrics.zoomLevel);
        label.Time = t1 - (t1 - t0) * (k1 - label.Km) / (k1 - k0) - 2 * OneMinute;
        label.Ascending = 1;
    }
    // Times far outside any day can overflow; such a label could not be stored.
    if (!std::isfinite(label.Time) || !std::isfinite(label.Angle))
        return std::nullopt;
    label.Centred = 1;
    label.ColourFlag = train.Cancelling;
    return label;
}

QString TrainLabelText(const QString& number) {
    return number.left(TrainLabelTextCapacity);
}

} // namespace grafikon
