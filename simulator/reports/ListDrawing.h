#pragma once

#include "simulator/reports/ListRows.h"

#include <QFont>
#include <QStringList>
#include <array>
#include <vector>

class QPainter;
class QRect;

// Widths of the timetable list's columns 0..13, its header's sections; the train-list window has columns
// 1..13. They are the design's, except where the window font's caption needs a few pixels more
// ("Odj.sou.st." 57, "Ze směru" 50).
inline constexpr std::array<int, 14> TimetableListWidths{20, 64, 57, 38, 41, 30, 45,
                                                         38, 50, 38, 46, 40, 37, 33};
// The pixels a column's text leaves clear before the next column; a longer text begins in the room the
// column before it leaves free, or is drawn narrower.
inline constexpr int TimetableColumnGap = 2;
// Widths of the track list's three columns: "Kolej", "Délka", "Obsazení".
inline constexpr std::array<int, 3> TrackListWidths{33, 36, 60};
inline constexpr int TrackRowHeight = 13;

// The lists' font ("Arial CE") at a point size.
QFont ListFont(int points, bool bold = false, bool italic = false);
// Twice the text height at 7 points for the traffic log; the text height at 8 points for the
// timetable lists.
int TrafficLogRowHeight();
int TimetableRowHeight();

// Draws a traffic-log row into r; a null row is left blank (the main window while paused). Column i
// begins at columnEdges[i - 1] (column 0 at the row's left edge) and ends at columnEdges[i].
void DrawTrafficLogRow(QPainter& painter, const QRect& r, bool selected, const TrafficLogRow* row,
                       const std::array<int, 21>& columnEdges);
// Draws a timetable row into r; a null row is left blank. With `withMark` (the main list) column 0
// holds the state mark; without it (the train-list window) columns 1..12 begin at the row's left edge.
void DrawTimetableRow(QPainter& painter, const QRect& r, bool selected, const TimetableRow* row,
                      bool withMark);
void DrawTrackRow(QPainter& painter, const QRect& r, bool selected, const TrackRow& row);

// Abbreviation lists: the item's two parts around the tab, the first part bold while the lists are
// ordered by abbreviation (`byAbbreviation`), the second part 10 pixels right of the widest first part.
QFont AbbreviationFont(const QFont& listFont, bool bold);
int WidestFirstPart(const QStringList& items, const QFont& font);
void DrawAbbreviationRow(QPainter& painter, const QRect& r, bool selected, const QString& item,
                         const QFont& listFont, int widestFirstPart, bool byAbbreviation);
int AbbreviationRowHeight(const QFont& listFont);
