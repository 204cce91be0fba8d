/*
 * Loads the button pictures from BMP files named by colour, lit state and variant into the view's
 * image arrays, and turns black pixels transparent.
 */
#include "simulator/panel/PanelView.h"

#include "simulator/app/StartUp.h"

#include <QImageReader>

namespace {

QImage loadButtonImage(const QString& startDirectory, const QString& fileName) {
    const QString path = ButtonImagePath(startDirectory, fileName);
    QImageReader reader(path);
    QImage image = reader.read();
    // A file that cannot be read stops start-up with a StartUpError naming its path.
    if (image.isNull())
        throw StartUpError(QStringLiteral("Nelze otevřít soubor %1.").arg(path).toStdString());
    // Black is the transparent colour of every button image.
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // The mask ignores alpha, so any pixel whose red, green and blue are all zero becomes fully
    // transparent, and the rest keep what the conversion gave them.
    for (int y = 0; y < argb.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == 0)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return argb;
}

QString litName(const QString& colour, int lit, int variant) {
    // Lit 0 or 1 becomes 0 or 4 in the name: lit 1, variant 2 of "z" is tlacitko_z_4_2.bmp.
    return QStringLiteral("tlacitko_%1_%2_%3.bmp").arg(colour).arg(lit * 4).arg(variant);
}

} // namespace

void LoadButtonImages(PanelView& view, const QString& startDirectory) {
    ButtonImages& images = view.Images;
    for (int variant = 0; variant <= 2; ++variant) {
        for (int lit = 0; lit <= 1; ++lit) {
            const auto l = std::size_t(lit);
            const auto v = std::size_t(variant);
            images.GreenButtonImages[l][v] =
                loadButtonImage(startDirectory, litName(QStringLiteral("z"), lit, variant));
            images.WhiteButtonImages[l][v] =
                loadButtonImage(startDirectory, litName(QStringLiteral("b"), lit, variant));
            images.OrangeButtonImages[l][v] =
                loadButtonImage(startDirectory, litName(QStringLiteral("or"), lit, variant));
            // The plain images have no lit form, so they are loaded on the unlit pass only.
            if (lit == 0)
                images.PlainButtonImages[v] =
                    loadButtonImage(startDirectory, QStringLiteral("tlacitko_n_%1.bmp").arg(variant));
        }
    }
}
