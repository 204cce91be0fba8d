#pragma once

struct SimState;

// The editor's numeric fields and check boxes, by the number of their control.

// Stores the value of a spin edit of either editor page into the selected record; false when nothing
// is selected for it.
bool StoreEditorSpin(SimState& state, int spinEdit, int value);
// Stores a check box (CheckBox1..CheckBox6) of the network page.
bool StoreEditorCheck(SimState& state, int checkBox, bool checked);
