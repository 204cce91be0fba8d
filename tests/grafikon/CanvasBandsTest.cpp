// The diagram's body drawn in bands of rows side by side: how many bands and where they lie, every band
// drawn whatever another throws, and a busy diagram drawn in bands pixel for pixel as drawn whole.

#include "grafikon/drawing/CanvasBands.h"
#include "DiagramFixture.h"
#include "NetworkDiagram.h"
#include "common/TimeOfDay.h"
#include "grafikon/drawing/DiagramBody.h"
#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/drawing/LabelImages.h"
#include "grafikon/model/LabelMaking.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace grafikon;

TEST(CanvasBands, CountFollowsTheAreaAndTheProcessors) {
    const struct {
        QRect area;
        int processors;
        int bands;
    } cases[] = {
        {{0, 0, 1899, 1011}, 8, 4}, // the maximised window's body: four at most
        {{0, 0, 1899, 1011}, 3, 3}, {{0, 0, 1899, 1011}, 2, 2},
        {{0, 0, 1899, 1011}, 1, 1}, {{0, 0, 1899, 300}, 8, 2}, // no band lower than 128 rows
        {{0, 0, 1899, 255}, 8, 1},  {{0, 0, 5, 1011}, 8, 1},   // the strip a sideways scroll step draws
        {{0, 0, 300, 500}, 8, 2},                              // no band smaller than 256 x 256 pixels
        {{0, 0, 100, 100}, 8, 1},   {{}, 8, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BandCount(c.area, c.processors), c.bands)
            << c.area.width() << " x " << c.area.height() << " on " << c.processors;
    EXPECT_GE(UsableProcessors(), 1);
}

TEST(CanvasBands, BandsCoverTheAreaRowByRowOnce) {
    QImage image = WhiteImage(QSize(200, 400));
    const PixelCanvas canvas(image, QPoint(-40, 25), QRect(7, 30, 150, 301));
    for (int count = 1; count <= 9; ++count) {
        const std::vector<PixelCanvas> bands = CutIntoBands(canvas, count);
        ASSERT_EQ(bands.size(), size_t(count));
        int next = canvas.area().top();
        for (const PixelCanvas& band : bands) {
            EXPECT_EQ(band.area().top(), next) << count;
            EXPECT_EQ(band.area().left(), canvas.area().left());
            EXPECT_EQ(band.area().right(), canvas.area().right());
            EXPECT_LE(std::abs(band.area().height() - canvas.area().height() / count), 1) << count;
            next = band.area().bottom() + 1;
        }
        EXPECT_EQ(next, canvas.area().bottom() + 1) << count;
    }
}

// Each band paints its rows in a colour of its own; the third throws once it has.
TEST(CanvasBands, EveryBandIsDrawnAndAFailureIsThrownOnceAllHaveEnded) {
    QImage image = WhiteImage(QSize(64, 700));
    const PixelCanvas canvas(image, QPoint(0, 0), image.rect());
    std::vector<PixelCanvas> bands = CutIntoBands(canvas, 7);
    const int failing = bands[2].area().top();
    EXPECT_THROW(DrawBandsSideBySide(bands,
                                     [&](PixelCanvas& band) {
                                         band.fill(band.area(), qRgb(0, 0, band.area().top() % 256));
                                         if (band.area().top() == failing)
                                             throw std::runtime_error("band");
                                     }),
                 std::runtime_error);
    for (const PixelCanvas& band : bands)
        for (int y = band.area().top(); y <= band.area().bottom(); ++y)
            ASSERT_EQ(image.pixel(5, y), qRgb(0, 0, band.area().top() % 256)) << y;
}

namespace {

// The body as a drawing draws it on the canvas.
void DrawBody(PixelCanvas& canvas, DiagramDrawing& drawing, const DiagramDocument& doc,
              const DiagramView& view) {
    const DiagramGeometry g{view.ZoomLevel, view.Scale, doc.MaxKm()};
    DrawHourGrid(canvas, g);
    DrawStationLines(canvas, doc, g);
    DrawPaths(canvas, drawing, doc, view, g);
    DrawMinuteLabels(canvas, drawing, doc, g);
    DrawTrainLabels(canvas, drawing, doc, g);
}

int PixelsDrawn(const QImage& image) {
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != QColor(Qt::white).rgb();
    return drawn;
}

} // namespace

// A busy line (fast, freight, dotted, cancelled and found trains, labels and minute digits) at the zoom
// that shows the whole day, at one with the digits and close up, in a box the size of a maximised
// window's: drawn whole, cut into bands side by side as the processors allow, it is the body drawn in
// bands too low to be cut, one after another from the bottom up.
TEST(CanvasBands, ABusyDiagramDrawnInBandsIsTheDiagramDrawnWhole) {
    DiagramDocument doc = NetworkDiagram(120, 1500, 10, 40);
    CreateTrainLabels(doc, StartMetrics());
    BuildTimeLabels(doc);
    const QSize box(1600, 900);
    for (const int zoom : {2, 6, 14}) {
        DiagramView view;
        view.ZoomLevel = zoom;
        view.Scale = zoom / 2.0;
        view.FindActive = true;
        view.FoundTrainNumber = doc.Trains()[12].Number;
        const DiagramGeometry g{zoom, view.Scale, doc.MaxKm()};
        // The middle of the line at noon.
        const QPoint shift(box.width() / 2 - g.imageX(12 * OneHour), box.height() / 2 - g.imageHeight() / 2);

        DiagramDrawing drawing;
        QImage whole = WhiteImage(box);
        PixelCanvas canvas(whole, shift, whole.rect());
        DrawBody(canvas, drawing, doc, view);

        QImage inRows = WhiteImage(box);
        const PixelCanvas rowsCanvas(inRows, shift, inRows.rect());
        for (int bottom = rowsCanvas.area().bottom(); bottom >= rowsCanvas.area().top(); bottom -= 100) {
            PixelCanvas band = rowsCanvas.rows(bottom - 99, bottom);
            ASSERT_EQ(BandCount(band.area(), 8), 1);
            DrawBody(band, drawing, doc, view);
        }
        ASSERT_GT(PixelsDrawn(whole), box.width() * box.height() / 20) << "zoom " << zoom;
        EXPECT_TRUE(whole == inRows) << "zoom " << zoom;
    }
}
