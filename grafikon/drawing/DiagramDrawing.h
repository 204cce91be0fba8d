#pragma once

#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/drawing/DiagramIndex.h"
#include "grafikon/drawing/LabelImageStore.h"
#include "grafikon/drawing/ZoomMeasures.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

namespace grafikon {

// What a picture of the diagram shows: the document as it was at a revision, seen at a zoom from scroll
// positions, with a train highlighted or none, the time axis at a height.
struct FrameContent {
    std::uint64_t revision = 0;
    int zoomLevel = 0;
    double scale = 0.0;
    int hScrollPos = 0;
    int vScrollPos = 0;
    bool findActive = false;
    QString foundTrainNumber;
    int axisY = 0;
};

// What the last showing of a view changed of the picture: the part of it that a scroll step moved, where
// that part lies now and by how much it moved; everything else was drawn anew. Nothing was moved by a
// fresh drawing; a showing of the view the picture shows already leaves all of it where it is.
struct FrameChange {
    QRect moved;
    QPoint by;
};

// The picture the paint box shows, and what it shows of the diagram: none until a diagram was drawn.
struct DiagramFrame {
    QImage image;
    std::optional<FrameContent> shown;
    FrameChange change;
    // How many showings drew into the picture, afresh or by a scroll step; one that found the view
    // shown already drew nothing. What a held key or a step against an end costs is counted by it.
    std::int64_t drawings = 0;
};

// The diagram drawn as a view of its document: the picture the paint box shows with what it shows (the
// frame), and what drawing derives from the document and keeps between drawings: where the parts lie
// (the index), what the zooms drawn measured, and the train labels' turned images. The main window owns
// one, and so does every test, benchmark and fuzz target that draws; the drawing reads the document as
// const and writes only here. What is kept is made from the document at a revision and, as far as a
// later change of the document touches it, made anew by the next drawing that uses it.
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
};

// The document's index as it is now, as the drawing keeps it.
const DiagramIndex& CurrentIndex(DiagramDrawing& drawing, const DiagramDocument& doc);
// The measures of the zoom drawn, made first when that zoom was not drawn before, and those of the
// stations anew when the stations have changed since.
ZoomMeasures& CurrentMeasures(DiagramDrawing& drawing, const DiagramDocument& doc, const DiagramGeometry& g);

} // namespace grafikon
