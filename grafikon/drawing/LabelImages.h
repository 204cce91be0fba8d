#pragma once

#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/drawing/DrawingProgress.h"
#include "grafikon/drawing/PixelCanvas.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"
#include "grafikon/model/TrainLabelBoxes.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace grafikon {

// The text written at (0, 0) and its pixels carried forward, turned by angle; white and gaps stay
// transparent. A null image for an empty text.
QImage MakeLabelBitmap(const QString& text, bool colourFlag, double angle, const QFont& font);

// Makes the turned images of labels in one font, one after another, as MakeLabelBitmap makes each. The
// texts are written into one scratch image by one painter, kept while the maker lives: setting up a
// painter and its font for every label would cost more than writing the label.
class LabelImageMaker {
public:
    explicit LabelImageMaker(QFont font);
    LabelImageMaker(const LabelImageMaker&) = delete;
    LabelImageMaker& operator=(const LabelImageMaker&) = delete;

    // The label's image, its text `width` wide in the font (as the font's metrics measure it).
    QImage make(const QString& text, bool colourFlag, double angle, int width);

private:
    // Whether writing the text from its baseline sets the pixels writing it into its box would: one line
    // of characters the font holds itself, so that no other font's height moves the baseline.
    bool writtenFromBaseline(const QString& text);

    QFont font_;
    QFontMetrics metrics_;
    int height_;
    int ascent_;
    QImage scratch_; // white where the next text is written
    std::optional<QPainter> painter_;
    // Per character below LatinCharacters: 0 not asked yet, 1 the font holds it, 2 it does not.
    static constexpr char16_t LatinCharacters = 0x180;
    std::array<std::uint8_t, LatinCharacters> held_{};
};

// Where the train labels that touch a region of the diagram image go, with their images in the region's
// font size: as drawing the region places them, found through the drawing's index of the document (made
// first where it is missing), their images kept in the drawing's store.
class TrainLabelPlacer {
public:
    TrainLabelPlacer(DiagramDrawing& drawing, const DiagramDocument& doc, const DiagramGeometry& g,
                     const QRect& region);
    TrainLabelPlacer(const TrainLabelPlacer&) = delete;
    TrainLabelPlacer& operator=(const TrainLabelPlacer&) = delete;

    // The labels that may touch the region, by their place in the document's list, in its order.
    std::vector<std::uint32_t> candidates() const;
    // The top left corner of the image of the label at this place in the list when it touches the region,
    // its image in the font size made first when missing; none when the label is not seen there.
    std::optional<QPoint> place(std::uint32_t label);
    // The label's image in the region's font size; null until placed.
    const Sprite& image(std::uint32_t label) const { return drawing_.labelImages.of(label)[fontClass_]; }

private:
    DiagramDrawing& drawing_;
    const DiagramDocument& doc_;
    DiagramGeometry g_;
    QRect region_;
    ZoomMeasures& measures_;
    size_t fontClass_;
    std::optional<LabelImageMaker> makers_[2]; // the other font's, the large one's; made when first needed
};

// Places and draws the train labels that touch the region, found through the drawing's index (made first
// when missing), making their images where missing; a full drawing tells its progress.
void DrawTrainLabels(QPainter& p, DiagramDrawing& drawing, const DiagramDocument& doc,
                     const DiagramGeometry& g, const QRect& region, DrawingProgress* progress = nullptr);
// The same on the canvas of the body, in the part it writes: placed in turn, composed in bands side by side.
void DrawTrainLabels(PixelCanvas& canvas, DiagramDrawing& drawing, const DiagramDocument& doc,
                     const DiagramGeometry& g, DrawingProgress* progress = nullptr);

} // namespace grafikon
