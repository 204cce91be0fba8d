#pragma once

#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/model/DiagramDocument.h"

#include <QFontMetrics>
#include <QStringList>

namespace grafikon {

// The legend entries "n - name" laid greedily into lines no wider than maxWidth.
QStringList LegendLines(const DiagramDocument& doc, const QFontMetrics& metrics, int maxWidth);

} // namespace grafikon
