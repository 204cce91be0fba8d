#pragma once

#include "grafikon/model/CommandsGuard.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/EditorPorts.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace grafikon {

// The station list editor's grid: row i (from 1) holds a name and a kilometre text.
struct StationGridRow {
    QString name;
    QString km;
};
using StationGrid = std::vector<StationGridRow>;

// The seven kind boxes in the dialog's order.
enum class KindBox { Dopravna, Hradlo, Hlaska, Odbocka, Zastavka, Nakladiste, Kilometr };
using KindBoxes = std::array<bool, 7>;

inline const QString DeleteTrainsQuestion = QStringLiteral(
    "Chcete odstranit všechny vlaky? Doporučuje se to pokud jste udělali zásadní změny v seznamu stanic "
    "(např. přidávání, mazání), jinak se změní názvy stanic u vlaků. Pokud jse jenom přejmenovávali, tak "
    "vlaky nemusíte mazat.");

// Opening: without a document the grid is cut back to its first row (its texts kept), with one the
// stations fill it and one empty row follows. Returns a copy of the kinds for a cancel.
std::vector<TGraphStationKind> BeginEditStations(const DiagramDocument& doc, StationGrid& grid);
// "&Nový": the first row's name and kilometre are emptied, so that the editor of the new document
// starts without the old first station.
void EmptyFirstStationRow(StationGrid& grid);
// "Zrušit": the kinds as they were before the dialog.
void CancelEditStations(DiagramDocument& doc, const std::vector<TGraphStationKind>& backup);
// "&OK": the grid becomes the station list (asking whether to delete the trains), or an empty grid
// ends the document; the minute digits of the trains kept are made anew at the new kilometres.
void ApplyStationGrid(DiagramDocument& doc, const StationGrid& grid, EditorDialogPort& dialogs);

// A cell typed into the grid (column 1 the name, 2 the kilometre) becomes the text of its row, unless the
// name has characters the file cannot hold: then the row keeps its text and the message naming them is
// returned.
std::optional<QString> StoreStationCell(StationGrid& grid, int row, int column, const QString& text);

// After a cell's editor closed: the grid grows by an empty row when its last row is filled and shrinks
// while its last two rows lack a name or a kilometre; the cursor moves from the name to the kilometre
// and on to the next row's name. cursorRow is 1-based, cursorColumn 1 (name) or 2 (km).
void StationCellEdited(DiagramDocument& doc, StationGrid& grid, int editedRow, int editedColumn,
                       int& cursorRow, int& cursorColumn);

// The boxes of a row's kind; a row without a kind record gets one with only Dopravna, put first.
KindBoxes ShowRowKind(DiagramDocument& doc, int row);
// A click on a box, whose new state boxes already holds: the boxes it excludes are cleared, and a
// station left without a kind falls back to Dopravna.
KindBoxes ClickKindBox(KindBoxes boxes, KindBox clicked);
// Writes the boxes into the row's kind record, appending a record when the row has none.
void StoreKindFlags(DiagramDocument& doc, int row, const KindBoxes& boxes);

} // namespace grafikon
