#include "simulator/panel/PanelSprites.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelDrawables.h"
#include "simulator/panel/PanelShapePixels.h"

#include <algorithm>

namespace {

// Enough for every element of both panels in each of its looks.
constexpr std::size_t SpriteCapacity = 16384;

std::uint64_t spriteKey(StationPanel panel, DrawableKind kind, int index, std::uint32_t look) {
    return std::uint64_t(CodeValue(panel)) << 62 | std::uint64_t(kind) << 54 |
           std::uint64_t(std::uint16_t(index)) << 32 | look;
}

// The runs as one set of disjoint runs, row by row, left to right.
std::vector<PanelShapeSpan> merged(std::vector<PanelShapeSpan> runs) {
    std::sort(runs.begin(), runs.end(), [](const PanelShapeSpan& a, const PanelShapeSpan& b) {
        return a.Y != b.Y ? a.Y < b.Y : a.Left < b.Left;
    });
    std::vector<PanelShapeSpan> joined;
    for (const PanelShapeSpan& run : runs) {
        if (!joined.empty() && joined.back().Y == run.Y && run.Left <= joined.back().Right)
            joined.back().Right = std::max(joined.back().Right, run.Right);
        else
            joined.push_back(run);
    }
    return joined;
}

// The pixels the runs cover on the image, as they are now.
PanelImageSpans pixelsAt(const QImage& image, std::vector<PanelShapeSpan> runs) {
    PanelImageSpans kept;
    kept.Runs = merged(std::move(runs));
    for (const PanelShapeSpan& run : kept.Runs) {
        kept.Starts.push_back(int(kept.Pixels.size()));
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(run.Y));
        kept.Pixels.insert(kept.Pixels.end(), line + run.Left, line + run.Right);
    }
    kept.Exact = true;
    return kept;
}

// Sets the kept pixels again; they were read off this image, so every run lies inside it.
void setKeptPixels(QImage& image, const PanelImageSpans& kept) {
    uchar* bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    const QRgb* pixels = kept.Pixels.data();
    for (const PanelShapeSpan& run : kept.Runs) {
        QRgb* to = reinterpret_cast<QRgb*>(bits + bytesPerLine * run.Y) + run.Left;
        // Most runs are a few pixels of a glyph or an outline: copied in place, without a call.
        for (int n = run.Right - run.Left; n > 0; --n)
            *to++ = *pixels++;
    }
}

} // namespace

void DrawKeptElement(PanelView& view, const SimState& state, DrawableKind kind, int index,
                     std::uint32_t look) {
    PanelCanvasState& canvas = view.Canvas;
    if (!canvas.KeepSprites || view.PanelBitmap.format() != QImage::Format_RGB32) {
        DrawDrawable(view, state, kind, index);
        return;
    }
    const std::uint64_t key = spriteKey(state.ActivePanel, kind, index, look);
    if (const auto found = canvas.Sprites.find(key); found != canvas.Sprites.end()) {
        setKeptPixels(view.PanelBitmap, found->second);
        return;
    }
    PanelWrittenRuns written;
    canvas.Written = &written;
    DrawDrawable(view, state, kind, index);
    canvas.Written = nullptr;
    if (!written.Exact)
        return;
    if (canvas.Sprites.size() >= SpriteCapacity)
        canvas.Sprites.clear();
    canvas.Sprites.insert_or_assign(key, pixelsAt(view.PanelBitmap, std::move(written.Runs)));
}
