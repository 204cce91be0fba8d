/*
 * Brings the drawing's kept index and zoom measures up to date with the document, each through
 * what keeps it.
 */
#include "grafikon/drawing/DiagramDrawing.h"

namespace grafikon {

const DiagramIndex& CurrentIndex(DiagramDrawing& drawing, const DiagramDocument& doc) {
    return CurrentIndex(drawing.index, doc);
}

ZoomMeasures& CurrentMeasures(DiagramDrawing& drawing, const DiagramDocument& doc, const DiagramGeometry& g) {
    return drawing.measures.of(doc).atZoom(g.z);
}

} // namespace grafikon
