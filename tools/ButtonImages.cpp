// Draws the 21 panel button images: small illuminated push-buttons of a relay panel, 9 x 12 pixels, in
// green, white, orange and plain grey, dark and lit, released and pushed in. Black is the transparent
// colour of the panel drawing, so it appears only around the button.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdio>

namespace {

constexpr int Width = 9;
constexpr int Height = 12;

// Any colour of the button itself must stay clear of pure black.
QRgb opaque(QColor c) {
    if (c.red() == 0 && c.green() == 0 && c.blue() == 0)
        c = QColor(1, 1, 1);
    return c.rgb();
}

bool isCorner(int x, int y) {
    return (x == 0 || x == Width - 1) && (y == 0 || y == Height - 1);
}

// variant 0 released; 1 and 2 (held with the left or the right mouse button) pushed in.
QImage drawButton(const QColor& face, bool lit, int variant) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    const QRgb bezel = opaque(QColor(60, 60, 64));
    const bool pushed = variant != 0;
    const QColor cap = pushed ? face.darker(115) : face;
    const QRgb faceRgb = opaque(cap);
    const QRgb highlight = opaque(cap.lighter(145));
    const QRgb shadow = opaque(cap.darker(200));
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (isCorner(x, y))
                continue;
            const bool ring = x == 0 || y == 0 || x == Width - 1 || y == Height - 1;
            if (ring) {
                image.setPixel(x, y, bezel);
                continue;
            }
            const bool topLeft = x == 1 || y == 1;
            const bool bottomRight = x == Width - 2 || y == Height - 2;
            QRgb colour = faceRgb;
            if (pushed) {
                // Recessed: the cap sits one pixel deeper, its upper and left rim in shadow.
                if (topLeft || (x == 2 && y > 1) || (y == 2 && x > 1))
                    colour = shadow;
            } else if (topLeft) {
                colour = highlight;
            } else if (bottomRight) {
                colour = shadow;
            }
            image.setPixel(x, y, colour);
        }
    }
    if (lit) {
        // The lamp behind the cap shows as a bright spot.
        const int shift = pushed ? 1 : 0;
        const QRgb glint = opaque(QColor(255, 255, 235));
        image.setPixel(3 + shift, 3 + shift, glint);
        image.setPixel(4 + shift, 3 + shift, opaque(face.lighter(130)));
        image.setPixel(3 + shift, 4 + shift, opaque(face.lighter(130)));
    }
    return image;
}

struct Cap {
    const char* prefix;
    QColor dark;
    QColor lit;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const Cap caps[] = {
        {"z", QColor(0, 105, 20), QColor(70, 255, 90)},
        {"b", QColor(150, 150, 142), QColor(255, 255, 255)},
        {"or", QColor(150, 72, 0), QColor(255, 165, 30)},
    };
    bool ok = true;
    for (const Cap& cap : caps) {
        for (int lit = 0; lit <= 1; ++lit) {
            for (int variant = 0; variant <= 2; ++variant) {
                const QString name = QStringLiteral("%1/tlacitko_%2_%3_%4.bmp")
                                         .arg(folder, cap.prefix)
                                         .arg(lit * 4)
                                         .arg(variant);
                ok &= drawButton(lit ? cap.lit : cap.dark, lit != 0, variant).save(name, "BMP");
            }
        }
    }
    for (int variant = 0; variant <= 2; ++variant) {
        const QString name = QStringLiteral("%1/tlacitko_n_%2.bmp").arg(folder).arg(variant);
        ok &= drawButton(QColor(132, 132, 132), false, variant).save(name, "BMP");
    }
    if (!ok) {
        std::fprintf(stderr, "cannot write the button images into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
