#pragma once

#include "grafikon/model/CommandsGuard.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/EditorPorts.h"
#include "grafikon/model/PathLabels.h"

namespace grafikon {

inline const QString CreateErrorText = QStringLiteral("Chyba při vytváření souboru.");
inline const QString WriteErrorText = QStringLiteral("Chyba při ukládání do souboru.");
inline const QString OpenErrorText = QStringLiteral("Chyba při otevírání souboru.");
inline const QString NotADiagramText = QStringLiteral("Toto není soubor s grafikonem.");
inline const QString ReadErrorText = QStringLiteral("Chyba při načítání souboru");

// The filters of both diagram file dialogs; they open in the folder of the document's file.
FileDialogOptions DiagramFileDialogOptions(const DiagramDocument& doc);

// No diagram comes near this size (a network of 300 stations and 2000 trains takes some 2 MB); a larger
// file is refused before it is read.
inline constexpr qint64 MaxDiagramFileSize = 64LL * 1024 * 1024;

// "&Nový": empties the document but keeps the station kinds for a station list entered again.
void NewDocument(DiagramDocument& doc);

// Asks for a file and reads it; every failure is reported and leaves the document as it was. Only a
// regular file up to MaxDiagramFileSize is read. Returns true when the caller must draw the diagram
// again (always, except after a cancelled dialog).
bool OpenGraph(DiagramDocument& doc, EditorPorts& ports, const LabelMetrics& metrics);

// Asks for a file and writes the document to it through a temporary file, so that a failed save never
// harms the file already there. Nothing happens without a document.
void SaveGraph(DiagramDocument& doc, EditorPorts& ports);

} // namespace grafikon
