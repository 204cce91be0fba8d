// Zoom steps: their range, the view's relative place and which steps renew the label images.

#include "grafikon/model/ZoomCommands.h"
#include "DiagramFixture.h"
#include "grafikon/model/LabelImages.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace grafikon;

TEST(ZoomCommands, StepsWithinTheRangeKeepTheRelativePlace) {
    DiagramDocument doc = FixtureDocument();
    DiagramView view;
    const QSize box(1000, 500);
    ScrollState bars{(2960 - 1000) / 5, 100, true, 600};
    view.HScrollPos = bars.horizontalMax / 2;
    ASSERT_TRUE(ZoomIn(view, doc, bars, box));
    EXPECT_EQ(view.ZoomLevel, 5);
    EXPECT_EQ(view.Scale, 2.5);
    EXPECT_EQ(bars.horizontalMax, (3680 - 1000) / 5);
    EXPECT_EQ(view.HScrollPos, bars.horizontalMax / 2);
    EXPECT_EQ(bars.graphHeight, 750);
    EXPECT_TRUE(doc.RedrawAll);
    EXPECT_FALSE(doc.RebuildLabelImages);
}

TEST(ZoomCommands, EndsOfTheRangeDoNothing) {
    DiagramDocument doc;
    DiagramView view;
    ScrollState bars;
    view.ZoomLevel = 21;
    EXPECT_FALSE(ZoomIn(view, doc, bars, QSize(800, 600)));
    view.ZoomLevel = 2;
    EXPECT_FALSE(ZoomOut(view, doc, bars, QSize(800, 600)));
    EXPECT_EQ(view.ZoomLevel, 2);
    EXPECT_EQ(ZoomCaption(21), QStringLiteral("525 %"));
    EXPECT_EQ(ZoomCaption(2), QStringLiteral("50 %"));
}

namespace {

// Draws every label as a full drawing does, which then has made the images the document asked for.
void DrawAllLabels(DiagramDocument& doc, const DiagramView& view) {
    QImage image(1, 1, QImage::Format_ARGB32);
    QPainter p(&image);
    const QRect everywhere(-1000000, -1000000, 2000000, 2000000);
    DrawTrainLabels(p, doc, DiagramGeometry{view.ZoomLevel, view.Scale, 14}, everywhere);
    doc.RebuildLabelImages = false;
}

} // namespace

// Labels are drawn from images the document keeps. After any zoom step, in or out, every label shows in
// the font of the new level: where the fonts change, no image of the old level is drawn again.
TEST(ZoomCommands, LabelsShowInTheFontOfTheNewLevel) {
    for (int from = MinZoomLevel; from <= MaxZoomLevel; ++from) {
        for (const bool in : {true, false}) {
            DiagramDocument doc = FixtureDocument();
            TTrainLabel fast; // drawn in the larger sans-serif font
            fast.Text = QStringLiteral("EC 172");
            fast.Time = At(12, 0);
            fast.Km = 7;
            fast.Angle = 0.2;
            doc.TrainLabels.push_back(fast);
            DiagramView view;
            view.ZoomLevel = from;
            view.Scale = from / 2.0;
            DrawAllLabels(doc, view);
            ScrollState bars;
            if (!(in ? ZoomIn : ZoomOut)(view, doc, bars, QSize(800, 600)))
                continue;
            DrawAllLabels(doc, view);
            for (const TTrainLabel& label : doc.TrainLabels)
                EXPECT_EQ(label.Bitmap, MakeLabelBitmap(label.Text, label.ColourFlag != 0, label.Angle,
                                                        TrainLabelFont(label.Text, view.ZoomLevel)))
                    << label.Text.toStdString() << " from zoom " << from << " to " << view.ZoomLevel;
        }
    }
}

// Between 6 and 7 the paint-box font grows from 8 to 10 points, and every label font with it.
TEST(ZoomCommands, LabelImagesRenewedBetweenSixAndSeven) {
    DiagramDocument doc;
    DiagramView view;
    ScrollState bars;
    view.ZoomLevel = 6;
    ASSERT_TRUE(ZoomIn(view, doc, bars, QSize(800, 600)));
    EXPECT_TRUE(doc.RebuildLabelImages);
    doc.RebuildLabelImages = false;
    ASSERT_TRUE(ZoomOut(view, doc, bars, QSize(800, 600)));
    EXPECT_TRUE(doc.RebuildLabelImages);
}

// A paint box wider than the whole day: nothing to scroll, and no step divides by a maximum of 0.
TEST(ZoomCommands, PaintBoxWiderThanTheDiagramKeepsTheMaximaAtZero) {
    DiagramDocument doc = FixtureDocument();
    DiagramView view;
    view.ZoomLevel = 2;
    view.Scale = 1.0;
    ScrollState bars{0, 1, false, 100};
    const QSize box(4000, 3000);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(ZoomIn(view, doc, bars, box));
        EXPECT_GE(bars.horizontalMax, 0);
        EXPECT_EQ(view.HScrollPos, 0);
        EXPECT_EQ(view.VScrollPos, 0);
    }
    EXPECT_EQ(bars.horizontalMax, 0); // 1440·2.5 + 80 = 3680 < 4000
    ASSERT_TRUE(ZoomIn(view, doc, bars, box));
    EXPECT_EQ(bars.horizontalMax, (4400 - 4000) / 5);
    EXPECT_EQ(view.HScrollPos, 0);
    ASSERT_TRUE(ZoomOut(view, doc, bars, box));
    EXPECT_EQ(bars.horizontalMax, 0);
}
