#include "simulator/reports/ListRows.h"
#include "DayFixture.h"
#include "simulator/app/StartUp.h"
#include "simulator/reports/ListDrawing.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <numeric>

namespace {

const std::vector<int> LogWidths{55, 36, 47, 41, 38, 31, 38, 30, 35, 40, 90};

struct LogCase {
    const char* what;
    int train;
    std::array<const char*, 11> upper; // "-" a dash, "" empty
    std::array<const char*, 11> lower;
};

// Trains at Tarnovec: all times recorded and late; begins here and left early; missing times; past
// midnight.
const LogCase LogCases[] = {
    {"all times, late",
     1,
     {"Os", "10:05", "10:00", "", "10:01", "1", "10:13", "+3", "180", "10:02", ""},
     {"5432", "10:11", "", "", "", "1", "10:15", "-", "", "10:14", ""}},
    {"begins here, early",
     2,
     {"Sp", "-", "-", "", "-", "-", "-", "-", "150", "-", ""},
     {"1234", "", "", "", "", "2", "4:15", "-1", "", "", ""}},
    {"nothing recorded",
     3,
     {"R", "", "", "", "", "", "", "", "220", "", ""},
     {"77", "", "", "", "", "", "", "", "", "", ""}},
    {"past midnight",
     4,
     {"Mn", "", "", "", "", "6", "23:49", "-1", "450", "", ""},
     {"900", "", "", "", "", "6", "0:02", "+4", "", "0:09", ""}},
};

QString expected(const char* text) {
    return QString::fromUtf8(text);
}

void expectCells(const std::array<ListCell, 11>& cells, const std::array<const char*, 11>& want,
                 const char* what) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const QString w = expected(want[i]);
        if (w == QStringLiteral("-")) {
            EXPECT_TRUE(cells[i].dash) << what << " column " << i;
            EXPECT_TRUE(cells[i].text.isEmpty()) << what << " column " << i;
        } else {
            EXPECT_FALSE(cells[i].dash) << what << " column " << i;
            EXPECT_EQ(cells[i].text, w) << what << " column " << i;
        }
    }
}

TEST(TrafficLogRows, ColumnTexts) {
    DayFixture day;
    for (const LogCase& c : LogCases) {
        const int entry = FindEntryOfTrain(c.train, day.state.StationRecords[1].Entries);
        const TrafficLogRow row = TrafficLogRowTexts(day.state, 1, entry);
        expectCells(row.upper, c.upper, c.what);
        expectCells(row.lower, c.lower, c.what);
    }
}

TEST(TrafficLogRows, HiddenAcceptanceAndPassingTrain) {
    DayFixture day;
    TTimetableEntry& e = day.entry(1, 3);
    e.AcceptanceGiven = HoursMinutesSeconds(12, 10, 0);
    e.ArrivalNoticeGiven = HoursMinutesSeconds(12, 12, 0);
    e.AcceptanceGivenHidden = 1;
    e.PassThrough = 1;
    e.PlanArrival = NoTime;
    e.ActualDeparture = HoursMinutesSeconds(12, 21, 0);
    const TrafficLogRow row = TrafficLogRowTexts(day.state, 1, 3);
    EXPECT_TRUE(row.upper[1].dash);
    EXPECT_TRUE(row.upper[9].dash);
    EXPECT_EQ(row.upper[6].text, QStringLiteral("pr"));
    EXPECT_TRUE(TrafficLogRowTexts(day.state, 1, 99).upper[0].text.isEmpty());
}

// Whether any pixel of the rectangle differs from white.
bool inked(const QImage& image, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// A cell's text drawn alone at the cell's place, to compare with the row's pixels there.
QImage cellAlone(QSize size, int x, int y, const QString& text, const QFont& font) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(x, y, 1000, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    return image;
}

TEST(TrafficLogRows, DrawnRowShowsEachCellInItsColumn) {
    DayFixture day;
    ComputeLogColumns(day.state, LogWidths);
    const int height = TrafficLogRowHeight();
    const int h = QFontMetrics(ListFont(7)).height();
    for (const LogCase& c : LogCases) {
        const int entry = FindEntryOfTrain(c.train, day.state.StationRecords[1].Entries);
        const TrafficLogRow row = TrafficLogRowTexts(day.state, 1, entry);
        QImage image(481, height, QImage::Format_RGB32);
        QPainter painter(&image);
        DrawTrafficLogRow(painter, image.rect(), false, &row, day.state.LogColumns);
        painter.end();
        for (int i = 0; i < 11; ++i) {
            const int left = i == 0 ? 0 : day.state.LogColumns[std::size_t(i - 1)];
            const int right = day.state.LogColumns[std::size_t(i)];
            for (int side = 0; side < 2; ++side) {
                const ListCell& cell = side == 0 ? row.upper[std::size_t(i)] : row.lower[std::size_t(i)];
                // Inside the row's top and bottom lines.
                const QRect area(left, side == 0 ? 1 : h, right - left - 4, h - 1);
                if (cell.dash) {
                    const int y = side == 0 ? h / 2 : height - h / 2;
                    EXPECT_EQ(image.pixel(left, y), qRgb(0, 0, 0)) << c.what << " " << i;
                    EXPECT_EQ(image.pixel(right - 6, y), qRgb(0, 0, 0)) << c.what << " " << i;
                    EXPECT_EQ(image.pixel(right - 5, y), qRgb(255, 255, 255)) << c.what << " " << i;
                } else if (cell.text.isEmpty()) {
                    EXPECT_FALSE(inked(image, area)) << c.what << " " << i << " side " << side;
                } else {
                    const QImage alone = cellAlone(image.size(), left, side * h, cell.text, ListFont(7));
                    EXPECT_EQ(image.copy(area), alone.copy(area)) << c.what << " " << i << " side " << side;
                }
            }
        }
    }
}

// One line parts two rows: a row draws the line along its top edge and the one along its bottom edge on
// the first pixel row below it, where the next row's top line goes; its own last pixel row stays white, so
// that the lower text keeps clear of the line under it.
TEST(TrafficLogRows, OneLinePartsTwoRowsAndTheTextKeepsClearOfIt) {
    DayFixture day;
    ComputeLogColumns(day.state, LogWidths);
    const int height = TrafficLogRowHeight();
    for (const LogCase& c : LogCases) {
        const int entry = FindEntryOfTrain(c.train, day.state.StationRecords[1].Entries);
        const TrafficLogRow row = TrafficLogRowTexts(day.state, 1, entry);
        QImage image(481, height + 1, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawTrafficLogRow(painter, QRect(0, 0, 481, height), false, &row, day.state.LogColumns);
        painter.end();
        for (const int x : {0, 240, 480}) {
            EXPECT_EQ(image.pixel(x, 0), qRgb(0, 0, 0)) << c.what << " top line";
            EXPECT_EQ(image.pixel(x, height), qRgb(0, 0, 0)) << c.what << " line below the row";
        }
        EXPECT_FALSE(inked(image, QRect(0, height - 1, 481, 1))) << c.what << " above the line below";
    }
}

TEST(TrafficLogRows, PausedRowIsBlankAndSelectedRowNavy) {
    DayFixture day;
    ComputeLogColumns(day.state, LogWidths);
    QImage image(481, TrafficLogRowHeight(), QImage::Format_RGB32);
    QPainter painter(&image);
    DrawTrafficLogRow(painter, image.rect(), false, nullptr, day.state.LogColumns);
    EXPECT_FALSE(inked(image, image.rect()));
    const TrafficLogRow row = TrafficLogRowTexts(day.state, 1, 1);
    DrawTrafficLogRow(painter, image.rect(), true, &row, day.state.LogColumns);
    EXPECT_EQ(image.pixel(470, image.height() / 2), qRgb(0, 0, 128));
    EXPECT_EQ(image.pixel(470, 0), qRgb(255, 255, 255)); // the line along the top, in the text colour
}

struct TimetableCase {
    const char* what;
    int train;
    int delay;
    std::array<const char*, 14> columns;
};

const TimetableCase TimetableCases[] = {
    {"all times, late at the previous station",
     1,
     3,
     {"", "Os 5432", "10:00+3", "10", "10:10", "5", "10:15", "15", "Cha", "1", "Jř", "180", "240", ""}},
    {"early at the previous station",
     1,
     -2,
     {"", "Os 5432", "10:00-2", "10", "10:10", "5", "10:15", "15", "Cha", "1", "Jř", "180", "240", ""}},
    {"begins here, 5 late",
     2,
     5,
     {"", "Sp 1234", "", "", "", "", "4:16+5", "14", "", "2", "Jř", "150", "300", ""}},
    {"missing neighbour times",
     3,
     0,
     {"", "R 77", "", "", "12:20", "2", "12:22", "", "Jř", "4", "Cha", "220", "410", ""}},
};

TEST(TimetableRows, ColumnTexts) {
    DayFixture day;
    // R 77's neighbours hold no planned departure before it and no arrival after it.
    day.entry(1, 3).PrevDeparture = NoTime;
    day.entry(1, 3).NextArrival = NoTime;
    for (const TimetableCase& c : TimetableCases) {
        day.entry(1, c.train).DelayMinutes = c.delay;
        const int entry = FindEntryOfTrain(c.train, day.state.StationRecords[1].Entries);
        const TimetableRow row = TimetableRowTexts(day.state, 1, entry, true);
        for (int i = 1; i <= 13; ++i)
            EXPECT_EQ(row.columns[std::size_t(i)].text, expected(c.columns[std::size_t(i)]))
                << c.what << " " << i;
    }
}

TEST(TimetableRows, PassingTrainAndTrack) {
    DayFixture day;
    TTimetableEntry& e = day.entry(1, 1);
    e.PassThrough = 1;
    TTrain& train = day.state.LiveTrains[1];
    train.Active = 1;
    train.HeadStation = 1;
    train.HeadSection = 23;
    TimetableRow row = TimetableRowTexts(day.state, 1, 2, true);
    EXPECT_EQ(row.columns[4].text, QStringLiteral("pr"));
    EXPECT_EQ(row.columns[5].text, QString());
    EXPECT_EQ(row.columns[13].text, QStringLiteral("1"));
    EXPECT_EQ(TimetableRowTexts(day.state, 1, 2, false).columns[13].text, QString());
    train.HeadStation = 2;
    train.RearStation = 1;
    train.RearSection = 22;
    EXPECT_EQ(TimetableRowTexts(day.state, 1, 2, true).columns[13].text, QStringLiteral("2"));
}

TEST(TimetableRows, DrawnRowsShowColumnsMarkAndBlankWhilePaused) {
    DayFixture day;
    day.entry(1, 1).DelayMinutes = 3;
    day.entry(1, 1).RowState = TRowState::Standing;
    const TimetableRow row = TimetableRowTexts(day.state, 1, 2, true);
    const int height = TimetableRowHeight();
    QImage image(590, height, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawTimetableRow(painter, image.rect(), false, &row, true);
    EXPECT_EQ(image.pixel(2 + height / 2, height / 2), qRgb(255, 0, 0));
    int left = TimetableListWidths[0];
    for (int i = 1; i <= 13; ++i) {
        const int width = TimetableListWidths[std::size_t(i)];
        const QRect area(left, 0, width - 2, height);
        const ListCell& cell = row.columns[std::size_t(i)];
        const QImage alone = cellAlone(image.size(), left, 0, cell.text, ListFont(8, cell.bold));
        EXPECT_EQ(image.copy(area), alone.copy(area)) << "column " << i;
        left += width;
    }
    // The train list: columns 1..12 from the row's left edge, no mark.
    image.fill(Qt::white);
    DrawTimetableRow(painter, image.rect(), false, &row, false);
    const QImage number = cellAlone(image.size(), 0, 0, QStringLiteral("Os 5432"), ListFont(8));
    EXPECT_EQ(image.copy(0, 0, 62, height), number.copy(0, 0, 62, height));
    // Selected and due: a white mark on navy.
    TimetableRow due = row;
    due.mark = TRowState::Due;
    DrawTimetableRow(painter, image.rect(), true, &due, true);
    EXPECT_EQ(image.pixel(2 + height / 2, height / 2), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(585, height / 2), qRgb(0, 0, 128));
    image.fill(Qt::black);
    DrawTimetableRow(painter, image.rect(), false, nullptr, true);
    EXPECT_FALSE(inked(image, image.rect()));
}

// The left and right edge of the ink in the row's pixel columns from `left` to `right`, -1 when none.
std::pair<int, int> inkSpan(const QImage& image, int left, int right) {
    int first = -1;
    int last = -1;
    for (int x = left; x < right; ++x)
        if (inked(image, QRect(x, 0, 1, image.height()))) {
            first = first < 0 ? x : first;
            last = x;
        }
    return {first, last};
}

// How far the ink of a cell's text reaches from its first to its last inked pixel column, drawn as the
// number of a row: in the widest column, where every text of these fits.
int inkWidth(const ListCell& cell) {
    TimetableRow row;
    row.columns[1] = cell;
    QImage image(TimetableListWidths[0] + TimetableListWidths[1], TimetableRowHeight(), QImage::Format_RGB32);
    QPainter painter(&image);
    DrawTimetableRow(painter, image.rect(), false, &row, true);
    painter.end();
    const auto [first, last] = inkSpan(image, 0, image.width());
    return last - first;
}

// A train that starts here in a day started late: its departure carries a delay of hundreds of minutes,
// up to a day less a minute with an hour of two digits, the widest the column meets. The whole text is
// drawn at its full size and ends before the next column, whose own text stays as it is alone; the room
// for it is the free space of the column before (a starting train has no arrival and no dwell). A train
// that comes as late shows its departure from the station before whole in "Odj.sou.st." the same way.
TEST(TimetableRows, TheLongestDelayOfADayStaysInItsColumn) {
    const int height = TimetableRowHeight();
    const int departureLeft =
        std::accumulate(TimetableListWidths.begin(), TimetableListWidths.begin() + 6, 0);
    const int departureEnd = departureLeft + TimetableListWidths[6];
    const int previousLeft = std::accumulate(TimetableListWidths.begin(), TimetableListWidths.begin() + 2, 0);
    const int previousEnd = previousLeft + TimetableListWidths[2];
    for (const char* departure : {"5:40+707", "15:40+707", "23:59+1439"}) {
        SCOPED_TRACE(departure);
        TimetableRow row;
        row.columns[1] = {QStringLiteral("Os 6804")};
        row.columns[2] = {QStringLiteral("23:59+1439")};
        row.columns[6] = {QString::fromLatin1(departure), true};
        row.columns[7] = {QStringLiteral("6")};
        row.columns[9] = {QStringLiteral("1")};
        QImage image(590, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawTimetableRow(painter, image.rect(), false, &row, true);
        painter.end();
        const QImage alone = cellAlone(image.size(), departureEnd, 0, QStringLiteral("6"), ListFont(8));
        const QRect nextColumn(departureEnd, 0, TimetableListWidths[7], height);
        EXPECT_EQ(image.copy(nextColumn), alone.copy(nextColumn)) << "the next column holds its own text";
        const auto [first, last] = inkSpan(image, previousEnd, departureEnd);
        EXPECT_LT(last, departureEnd - TimetableColumnGap) << "ends before the next column";
        EXPECT_EQ(last - first, inkWidth(row.columns[6])) << "whole, at its full size";
        const int numberEnd =
            TimetableListWidths[0] + QFontMetrics(ListFont(8)).horizontalAdvance(row.columns[1].text);
        const auto [comesFirst, comesLast] = inkSpan(image, numberEnd, previousEnd);
        EXPECT_LT(comesLast, previousEnd - TimetableColumnGap);
        EXPECT_EQ(comesLast - comesFirst, inkWidth(row.columns[2]));
    }
}

TEST(TrackRows, NameLengthAndOccupation) {
    DayFixture day;
    SimState& s = day.state;
    TrackRow free = TrackRowTexts(s, 23);
    EXPECT_EQ(free.name, QStringLiteral("1"));
    EXPECT_EQ(free.length, QStringLiteral("123"));
    EXPECT_EQ(free.occupation, QStringLiteral("Volná"));
    s.TrackSections[23].Occupied = 1;
    EXPECT_EQ(TrackRowTexts(s, 23).occupation, QString()); // occupied, no train known
    s.LiveTrains[3].HeadStation = 1;
    s.LiveTrains[3].RearSection = 23;
    EXPECT_EQ(TrackRowTexts(s, 23).occupation, QStringLiteral("R 77"));
    s.LiveTrains[1].HeadStation = 1;
    s.LiveTrains[1].HeadSection = 23;
    EXPECT_EQ(TrackRowTexts(s, 23).occupation, QStringLiteral("Os 5432")); // the first in live order

    QImage image(129, TrackRowHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawTrackRow(painter, image.rect(), false, TrackRowTexts(s, 23));
    EXPECT_TRUE(inked(image, QRect(0, 0, TrackListWidths[0], TrackRowHeight)));
    EXPECT_TRUE(inked(image, QRect(TrackListWidths[0], 0, TrackListWidths[1], TrackRowHeight)));
    EXPECT_TRUE(inked(image, QRect(TrackListWidths[0] + TrackListWidths[1], 0, 60, TrackRowHeight)));
}

} // namespace

// The lists' digits stand at equal steps, plain and bold, so that "Lv 75022" does not read "Lv 7502 2":
// every "2" of a row of them, a blank between each two, begins as many pixels after the one before.
TEST(ListFonts, DigitsStandAtEqualSteps) {
    for (const QFont& font : {ListFont(7), ListFont(8), ListFont(8, true)}) {
        QImage image(200, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPoint(3, 20), QStringLiteral("2 2 2 2 2 2 2 2 2 2"));
        }
        std::vector<int> starts; // the first inked column after a blank one
        bool inkBefore = false;
        for (int x = 0; x < image.width(); ++x) {
            bool ink = false;
            for (int y = 0; y < image.height(); ++y)
                ink = ink || qGray(image.pixel(x, y)) < 128;
            if (ink && !inkBefore)
                starts.push_back(x);
            inkBefore = ink;
        }
        ASSERT_EQ(starts.size(), 10U) << font.pixelSize();
        for (std::size_t k = 2; k < starts.size(); ++k)
            EXPECT_EQ(starts[k] - starts[k - 1], starts[1] - starts[0])
                << font.pixelSize() << " bold " << font.bold();
    }
}
