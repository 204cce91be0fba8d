// Bands chosen only while they pay on this machine: a drawing in bands that took as long as its bands one
// after another rests the bands for a while, twice as long after each loss in a row, and one that paid
// ends the resting.

#include "grafikon/drawing/BandPayoff.h"
#include "grafikon/drawing/BandHelpers.h"
#include "grafikon/drawing/CanvasBands.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using namespace grafikon;

namespace {

// How many drawings in a row pays() refuses bands before it allows them again; stops at `most`.
int Rested(BandPayoff& payoff, int most = 1000) {
    int rested = 0;
    while (rested < most && !payoff.pays())
        ++rested;
    return rested;
}

} // namespace

TEST(BandPayoff, RestsAfterALossTwiceAsLongAfterEachLossInARowAndNotAfterAGain) {
    struct Drawing {
        std::int64_t wallNs;
        std::int64_t bandsCpuNs;
        int rested; // drawings drawn whole after it
    };
    const std::vector<Drawing> drawings = {
        {3'000'000, 9'000'000, 0},  // three bands side by side: paid
        {6'999'000, 8'000'000, 0},  // just under 7/8: paid
        {7'000'000, 8'000'000, 4},  // 7/8: lost
        {9'000'000, 6'000'000, 8},  // a helper stopped in its band
        {6'000'000, 6'000'000, 16}, // no helper came
        {9'000'000, 6'000'000, 32}, // lost again
        {9'000'000, 6'000'000, 64}, // and again
        {9'000'000, 6'000'000, 64}, // never longer
        {2'000'000, 8'000'000, 0},  // the machine is quiet again
        {9'000'000, 6'000'000, 4},  // and the next loss starts afresh
    };
    BandPayoff payoff;
    EXPECT_EQ(Rested(payoff), 0) << "bands pay until a drawing has shown otherwise";
    for (size_t i = 0; i < drawings.size(); ++i) {
        payoff.drawn(drawings[i].wallNs, drawings[i].bandsCpuNs);
        EXPECT_EQ(Rested(payoff), drawings[i].rested) << "drawing " << i;
    }
}

// Helpers whose bands take no processor but wait, as helpers the machine does not run: the drawing lost,
// and the bands the drawing chooses are one until the rest is over, whatever its area and work, while a
// drawing that sets its own count keeps it.
TEST(BandPayoff, ADrawingWhoseHelpersCameLateRestsTheChosenBands) {
    BandHelpers helpers(3);
    helpers.draw(4, [](size_t) { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
    QImage image(64, 4000, QImage::Format_RGB32);
    const PixelCanvas canvas(image, QPoint(0, 0), image.rect());
    constexpr std::int64_t BusyWork = 100 * WorkPerBand;
    for (int i = 0; i < BandPayoff::FirstRest; ++i) {
        EXPECT_EQ(ChosenBands(canvas, {0, &helpers}, BusyWork).size(), 1u) << "drawing " << i;
        EXPECT_EQ(ChosenBands(canvas, {4, &helpers}, BusyWork).size(), 4u) << "drawing " << i;
    }
    const int chosen = std::min(ChosenBandCount(canvas.area(), BusyWork, UsableProcessors()), MostBands);
    EXPECT_EQ(ChosenBands(canvas, {0, &helpers}, BusyWork).size(), size_t(chosen));
}
