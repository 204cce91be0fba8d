#pragma once

#include "grafikon/model/CommandsGuard.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/EditorPorts.h"
#include "grafikon/model/PathLabels.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace grafikon {

inline const QString NoStationsText = QStringLiteral("Musíte zadat alespoň jednu stanici");
inline const QString NewLabelsQuestion = QStringLiteral("Chcete vytvořit popisky u nových vlaků?");
inline const QString RemakeLabelsQuestion = QStringLiteral(
    "Chcete znovu vytvořit popisky? Pokud jste přidávali anebo odebírali vlaky tak je nutné je znovu "
    "vytvořit. Pokud zvolíte Ano, tak ztratíte původní rozmístění popisků.");

// The station list's items: "+" and the name for a traffic point or a junction, "-" and the name else.
QStringList StationListItems(const DiagramDocument& doc);
// With "Dopravny a odbočky", a selection moved by Down or Up goes on to the next "+" item in that
// direction; none there keeps the selection it had.
int NextTrafficPoint(const QStringList& items, int previous, int selected, bool down);

struct RouteRow {
    QString point;
    QString time;
};
// Row 1 the origin, then one row per stop; a train-less editor shows one empty row at 0:00.
std::vector<RouteRow> RouteRows(const DiagramDocument& doc, const TGraphTrain* train);

// After the train grid's editor closed. gridTexts holds the rows' texts (one per train and the empty
// last row); rows are 1-based. Trains at the end whose rows were emptied are deleted, a number typed
// into the last row makes a new train, one typed into another row renames its train. currentTrain (a
// 0-based index, -1 for none) loses a deleted train. A number with characters the file cannot hold is
// refused: its row gets back the text it had and the message naming them is returned.
std::optional<QString> TrainNumberEdited(DiagramDocument& doc, QStringList& gridTexts, int editedRow,
                                         int& cursorRow, bool gridHasFocus, int& currentTrain);

// The edits of one train, the one at trainIndex (0-based) in the list; route rows are 1-based, row 1 the
// origin.

// A time typed into route row `row`: one or two digits are minutes in the hour of the point before,
// anything else "hh:mm". Returns the error report when the text is no time of day, a minute with a digit
// missing included (the point keeps its time).
std::optional<QString> SetRouteTime(DiagramDocument& doc, size_t trainIndex, int row, const QString& text);

enum class InsertMode { AtEnd, AtCursor };
// Puts a point into the route: the origin of a train without points, else at the end or in the cursor
// row. Returns the row the cursor goes to.
int InsertRoutePoint(DiagramDocument& doc, size_t trainIndex, std::int32_t point, InsertMode mode,
                     int cursorRow);
// "Odstranit položku" on a route row.
void DeleteRouteRow(DiagramDocument& doc, size_t trainIndex, int row);
// "&Rušící" and "Podle potřeby": the flags that choose the train's pen.
void SetCancelling(DiagramDocument& doc, size_t trainIndex, bool on);
void SetOnDemand(DiagramDocument& doc, size_t trainIndex, bool on);

// Closing the editor: the label questions, then minute digits anew.
void FinishEditTrains(DiagramDocument& doc, EditorDialogPort& dialogs, const LabelMetrics& metrics);

} // namespace grafikon
