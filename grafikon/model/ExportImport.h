#pragma once

#include "grafikon/model/CommandsGuard.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/EditorPorts.h"
#include "grafikon/model/PathLabels.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace grafikon {

inline const QString ImportOpenErrorText = QStringLiteral("Chyba otevírání souboru.");
// The export of a whole day of a real network takes a few MB; a larger file is refused before it is read.
inline constexpr qint64 MaxExportFileSize = 64LL * 1024 * 1024;

// Each station name with the 1-based number of the first station of that name (case and blanks count).
using StationNumbers = QHash<QString, std::int32_t>;
StationNumbers StationNumbersByName(const DiagramDocument& doc);
// The number of the first station named exactly so, 0 when none.
std::int32_t FindStationByName(const StationNumbers& numbers, const QString& name);

// The first point of a train without an origin becomes its origin; every later one a stop at the end.
void AppendStop(TGraphTrain& train, std::int32_t delay, std::int32_t point, double time);

// The lines of an export file as the simulator writes it: code page 1250, lines ended by CR LF (a bare
// CR or LF ends a line too); the end of the last line makes no empty line after it.
QStringList SplitExportLines(const QByteArray& bytes);

struct ExportReadResult {
    int trainsAdded = 0;
    // The time field that is no time of day, when one ended the read.
    std::optional<QString> badTime;
};

// Appends one train for every block of the export's lines that has at least two points at known
// stations. A field that is no time of day ends the read: the trains of the blocks before stay, the
// train of that block is not added.
ExportReadResult ReadGraphExport(DiagramDocument& doc, const QStringList& lines);

// The error report of a time that is no time of day.
QString InvalidTimeText(const QString& field);

// The export's bytes read into the document: its trains appended and every label made anew, or, when a
// time is no time of day, that error shown and the trains read before it kept without new labels.
void ApplyGraphExport(DiagramDocument& doc, const QByteArray& bytes, EditorDialogPort& dialogs,
                      const LabelMetrics& metrics);

// "Import...": asks for the export file (only a regular file up to MaxExportFileSize is read), appends
// its trains and makes every label anew. Returns true when the diagram must be drawn again (always,
// except after a cancelled dialog or an unreadable file).
bool ImportGraphExport(DiagramDocument& doc, EditorPorts& ports, const LabelMetrics& metrics);

} // namespace grafikon
