#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include "simulator/panel/PanelFrameState.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct SimState;
struct PanelView;

// Draws element index of the kind with the canvas as the caller leaves it, as a full repaint does.
void DrawDrawable(PanelView& view, const SimState& state, DrawableKind kind, int index);

// What the element shows now, as one number: while the number stays the same, drawing the element
// again gives the same pixels (its place never changes).
std::uint32_t DrawableLook(const SimState& state, DrawableKind kind, int index);

// Takes every drawn element's look anew: those whose look changed keep the new one and have their
// positions in `drawn` added to `changed`, in order.
void TakeLooks(const SimState& state, std::vector<PanelDrawnElement>& drawn,
               std::vector<std::size_t>& changed);
