#pragma once

#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/drawing/PixelCanvas.h"

#include <QRect>
#include <functional>
#include <vector>

namespace grafikon {

// A canvas drawn in bands of rows side by side, a band on each processor the program may use. A part of
// the diagram covers the same pixels whatever the canvas clips, so that parts drawn in the same order in
// every band come out as drawn on the whole canvas; and a band writes only its own rows, so that bands
// drawn at once never write the same pixel.

// The processors this program may run on.
int UsableProcessors();

// How many bands a canvas of that area is drawn in with so many processors: one per processor up to four,
// none lower than 128 rows nor smaller than 256 x 256 pixels, where a band would cost more to set up than
// it saves.
int BandCount(const QRect& area, int processors);

// The canvas cut into that many bands of rows from the top, their heights differing by a row at most.
std::vector<PixelCanvas> CutIntoBands(const PixelCanvas& canvas, int count);

// Draws every band: the first on this thread, the others side by side on threads of their own, all ended
// before it returns. An exception that drawing a band threw is thrown here once every band has ended.
// `draw` may write nothing the bands share but their own rows.
void DrawBandsSideBySide(std::vector<PixelCanvas>& bands, const std::function<void(PixelCanvas&)>& draw);

// The canvas cut into as many bands as its area and the processors call for, drawn side by side.
void DrawInBands(const PixelCanvas& canvas, const std::function<void(PixelCanvas&)>& draw);

} // namespace grafikon
