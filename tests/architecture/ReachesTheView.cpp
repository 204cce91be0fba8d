// Compiled as a source of each operations' library (tests/CMakeLists.txt), which must refuse it: the
// panel's view is out of the operations' reach however its header is spelt.
#include "../../simulator/panel/PanelView.h"

int ViewBytes() {
    return int(sizeof(PanelView));
}
