#pragma once

#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"
#include "grafikon/model/ZoomCommands.h"

#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>
#include <vector>

namespace grafikon {

// The train labels' images that zoom clicks from the view shown would draw, made while the window waits
// for the user, so that the first click onto a zoom finds them made: the view of every zoom that
// "Zvětšit" and "Změnšit" reach from the view shown, the nearest first, with what those views measure
// (the label widths, the legend). Only the views' labels are made, so the images kept stay those of a
// few views however large the diagram. A label with its image in a view's font size is passed over:
// nothing is made twice. The images go into the drawing that shows the view, which keeps them; a change
// of the document ends the work until it begins again from the view the window then shows.
class LabelImagesAhead {
public:
    // Begins anew from the view shown in a paint box of this size, unless the work began from the same
    // view of the same document already.
    void follow(const DiagramDocument& doc, const DiagramView& shown, QSize box);
    // Makes the images one label at a time into the drawing while `goOn` says so; true while some are
    // left to make.
    bool work(DiagramDrawing& drawing, const DiagramDocument& doc, const std::function<bool()>& goOn);
    bool done() const { return finished_; }

private:
    // The views the clicks reach one way, "Zvětšit" or "Změnšit": the last one reached, with its bars.
    struct Way {
        int delta = 0;
        DiagramView view;
        ScrollState bars;
        bool ended = false;
    };
    // Takes the next view whose labels are made: a click further one way or the other, in turn; false
    // when both ways have reached their last zoom.
    bool nextView(DiagramDrawing& drawing, const DiagramDocument& doc);

    std::uint64_t revision_ = 0;
    QSize box_;
    DiagramView shown_;
    bool finished_ = true;
    bool begun_ = false; // the ways set out from the view shown
    Way in_{+1, {}, {}, false};
    Way out_{-1, {}, {}, false};
    bool inwards_ = true; // the next view is the next "Zvětšit" one
    // The view whose labels are being made: its zoom and place, and the labels that may show in it.
    DiagramView view_;
    QRect area_;
    std::vector<std::uint32_t> candidates_;
    size_t next_ = 0;
};

} // namespace grafikon
