#include "simulator/windows/EditorContext.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelRepaint.h"

EditorFillingScope::EditorFillingScope(SimState& state) : state_(state), was_(state.EditorFilling) {
    state_.EditorFilling = true;
}

EditorFillingScope::~EditorFillingScope() {
    state_.EditorFilling = was_;
}

void RedrawEditorView(SimState& state) {
    RepaintActivePanel(state);
    ShowPanel(state);
}
