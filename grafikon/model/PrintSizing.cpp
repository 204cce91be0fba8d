#include "grafikon/model/PrintSizing.h"

#include "grafikon/model/EditorTextUtils.h"
#include "grafikon/model/PathLabels.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace grafikon {

namespace {

int FieldNumber(const QString& text, int position) {
    return text.mid(position - 1, 2).trimmed().toInt();
}

// The caption boxes laid out so far, kept by the strips of the print they reach into, so that a new
// caption is tried only against its neighbours and not against every caption of the day.
class PlacedCaptions {
public:
    void add(const QRect& box) {
        for (int strip = StripOf(box.left()); strip <= StripOf(box.right()); ++strip)
            strips_[strip].push_back(box);
    }

    // The highest top from `top` down at which a box of this left edge and size overlaps no placed box.
    // A box that overlaps another overlaps it at every top down to that one's bottom, so moving below
    // each overlapped box in turn ends at this place, and no free place above it is passed over.
    int FreeTop(int left, QSize size, int top) const {
        const int right = left + size.width() - 1;
        std::vector<QRect> near;
        for (int strip = StripOf(left); strip <= StripOf(right); ++strip)
            if (const auto found = strips_.find(strip); found != strips_.end())
                for (const QRect& box : found->second)
                    if (box.left() <= right && box.right() >= left)
                        near.push_back(box);
        std::sort(near.begin(), near.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
        for (const QRect& box : near) {
            if (box.top() >= top + size.height())
                break;
            top = std::max(top, box.bottom() + 1);
        }
        return top;
    }

private:
    static constexpr int StripWidth = 64;
    static int StripOf(int x) { return x >= 0 ? x / StripWidth : (x + 1) / StripWidth - 1; }

    std::unordered_map<int, std::vector<QRect>> strips_;
};

} // namespace

int PixelsToMm(int px) {
    return int(std::nearbyint(px * 3.0 / 13.0));
}

QSize PaperSizeMm(QSizeF pageMillimetres) {
    return {int(std::nearbyint(pageMillimetres.width())), int(std::nearbyint(pageMillimetres.height()))};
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
    PlacedCaptions placed;
    int lowest = 0;
    for (int i = 0; i <= 72; ++i) {
        const int minutes = 20 * i;
        const QString text =
            QString::number(minutes / 60) + u':' + QString::number(minutes % 60).rightJustified(2, u'0');
        const QSize size = textSize(text) + QSize(4, 5);
        const QRect box(40 + s * minutes - size.width() / 2, 10, size.width(), size.height());
        placed.add(box);
        lowest = std::max(lowest, box.bottom() + 1);
    }
    for (const TGraphTrain& train : doc.Trains()) {
        if (train.StartPoint < 1 || size_t(train.StartPoint) > doc.Stations().size())
            continue;
        const int km = doc.Stations()[size_t(train.StartPoint) - 1].Km;
        if (km < kmFrom || km > kmTo)
            continue;
        const QSize size = textSize(train.Number) + QSize(4, 5);
        const int x = std::max(40 + s * MinutesOfDay(train.StartTime) - size.width() / 2, 42);
        // Moved below whatever it overlaps until it overlaps nothing: the first free place from 5 down.
        const QRect box(x, placed.FreeTop(x, size, 5), size.width(), size.height());
        placed.add(box);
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
