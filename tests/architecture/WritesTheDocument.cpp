// Compiled as a source of the diagram's drawing (tests/CMakeLists.txt), which must refuse it: the
// document's own commands are out of the drawing's reach however their header is spelt.
#include "../../grafikon/model/DocumentCommands.h"

void ForgetTheTrains(grafikon::DiagramDocument& doc) {
    grafikon::DocumentCommands::RemoveTrains(doc);
}
