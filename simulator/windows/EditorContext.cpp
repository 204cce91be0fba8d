/*
 * Saves EditorFilling, sets it, and restores the saved value on destruction, so nested scopes
 * unwind correctly.
 */
#include "simulator/windows/EditorContext.h"

#include "simulator/app/SimState.h"

EditorFillingScope::EditorFillingScope(SimState& state) : state_(state), was_(state.EditorFilling) {
    state_.EditorFilling = true;
}

EditorFillingScope::~EditorFillingScope() {
    state_.EditorFilling = was_;
}
