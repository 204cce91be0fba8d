/*
 * Draws the chart of planned track occupancy for the current station, with one row per section of
 * TrackListSections. The time axis runs at 2 pixels per minute from the current ten minutes
 * onward, with one dotted green bar per planned stop. fullDrawing lays out one or two side-by-side
 * layers, draws the title, names, grid and bars into PlanBitmap, and keeps a copy in PlanBitmap2.
 * DrawPlannedOccupancy then adds the present-time line. Between full drawings it first restores
 * the copy, reusing the layout values the last full drawing stored in the chart.
 */
#include "simulator/reports/PlannedOccupancy.h"

#include "simulator/app/PanelFonts.h"
#include "simulator/app/SimState.h"
#include "simulator/reports/TrackList.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

const QColor Silver(192, 192, 192);
const QColor Green(0, 128, 0);

QFont chartFont(int points, bool bold = false, bool underline = false) {
    QFont font(PanelFontFamily(QStringLiteral("Arial CE")));
    font.setPixelSize(FontPixelSize(points));
    font.setBold(bold);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Only the font's line height counts; the text is ignored.
int textHeight(const QFont& font, const QString&) {
    return QFontMetrics(font).height();
}

int textWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

void text(QPainter& p, const QFont& font, const QColor& colour, int x, int y, const QString& s) {
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(x, y, 2000, 200), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s);
}

long long minuteOf(double t) {
    // Gives the minutes since the time's zero, truncated. The small addend lets a value just under
    // a whole minute, such as 599.99995 minutes, count as 600 rather than 599.
    return static_cast<long long>(std::trunc(t * 1440.0 + 0.0001));
}

QString trackName(const SimState& state, int section) {
    return state.TrackSections.valid(section) ? state.TrackSections[section].Name : QString();
}

// The first section, in section order, named as the designated track; 0 when none is.
int designatedSection(const SimState& state, int track) {
    // Tracks match by name, with the track number written in decimal: track 3 finds the first
    // section named "3".
    const QString name = QString::number(track);
    for (int k = 1; k <= state.TrackSections.count(); ++k)
        if (state.TrackSections[k].Name == name)
            return k;
    return 0;
}

int layerLeft(const PlannedOccupancyChart& chart, int layer) {
    // Layer 1 starts at 0, and layer L at (L - 1) equal shares of the area width less 5. These are
    // the same offsets fullDrawing uses for x0.
    return layer <= 1 ? 0 : ((chart.PlanAreaSize.width() - 5) / chart.PlanLayerCount) * (layer - 1);
}

// Draws the bars for the layer at x0. W is its label width, C its time-axis width in pixels, first
// the index in TrackListSections of its first row, rows its row count, H the row height and E the
// last minute it shows.
void drawBars(const SimState& state, const PlannedOccupancyChart& chart, QPainter& p, int x0, int W, int C,
              int first, int rows, int H, long long E) {
    if (!state.HasCurrentStation())
        return;
    const TStation& station = state.StationRecords[state.CurrentStation];
    const double tS = double(chart.PlanStartMinute) / 1440.0;
    const double tE = double(E) / 1440.0;
    const QFont numberFont = chartFont(8);
    const QFont digitFont = chartFont(6);
    for (int k = 1; k <= station.EntryCount(); ++k) {
        const TTimetableEntry& e = station.Entries[k];
        if (e.PassThrough != 0)
            continue;
        const int section = designatedSection(state, e.DesignatedTrack);
        int row = 0;
        // The loop runs on after a match, so when a section appears in the layer twice, the later
        // row is used.
        for (int r = 1; r <= rows && section != 0; ++r)
            if (TrackListSections[std::size_t(first + r - 1)] == section)
                row = r;
        if (row == 0 || !state.LiveTrains.valid(e.Train))
            continue;
        const TTrain& train = state.LiveTrains[e.Train];
        QString label = QString::number(train.TrainNumber);
        double a = 0;
        // A bar starts at the planned arrival, or else at the train's place time; with neither
        // there is no bar.
        if (e.PlanArrival != NoTime)
            a = e.PlanArrival;
        else if (train.PlaceTime != NoTime)
            a = train.PlaceTime;
        else
            continue;
        // A bar ends at the train's cancel time unless a planned departure, or a continuation's
        // departure, replaces it. A continuation also extends the label, e.g. "5312/2555".
        double d = train.CancelTime;
        if (e.PlanDeparture != NoTime) {
            d = e.PlanDeparture;
        } else if (state.LiveTrains.valid(train.ContinuesAs)) {
            const TTrain& next = state.LiveTrains[train.ContinuesAs];
            label += u'/' + QString::number(next.TrainNumber);
            // The continuation may hold no entry here: the train's own cancel time ends the bar then.
            if (const int j = FindStationEntry(state, train.ContinuesAs, state.CurrentStation); j != 0)
                d = station.Entries[j].PlanDeparture;
        }
        // Bars lying wholly before the chart's first minute or wholly after its last are left out.
        if ((a < tS && d < tS) || (a > tE && d > tE))
            continue;

        const int y = (row - 1) * H + chart.PlanHeaderHeight + 13;
        // The axis runs at two pixels per minute, so an arrival at 14:45 on a chart starting at
        // 14:30 lands 30 pixels in. A bar cut at the left edge gets no minute digit; otherwise the
        // last digit of the arrival minute is centred under its start.
        long long xa = (minuteOf(a) - chart.PlanStartMinute) * 2;
        if (xa < 0) {
            xa = 0;
        } else {
            const QString digit =
                QString::number(static_cast<long long>(std::trunc(a * 1440.0 + 0.001)) % 10);
            text(p, digitFont, Qt::black, int(xa) - textWidth(digitFont, digit) / 2 + W + x0, y + 3, digit);
        }
        long long xd = (minuteOf(d) - chart.PlanStartMinute) * 2;
        // The end is cut at C the same way, and only an uncut end gets its digit.
        if (xd > C) {
            xd = C;
        } else {
            const QString digit = QString::number(minuteOf(d) % 10);
            text(p, digitFont, Qt::black, int(xd) - textWidth(digitFont, digit) / 2 + W + x0, y + 3, digit);
        }
        p.setPen(QPen(Green, 3, Qt::DotLine, Qt::FlatCap));
        p.drawLine(int(xa) + x0 + W, y, int(xd) + x0 + W, y);

        const int w = textWidth(numberFont, label);
        // The label is centred over the bar. If pushed in from the right edge, it is shown only if
        // the bar ends at most 5 pixels right of the label's left edge. With C = 400 and w = 30,
        // the label starts at 370 and shows only for a bar ending at 375 or less. If pushed in
        // from the left, it is shown only if its width is at most the bar's start plus 10.
        long long xl = (xa + xd) / 2 - w / 2;
        bool shown = true;
        if (xl + w > C) {
            xl = C - w;
            shown = !(xd - 5 > xl);
        } else if (xl < 0) {
            xl = 0;
            shown = !(xl + w > xa + 10);
        }
        if (shown)
            text(p, numberFont, Qt::black, int(xl) + W + x0, y - 13, label);
    }
}

void fullDrawing(const SimState& state, PlannedOccupancyChart& chart) {
    const int N = int(TrackListSections.size());
    const QSize area = chart.PlanAreaSize;
    const QFont titleFont = chartFont(14, true, true);
    const QFont hourFont = chartFont(12, true);
    const QFont nameFont = chartFont(10, true);
    chart.PlanTitleHeight = textHeight(titleFont, QStringLiteral("AWKA")) + 5;
    chart.PlanHeaderHeight = chart.PlanTitleHeight + textHeight(chartFont(12), QStringLiteral("AWKA")) + 4;
    // A row holds a train-number label, 2 pixels of space, then the minute digits under the bar.
    const int H = textHeight(chartFont(8), QStringLiteral("5312/2555")) + 2 +
                  textHeight(chartFont(6), QStringLiteral("5"));

    const int fit = (area.height() - 5) / H;
    // One layer holds every row while N is at most fit + 3, even if that runs past the area's
    // height. More rows split into two layers, with the first taking the odd row. With fit 10, 13
    // rows stay in one layer and 14 split into 7 and 7.
    chart.PlanLayerCount = fit + 4 > N ? 1 : 2;
    const int width = std::max(1, area.width() - 25);
    const int height = chart.PlanHeaderHeight + H * (chart.PlanLayerCount == 1 ? N : (N + 1) / 2);
    chart.PlanBitmap = QImage(width, height, QImage::Format_RGB32);
    chart.PlanBitmap.fill(Silver);

    QPainter p(&chart.PlanBitmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    const QString stationName =
        state.HasCurrentStation() ? state.StationRecords[state.CurrentStation].Nazev : QString();
    const QString title = QStringLiteral("Pravidelné obsazení kolejí stanice ") + stationName +
                          QStringLiteral(" v ") + state.TimetableName;
    text(p, titleFont, Qt::black, (width - textWidth(titleFont, title)) / 2, 2, title);

    const long long now = minuteOf(state.SimTime) % 1440;
    const int hour = int(now / 60);
    // The chart starts at the current minute of the day rounded down to ten: 14:37 is minute 877,
    // giving 870 (14:30).
    chart.PlanStartMinute = hour * 60 + int(now % 60) / 10 * 10;

    int x0 = 0;
    int F = 0;
    for (int L = 1; L <= chart.PlanLayerCount; ++L) {
        // These are the rows in layer L. With N = 7 in two layers, layer 1 gets 4 and layer 2 gets
        // 3; a single layer gets all N.
        const int R = N / chart.PlanLayerCount + (N % chart.PlanLayerCount >= L ? 1 : 0);
        int widest = 0;
        for (int r = 1; r <= R; ++r) {
            const QString name = trackName(state, TrackListSections[std::size_t(F + r - 1)]);
            text(p, nameFont, Qt::black, x0 + 2, (r - 1) * H + chart.PlanHeaderHeight + 7, name);
            widest = std::max(widest, textWidth(nameFont, name));
        }
        const int W = widest + 5;
        // The label width is kept per layer, from index 1, for the present-time line that
        // DrawPlannedOccupancy adds.
        chart.PlanLabelWidth[std::size_t(L)] = W;
        // C is the layer's share of the width less 10, minus its label column. At 2 pixels per
        // minute it shows C / 2 minutes, so C = 800 starting at 14:30 ends at minute 1270 (21:10).
        const int C = (area.width() - 10) / chart.PlanLayerCount - W;
        const long long E = C / 2 + chart.PlanStartMinute;

        p.setPen(QPen(Green, 1));
        for (int r = 1; r <= R; ++r) {
            const int yr = (r - 1) * H + chart.PlanHeaderHeight + 15;
            p.drawLine(x0 + W, yr, x0 + W + C, yr);
        }
        // Hour numbers start at the first whole hour at or after the chart's start: from 14:30 the
        // first is 15.
        for (long long h = hour; h <= E / 60; ++h) {
            if (h * 60 < chart.PlanStartMinute)
                continue;
            const QString digits = QString::number(h);
            const int x = int((h * 60 - chart.PlanStartMinute) * 2) + W + x0;
            text(p, hourFont, Green, x - textWidth(hourFont, digits) / 2, chart.PlanTitleHeight, digits);
        }
        // A grid line is drawn every 10 minutes: 2 pixels solid on the hour, dashed on the half
        // hour and 1 pixel otherwise. Each runs from the header to 6 pixels above the bottom.
        for (long long m = chart.PlanStartMinute; m <= E; m += 10) {
            const int x = int((m - chart.PlanStartMinute) * 2) + x0 + W;
            if (m % 60 == 0)
                p.setPen(QPen(Green, 2, Qt::SolidLine, Qt::FlatCap));
            else if (m % 30 == 0)
                p.setPen(QPen(Green, 1, Qt::DashLine, Qt::FlatCap));
            else
                p.setPen(QPen(Green, 1));
            p.drawLine(x, chart.PlanHeaderHeight, x, height - 5 - 1);
        }
        drawBars(state, chart, p, x0, W, C, F, R, H, E);
        // The next layer starts one share of the width further right. F becomes the index of its
        // first section, which equals the number of rows the first layer took.
        x0 = ((area.width() - 5) / chart.PlanLayerCount) * L;
        F = R * L;
    }
    p.end();
    // The copy has no present-time line, and it is what later quick drawings restore.
    chart.PlanBitmap2 = chart.PlanBitmap.copy();
}

} // namespace

void DrawPlannedOccupancy(const SimState& state, PlannedOccupancyChart& chart, bool full) {
    // A full drawing is also needed when no copy exists yet. Otherwise the copy replaces the
    // bitmap, and the layout values of the last full drawing stay in use.
    if (full || chart.PlanBitmap2.isNull())
        fullDrawing(state, chart);
    else
        chart.PlanBitmap = chart.PlanBitmap2.copy();

    QPainter p(&chart.PlanBitmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine, Qt::FlatCap));
    // The minutes since the chart's first minute, counted within the day the chart began in.
    long long now = minuteOf(state.SimTime) % 1440;
    // After midnight the minute of the day falls below the start. For example, start 1430 (23:50)
    // and now 5 (00:05) give 1445, which is 15 minutes in, or 30 pixels.
    if (now < chart.PlanStartMinute)
        now += 1440;
    const int xn = int((now - chart.PlanStartMinute) * 2);
    for (int L = 1; L <= chart.PlanLayerCount; ++L) {
        // Each layer's line sits right of that layer's label column, measured from the layer's
        // left edge.
        const int x = chart.PlanLabelWidth[std::size_t(L)] + xn + layerLeft(chart, L);
        p.drawLine(x, chart.PlanHeaderHeight, x, chart.PlanBitmap.height() - 5 - 1);
    }
    p.end();
}
