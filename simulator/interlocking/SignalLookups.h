#pragma once

struct SimState;

// Finding signals by their place on the track, over the shown signal box's signal table.

// The first signal at section `section` (when not 0) or switch `sw` (when not 0) with key `direction`; 0
// when none.
int FindSignalAtElement(const SimState& state, int section, int sw, int direction);
// Whether the element has a signal for a walk in direction d. At a switch the key is 0 for direction 0
// and, for direction 1, 1 or 2 by the branch the switch lies for.
bool HasSignalAtElement(const SimState& state, int section, int sw, int d);
// Whether switch sw lies against the branch a walk comes from, section `fromSection` or switch
// `fromSwitch`.
bool SwitchNotSetFromSection(const SimState& state, int fromSection, int sw);
bool SwitchNotSetFromSwitch(const SimState& state, int fromSwitch, int sw);
