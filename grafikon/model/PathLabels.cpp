#include "grafikon/model/PathLabels.h"

#include "common/TimeOfDay.h"
#include "grafikon/model/DiagramFonts.h"
#include "grafikon/model/PathSegments.h"

#include <QFontMetrics>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace grafikon {

int LabelFontTextWidth(const QString& text) {
    return QFontMetrics(LabelFont()).horizontalAdvance(text);
}

int MinutesOfDay(double time) {
    constexpr std::int64_t msPerDay = 86'400'000;
    if (!std::isfinite(time) || std::fabs(time) > 1e9)
        return 0;
    std::int64_t ms = std::int64_t(std::nearbyint(time * double(msPerDay))) % msPerDay;
    if (ms < 0)
        ms += msPerDay;
    return int(ms / 60'000);
}

QString MinuteDigitText(double time, std::int32_t delay) {
    QString text = QString::number(MinutesOfDay(time) % 10);
    if (delay > 0)
        text += u'+' + QString::number(delay);
    else if (delay < 0)
        text += QString::number(delay);
    return text.left(TimeLabelTextCapacity);
}

namespace {

// The texts of the minute digits: a handful of them recur over every train, so each is made once and
// the labels share it.
class MinuteDigitTexts {
public:
    QString operator()(double time, std::int32_t delay) {
        const qint64 key = qint64(delay) * 10 + MinutesOfDay(time) % 10;
        auto found = texts_.constFind(key);
        if (found == texts_.constEnd())
            found = texts_.insert(key, MinuteDigitText(time, delay));
        return *found;
    }

private:
    QHash<qint64, QString> texts_;
};

} // namespace

void BuildTimeLabels(DiagramDocument& doc) {
    FreeTimeLabels(doc);
    size_t count = 0;
    for (const TGraphTrain& train : doc.Trains)
        count += train.Stops.empty() ? 0 : train.Stops.size() + 1;
    std::vector<TTimeLabel> made;
    made.reserve(count);
    MinuteDigitTexts digitText;
    for (const TGraphTrain& train : doc.Trains) {
        if (train.Stops.empty())
            continue;
        const auto km = [&](std::int32_t point) { return double(KmOfPoint(doc, point)); };
        // The direction is taken from the first point in the diagram (the origin, unless it lies past the
        // station list) towards the next point in the diagram that differs from it: a point off the
        // diagram has no kilometre to go by.
        bool ascending = false;
        std::optional<std::int32_t> from;
        if (!PointOffDiagram(doc, train.StartPoint))
            from = train.StartPoint;
        for (const TGraphStop& stop : train.Stops) {
            if (PointOffDiagram(doc, stop.Point))
                continue;
            if (!from) {
                from = stop.Point;
            } else if (stop.Point != *from) {
                ascending = km(*from) < km(stop.Point);
                break;
            }
        }
        const auto add = [&](double time, double labelKm, const QString& text) {
            made.push_back({text, time, labelKm, std::uint8_t(ascending ? 1 : 0)});
        };
        const double above = 1.0;
        const double below = -0.1;
        if (train.StartPoint != train.Stops.front().Point && train.StartPoint >= 0 &&
            !PointOffDiagram(doc, train.StartPoint))
            add(train.StartTime + 2 * OneMinute, km(train.StartPoint) + (ascending ? above : below),
                digitText(train.StartTime, train.StartDelay));
        for (size_t i = 0; i < train.Stops.size(); ++i) {
            const TGraphStop& s = train.Stops[i];
            if (PointOffDiagram(doc, s.Point))
                continue;
            const QString text = digitText(s.Time, s.Delay);
            const bool arrival = i + 1 == train.Stops.size() || train.Stops[i + 1].Point == s.Point;
            if (arrival) {
                double time = s.Time - 3 * OneMinute;
                if (text.size() > 1)
                    time -= 2 * OneMinute * double(text.size() - 1);
                add(time, km(s.Point) + (ascending ? below : above), text);
            } else {
                add(s.Time + 2 * OneMinute, km(s.Point) + (ascending ? above : below), text);
            }
        }
    }
    PutFirstInTurn(doc.TimeLabels, std::move(made));
}

std::optional<TTrainLabel> MakeTrainLabel(const DiagramDocument& doc, const TGraphTrain& train,
                                          const LabelMetrics& metrics) {
    if (train.Stops.empty())
        return std::nullopt;
    double t0 = train.StartTime;
    const TGraphStop* end = &train.Stops.front();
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
    const double perDay = 1440.0 * metrics.scale;
    const double dx = (t1 - t0) * perDay;
    if (dx == 0.0)
        return std::nullopt; // a vertical first segment has no slope to turn the label to
    const double dy = 2.0 * metrics.zoomLevel * (k1 - k0);
    TTrainLabel label;
    label.Angle = -std::atan(dy / dx);
    label.Text = TrainLabelText(train.Number);
    const int w = metrics.textWidth ? metrics.textWidth(label.Text) : 0;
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

void CreateTrainLabels(DiagramDocument& doc, const LabelMetrics& metrics) {
    FreeTrainLabels(doc);
    std::vector<TTrainLabel> made;
    for (const TGraphTrain& train : doc.Trains)
        if (auto label = MakeTrainLabel(doc, train, metrics))
            made.push_back(std::move(*label));
    PutFirstInTurn(doc.TrainLabels, std::move(made));
}

void CreateLabelsForNewTrains(DiagramDocument& doc, const LabelMetrics& metrics) {
    LabelsChanged(doc);
    // A label holds at most 15 characters, so a longer number is matched by its first 15; compared
    // whole, it would never find its own label and gain another at every run.
    QSet<QString> labelled;
    for (const TTrainLabel& label : doc.TrainLabels)
        labelled.insert(label.Text);
    // Every train that finds labels of its text colours all of them, so the last such train decides
    // their colour, also for the labels made in this run.
    QHash<QString, std::uint8_t> colour;
    std::vector<TTrainLabel> made;
    for (const TGraphTrain& train : doc.Trains) {
        if (train.Stops.empty())
            continue;
        const QString text = TrainLabelText(train.Number);
        colour.insert(text, train.Cancelling);
        if (labelled.contains(text))
            continue;
        if (auto label = MakeTrainLabel(doc, train, metrics)) {
            made.push_back(std::move(*label));
            labelled.insert(text);
        }
    }
    PutFirstInTurn(doc.TrainLabels, std::move(made));
    // The labels of a train that became cancelling, or ceased to be, take its colour.
    for (TTrainLabel& label : doc.TrainLabels)
        if (const auto found = colour.constFind(label.Text);
            found != colour.constEnd() && label.ColourFlag != *found) {
            label.ColourFlag = *found;
        }
}

} // namespace grafikon
