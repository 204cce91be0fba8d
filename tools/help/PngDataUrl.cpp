/*
 * Saves the image as PNG into an in-memory buffer and returns its base64 text after the PNG data
 * URL prefix.
 */
#include "PngDataUrl.h"

#include <QBuffer>

QString PngDataUrl(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}
