/*
 * Compares a drawing kept across commands with one made from nothing: FreshPicture renders the
 * view into a new DiagramDrawing, and KeptDrawing::show renders through the kept one and expects
 * identical images.
 */
#include "DrawnAfresh.h"

#include "grafikon/drawing/DiagramFrame.h"

#include <gtest/gtest.h>

using namespace grafikon;

QImage FreshPicture(const DiagramDocument& doc, DiagramView view, QSize box) {
    DiagramDrawing fresh;
    ShowView(fresh, box, doc, view);
    return fresh.frame.image;
}

DrawResult KeptDrawing::show(const DiagramDocument& doc, DiagramView& view, const std::string& after) {
    const DrawResult drawn = ShowView(drawing, box, doc, view);
    EXPECT_TRUE(drawing.frame.image == FreshPicture(doc, view, box))
        << "after " << after << ", the view kept shows another picture than a fresh drawing";
    return drawn;
}
