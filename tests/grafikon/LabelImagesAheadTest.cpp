// The train labels' images made ahead while the window waits: what the zoom clicks from the view shown
// draw, in every font size, none made twice, none left behind by a change of the document.

#include "grafikon/drawing/LabelImagesAhead.h"
#include "LabelImageChecks.h"
#include "NetworkDiagram.h"
#include "grafikon/drawing/DiagramFrame.h"
#include "grafikon/model/LabelEditing.h"
#include "grafikon/model/LabelMaking.h"
#include "grafikon/model/ZoomCommands.h"

#include <gtest/gtest.h>

using namespace grafikon;

namespace {

constexpr QSize Box(900, 600);

// A network opened at zoom 4 and drawn, by default a little off the middle of the day and the line.
struct OpenedNetwork {
    explicit OpenedNetwork(QPoint scrolled = {200, 150}) {
        doc = NetworkDiagram(60, 300);
        view.ZoomLevel = 4;
        view.Scale = 2.0;
        CreateTrainLabels(doc, view.labelMetrics());
        BuildTimeLabels(doc);
        view.HScrollPos = scrolled.x();
        view.VScrollPos = scrolled.y();
        show();
    }
    void show() { bars = BarsOf(ShowView(drawing, Box, doc, view)); }
    // Makes images ahead from the view shown until all are made, a few labels at a time.
    void makeAhead() {
        ahead.follow(doc, view, Box);
        int steps = 0;
        while (ahead.work(drawing, doc, [&] { return ++steps % 7 != 0; }))
            ASSERT_LT(steps, 1'000'000) << "never done";
    }

    DiagramDocument doc;
    DiagramView view;
    DiagramDrawing drawing;
    ScrollState bars;
    LabelImagesAhead ahead;
};

// Clicks through every zoom either way from the view shown, the images made ahead: no click makes a
// label image, and every image shows its label as it is.
void ExpectZoomClicksFindEveryImageMade(OpenedNetwork& opened) {
    const DiagramView shown = opened.view;
    for (int c = 0; c < PaintBoxFontClasses; ++c)
        EXPECT_GT(LabelImagesInSize(opened.drawing, opened.doc, c), 0) << "font size " << c;
    const LabelImageKeys made = KeysOfLabelImages(opened.drawing, opened.doc);
    for (bool in : {true, false}) {
        opened.view = shown;
        opened.show();
        while ((in ? ZoomIn : ZoomOut)(opened.view, opened.bars, Box)) {
            opened.show();
            EXPECT_EQ(KeysOfLabelImages(opened.drawing, opened.doc), made)
                << "the click onto zoom " << opened.view.ZoomLevel;
        }
    }
    ExpectLabelImagesShowTheirLabels(opened.drawing, opened.doc);
}

} // namespace

// Made ahead from the view shown, the images are there in every font size, and no click through the
// zooms either way makes one: each zoom's first drawing finds every image it draws. From the middle and
// from the far end of both scroll bars, where the views the clicks reach are kept within the ranges.
TEST(LabelImagesAhead, ZoomClicksEitherWayFindEveryImageMade) {
    for (const QPoint scrolled : {QPoint(200, 150), QPoint(100000, 100000)}) {
        SCOPED_TRACE(scrolled.x());
        OpenedNetwork opened(scrolled);
        opened.makeAhead();
        EXPECT_TRUE(opened.ahead.done());
        ExpectZoomClicksFindEveryImageMade(opened);
    }
}

// The same view again finds the work done; from a view scrolled elsewhere, only the labels not made yet
// are made.
TEST(LabelImagesAhead, NothingIsMadeTwice) {
    OpenedNetwork opened;
    opened.makeAhead();
    const LabelImageKeys first = KeysOfLabelImages(opened.drawing, opened.doc);
    opened.ahead.follow(opened.doc, opened.view, Box);
    EXPECT_TRUE(opened.ahead.done());
    opened.view.HScrollPos += 60;
    opened.view.VScrollPos -= 40;
    opened.show();
    opened.makeAhead();
    const LabelImageKeys second = KeysOfLabelImages(opened.drawing, opened.doc);
    int added = 0;
    for (size_t i = 0; i < first.size(); ++i)
        for (int c = 0; c < PaintBoxFontClasses; ++c) {
            if (first[i][size_t(c)] != 0)
                EXPECT_EQ(second[i][size_t(c)], first[i][size_t(c)]) << i << " in font size " << c;
            else if (second[i][size_t(c)] != 0)
                ++added;
        }
    EXPECT_GT(added, 0); // the other place shows other labels
}

// Labels turned, copied and deleted while the images are being made: the work stops at the change and,
// begun anew from the same view, makes every image the zoom clicks from there draw, each showing its
// label as it is now.
TEST(LabelImagesAhead, AChangeOfTheLabelsInBetweenLeavesNoImageBehind) {
    OpenedNetwork opened;
    const LabelImageKeys drawn = KeysOfLabelImages(opened.drawing, opened.doc);
    // The first label at or after `from` with an image made ahead.
    const auto madeAhead = [&](size_t from) {
        const LabelImageKeys now = KeysOfLabelImages(opened.drawing, opened.doc);
        for (size_t i = from; i < now.size(); ++i)
            if (now[i] != drawn[i])
                return i;
        return now.size();
    };
    // Made ahead a few at a time until three labels have images made ahead.
    opened.ahead.follow(opened.doc, opened.view, Box);
    int steps = 0;
    size_t turned = 0;
    size_t copied = 0;
    size_t deleted = 0;
    do {
        ASSERT_TRUE(opened.ahead.work(opened.drawing, opened.doc, [&] { return ++steps % 10 != 0; }));
        turned = madeAhead(0);
        copied = madeAhead(turned + 1);
        deleted = madeAhead(copied + 1);
    } while (deleted == opened.doc.TrainLabels().size());
    // One turned and moved, another copied, the third deleted.
    LabelDrag drag;
    drag.index = int(turned) + 1;
    drag.dragged = {500, 200, 560, 214};
    drag.newAngle = 0.7;
    PlaceLabel(opened.doc, opened.view, drag, false, true);
    EXPECT_FALSE(opened.ahead.work(opened.drawing, opened.doc, [] { return true; })); // stopped by the change
    EXPECT_EQ(KeysOfLabelImages(opened.drawing, opened.doc)[turned],
              (std::array<qint64, PaintBoxFontClasses>{}));
    opened.show();
    LabelDrag removed;
    removed.index = int(deleted) + 1;
    DeleteLabel(opened.doc, removed);
    drag.index = int(copied) + 1;
    PlaceLabel(opened.doc, opened.view, drag, true, false); // the copy is put first
    opened.show();
    opened.makeAhead();
    EXPECT_EQ(opened.doc.TrainLabels()[turned + 1].Angle, 0.7);
    ExpectZoomClicksFindEveryImageMade(opened);
}
