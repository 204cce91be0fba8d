#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include "simulator/station/PanelElements.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

class PanelPainting;

// Columns Left..Right-1 of row Y.
struct PanelShapeSpan {
    int Y = 0;
    int Left = 0;
    int Right = 0;
};

// A text as the canvas draws it, kept as an image of its pixels so that drawing it again needs no text
// layout.
struct PanelTextImage {
    QImage Pixels; // the text's pixels in the font colour, transparent elsewhere; null without pixels
    QPoint Offset; // of Pixels from the text's top-left corner
    int Width = 0; // the box a solid brush fills behind the text
    int Height = 0;
    bool Exact = false; // false when the pixels are not all solid: the text is drawn as text then
    std::vector<PanelShapeSpan> Spans; // the solid pixels, relative to the text's top-left corner
};

// Point size, colour, text and font name.
using PanelTextKey = std::tuple<int, QRgb, QString, QString>;

struct PanelTextKeyHash {
    std::size_t operator()(const PanelTextKey& key) const {
        return qHash(std::get<2>(key)) ^ (qHash(std::get<3>(key)) << 1) ^
               (std::size_t(std::get<0>(key)) * 31u + std::get<1>(key)) * 0x9E3779B97F4A7C15ull;
    }
};

// The pixels a shape of the canvas sets: those of the pen and, inside, those of the brush. They do not
// depend on the colours, so a shape drawn again at the same place needs no rasterizing.
struct PanelShapePixels {
    std::vector<PanelShapeSpan> Pen;
    std::vector<PanelShapeSpan> Fill;
};

// The kind of shape, whether it is filled, its pen width and its coordinates (a polygon's points).
using PanelShapeKey = std::array<int, 11>;

struct PanelShapeKeyHash {
    std::size_t operator()(const PanelShapeKey& key) const {
        std::size_t hash = 0xcbf29ce484222325ull;
        for (const int value : key)
            hash = (hash ^ std::size_t(std::uint32_t(value))) * 0x100000001b3ull;
        return hash;
    }
};

// The opaque pixels of an image drawn on the panel, row by row: the runs and, for each, where its pixels
// start in Pixels. An image with pixels that are neither opaque nor transparent has none (Exact false).
struct PanelImageSpans {
    std::vector<PanelShapeSpan> Runs;
    std::vector<int> Starts;
    std::vector<QRgb> Pixels;
    bool Exact = false;
};

// What a canvas call writes, noted while an element is drawn for the first time: the runs of pixels it set,
// and whether it set them all by runs (a call drawn by the painter, or one that reads the pixels under it,
// is not noted).
struct PanelWrittenRuns {
    std::vector<PanelShapeSpan> Runs;
    bool Exact = true;
};

// Pen, brush and font of the panel image's canvas, and the point a continued line starts from.
struct PanelCanvasSettings {
    QColor PenColor = Qt::black;
    int PenWidth = 1;
    QColor BrushColor = Qt::white;
    bool BrushClear = false;
    QString FontName = QStringLiteral("Arial CE");
    int FontSize = 8; // points
    QColor FontColor = Qt::black;
    QPoint PenPos;
};

// The canvas of the panel image: its settings, which each drawing of an element starts from its kind's
// row (panel/PanelDrawables.h) and its drawer changes as it draws, and what it keeps to draw quickly.
struct PanelCanvasState : PanelCanvasSettings {
    // The one painter a whole repaint draws with, while it is open (see PanelPainting in panel/).
    PanelPainting* Painting = nullptr;
    std::unordered_map<PanelTextKey, PanelTextImage, PanelTextKeyHash> TextImages;
    std::unordered_map<PanelShapeKey, PanelShapePixels, PanelShapeKeyHash> ShapePixels;
    std::unordered_map<qint64, PanelImageSpans> ImageSpans; // by the image's cache key
    QImage ShapeScratch;                                    // where a new shape is drawn to find its pixels
    // An element as it looks, kept as the pixels its drawing set, by element and look (panel/PanelSprites.h).
    std::unordered_map<std::uint64_t, PanelImageSpans> Sprites;
    // While false, every element is drawn by its drawer and nothing is kept of it: a drawing that checks
    // what was drawn from the pixels kept.
    bool KeepSprites = true;
    // While set, every drawing call notes the pixels it sets there.
    PanelWrittenRuns* Written = nullptr;
};

// The background of one panel with its track lines as its last repaint drew them, and what they were
// drawn from: a repaint from the same lines starts from a copy of it.
struct PanelTrackLayer {
    QImage Image;
    std::vector<TPanelLine> Lines;
    int DiagonalWidth = 0;
};
