/*
 * Backs the station list dialog. BeginEditStations fills the grid from the document and returns a
 * by-value copy of the kind records; StoreStationCell and StationCellEdited keep the grid's rows
 * and cursor in step as cells are typed; ApplyStationGrid or CancelEditStations ends the session.
 * The kind boxes pass through ShowRowKind, ClickKindBox and StoreKindFlags, which find, read and
 * write the kind records by row number. Every change to the document goes through
 * DocumentCommands.
 */
#include "grafikon/model/StationListEditing.h"

#include "common/CodePage1250.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/LabelMaking.h"

#include <algorithm>

namespace grafikon {

namespace {

using enum KindBox;

// One row of the exclusion table: checking box clears every box in clearedWhenChecked; unchecking
// it turns Dopravna back on unless a box in keepWithoutDopravna is still checked.
struct KindRule {
    KindBox box;
    std::vector<KindBox> clearedWhenChecked;
    std::vector<KindBox> keepWithoutDopravna; // unchecked: Dopravna comes back unless one of these is on
};

// Built once on first call and shared. Example: checking Zastavka clears Dopravna and Kilometr but
// leaves Nakladiste and Hradlo; unchecking Hradlo while Zastavka is on leaves Dopravna off.
const std::vector<KindRule>& KindRules() {
    static const std::vector<KindRule> rules = {
        {Dopravna, {Hradlo, Hlaska, Odbocka, Zastavka, Nakladiste, Kilometr}, {}},
        {Hradlo, {Dopravna, Hlaska, Odbocka, Kilometr}, {Zastavka, Nakladiste}},
        {Hlaska, {Dopravna, Hradlo, Odbocka, Kilometr}, {Zastavka, Nakladiste}},
        {Odbocka, {Dopravna, Hradlo, Hlaska, Kilometr}, {Zastavka, Nakladiste}},
        {Zastavka, {Dopravna, Kilometr}, {Nakladiste, Hradlo, Hlaska, Odbocka}},
        {Nakladiste, {Dopravna, Kilometr}, {Zastavka, Hradlo, Hlaska, Odbocka}},
        {Kilometr, {Dopravna, Hradlo, Hlaska, Odbocka, Zastavka, Nakladiste}, {}},
    };
    return rules;
}

// Indexes by the enum's value, so KindBox's order must match the seven slots of KindBoxes and the
// order BoxesOf fills them in.
bool& Box(KindBoxes& boxes, KindBox box) {
    return boxes[size_t(box)];
}

// Linear search for the record whose StationNo equals row; null when there is none, so callers
// test the result.
StationKindRef FindKind(const DiagramDocument& doc, int row) {
    const std::vector<StationKindRef>& kinds = doc.StationKinds();
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [&](const StationKindRef& k) { return k->StationNo == row; });
    return found == kinds.end() ? nullptr : *found;
}

// Filled in the enum's order; any nonzero flag counts as checked.
KindBoxes BoxesOf(const TGraphStationKind& k) {
    return {k.Dopravna != 0, k.Hradlo != 0,     k.Hlaska != 0,  k.Odbocka != 0,
            k.Zastavka != 0, k.Nakladiste != 0, k.Kilometr != 0};
}

bool Blank(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace

// Without a document, resize(1) drops every row but the first and keeps its texts. With one, the
// grid is rebuilt and gets a spare row only while it is below MaxStations.
std::vector<TGraphStationKind> BeginEditStations(const DiagramDocument& doc, StationGrid& grid) {
    if (doc.NoDocument()) {
        grid.resize(1);
    } else {
        grid.clear();
        for (const TGraphStation& station : doc.Stations())
            grid.push_back({station.Name, QString::number(station.Km)});
        if (grid.size() < size_t(MaxStations))
            grid.push_back({});
    }
    // Makes sure row 1 always exists for the editor.
    if (grid.empty())
        grid.push_back({});
    // The records are dereferenced into values, so later edits through the document's references
    // do not reach the backup.
    std::vector<TGraphStationKind> backup;
    for (const StationKindRef& kind : doc.StationKinds())
        backup.push_back(*kind);
    return backup;
}

void EmptyFirstStationRow(StationGrid& grid) {
    if (grid.empty())
        grid.push_back({});
    grid.front() = {};
}

void CancelEditStations(DiagramDocument& doc, const std::vector<TGraphStationKind>& backup) {
    DocumentCommands::SetStationKinds(doc, backup);
}

void ApplyStationGrid(DiagramDocument& doc, const StationGrid& grid, EditorDialogPort& dialogs) {
    // At most one row, and that row lacks a name or a kilometre: the station list is cleared,
    // ending the document, and no question about trains is asked.
    if (grid.size() <= 1 && (grid.empty() || grid[0].name.isEmpty() || Blank(grid[0].km))) {
        DocumentCommands::SetStations(doc, {}); // no document
        BuildTimeLabels(doc);
        return;
    }
    // Asked before the new stations are set, so the trains are removed against the old list.
    if (dialogs.askYesNo(DeleteTrainsQuestion))
        DocumentCommands::RemoveTrains(doc);
    std::vector<TGraphStation> stations;
    // A last row missing its name or its kilometre is the spare row and is not stored. Example:
    // rows A, B and a blank row give 2 stations; the count is then capped at MaxStations.
    size_t count = grid.size();
    if (Blank(grid.back().name) || Blank(grid.back().km))
        --count;
    count = std::min(count, size_t(MaxStations));
    for (size_t i = 0; i < count; ++i) {
        bool ok = false;
        // A kilometre text that is not an integer stores 0; the name is trimmed and cut to
        // StationNameCapacity.
        const int km = grid[i].km.trimmed().toInt(&ok);
        stations.push_back({grid[i].name.trimmed().left(StationNameCapacity), ok ? km : 0, nullptr});
    }
    DocumentCommands::SetStations(doc, std::move(stations));
    // The minute digits of the trains kept stand at their stations' new kilometres.
    BuildTimeLabels(doc);
}

std::optional<QString> StoreStationCell(StationGrid& grid, int row, int column, const QString& text) {
    // Rows are 1-based; a row outside the grid is ignored and gives no message. Any column other
    // than 1 is taken as the kilometre.
    if (row < 1 || size_t(row) > grid.size())
        return std::nullopt;
    if (column == 1) {
        if (const QString refusal = Cp1250Refusal(text); !refusal.isEmpty())
            return refusal;
        grid[size_t(row) - 1].name = text;
    } else {
        grid[size_t(row) - 1].km = text;
    }
    return std::nullopt;
}

void StationCellEdited(DiagramDocument& doc, StationGrid& grid, int editedRow, int editedColumn,
                       int& cursorRow, int& cursorColumn) {
    if (grid.empty())
        grid.push_back({});
    // Grows only when the last row has both a name and a kilometre, never past MaxStations; the
    // new row's kilometre is four blanks, which Blank treats as empty.
    if (!grid.back().name.isEmpty() && !Blank(grid.back().km) && grid.size() < size_t(MaxStations))
        grid.push_back({QString(), QStringLiteral("    ")});
    // Shrinks while the last row is wholly empty and the row before it lacks a name or a
    // kilometre, stopping at two rows. The removed row's 0-based index, size − 1, goes to
    // ForgetOldTrafficPoint before the pop, and a 1-based cursor on that row moves up one.
    while (grid.size() >= 2 && grid.back().name.isEmpty() && Blank(grid.back().km) &&
           (grid[grid.size() - 2].name.isEmpty() || Blank(grid[grid.size() - 2].km))) {
        const int before = int(grid.size()) - 1;
        DocumentCommands::ForgetOldTrafficPoint(doc, before);
        if (cursorRow == int(grid.size()))
            --cursorRow;
        grid.pop_back();
    }
    // The cursor moves only if it still stands on the edited cell: from the name to the kilometre,
    // and from the kilometre to the next row's name unless this is the last row.
    if (cursorRow == editedRow && cursorColumn == editedColumn) {
        if (editedColumn == 1) {
            cursorColumn = 2;
        } else if (editedRow < int(grid.size())) {
            cursorColumn = 1;
            ++cursorRow;
        }
    }
}

// Even when only showing a row, a row without a record gets one holding just Dopravna, put first,
// so the document changes.
KindBoxes ShowRowKind(DiagramDocument& doc, int row) {
    if (const StationKindRef kind = FindKind(doc, row))
        return BoxesOf(*kind);
    TGraphStationKind kind;
    kind.StationNo = row;
    kind.Dopravna = 1;
    DocumentCommands::SetStationKind(doc, kind, NewKindGoes::First);
    return BoxesOf(kind);
}

KindBoxes ClickKindBox(KindBoxes boxes, KindBox clicked) {
    // Every rule is visited, but only the clicked box's rule acts; boxes already holds the clicked
    // box's new state.
    for (const KindRule& rule : KindRules()) {
        if (rule.box != clicked)
            continue;
        if (Box(boxes, clicked)) {
            for (KindBox other : rule.clearedWhenChecked)
                Box(boxes, other) = false;
        } else if (std::none_of(rule.keepWithoutDopravna.begin(), rule.keepWithoutDopravna.end(),
                                [&](KindBox b) { return Box(boxes, b); })) {
            Box(boxes, Dopravna) = true;
        }
    }
    return boxes;
}

void StoreKindFlags(DiagramDocument& doc, int row, const KindBoxes& boxes) {
    // The record is built whole from the boxes, each flag stored as 0 or 1, and replaces or
    // follows the row's existing record.
    TGraphStationKind kind;
    kind.StationNo = row;
    kind.Dopravna = boxes[size_t(Dopravna)];
    kind.Hradlo = boxes[size_t(Hradlo)];
    kind.Hlaska = boxes[size_t(Hlaska)];
    kind.Odbocka = boxes[size_t(Odbocka)];
    kind.Zastavka = boxes[size_t(Zastavka)];
    kind.Nakladiste = boxes[size_t(Nakladiste)];
    kind.Kilometr = boxes[size_t(Kilometr)];
    // The station's line is drawn in its kind's pen.
    DocumentCommands::SetStationKind(doc, kind, NewKindGoes::Last);
}

} // namespace grafikon
