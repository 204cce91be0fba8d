#pragma once

#include "common/SafeSave.h"
#include "grafikon/model/CommandsGuard.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramFileLayouts.h"
#include "grafikon/model/PathLabels.h"

#include <QByteArray>
#include <QString>

namespace grafikon {

enum class GvdReadResult { Ok, NotADiagram, ReadError };

// Written over with its header last: the reader refuses a file whose header is zeros, or a beginning of
// it followed by zeros ("Toto není soubor s grafikonem.").
inline constexpr WritingOver DiagramWritingOver{WritingOver::Way::HeaderLast, 1 + GvdHeaderCapacity};

// Reads a diagram file of any version into doc. The header is checked before anything is touched, and
// the document is replaced only when the whole file was read, every count and length holds and no byte
// follows the last section; otherwise doc stays as it was. Route points are kept as the file has them,
// also those past the station list. Version 1 replaces only the stations and trains. After a good read
// the kinds are linked, the kilometre table built and the labels made where the file has none.
GvdReadResult ReadDiagram(DiagramDocument& doc, const QByteArray& bytes, const QString& fileName,
                          const LabelMetrics& metrics);

// The current version's bytes of the document.
QByteArray WriteDiagram(const DiagramDocument& doc);

} // namespace grafikon
