#include "simulator/reports/ListDrawing.h"

#include "simulator/app/PanelFonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

const QColor Navy(0, 0, 128);

// Fills the row and leaves the pen in the text colour.
void fillRow(QPainter& painter, const QRect& r, bool selected) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.fillRect(r, selected ? Navy : Qt::white);
    painter.setPen(selected ? Qt::white : Qt::black);
}

void drawText(QPainter& painter, int x, int y, const QString& text) {
    if (!text.isEmpty())
        painter.drawText(QRect(x, y, 1000, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

QColor markColour(TRowState mark, bool selected) {
    switch (mark) {
    case TRowState::Due:
        return selected ? Qt::white : QColor(0, 0, 255);
    case TRowState::Standing:
        return QColor(255, 0, 0);
    case TRowState::Moving:
        return QColor(0, 255, 0);
    case TRowState::Departed:
        return QColor(128, 0, 128);
    default:
        return QColor();
    }
}

// Where a timetable cell's text goes and in which font. A text longer than its column, as a time with
// the delay of a train in a day started late ("15:40+707"), never runs into the next column: it ends
// where its column's text must end and begins in the room the column before it leaves free (a train that
// starts here has no arrival and no dwell beside its departure); only where that room does not suffice is
// it drawn narrower.
struct PlacedText {
    int x;
    QFont font;
};
PlacedText placeCellText(const QString& text, QFont font, int left, int width, int freeFrom) {
    const int end = left + width - TimetableColumnGap;
    const int wide = QFontMetrics(font).horizontalAdvance(text);
    if (left + wide <= end)
        return {left, font};
    const int x = std::max(freeFrom, end - wide);
    for (int stretch = 95; stretch >= 50 && x + QFontMetrics(font).horizontalAdvance(text) > end;
         stretch -= 5)
        font.setStretch(stretch);
    return {x, font};
}

int textHeight(const QFont& font) {
    return QFontMetrics(font).height();
}

} // namespace

QFont ListFont(int points, bool bold, bool italic) {
    QFont font(PanelFontFamily(QStringLiteral("Arial CE")));
    font.setPixelSize(FontPixelSize(points));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::NoAntialias);
    // Whole-pixel advances: without them the glyphs, unsmoothed, land on rounded fractional places and
    // digits drift apart ("Lv 7502 2").
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

int TrafficLogRowHeight() {
    return 2 * textHeight(ListFont(7));
}

int TimetableRowHeight() {
    return textHeight(ListFont(8));
}

void DrawTrafficLogRow(QPainter& painter, const QRect& r, bool selected, const TrafficLogRow* row,
                       const std::array<int, 21>& columnEdges) {
    painter.save();
    fillRow(painter, r, selected);
    if (row) {
        const QFont font = ListFont(7);
        painter.setFont(font);
        const int h = QFontMetrics(font).height();
        for (int i = 0; i < 11; ++i) {
            const int left = r.left() + (i == 0 ? 0 : columnEdges[std::size_t(i - 1)]);
            const int right = r.left() + columnEdges[std::size_t(i)] - 5;
            const ListCell* cells[] = {&row->upper[std::size_t(i)], &row->lower[std::size_t(i)]};
            for (int side = 0; side < 2; ++side) {
                const ListCell& cell = *cells[side];
                if (cell.dash) {
                    const int y = side == 0 ? r.top() + h / 2 : r.bottom() + 1 - h / 2;
                    painter.drawLine(left, y, right - 1, y);
                } else {
                    drawText(painter, left, r.top() + side * h, cell.text);
                }
            }
        }
        // Lines along the row's top edge and along its bottom edge, which is the first pixel row below
        // the row: there the next row draws its own top line, so one line parts two rows and the lower
        // text keeps the row's last pixel row clear of it.
        painter.drawLine(r.left(), r.top(), r.right(), r.top());
        painter.drawLine(r.left(), r.bottom() + 1, r.right(), r.bottom() + 1);
    }
    painter.restore();
}

void DrawTimetableRow(QPainter& painter, const QRect& r, bool selected, const TimetableRow* row,
                      bool withMark) {
    painter.save();
    fillRow(painter, r, selected);
    if (row) {
        const QColor mark = markColour(row->mark, selected);
        if (withMark && mark.isValid()) {
            painter.setPen(mark);
            painter.setBrush(mark);
            painter.drawEllipse(QRect(r.left() + 2, r.top(), r.height() - 1, r.height() - 1));
            painter.setBrush(Qt::NoBrush);
            painter.setPen(selected ? Qt::white : Qt::black);
        }
        int x = r.left() + (withMark ? TimetableListWidths[0] : 0);
        int freeFrom = x; // where the column before leaves room: after its text, or its left edge
        const int last = withMark ? 13 : 12;
        for (int c = 1; c <= last; ++c) {
            const ListCell& cell = row->columns[std::size_t(c)];
            const int width = TimetableListWidths[std::size_t(c)];
            const PlacedText placed = placeCellText(cell.text, ListFont(8, cell.bold), x, width, freeFrom);
            painter.setFont(placed.font);
            drawText(painter, placed.x, r.top(), cell.text);
            freeFrom =
                cell.text.isEmpty()
                    ? x
                    : placed.x + QFontMetrics(placed.font).horizontalAdvance(cell.text) + TimetableColumnGap;
            x += width;
        }
    }
    painter.restore();
}

void DrawTrackRow(QPainter& painter, const QRect& r, bool selected, const TrackRow& row) {
    painter.save();
    fillRow(painter, r, selected);
    painter.setFont(ListFont(8, true));
    drawText(painter, r.left(), r.top(), row.name);
    painter.setFont(ListFont(8, false, true));
    drawText(painter, r.left() + TrackListWidths[0], r.top(), row.length);
    painter.setFont(ListFont(8));
    drawText(painter, r.left() + TrackListWidths[0] + TrackListWidths[1], r.top(), row.occupation);
    painter.restore();
}

QFont AbbreviationFont(const QFont& listFont, bool bold) {
    QFont font = listFont;
    font.setBold(bold);
    return font;
}

int WidestFirstPart(const QStringList& items, const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& item : items) {
        const int tab = item.indexOf(u'\t');
        if (tab > 0)
            widest = std::max(widest, metrics.horizontalAdvance(item.left(tab)));
    }
    return widest;
}

void DrawAbbreviationRow(QPainter& painter, const QRect& r, bool selected, const QString& item,
                         const QFont& listFont, int widestFirstPart, bool byAbbreviation) {
    painter.save();
    fillRow(painter, r, selected);
    const int tab = item.indexOf(u'\t');
    const QString first = tab < 0 ? QString() : item.left(tab);
    const QString second = (tab < 0 ? item : item.mid(tab + 1)).left(255);
    painter.setFont(AbbreviationFont(listFont, byAbbreviation));
    drawText(painter, r.left(), r.top(), first);
    painter.setFont(AbbreviationFont(listFont, !byAbbreviation));
    drawText(painter, r.left() + widestFirstPart + 10, r.top(), second);
    painter.restore();
}

int AbbreviationRowHeight(const QFont& listFont) {
    return textHeight(listFont);
}
