#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct SimState;

// The direction filter's items for CurrentStation: one per exit (the neighbour's abbreviation),
// unchecked, then "Všechny", checked. Sets DirectionFilterChecked alike, FilterGuard2 on and FilterGuard
// off: clicks are handled from now on.
struct FilterItem {
    QString text;
    bool checked = false;
};
std::vector<FilterItem> RefillDirectionFilter(SimState& state);

// The timetable list's rows of CurrentStation: "'" and the entry index for the visible list, the
// index alone for its master list.
QStringList TimetableMasterRows(const SimState& state);
QStringList TimetableListRows(const QStringList& masterRows);

// A click on the direction filter "Zobrazit vlaky ze směru:", with every item's state as shown. Nothing
// (nullopt) while the guard is set or when no item changed; otherwise the items' new states and the list's
// rows rebuilt from the master rows.
struct FilterResult {
    std::vector<bool> checked;
    QStringList rows;
};
std::optional<FilterResult> FilterByDirection(SimState& state, const std::vector<bool>& checked,
                                              const QStringList& masterRows);

// Takes the first row of entry `key` out of the master rows and the visible rows; absent rows are ignored.
// Returns where the rows were (0-based; -1 for a row absent), so that a list takes out that row alone.
struct RemovedRows {
    qsizetype master = -1;
    qsizetype visible = -1;
};
RemovedRows RemoveListRows(QStringList& masterRows, QStringList& rows, int key);

// Abbreviation items in the code page's byte order ("Cha" before "Hr").
QStringList SortedByCodePage(QStringList items);
// Every item with its two parts exchanged around the tab, sorted by the new first part.
QStringList ExchangeParts(const QStringList& items);

// The sort choice of "Řadit podle" (0 abbreviation, 1 description): each list whose arrangement differs
// from the choice is turned. Returns which lists were turned (panel list, neighbours' list).
struct Resort {
    bool panelList = false;
    bool neighbourList = false;
};
Resort SortAbbreviations(SimState& state, int choice, QStringList& panelItems, QStringList& neighbourItems);

// What logging a row asks of the main window's traffic log.
class TrafficLogHost {
public:
    virtual ~TrafficLogHost() = default;
    // The entry's index as the log's new first row.
    virtual void InsertLogRow(int entry) = 0;
    virtual void RepaintLog() = 0;
};

// A log-relevant time was recorded in live entry `entry` of CurrentStation: the entry gets its row at
// the top of the log the first time, later times repaint the log.
void LogTimetableEntry(SimState& state, TrafficLogHost& host, int entry);
