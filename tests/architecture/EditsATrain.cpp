// Compiled as a source of the diagram's drawing (tests/CMakeLists.txt), which must refuse it: the
// editor's commands are out of the drawing's reach however their header is spelt.
#include "../../grafikon/model/TrainEditing.h"

void TickCancelling(grafikon::DiagramDocument& doc) {
    grafikon::SetCancelling(doc, 0, true);
}
