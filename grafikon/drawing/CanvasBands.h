#pragma once

#include "grafikon/drawing/BandHelpers.h"
#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/drawing/PixelCanvas.h"

#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

namespace grafikon {

// A canvas drawn in bands of rows side by side. A part of the diagram covers the same pixels whatever the
// canvas clips, so that parts drawn in the same order in every band come out as drawn on the whole canvas;
// and a band writes only its own rows, so that bands drawn at once never write the same pixel.

// How a drawing cuts the body into bands, and who draws them: the drawing's own choice, which the tests
// and benchmarks set.
struct BandChoice {
    // None: as many as the work in view and the processors pay for (ChosenBandCount), and one while
    // the bands drawn lately have not paid on this machine (BandHelpers::bandsPay); else so many.
    int count = 0;
    // The threads that draw bands beside the drawing thread; none: the program's (ProgramBandHelpers).
    BandHelpers* helpers = nullptr;
};

// The processors this program may run on.
int UsableProcessors();

// The work a band must have to pay for a thread beside the drawing thread, in nanoseconds of one
// processor as the drawing estimates them (PathWork, ComposingWork). Drawn in bands, the parts that reach
// across two bands are drawn in both, which costs 5 to 15 percent more in all, and a helper may not run
// at once on a busy machine: a band pays only where it saves milliseconds.
inline constexpr std::int64_t WorkPerBand = 2'000'000;

// How many bands a part of the body of this area is drawn in when drawing it is so much work: one per
// processor the program may use up to MostBands, where each band gets WorkPerBand at least and 128 rows,
// so that a drawing that would not gain from another thread (a scroll step's strip, a sparse view) is
// drawn on this thread alone.
int ChosenBandCount(const QRect& area, std::int64_t work, int processors);

// The canvas cut into that many bands of rows from the top, their heights differing by a row at most.
std::vector<PixelCanvas> CutIntoBands(const PixelCanvas& canvas, int count);

// A sprite and where on the canvas its top left corner goes.
struct PlacedSprite {
    QPoint corner;
    const Sprite* sprite;
};
// About how many nanoseconds composing the sprites takes one processor, in the units of WorkPerBand.
std::int64_t ComposingWork(const std::vector<PlacedSprite>& placed);
// Composes the sprites over the canvas one after another, in bands as the choice says.
void ComposeInBands(const PixelCanvas& canvas, const BandChoice& choice,
                    const std::vector<PlacedSprite>& placed);

// The canvas cut into bands as the choice says, for so much work, each band drawn once by `draw` on this
// thread or beside it; all have ended when it returns. An exception that drawing a band threw is thrown
// here once every band has ended. `draw` may write nothing the bands share but their own rows.
void DrawInBands(const PixelCanvas& canvas, const BandChoice& choice, std::int64_t work,
                 const std::function<void(PixelCanvas&)>& draw);
// The same in two steps, for a drawing that sorts its parts by band before the bands begin: the bands
// DrawInBands would cut, and each of them drawn once by `draw`, given its place among them.
std::vector<PixelCanvas> ChosenBands(const PixelCanvas& canvas, const BandChoice& choice, std::int64_t work);
void DrawEachBand(std::vector<PixelCanvas>& bands, const BandChoice& choice,
                  const std::function<void(PixelCanvas&, std::size_t)>& draw);

} // namespace grafikon
