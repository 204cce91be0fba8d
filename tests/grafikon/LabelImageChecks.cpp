#include "LabelImageChecks.h"

#include "grafikon/model/LabelImages.h"

#include <gtest/gtest.h>

using namespace grafikon;

LabelImageKeys KeysOfLabelImages(const DiagramDocument& doc) {
    LabelImageKeys keys;
    for (const TTrainLabel& label : doc.TrainLabels) {
        std::array<qint64, PaintBoxFontClasses> k{};
        for (size_t c = 0; c < k.size(); ++c)
            k[c] = label.Images[c].isNull() ? 0 : label.Images[c].cacheKey();
        keys.push_back(k);
    }
    return keys;
}

int LabelImagesInSize(const DiagramDocument& doc, int fontClass) {
    int made = 0;
    for (const TTrainLabel& label : doc.TrainLabels)
        made += label.Images[size_t(fontClass)].isNull() ? 0 : 1;
    return made;
}

void ExpectLabelImagesShowTheirLabels(const DiagramDocument& doc) {
    const int zoomOfSize[PaintBoxFontClasses] = {2, 4, 8};
    for (const TTrainLabel& label : doc.TrainLabels)
        for (int c = 0; c < PaintBoxFontClasses; ++c) {
            const QImage& image = label.Images[size_t(c)];
            if (image.isNull())
                continue;
            EXPECT_EQ(image, MakeLabelBitmap(label.Text, label.ColourFlag != 0, label.Angle,
                                             TrainLabelFont(label.Text, zoomOfSize[c])))
                << label.Text.toStdString() << " in font size " << c;
        }
}
