/*
 * Checks the record-list helpers that run on the simulator state. RefillDirectionFilter builds one
 * filter item per station exit plus Všechny, and FilterByDirection rebuilds the visible rows from
 * the master rows on each click. RemoveListRows takes one entry out of both lists.
 * SortedByCodePage, ExchangeParts and SortAbbreviations order the "code\tdescription" abbreviation
 * lists. LogTimetableEntry adds rows to a traffic log through a TrafficLogHost. RecordingLog
 * stands in for that host and records its calls in the order they come.
 */
#include "simulator/reports/RecordLists.h"
#include "DayFixture.h"

#include <gtest/gtest.h>

namespace {

// One click on the direction filter, applied in sequence: each step starts from the checked state
// the previous step left.
struct FilterStep {
    const char* what;
    std::vector<bool> clicked; // the items as shown after the click: Cha, Jř, Všechny
    // False means FilterByDirection is expected to return no result, and then checked and rows are
    // not compared.
    bool handled;
    std::vector<bool> checked; // after the handler
    QStringList rows;
};

// The items are the exits in order with Všechny last, and only Všechny starts checked.
TEST(DirectionFilter, ItemsFollowTheStationsExits) {
    DayFixture day;
    const std::vector<FilterItem> items = RefillDirectionFilter(day.state);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, QStringLiteral("Cha"));
    EXPECT_EQ(items[1].text, QStringLiteral("Jř"));
    EXPECT_EQ(items[2].text, QStringLiteral("Všechny"));
    EXPECT_FALSE(items[0].checked);
    EXPECT_TRUE(items[2].checked);
    // After a refill FilterGuard2 is set and FilterGuard is clear. A set FilterGuard makes the
    // handler ignore clicks, as the end of the next test shows.
    EXPECT_TRUE(day.state.FilterGuard2);
    EXPECT_FALSE(day.state.FilterGuard);
}

TEST(DirectionFilter, ClicksRebuildTheRows) {
    DayFixture day;
    // A fifth entry that neither comes from nor goes to an exit's station.
    TTimetableEntry local = day.state.StationRecords[1].Entries[1];
    local.FromStation = 0;
    local.ToStation = 0;
    day.state.StationRecords[1].Entries.add(local);
    // The filter is refilled after the new entry is added and before the master rows are built
    // from the state.
    RefillDirectionFilter(day.state);
    const QStringList master = TimetableMasterRows(day.state);
    // With only Všechny checked, every one of the five entries is visible, each row shown as its
    // number after an apostrophe.
    EXPECT_EQ(TimetableListRows(master), QStringList({"'1", "'2", "'3", "'4", "'5"}));

    // Example: the second step checks Cha. Všechny goes off and only entries 2, 3 and 4 remain, so
    // the entry with no stations is filtered out.
    const FilterStep steps[] = {
        {"no change", {false, false, true}, false, {}, {}},
        {"one direction switches Všechny off",
         {true, false, true},
         true,
         {true, false, false},
         {"'2", "'3", "'4"}},
        {"a second direction", {true, true, false}, true, {true, true, false}, {"'1", "'2", "'3", "'4"}},
        {"Všechny switches the directions off",
         {true, true, true},
         true,
         {false, false, true},
         {"'1", "'2", "'3", "'4"}},
        {"Všechny off leaves nothing", {false, false, false}, true, {false, false, false}, {}},
        {"one direction", {false, true, false}, true, {false, true, false}, {"'1", "'2", "'3", "'4"}},
        {"its last one off", {false, false, false}, true, {false, false, false}, {}},
    };
    // Each step passes only the clicked states and the same master rows, so the rows come from the
    // master each time rather than from the previous result.
    for (const FilterStep& step : steps) {
        const std::optional<FilterResult> result = FilterByDirection(day.state, step.clicked, master);
        // Each assertion carries the step's description, so a failure names the step.
        ASSERT_EQ(result.has_value(), step.handled) << step.what;
        if (!result)
            continue;
        EXPECT_EQ(result->checked, step.checked) << step.what;
        EXPECT_EQ(result->rows, step.rows) << step.what;
    }
    // While FilterGuard is set, a click is not handled and no rows are produced.
    day.state.FilterGuard = true;
    EXPECT_FALSE(FilterByDirection(day.state, {true, false, false}, master));
}

// RemoveListRows removes the entry's row from the master list and its apostrophe row from the
// visible list if shown. It returns each list's index of the row it removed, or -1 where it
// removed none.
TEST(DirectionFilter, RemoveListRowsTakesOutFilteredRowsFromTheMasterOnly) {
    QStringList master{"1", "2", "3"};
    QStringList rows{"'1", "'3"};
    // Entry 2 is at master index 1 but is not visible, so only the master list changes.
    const RemovedRows filtered = RemoveListRows(master, rows, 2);
    EXPECT_EQ(master, QStringList({"1", "3"}));
    EXPECT_EQ(rows, QStringList({"'1", "'3"}));
    EXPECT_EQ(filtered.master, 1);
    EXPECT_EQ(filtered.visible, -1);
    // After the first removal, "3" has moved to master index 1 and is visible at index 1 as "'3".
    const RemovedRows shown = RemoveListRows(master, rows, 3);
    EXPECT_EQ(master, QStringList({"1"}));
    EXPECT_EQ(rows, QStringList({"'1"}));
    EXPECT_EQ(shown.master, 1);
    EXPECT_EQ(shown.visible, 1);
    // An entry in neither list changes nothing and gives -1 for both lists.
    const RemovedRows absent = RemoveListRows(master, rows, 7);
    EXPECT_EQ(master.size(), 1);
    EXPECT_EQ(absent.master, -1);
    EXPECT_EQ(absent.visible, -1);
}

// Each item is code, tab, description.
const QStringList Neighbours{"Hr\tTarnovec-Horní Růžodol", "Cha\tChrastava", "Jř\tJeřmanice",
                             "Mn\tMníšek u Tarnovce",      "Pi\tPilínkov",   "Vt\tVesec u Tarnovce"};

// "Cha" sorts ahead of "Hr" by code.
TEST(AbbreviationLists, SortedByCodePageAndByEitherPart) {
    const QStringList sorted = SortedByCodePage(Neighbours);
    EXPECT_EQ(sorted.first(), QStringLiteral("Cha\tChrastava"));
    EXPECT_EQ(sorted[1], QStringLiteral("Hr\tTarnovec-Horní Růžodol"));
    // ExchangeParts swaps the two parts around the tab, and the result comes back ordered by the
    // new first part.
    const QStringList byDescription = ExchangeParts(sorted);
    const QStringList names{
        "Chrastava",       "Jeřmanice", "Mníšek u Tarnovce", "Pilínkov", "Tarnovec-Horní Růžodol",
        "Vesec u Tarnovce"};
    for (int i = 0; i < names.size(); ++i)
        EXPECT_TRUE(byDescription[i].startsWith(names[i] + u'\t')) << byDescription[i].toStdString();
    // Swapping twice gives back the code-sorted list, so the two orders can be toggled without
    // loss.
    EXPECT_EQ(ExchangeParts(byDescription), sorted);
    // An item without a tab comes back unchanged.
    EXPECT_EQ(ExchangeParts({"bez tabulátoru"}), QStringList({"bez tabulátoru"}));
}

// SortAbbreviations re-sorts the panel and neighbour lists for the chosen key. Its Resort result
// says which lists it reordered, so a caller only refreshes what changed.
TEST(AbbreviationLists, PanelSwitchKeepsTheNeighboursInTheChosenOrder) {
    DayFixture day;
    SimState& s = day.state;
    QStringList panel = SortedByCodePage({"ČO\tčervený okruh", "US\tudělení souhlasu"});
    QStringList neighbours = SortedByCodePage(Neighbours);
    // Key 1 puts both lists in description-first form, for example "červený okruh\tČO".
    Resort r = SortAbbreviations(s, 1, panel, neighbours);
    EXPECT_TRUE(r.panelList && r.neighbourList);
    EXPECT_TRUE(neighbours.first().startsWith(QStringLiteral("Chrastava\t")));
    EXPECT_TRUE(panel.contains(QStringLiteral("červený okruh\tČO")));
    r = SortAbbreviations(s, 1, panel, neighbours); // the choice in force
    EXPECT_FALSE(r.panelList || r.neighbourList);

    // A panel switch reloads the panel's list in file order with the key at 0 and asks for the re-sort.
    panel = SortedByCodePage({"ČO\tčervený okruh", "US\tudělení souhlasu"});
    // Resetting the stored key to 0 makes the next call treat key 1 as a new choice for the
    // reloaded panel list.
    s.AbbreviationSortKey = 0;
    r = SortAbbreviations(s, 1, panel, neighbours);
    // Only the panel list was reordered, because the neighbour list is already in
    // description-first form.
    EXPECT_TRUE(r.panelList);
    EXPECT_FALSE(r.neighbourList);
    EXPECT_TRUE(neighbours.first().startsWith(QStringLiteral("Chrastava\t")));
    EXPECT_TRUE(panel.contains(QStringLiteral("červený okruh\tČO")));

    // Key 0 puts the neighbours back into code-first order, exactly as SortedByCodePage gives it.
    SortAbbreviations(s, 0, panel, neighbours);
    EXPECT_EQ(neighbours, SortedByCodePage(Neighbours));
}

// Records each host call in order as text, so the test can compare the exact call sequence.
class RecordingLog : public TrafficLogHost {
public:
    QStringList calls;
    void InsertLogRow(int entry) override { calls << QStringLiteral("insert %1").arg(entry); }
    void RepaintLog() override { calls << QStringLiteral("repaint"); }
};

// The first log of an entry inserts its row. Logging it again only repaints, and entry 99 gives no
// call at all.
TEST(TrafficLog, AnEntryGetsOneRowAndLaterTimesRepaint) {
    DayFixture day;
    RecordingLog log;
    LogTimetableEntry(day.state, log, 2);
    LogTimetableEntry(day.state, log, 2);
    LogTimetableEntry(day.state, log, 1);
    LogTimetableEntry(day.state, log, 99);
    EXPECT_EQ(log.calls, QStringList({"insert 2", "repaint", "insert 1"}));
    // Logging entry 2 twice still leaves its Logged count at 1.
    EXPECT_EQ(day.state.StationRecords[1].Entries[2].Logged, 1);
}

} // namespace
