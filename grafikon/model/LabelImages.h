#pragma once

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"
#include "grafikon/model/DrawingProgress.h"
#include "grafikon/model/PixelCanvas.h"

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

// The font a train label is drawn in: the large sans-serif for fast trains, the paint-box size (serif
// below 9 points) for the others; bold from zoom 3.
QFont TrainLabelFont(const QString& text, int zoomLevel);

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

// The text box a label is drawn at, in image coordinates: centred on its point, or beside it; none for
// a label that cannot be placed (no text, a kilometre far off the image).
std::optional<QRect> TrainLabelBox(const TTrainLabel& label, const DiagramGeometry& g,
                                   const QFontMetrics& metrics);
// The same for the label's text measured already: its width and its font's height.
std::optional<QRect> TrainLabelBox(const TTrainLabel& label, const DiagramGeometry& g, QSize text);
// The size of a label's turned image.
QSize LabelImageSize(int w, int h, double angle);

// Where the train labels that touch a region of the diagram image go, with their images in the region's
// font size: as drawing the region places them, found through the document's index (made first when
// missing).
class TrainLabelPlacer {
public:
    TrainLabelPlacer(DiagramDocument& doc, const DiagramGeometry& g, const QRect& region);
    TrainLabelPlacer(const TrainLabelPlacer&) = delete;
    TrainLabelPlacer& operator=(const TrainLabelPlacer&) = delete;

    // The labels that may touch the region, by their place in the document's list, in its order.
    std::vector<std::uint32_t> candidates() const;
    // The top left corner of the label's image when it touches the region, its image in the font size
    // (Images[fontClass()]) made first when missing; none when the label is not seen there.
    std::optional<QPoint> place(TTrainLabel& label);
    size_t fontClass() const { return fontClass_; }

private:
    DiagramDocument& doc_;
    DiagramGeometry g_;
    QRect region_;
    ZoomMeasures& measures_;
    size_t fontClass_;
    std::optional<LabelImageMaker> makers_[2]; // the other font's, the large one's; made when first needed
};

// Places and draws the train labels that touch the region, found through the document's index (made
// first when missing), making their images where missing (and anew when the document asks for it); a
// full drawing tells its progress.
void DrawTrainLabels(QPainter& p, DiagramDocument& doc, const DiagramGeometry& g, const QRect& region,
                     DrawingProgress* progress = nullptr);
// The same on the canvas of the body, in the part it writes.
void DrawTrainLabels(PixelCanvas& canvas, DiagramDocument& doc, const DiagramGeometry& g,
                     DrawingProgress* progress = nullptr);

} // namespace grafikon
