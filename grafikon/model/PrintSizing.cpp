#include "grafikon/model/PrintSizing.h"

#include "grafikon/model/EditorTextUtils.h"
#include "grafikon/model/PathLabels.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace grafikon {

namespace {

int FieldNumber(const QString& text, int position) {
    return text.mid(position - 1, 2).trimmed().toInt();
}

} // namespace

int PixelsToMm(int px) {
    return int(std::nearbyint(px * 3.0 / 13.0));
}

int PrinterPixelsToMm(int printerPixels, int dpi) {
    if (dpi <= 0)
        return 0;
    return int(std::nearbyint(printerPixels / (dpi / 25.6)));
}

int PrintPixelsPerMinute(int scalePercent) {
    return scalePercent / 25;
}

int ScaleOnLeaving(int scalePercent) {
    return scalePercent - scalePercent % 25;
}

int DpiOfChoice(const QString& text) {
    bool ok = false;
    const int three = text.left(3).toInt(&ok);
    if (ok)
        return three;
    const int two = text.left(2).toInt(&ok);
    return ok ? two : 0;
}

int PrintWidthPixels(const PrintWidthInput& in) {
    const int layers = std::clamp(in.layers, 1, 30);
    const int s = PrintPixelsPerMinute(in.scalePercent);
    if (in.wholeDay)
        return ((layers - 1) * in.overlap * s + 1440 * s) / layers + 40;
    const int span = std::uint16_t((FieldNumber(in.to, 1) - FieldNumber(in.from, 1)) * 60 +
                                   (FieldNumber(in.to, 4) - FieldNumber(in.from, 4)));
    if (layers == 1)
        return s * span + 40;
    return (s * span + (layers - 1) * in.overlap * s) / layers + 40;
}

bool TimeRangeAccepted(const QString& from, const QString& to) {
    const auto a = TextToTime(from, false);
    const auto b = TextToTime(to, false);
    return a && b && *b >= *a;
}

int CaptionLayoutHeight(const DiagramDocument& doc, int scalePercent, int kmFrom, int kmTo,
                        const TextSizeFn& textSize) {
    const int s = PrintPixelsPerMinute(scalePercent);
    std::vector<QRect> placed;
    int lowest = 0;
    for (int i = 0; i <= 72; ++i) {
        const int minutes = 20 * i;
        const QString text =
            QString::number(minutes / 60) + u':' + QString::number(minutes % 60).rightJustified(2, u'0');
        const QSize size = textSize(text) + QSize(4, 5);
        const QRect box(40 + s * minutes - size.width() / 2, 10, size.width(), size.height());
        placed.push_back(box);
        lowest = std::max(lowest, box.bottom() + 1);
    }
    const std::vector<QRect> captions = placed;
    for (const TGraphTrain& train : doc.Trains) {
        if (train.StartPoint < 1 || size_t(train.StartPoint) > doc.Stations.size())
            continue;
        const int km = doc.Stations[size_t(train.StartPoint) - 1].Km;
        if (km < kmFrom || km > kmTo)
            continue;
        const QSize size = textSize(train.Number) + QSize(4, 5);
        const int x = std::max(40 + s * MinutesOfDay(train.StartTime) - size.width() / 2, 42);
        QRect box(x, 5, size.width(), size.height());
        // Moved below whatever it overlaps until it overlaps nothing; each move goes down, so it ends.
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRect& other : placed)
                if (box.intersects(other)) {
                    box.moveTop(other.bottom() + 1);
                    moved = true;
                }
        }
        placed.push_back(box);
        lowest = std::max(lowest, box.bottom() + 1);
    }
    return lowest;
}

int PrintHeightPixels(const PrintHeightInput& in) {
    const int layers = std::clamp(in.layers, 1, 30);
    const int s = PrintPixelsPerMinute(in.scalePercent);
    if (in.range == KmRange::All)
        return layers * s * in.largestKm * 2 + in.captionHeight;
    return (5 * in.legendTextHeight + 2 * s * in.kmSpan + 13) * layers;
}

} // namespace grafikon
