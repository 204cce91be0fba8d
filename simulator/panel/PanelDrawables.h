#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include "simulator/panel/PanelFrameState.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct SimState;
struct PanelView;

// The elements of both panels by kind: one row per kind (PanelDrawables.cpp) holds everything its drawing
// needs: its records, its look, its drawer, the canvas settings its drawing starts from and whether it is
// drawn from the panel's background. A look is what an element shows, as one number: while the number
// stays the same, drawing the element again gives the same pixels (its place never changes). Each kind's
// look is defined beside its drawer; a kind without one always looks the same.

// The kinds a full repaint of the panel draws, in its order: a later kind lies over an earlier one.
std::span<const DrawableKind> PanelDrawingOrder(StationPanel panel);

// How many elements of the kind a full repaint of the panel shown draws, numbered from 1: none of a kind
// drawn from the panel's background while the view has not kept that background.
int DrawableCount(const PanelView& view, const SimState& state, DrawableKind kind);

// Whether an element of the kind can look otherwise than it does (the kind has a look).
bool DrawableLookCanChange(DrawableKind kind);

// Draws element index of the kind as a full repaint draws it: from its row's canvas settings, whatever
// the canvas was left with. It leaves the canvas as its drawer does.
void DrawDrawable(PanelView& view, const SimState& state, DrawableKind kind, int index);

// What the element shows now; 0 for a kind whose look never changes or a number outside its records.
std::uint32_t DrawableLook(const SimState& state, DrawableKind kind, int index);

// Takes every drawn element's look anew. An element is drawn again alone when what its drawing follows
// changed (for a switch lever its direction only, SwitchLeverOwnLook): those keep their new look and have
// their positions in `drawn` added to `changed`, in order.
void TakeLooks(const SimState& state, std::vector<PanelDrawnElement>& drawn,
               std::vector<std::size_t>& changed);
