#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include "simulator/panel/PanelFrameState.h"

#include <cstdint>

struct SimState;
struct PanelView;

// Draws element index of the kind of the panel shown, which shows `look` (DrawableLook), as its row draws
// it (DrawDrawable). The first drawing of an element in a look notes the pixels its drawer sets; a later
// one in the same look sets those pixels again instead of drawing, and leaves the canvas as it was. A
// drawing with a call that set pixels otherwise than by runs (see PanelWrittenRuns) is always drawn, and
// so is every element while the canvas keeps no sprites (PanelCanvasState::KeepSprites).
void DrawKeptElement(PanelView& view, const SimState& state, DrawableKind kind, int index,
                     std::uint32_t look);
