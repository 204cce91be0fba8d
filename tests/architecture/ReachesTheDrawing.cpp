// Compiled as a source of the diagram document's library (tests/CMakeLists.txt), which must refuse it:
// the drawing is out of the document's and the commands' reach however its header is spelt.
#include "../../grafikon/drawing/DiagramDrawing.h"

int DrawingBytes() {
    return int(sizeof(grafikon::DiagramDrawing));
}
