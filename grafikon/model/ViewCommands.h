#pragma once

#include "grafikon/model/CommandsGuard.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"
#include "grafikon/model/EditorPorts.h"
#include "grafikon/model/ZoomCommands.h"

#include <QPoint>
#include <QString>
#include <optional>

namespace grafikon {

enum class ArrowKey { Left, Right, Up, Down };

// An arrow key moves the diagram in its direction by 5 units, 50 with only Shift held; Up and Down act
// only while the vertical scroll bar is shown. Positions stay within the bars' ranges. True when the
// view moved and must be shown again; a step against the end of a range moves nothing.
bool ScrollByKey(DiagramView& view, const ScrollState& bars, ArrowKey key, bool onlyShift);

// Keeps both scroll positions within their bars' ranges.
void ClampScroll(DiagramView& view, const ScrollState& bars);

// One step of panning with the right button: the diagram follows the mouse in whole scroll units once
// it has moved 6 px sideways or 3 px up or down; panStart follows the mouse on each axis that moved.
void PanTo(DiagramView& view, const ScrollState& bars, QPoint& panStart, QPoint mouse);

// The number of the first train whose number, from one of its digits on, begins with the query
// (both upper-cased); none when no train has such a number.
std::optional<QString> FindTrainNumber(const DiagramDocument& doc, const QString& query);

QString TrainNotFoundText(const QString& entered);

// "Najdi vlak...": highlights the found train or reports that there is none (which also ends an
// earlier highlight).
void FindTrain(DiagramView& view, const DiagramDocument& doc, EditorDialogPort& dialogs,
               const QString& entered);

// Esc: ends the highlight; true when there was one.
bool EndHighlight(DiagramView& view);

} // namespace grafikon
