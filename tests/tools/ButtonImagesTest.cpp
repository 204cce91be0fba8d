// The button images that the build draws into the run directory.

#include "simulator/panel/PanelView.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Joins the run directory from SIM_RUN_DIR with the BMP folder, which is where the build puts the
// images.
QString imagePath(const QString& name) {
    return qEnvironmentVariable("SIM_RUN_DIR") + QStringLiteral("/BMP/") + name;
}

// Mean brightness of the button's own (not transparent) pixels.
double brightness(const QImage& image) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb p = image.pixel(x, y); qAlpha(p) != 0) {
                sum += qGray(p);
                ++count;
            }
    // An image whose pixels are all transparent gives 0 here instead of dividing by zero.
    return count ? sum / count : 0;
}

} // namespace

TEST(ButtonImages, AllTwentyOneLoadWithBlackTransparentOnlyAtTheCorners) {
    PanelView view;
    ASSERT_NO_THROW(LoadButtonImages(view, qEnvironmentVariable("SIM_RUN_DIR")));
    // Two lit states times three variants times three colours gives 18 pointers; the three plain
    // variants bring the count to 21.
    std::vector<const QImage*> all;
    for (int lit = 0; lit < 2; ++lit)
        for (int v = 0; v < 3; ++v) {
            all.push_back(&view.Images.GreenButtonImages[lit][v]);
            all.push_back(&view.Images.WhiteButtonImages[lit][v]);
            all.push_back(&view.Images.OrangeButtonImages[lit][v]);
        }
    for (int v = 0; v < 3; ++v)
        all.push_back(&view.Images.PlainButtonImages[v]);
    ASSERT_EQ(all.size(), 21u);
    for (const QImage* image : all) {
        // A 9 by 12 image has 108 pixels, and exactly 4 of them may have zero alpha.
        ASSERT_EQ(image->size(), QSize(9, 12));
        int transparent = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 9; ++x)
                transparent += qAlpha(image->pixel(x, y)) == 0;
        EXPECT_EQ(transparent, 4) << "only the four corners are black";
    }
}

TEST(ButtonImages, LitCapsAreBrighterAndPressedOnesLookDifferent) {
    for (const char* colour : {"z", "b", "or"}) {
        SCOPED_TRACE(colour);
        for (int v = 0; v < 3; ++v) {
            // The file names differ only in the state digit, 0 for the dark cap and 4 for the lit
            // one, and in the variant digit.
            const QImage dark(imagePath(QStringLiteral("tlacitko_%1_0_%2.bmp").arg(colour).arg(v)));
            const QImage lit(imagePath(QStringLiteral("tlacitko_%1_4_%2.bmp").arg(colour).arg(v)));
            ASSERT_FALSE(dark.isNull());
            ASSERT_FALSE(lit.isNull());
            // qGray gives 0 to 255, so a lit cap must average more than 40 grey levels above the
            // dark one.
            EXPECT_GT(brightness(lit), brightness(dark) + 40) << "variant " << v;
        }
    }
    for (const QString& stem : {QStringLiteral("tlacitko_z_0_"), QStringLiteral("tlacitko_n_")}) {
        const QImage released(imagePath(stem + QStringLiteral("0.bmp")));
        for (int v = 1; v < 3; ++v)
            EXPECT_NE(QImage(imagePath(stem + QString::number(v) + QStringLiteral(".bmp"))), released) << v;
    }
}
