/*
 * Makes train label images ahead of zoom clicks. `follow` resets the walk whenever the document
 * revision, paint box or shown view changes. `work` then asks `nextView` for one zoom view after
 * another, lists that view's candidate labels and places each through a `TrainLabelPlacer`, which
 * stores the images in the drawing. `nextView` alternates between a zoom-in way and a zoom-out
 * way, each starting from the shown view and keeping its own last view and bars. `goOn` is checked
 * between labels, so the work can stop at any label and resume from `next_`.
 */
#include "grafikon/drawing/LabelImagesAhead.h"

#include "grafikon/drawing/DiagramFrame.h"
#include "grafikon/drawing/DiagramRendering.h"
#include "grafikon/drawing/LabelImages.h"

namespace grafikon {

namespace {

bool SameView(const DiagramView& a, const DiagramView& b) {
    return a.ZoomLevel == b.ZoomLevel && a.Scale == b.Scale && a.HScrollPos == b.HScrollPos &&
           a.VScrollPos == b.VScrollPos;
}

DiagramGeometry GeometryOf(const DiagramDocument& doc, const DiagramView& view) {
    return {view.ZoomLevel, view.Scale, doc.MaxKm()};
}

} // namespace

void LabelImagesAhead::follow(const DiagramDocument& doc, const DiagramView& shown, QSize box) {
    // Following the same view of the same revision again keeps the walk's place; if the walk has
    // not begun, the reset below is repeated, which changes nothing.
    if (begun_ && doc.Revision() == revision_ && box == box_ && SameView(shown, shown_))
        return;
    revision_ = doc.Revision();
    box_ = box;
    shown_ = shown;
    begun_ = false;
    // With no document there is nothing to make, so `work` ends at once.
    finished_ = doc.NoDocument();
    candidates_.clear();
    next_ = 0;
}

bool LabelImagesAhead::work(DiagramDrawing& drawing, const DiagramDocument& doc,
                            const std::function<bool()>& goOn) {
    if (!finished_ && (doc.Revision() != revision_ || doc.NoDocument()))
        finished_ = true; // what was found to make belongs to the document as it was
    while (!finished_ && goOn()) {
        // The current view's list is used up, so the next view is taken; `continue` re-checks
        // `finished_` and `goOn` before its labels are placed.
        if (next_ == candidates_.size()) {
            if (!nextView(drawing, doc))
                finished_ = true;
            continue;
        }
        // One placer per run over a view, built for that view's geometry and body area.
        TrainLabelPlacer placer(drawing, doc, GeometryOf(doc, view_), area_);
        do {
            const std::uint32_t found = candidates_[next_++];
            if (found < doc.TrainLabels().size())
                placer.place(found);
        } while (next_ < candidates_.size() && goOn());
    }
    return !finished_;
}

bool LabelImagesAhead::nextView(DiagramDrawing& drawing, const DiagramDocument& doc) {
    if (!begun_) {
        // The bars as the drawing of the view shown left them, which the zoom commands start from.
        const ScrollState bars = BarsOf(DiagramExtent(drawing, doc, shown_, box_));
        // A way that starts at its own zoom limit is ended from the outset and is never taken.
        in_ = {+1, shown_, bars, shown_.ZoomLevel >= MaxZoomLevel};
        out_ = {-1, shown_, bars, shown_.ZoomLevel <= MinZoomLevel};
        inwards_ = true;
        begun_ = true;
    }
    // The zoom-in way is taken when it is still open and either it is its turn or the zoom-out way
    // has ended; otherwise the zoom-out way is taken if it is open. For example, with both open
    // and `inwards_` true, the order is in, out, in, out.
    Way* way = !in_.ended && (inwards_ || out_.ended) ? &in_ : !out_.ended ? &out_ : nullptr;
    if (!way)
        return false;
    // The next turn goes to the other way.
    inwards_ = way == &out_;
    // The click, and the view as the window shows it: its scroll positions kept within the ranges.
    ZoomStep(way->view, way->bars, box_, way->delta);
    ClampToExtent(way->view, DiagramExtent(drawing, doc, way->view, box_));
    // Measured again after clamping, so the bars and body area are those of the clamped view.
    const DrawResult extent = DiagramExtent(drawing, doc, way->view, box_);
    way->bars = BarsOf(extent);
    way->ended = way->delta > 0 ? way->view.ZoomLevel >= MaxZoomLevel : way->view.ZoomLevel <= MinZoomLevel;
    view_ = way->view;
    area_ = BodyArea(doc, view_, box_, extent);
    candidates_.clear();
    next_ = 0;
    // An empty body area leaves no candidates, so the next call goes straight on to another view.
    if (!area_.isEmpty())
        candidates_ = TrainLabelPlacer(drawing, doc, GeometryOf(doc, view_), area_).candidates();
    return true;
}

} // namespace grafikon
