// The diagram's body drawn in bands of rows side by side: how many bands and where they lie, every row
// drawn by one band once, and a busy diagram drawn in any count of bands pixel for pixel as drawn whole.

#include "grafikon/drawing/CanvasBands.h"
#include "DiagramFixture.h"
#include "NetworkDiagram.h"
#include "common/TimeOfDay.h"
#include "grafikon/drawing/DiagramBody.h"
#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/drawing/LabelImages.h"
#include "grafikon/model/LabelMaking.h"

#include <gtest/gtest.h>
#include <system_error>
#include <thread>

using namespace grafikon;

// One band where the work would not pay for another, or the rows would be too few: a scroll step's strip,
// a sparse view; else one per processor up to four.
TEST(CanvasBands, CountFollowsTheWorkTheAreaAndTheProcessors) {
    const QRect body(0, 0, 1899, 1011); // the maximised window's body
    const std::int64_t much = 100 * WorkPerBand;
    const struct {
        QRect area;
        std::int64_t work;
        int processors;
        int bands;
    } cases[] = {
        {body, much, 8, 4},
        {body, much, 3, 3},
        {body, much, 2, 2},
        {body, much, 1, 1},
        {body, 3 * WorkPerBand, 8, 3},
        {body, 2 * WorkPerBand - 1, 8, 1},
        {body, 0, 8, 1},
        {{0, 0, 1899, 300}, much, 8, 2}, // no band lower than 128 rows
        {{0, 0, 1899, 255}, much, 8, 1},
        {{0, 0, 5, 1011}, WorkPerBand, 8, 1}, // a sideways step's strip: its work is small
        {{}, much, 8, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChosenBandCount(c.area, c.work, c.processors), c.bands)
            << c.area.width() << " x " << c.area.height() << ", work " << c.work << " on " << c.processors;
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

namespace {

// Starts no thread: the machine has none to give.
std::thread NoThread(std::function<void()>) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

} // namespace

// Each band adds one to every pixel of its rows: a band drawn twice leaves twos, one left out zeros, and
// bands that overlap twos where they do; with helpers and without any.
TEST(CanvasBands, EveryRowIsDrawnByOneBandOnce) {
    BandHelpers helpers(3);
    BandHelpers none(3, NoThread);
    for (BandHelpers* drawnBy : {&helpers, &none})
        for (int count = 1; count <= 9; ++count) {
            QImage image(64, 700, QImage::Format_RGB32);
            image.fill(0);
            const PixelCanvas canvas(image, QPoint(0, -5), QRect(0, 10, 64, 680));
            uchar* const bits = image.bits(); // the bands write the pixels, never the image
            const qsizetype stride = image.bytesPerLine();
            DrawInBands(canvas, {count, drawnBy}, 0, [&](PixelCanvas& band) {
                for (int y = band.area().top(); y <= band.area().bottom(); ++y)
                    for (int x = band.area().left(); x <= band.area().right(); ++x)
                        ++reinterpret_cast<QRgb*>(bits + (y - 5) * stride)[x];
            });
            for (int y = 0; y < image.height(); ++y)
                ASSERT_EQ(image.pixel(7, y) & 0xffffff, y >= 10 && y < 690 ? 1u : 0u)
                    << "row " << y << " of " << count << " bands"
                    << (drawnBy == &none ? " without threads" : "");
        }
}

namespace {

// The body as a drawing draws it on the canvas.
void DrawBody(PixelCanvas& canvas, DiagramDrawing& drawing, const DiagramDocument& doc,
              const DiagramView& view) {
    const DiagramGeometry g{view.ZoomLevel, view.Scale, doc.MaxKm()};
    DrawGridAndPaths(canvas, drawing, doc, view, g);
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
// window's: drawn whole in one to four bands side by side, in four without a thread to draw them beside
// this one, and in as many as the drawing chooses, it is the body drawn in bands of 100 rows, one after
// another from the bottom up.
TEST(CanvasBands, ABusyDiagramDrawnInBandsIsTheDiagramDrawnWhole) {
    DiagramDocument doc = NetworkDiagram(120, 1500, 10, 40);
    CreateTrainLabels(doc, StartMetrics());
    BuildTimeLabels(doc);
    const QSize box(1600, 900);
    BandHelpers helpers(3);
    BandHelpers none(3, NoThread);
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
        drawing.bands = {1, &none};
        QImage inRows = WhiteImage(box);
        const PixelCanvas rowsCanvas(inRows, shift, inRows.rect());
        for (int bottom = rowsCanvas.area().bottom(); bottom >= rowsCanvas.area().top(); bottom -= 100) {
            PixelCanvas band = rowsCanvas.rows(bottom - 99, bottom);
            DrawBody(band, drawing, doc, view);
        }
        ASSERT_GT(PixelsDrawn(inRows), box.width() * box.height() / 20) << "zoom " << zoom;

        const BandChoice choices[] = {{1, &helpers}, {2, &helpers}, {3, &helpers},
                                      {4, &helpers}, {4, &none},    {}};
        for (const BandChoice& choice : choices) {
            drawing.bands = choice;
            QImage whole = WhiteImage(box);
            PixelCanvas canvas(whole, shift, whole.rect());
            DrawBody(canvas, drawing, doc, view);
            EXPECT_TRUE(whole == inRows) << "zoom " << zoom << " in " << choice.count << " bands"
                                         << (choice.helpers == &none ? " without threads" : "");
        }
    }
}
