#pragma once

#include "simulator/panel/PanelViewGuard.h"

struct SimState;
struct PanelView;

// Brings the panel image up to date with the state, after each handled event and each tick: a full
// repaint when the panel shown or the editor mode changed since the last one (and always for the editor
// mode's network view), else each element whose look changed drawn again alone, on top, as the full
// repaint drew it (switch levers first). With the planned-occupancy chart shown, the chart is drawn again
// at each new minute, in full at every tenth. Nothing happens before the first paint made the image.
// True when something shown may have changed.
bool DrawPanelFromState(PanelView& view, const SimState& state, bool chartShown);
