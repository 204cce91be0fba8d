#pragma once

struct SimState;

// Size of the off-screen panel image.
inline constexpr int PanelImageWidth = 700;
inline constexpr int PanelImageHeight = 370;

// Creates the panel image when it does not exist yet.
void EnsurePanelBitmap(SimState& state);

// Rebuilds the image of the active panel in full.
void RepaintActivePanel(SimState& state);
