#pragma once

#include "grafikon/drawing/CanvasBands.h"
#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/drawing/DiagramFrame.h"
#include "grafikon/drawing/DiagramIndex.h"
#include "grafikon/drawing/LabelImageStore.h"
#include "grafikon/drawing/PathPens.h"
#include "grafikon/drawing/ZoomMeasures.h"

namespace grafikon {

// The diagram drawn as a view of its document: the picture the paint box shows with what it shows (the
// frame), and what drawing derives from the document and keeps between drawings: where the parts lie
// (the index), what the zooms drawn measured, the train labels' turned images and widths, and the trains'
// category pens. The main window owns one, and so does every test, benchmark and fuzz target that draws;
// the drawing reads the document as const and writes only here. What is kept is made from some of the
// document's lists (MadeFrom.h names them) and made anew by the next drawing that uses it once one of
// them has changed. How the body is cut into bands drawn side by side is the drawing's own choice too.
struct DiagramDrawing {
    DiagramDrawing() = default;
    // Its index in cells of the grain given.
    explicit DiagramDrawing(IndexGrain grain) : index(grain) {}
    DiagramDrawing(const DiagramDrawing&) = delete;
    DiagramDrawing& operator=(const DiagramDrawing&) = delete;

    // Forgets the picture, keeping what was made for it: the next drawing draws the view afresh.
    void forgetPicture() { frame.shown.reset(); }

    DiagramFrame frame;
    DiagramIndex index;
    KeptMeasures measures;
    LabelImageStore labelImages;
    TrainCategoryPens trainPens;
    PathDiscs pathDiscs;   // every disc made before the first paths are drawn, for the bands to share
    PathPieces pathPieces; // the last drawing's, whose storage the next one takes over
    BandChoice bands;
};

// The document's index as it is now, as the drawing keeps it.
const DiagramIndex& CurrentIndex(DiagramDrawing& drawing, const DiagramDocument& doc);
// The measures of the zoom drawn, made first when that zoom was not drawn before, and those of the
// stations anew when the stations have changed since.
ZoomMeasures& CurrentMeasures(DiagramDrawing& drawing, const DiagramDocument& doc, const DiagramGeometry& g);

} // namespace grafikon
