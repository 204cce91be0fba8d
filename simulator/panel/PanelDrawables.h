#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include "simulator/panel/PanelFrameState.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct SimState;
struct PanelView;

// The elements of both panels by kind: one row per kind (PanelDrawables.cpp) names its records, its look
// and its drawer. A look is what an element shows, as one number: while the number stays the same, drawing
// the element again gives the same pixels (its place never changes). Each kind's look is defined beside
// its drawer; a kind without one always looks the same.

// Draws element index of the kind with the canvas as the caller leaves it, as a full repaint does.
void DrawDrawable(PanelView& view, const SimState& state, DrawableKind kind, int index);

// What the element shows now; 0 for a kind whose look never changes or a number outside its records.
std::uint32_t DrawableLook(const SimState& state, DrawableKind kind, int index);

// Takes every drawn element's look anew. An element is drawn again alone when what its drawing follows
// changed (for a switch lever its direction only, SwitchLeverOwnLook): those keep their new look and have
// their positions in `drawn` added to `changed`, in order.
void TakeLooks(const SimState& state, std::vector<PanelDrawnElement>& drawn,
               std::vector<std::size_t>& changed);
