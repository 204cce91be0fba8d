#pragma once

#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"

#include <vector>

namespace grafikon {

// The station numbers of the kilometre strip: first column (right edge 35) or second (right edge 20).
std::vector<bool> StripSecondColumn(const DiagramDocument& doc, const DiagramGeometry& g);

} // namespace grafikon
