#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include "simulator/panel/PanelFrameState.h"

#include <cstdint>

struct SimState;
struct PanelView;

// Draws element index of the kind of the panel shown, which shows `look` (DrawableLook), with the canvas
// as the caller leaves it, and leaves the canvas as its drawer does. The first drawing of an element in
// a look notes the pixels its drawer sets; a later one in the same look, with the same canvas settings,
// sets those pixels again instead of drawing. A drawing with a call that set pixels otherwise than by runs
// (see PanelWrittenRuns) is always drawn, and so is every element while the canvas keeps no sprites
// (PanelCanvasState::KeepSprites).
void DrawKeptElement(PanelView& view, const SimState& state, DrawableKind kind, int index,
                     std::uint32_t look);
