#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include "simulator/station/PanelElements.h"

struct SimState;
struct PanelView;
class PanelCanvas;

// Size of the off-screen panel image.
inline constexpr int PanelImageWidth = 700;
inline constexpr int PanelImageHeight = 370;

// Creates the panel image and paints it in full when it does not exist yet (its first paint).
void EnsurePanelBitmap(PanelView& view, const SimState& state);

// Rebuilds the image of the active panel in full (creating it when needed); the first full repaint of a
// panel captures its background before any button is drawn. Notes in the frame what each element shows,
// so that later changes draw only what changed (see PanelFrame.h). The canvas is left with the settings
// it had.
void RepaintActivePanel(PanelView& view, const SimState& state);

// A panel's track drawing: black, 4 wide; a diagonal kind-1 line diagonalWidth wide.
void DrawPanelLines(PanelCanvas& canvas, const PanelLineList& lines, int diagonalWidth);
