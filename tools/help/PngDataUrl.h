#pragma once

#include <QImage>
#include <QString>

// An image written into the help page itself, as a data URL of a PNG file.
QString PngDataUrl(const QImage& image);
