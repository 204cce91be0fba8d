#include "grafikon/model/LabelMaking.h"

#include "common/TimeOfDay.h"
#include "grafikon/model/DocumentCommands.h"

#include <QHash>
#include <QSet>
#include <optional>

namespace grafikon {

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
    size_t count = 0;
    for (const TGraphTrain& train : doc.Trains())
        count += train.Stops.empty() ? 0 : train.Stops.size() + 1;
    std::vector<TTimeLabel> made;
    made.reserve(count);
    MinuteDigitTexts digitText;
    for (const TGraphTrain& train : doc.Trains()) {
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
    std::vector<TTimeLabel> labels;
    PutFirstInTurn(labels, std::move(made));
    DocumentCommands::SetTimeLabels(doc, std::move(labels));
}

void CreateTrainLabels(DiagramDocument& doc, const LabelMetrics& metrics) {
    std::vector<TTrainLabel> made;
    for (const TGraphTrain& train : doc.Trains())
        if (auto label = MakeTrainLabel(doc, train, metrics))
            made.push_back(std::move(*label));
    std::vector<TTrainLabel> labels;
    PutFirstInTurn(labels, std::move(made));
    DocumentCommands::SetTrainLabels(doc, std::move(labels));
}

void CreateLabelsForNewTrains(DiagramDocument& doc, const LabelMetrics& metrics) {
    // A label holds at most 15 characters, so a longer number is matched by its first 15; compared
    // whole, it would never find its own label and gain another at every run.
    QSet<QString> labelled;
    for (const TTrainLabel& label : doc.TrainLabels())
        labelled.insert(label.Text);
    // Every train that finds labels of its text colours all of them, so the last such train decides
    // their colour, also for the labels made in this run.
    QHash<QString, std::uint8_t> colour;
    std::vector<TTrainLabel> made;
    for (const TGraphTrain& train : doc.Trains()) {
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
    std::vector<TTrainLabel> labels = doc.TrainLabels();
    PutFirstInTurn(labels, std::move(made));
    // The labels of a train that became cancelling, or ceased to be, take its colour.
    for (TTrainLabel& label : labels)
        if (const auto found = colour.constFind(label.Text); found != colour.constEnd())
            label.ColourFlag = *found;
    DocumentCommands::SetTrainLabels(doc, std::move(labels));
}

} // namespace grafikon
