/*
 * Decides how many row bands a drawing is cut into and hands them to band helpers. ChosenBands
 * weighs the estimated work, the rows, the usable processors and the helpers' threads, then asks
 * bandsPay before cutting more than one band. DrawEachBand passes each band's index to
 * BandHelpers::draw, and DrawInBands and ComposeInBands chain the two steps.
 */
#include "grafikon/drawing/CanvasBands.h"

#include <algorithm>
#include <sched.h>
#include <thread>

namespace grafikon {

namespace {

constexpr int LowestBand = 128;

} // namespace

int UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // When the affinity set cannot be read, the hardware count is used instead; both are floored
    // at 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(CPU_COUNT(&set), 1);
    return std::max(int(std::thread::hardware_concurrency()), 1);
}

int ChosenBandCount(const QRect& area, std::int64_t work, int processors) {
    if (area.isEmpty())
        return 1;
    // Example: 5,000,000 ns of work over 600 rows with 8 processors gives min(2, 4, 8, 4) = 2
    // bands; a minimum of 0 still yields 1.
    const std::int64_t byWork = work / WorkPerBand;
    const std::int64_t byRows = area.height() / LowestBand;
    return int(std::clamp<std::int64_t>(
        std::min({byWork, byRows, std::int64_t(processors), std::int64_t(MostBands)}), 1, MostBands));
}

std::vector<PixelCanvas> CutIntoBands(const PixelCanvas& canvas, int count) {
    const QRect& area = canvas.area();
    count = std::max(count, 1);
    std::vector<PixelCanvas> bands;
    bands.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        // Integer division splits the rows: 10 rows in 3 bands give rows 0-2, 3-5 and 6-9 from the
        // top, and the 64-bit product cannot overflow.
        const int top = area.top() + int(qint64(area.height()) * i / count);
        const int bottom = area.top() + int(qint64(area.height()) * (i + 1) / count) - 1;
        bands.push_back(canvas.rows(top, bottom));
    }
    return bands;
}

std::int64_t ComposingWork(const std::vector<PlacedSprite>& placed) {
    // Some 8 ns a pixel, measured on the labels of the benchmarks' diagrams.
    std::int64_t pixels = 0;
    for (const PlacedSprite& p : placed)
        pixels += std::int64_t(p.sprite->packed().size());
    return 8 * pixels;
}

void ComposeInBands(const PixelCanvas& canvas, const BandChoice& choice,
                    const std::vector<PlacedSprite>& placed) {
    DrawInBands(canvas, choice, ComposingWork(placed), [&](PixelCanvas& band) {
        for (const PlacedSprite& p : placed)
            band.image(p.corner, *p.sprite);
    });
}

namespace {

BandHelpers& HelpersOf(const BandChoice& choice) {
    return choice.helpers ? *choice.helpers : ProgramBandHelpers();
}

} // namespace

std::vector<PixelCanvas> ChosenBands(const PixelCanvas& canvas, const BandChoice& choice, std::int64_t work) {
    if (choice.count > 0)
        return CutIntoBands(canvas, choice.count);
    BandHelpers& helpers = HelpersOf(choice);
    // Capped at the helpers' threads plus the drawing thread.
    const int count =
        std::min(ChosenBandCount(canvas.area(), work, UsableProcessors()), helpers.threads() + 1);
    // bandsPay is asked only when more than one band is wanted, since each call that says no
    // counts down the payoff's rest.
    return CutIntoBands(canvas, count > 1 && helpers.bandsPay() ? count : 1);
}

void DrawEachBand(std::vector<PixelCanvas>& bands, const BandChoice& choice,
                  const std::function<void(PixelCanvas&, std::size_t)>& draw) {
    HelpersOf(choice).draw(bands.size(), [&](size_t band) { draw(bands[band], band); });
}

void DrawInBands(const PixelCanvas& canvas, const BandChoice& choice, std::int64_t work,
                 const std::function<void(PixelCanvas&)>& draw) {
    std::vector<PixelCanvas> bands = ChosenBands(canvas, choice, work);
    DrawEachBand(bands, choice, [&](PixelCanvas& band, size_t) { draw(band); });
}

} // namespace grafikon
