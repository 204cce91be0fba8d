/*
 * Reads the drawing's store of label images after follow brings it in step with the document: one
 * entry per train label in TrainLabels order, each with one image slot per paint-box font size.
 */
#include "LabelImageChecks.h"

#include "grafikon/drawing/LabelImages.h"

#include <gtest/gtest.h>

using namespace grafikon;

LabelImageKeys KeysOfLabelImages(DiagramDrawing& drawing, const DiagramDocument& doc) {
    drawing.labelImages.follow(doc);
    LabelImageKeys keys;
    for (size_t i = 0; i < doc.TrainLabels().size(); ++i) {
        const LabelImageStore::Sizes& images = drawing.labelImages.of(std::uint32_t(i));
        std::array<qint64, PaintBoxFontClasses> k{};
        for (size_t c = 0; c < k.size(); ++c)
            k[c] = images[c].isNull() ? 0 : images[c].image().cacheKey();
        keys.push_back(k);
    }
    return keys;
}

int LabelImagesInSize(DiagramDrawing& drawing, const DiagramDocument& doc, int fontClass) {
    drawing.labelImages.follow(doc);
    int made = 0;
    for (size_t i = 0; i < doc.TrainLabels().size(); ++i)
        made += drawing.labelImages.of(std::uint32_t(i))[size_t(fontClass)].isNull() ? 0 : 1;
    return made;
}

void ExpectLabelImagesShowTheirLabels(DiagramDrawing& drawing, const DiagramDocument& doc) {
    drawing.labelImages.follow(doc);
    // The zoom each font size is rebuilt at, so the expected bitmap uses that size's font.
    const int zoomOfSize[PaintBoxFontClasses] = {2, 4, 8};
    for (size_t i = 0; i < doc.TrainLabels().size(); ++i) {
        const TTrainLabel& label = doc.TrainLabels()[i];
        for (int c = 0; c < PaintBoxFontClasses; ++c) {
            const QImage& image = drawing.labelImages.of(std::uint32_t(i))[size_t(c)].image();
            // Sizes a label has not been drawn in are skipped.
            if (image.isNull())
                continue;
            EXPECT_EQ(image, MakeLabelBitmap(label.Text, label.ColourFlag != 0, label.Angle,
                                             TrainLabelFont(label.Text, zoomOfSize[c])))
                << label.Text.toStdString() << " in font size " << c;
        }
    }
}
