#pragma once

// What the diagram editor's fuzz targets share: the small diagram they start from and a plain measure of
// label texts.

#include "OffscreenGui.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/PathLabels.h"

// Six pixels a character: labels made with it need no font database.
int PlainTextWidth(const QString& text);
grafikon::LabelMetrics PlainLabelMetrics();

// Three stations of three kinds, a passenger train with a stay, a delay and a bare kilometre, a
// cancelling freight train on demand, one placed label and the minute digits.
grafikon::DiagramDocument SeedDiagram();
