// Zoom steps: their range, the view's relative place, and the label images the drawing shows after them.

#include "grafikon/model/ZoomCommands.h"
#include "DiagramFixture.h"
#include "grafikon/drawing/LabelImages.h"
#include "grafikon/model/DocumentCommands.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace grafikon;

TEST(ZoomCommands, StepsWithinTheRangeKeepTheRelativePlace) {
    DiagramView view;
    const QSize box(1000, 500);
    ScrollState bars{(2960 - 1000) / 5, 100, true, 600};
    view.HScrollPos = bars.horizontalMax / 2;
    ASSERT_TRUE(ZoomIn(view, bars, box));
    EXPECT_EQ(view.ZoomLevel, 5);
    EXPECT_EQ(view.Scale, 2.5);
    EXPECT_EQ(bars.horizontalMax, (3680 - 1000) / 5);
    EXPECT_EQ(view.HScrollPos, bars.horizontalMax / 2);
    EXPECT_EQ(bars.graphHeight, 750);
}

TEST(ZoomCommands, EndsOfTheRangeDoNothing) {
    DiagramView view;
    ScrollState bars;
    view.ZoomLevel = 21;
    EXPECT_FALSE(ZoomIn(view, bars, QSize(800, 600)));
    view.ZoomLevel = 2;
    EXPECT_FALSE(ZoomOut(view, bars, QSize(800, 600)));
    EXPECT_EQ(view.ZoomLevel, 2);
    EXPECT_EQ(ZoomCaption(21), QStringLiteral("525 %"));
    EXPECT_EQ(ZoomCaption(2), QStringLiteral("50 %"));
}

namespace {

// Draws every label as a full drawing does, the drawing making the images of the zoom's font size.
void DrawAllLabels(DiagramDrawing& drawing, const DiagramDocument& doc, const DiagramView& view) {
    QImage image(1, 1, QImage::Format_ARGB32);
    QPainter p(&image);
    const QRect everywhere(-1000000, -1000000, 2000000, 2000000);
    DrawTrainLabels(p, drawing, doc, DiagramGeometry{view.ZoomLevel, view.Scale, 14}, everywhere);
}

// The fixture's labels and one of a fast train, drawn in the larger sans-serif font.
DiagramDocument FixtureWithAFastTrainsLabel() {
    DiagramDocument doc = FixtureDocument();
    TTrainLabel fast;
    fast.Text = QStringLiteral("EC 172");
    fast.Time = At(12, 0);
    fast.Km = 7;
    fast.Angle = 0.2;
    std::vector<TTrainLabel> labels = doc.TrainLabels();
    labels.push_back(fast);
    DocumentCommands::SetTrainLabels(doc, std::move(labels));
    return doc;
}

} // namespace

// Labels are drawn from images the drawing keeps. After any zoom step, in or out, every label shows in
// the font of the new level: where the fonts change, no image of the old level is drawn again.
TEST(ZoomCommands, LabelsShowInTheFontOfTheNewLevel) {
    const DiagramDocument doc = FixtureWithAFastTrainsLabel();
    for (int from = MinZoomLevel; from <= MaxZoomLevel; ++from) {
        for (const bool in : {true, false}) {
            DiagramDrawing drawing;
            DiagramView view;
            view.ZoomLevel = from;
            view.Scale = from / 2.0;
            DrawAllLabels(drawing, doc, view);
            ScrollState bars;
            if (!(in ? ZoomIn : ZoomOut)(view, bars, QSize(800, 600)))
                continue;
            DrawAllLabels(drawing, doc, view);
            const size_t size = size_t(PaintBoxFontClass(view.ZoomLevel));
            for (size_t i = 0; i < doc.TrainLabels().size(); ++i) {
                const TTrainLabel& label = doc.TrainLabels()[i];
                EXPECT_EQ(drawing.labelImages.of(std::uint32_t(i))[size].image(),
                          MakeLabelBitmap(label.Text, label.ColourFlag != 0, label.Angle,
                                          TrainLabelFont(label.Text, view.ZoomLevel)))
                    << label.Text.toStdString() << " from zoom " << from << " to " << view.ZoomLevel;
            }
        }
    }
}

// Between 6 and 7 the paint-box font grows from 8 to 10 points, and every label font with it: the
// labels drawn after either step are those a fresh drawing draws at the new zoom.
TEST(ZoomCommands, LabelImagesRenewedBetweenSixAndSeven) {
    const DiagramDocument doc = FixtureWithAFastTrainsLabel();
    DiagramDrawing drawing;
    DiagramView view;
    view.ZoomLevel = 6;
    view.Scale = 3.0;
    const auto labelsDrawn = [&](DiagramDrawing& by) {
        const DiagramGeometry g{view.ZoomLevel, view.Scale, doc.MaxKm()};
        QImage image(g.imageWidth(), g.imageHeight(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        DrawTrainLabels(p, by, doc, g, image.rect());
        return image;
    };
    const QImage atSix = labelsDrawn(drawing);
    ScrollState bars;
    ASSERT_TRUE(ZoomIn(view, bars, QSize(800, 600)));
    DiagramDrawing freshAtSeven;
    const QImage atSeven = labelsDrawn(freshAtSeven);
    EXPECT_TRUE(labelsDrawn(drawing) == atSeven);
    ASSERT_TRUE(ZoomOut(view, bars, QSize(800, 600)));
    EXPECT_TRUE(labelsDrawn(drawing) == atSix);
}

// A paint box wider than the whole day: nothing to scroll, and no step divides by a maximum of 0.
TEST(ZoomCommands, PaintBoxWiderThanTheDiagramKeepsTheMaximaAtZero) {
    DiagramView view;
    view.ZoomLevel = 2;
    view.Scale = 1.0;
    ScrollState bars{0, 1, false, 100};
    const QSize box(4000, 3000);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(ZoomIn(view, bars, box));
        EXPECT_GE(bars.horizontalMax, 0);
        EXPECT_EQ(view.HScrollPos, 0);
        EXPECT_EQ(view.VScrollPos, 0);
    }
    EXPECT_EQ(bars.horizontalMax, 0); // 1440·2.5 + 80 = 3680 < 4000
    ASSERT_TRUE(ZoomIn(view, bars, box));
    EXPECT_EQ(bars.horizontalMax, (4400 - 4000) / 5);
    EXPECT_EQ(view.HScrollPos, 0);
    ASSERT_TRUE(ZoomOut(view, bars, box));
    EXPECT_EQ(bars.horizontalMax, 0);
}
