/*
 * Builds and filters the rows of the station timetable list and its direction filter, reorders the
 * abbreviation lists, and hands logged entries to the traffic log. RefillDirectionFilter sets
 * DirectionFilterChecked and the two guards, and FilterByDirection reads them on every click. The
 * master rows from TimetableMasterRows are the source from which TimetableListRows and
 * FilterByDirection build the visible rows, each with a leading apostrophe. RemoveListRows keeps
 * the two lists in step by key, and SortAbbreviations keeps each list's current arrangement in
 * SimState, so a repeated choice turns nothing.
 */
#include "simulator/reports/RecordLists.h"

#include "common/CodePage1250.h"
#include "simulator/app/SimState.h"

#include <algorithm>
#include <utility>

std::vector<FilterItem> RefillDirectionFilter(SimState& state) {
    std::vector<FilterItem> items;
    if (state.HasCurrentStation()) {
        const TStation& station = state.StationRecords[state.CurrentStation];
        // ExitStation is read from index 1, so item k-1 stands for exit k, and FilterByDirection
        // relies on that pairing. A neighbour that is not a valid record still gets an empty item,
        // so later items keep their positions.
        for (int k = 1; k <= station.ExitCount; ++k) {
            const int other = station.ExitStation[std::size_t(k)];
            items.push_back(
                {state.StationRecords.valid(other) ? state.StationRecords[other].Zkratka : QString()});
        }
    }
    // The "Všechny" item is always last, and FilterByDirection treats the last index as "all".
    items.push_back({QStringLiteral("Všechny"), true});
    state.DirectionFilterChecked.assign(items.size(), 0);
    state.DirectionFilterChecked.back() = 1;
    // FilterGuard2 on marks "Všechny" as already in force, so a click that leaves it checked is
    // not taken as a fresh choice of it. FilterGuard off lets FilterByDirection act on clicks.
    state.FilterGuard2 = true;
    state.FilterGuard = false;
    return items;
}

QStringList TimetableMasterRows(const SimState& state) {
    QStringList rows;
    if (state.HasCurrentStation())
        for (int k = 1; k <= state.StationRecords[state.CurrentStation].EntryCount(); ++k)
            rows << QString::number(k);
    return rows;
}

QStringList TimetableListRows(const QStringList& masterRows) {
    QStringList rows;
    for (const QString& row : masterRows)
        rows << u'\'' + row;
    return rows;
}

std::optional<FilterResult> FilterByDirection(SimState& state, const std::vector<bool>& checked,
                                              const QStringList& masterRows) {
    if (state.FilterGuard || checked.empty())
        return std::nullopt;
    // A different number of items counts as a change even if the common items agree.
    bool changed = checked.size() != state.DirectionFilterChecked.size();
    for (std::size_t i = 0; !changed && i < checked.size(); ++i)
        changed = checked[i] != (state.DirectionFilterChecked[i] != 0);
    if (!changed)
        return std::nullopt;

    FilterResult result{checked, {}};
    const std::size_t all = checked.size() - 1;
    // end() - 1 leaves out the last item, "Všechny".
    const bool anyOther = std::any_of(checked.begin(), checked.end() - 1, [](bool c) { return c; });
    // Example: with "Všechny" checked and the guard on, checking exit 2 makes anyOther true, so
    // "Všechny" is unchecked and the guard drops. A later check of "Všechny" with the guard off
    // clears every exit item and sets the guard again. With nothing checked, neither branch
    // applies and no row matches.
    if (checked[all] && !state.FilterGuard2) {
        std::fill(result.checked.begin(), result.checked.end() - 1, false);
        state.FilterGuard2 = true;
    } else if (anyOther) {
        result.checked[all] = false;
        state.FilterGuard2 = false;
    }

    if (state.HasCurrentStation()) {
        const TStation& station = state.StationRecords[state.CurrentStation];
        for (const QString& row : masterRows) {
            const int index = row.toInt();
            if (!station.Entries.valid(index))
                continue;
            const TTimetableEntry& e = station.Entries[index];
            // k <= all keeps result.checked[k - 1] in range when the station has more exits than
            // the filter has exit items.
            for (int k = 1; k <= station.ExitCount && std::size_t(k) <= all; ++k) {
                const int other = station.ExitStation[std::size_t(k)];
                // A row shows if its entry comes from or goes to a checked neighbour, or to any
                // exit's neighbour while "all" is checked; break adds each row once.
                if ((result.checked[std::size_t(k - 1)] || result.checked[all]) &&
                    (e.ToStation == other || e.FromStation == other)) {
                    result.rows << u'\'' + row;
                    break;
                }
            }
        }
    }
    // The adjusted states are stored, not the clicked ones, so the next click is compared with
    // what is shown.
    state.DirectionFilterChecked.assign(result.checked.begin(), result.checked.end());
    return result;
}

RemovedRows RemoveListRows(QStringList& masterRows, QStringList& rows, int key) {
    // indexOf finds only the first match; visible rows are looked up with the apostrophe prefix.
    const RemovedRows removed{masterRows.indexOf(QString::number(key)),
                              rows.indexOf(u'\'' + QString::number(key))};
    if (removed.master >= 0)
        masterRows.removeAt(removed.master);
    if (removed.visible >= 0)
        rows.removeAt(removed.visible);
    return removed;
}

QStringList SortedByCodePage(QStringList items) {
    // Each item's bytes are made once, not at every comparison.
    std::vector<std::pair<QByteArray, qsizetype>> keys;
    keys.reserve(std::size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        keys.emplace_back(toCp1250(items[i]), i);
    // QByteArray compares byte by byte, and stable_sort keeps items with equal bytes in their
    // input order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList sorted;
    sorted.reserve(items.size());
    for (const auto& key : keys)
        sorted << items[key.second];
    return sorted;
}

QStringList ExchangeParts(const QStringList& items) {
    QStringList exchanged;
    for (const QString& item : items) {
        const int tab = item.indexOf(u'\t');
        // Only the first tab splits: "a\tb\tc" becomes "b\tc\ta"; an item without a tab passes
        // unchanged.
        exchanged << (tab < 0 ? item : item.mid(tab + 1) + u'\t' + item.left(tab));
    }
    return SortedByCodePage(exchanged);
}

Resort SortAbbreviations(SimState& state, int choice, QStringList& panelItems, QStringList& neighbourItems) {
    Resort resort;
    // Each key holds its list's current arrangement. Exchanging the parts twice gives back the
    // original parts, so a change of choice turns a list and turns it back.
    if (choice != state.AbbreviationSortKey) {
        state.AbbreviationSortKey = choice;
        panelItems = ExchangeParts(panelItems);
        resort.panelList = true;
    }
    // The neighbours' list keeps its own arrangement: a panel switch reloads only the panel's list.
    if (choice != state.NeighbourSortKey) {
        state.NeighbourSortKey = choice;
        neighbourItems = ExchangeParts(neighbourItems);
        resort.neighbourList = true;
    }
    return resort;
}

void LogTimetableEntry(SimState& state, TrafficLogHost& host, int entry) {
    if (!state.HasCurrentStation() || !state.StationRecords[state.CurrentStation].Entries.valid(entry))
        return;
    TTimetableEntry& e = state.StationRecords[state.CurrentStation].Entries[entry];
    // Logged marks an entry whose log row already exists, so a later time only repaints.
    if (e.Logged == 0) {
        host.InsertLogRow(entry);
        e.Logged = 1;
    } else {
        host.RepaintLog();
    }
}
