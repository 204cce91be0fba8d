#include "grafikon/drawing/CanvasBands.h"

#include <algorithm>
#include <exception>
#include <sched.h>
#include <thread>

namespace grafikon {

namespace {

constexpr int MostBands = 4;
constexpr int LowestBand = 128;
constexpr qint64 SmallestBand = 256 * 256;

} // namespace

int UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(CPU_COUNT(&set), 1);
    return std::max(int(std::thread::hardware_concurrency()), 1);
}

int BandCount(const QRect& area, int processors) {
    if (area.isEmpty())
        return 1;
    const qint64 byPixels = qint64(area.width()) * area.height() / SmallestBand;
    const qint64 byRows = area.height() / LowestBand;
    return int(std::clamp<qint64>(std::min({byPixels, byRows, qint64(processors), qint64(MostBands)}), 1,
                                  MostBands));
}

std::vector<PixelCanvas> CutIntoBands(const PixelCanvas& canvas, int count) {
    const QRect& area = canvas.area();
    count = std::max(count, 1);
    std::vector<PixelCanvas> bands;
    bands.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const int top = area.top() + int(qint64(area.height()) * i / count);
        const int bottom = area.top() + int(qint64(area.height()) * (i + 1) / count) - 1;
        bands.push_back(canvas.rows(top, bottom));
    }
    return bands;
}

void DrawBandsSideBySide(std::vector<PixelCanvas>& bands, const std::function<void(PixelCanvas&)>& draw) {
    if (bands.empty())
        return;
    std::vector<std::exception_ptr> failures(bands.size());
    const auto drawBand = [&](size_t i) {
        try {
            draw(bands[i]);
        } catch (...) {
            failures[i] = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(bands.size() - 1);
    try {
        for (size_t i = 1; i < bands.size(); ++i)
            helpers.emplace_back(drawBand, i);
    } catch (...) {
        // No thread to be had: the bands without one are drawn here.
        for (size_t i = helpers.size() + 1; i < bands.size(); ++i)
            drawBand(i);
    }
    drawBand(0);
    for (std::thread& helper : helpers)
        helper.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

void DrawInBands(const PixelCanvas& canvas, const std::function<void(PixelCanvas&)>& draw) {
#ifdef GRAFIKON_DRAWING_ON_ONE_THREAD
    const int processors = 1;
#else
    const int processors = UsableProcessors();
#endif
    std::vector<PixelCanvas> bands = CutIntoBands(canvas, BandCount(canvas.area(), processors));
    DrawBandsSideBySide(bands, draw);
}

} // namespace grafikon
