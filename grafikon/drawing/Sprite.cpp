/*
 * Converts the image to premultiplied ARGB32 unless it is null or already so, then records each
 * row's span from its first to its last pixel with nonzero alpha and packs those spans end to end.
 */
#include "grafikon/drawing/Sprite.h"

namespace grafikon {

Sprite::Sprite(const QImage& image)
    : image_(image.isNull() || image.format() == QImage::Format_ARGB32_Premultiplied
                 ? image
                 : image.convertToFormat(QImage::Format_ARGB32_Premultiplied)),
      size_(image_.size()) {
    rows_.reserve(size_t(image_.height()));
    for (int y = 0; y < image_.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        int first = 0;
        while (first < image_.width() && qAlpha(row[first]) == 0)
            ++first;
        int last = image_.width() - 1;
        // Stopping at `first` leaves an all-transparent row of width 4 with first 4 and last 3, so
        // it packs nothing but still records where it would begin.
        while (last >= first && qAlpha(row[last]) == 0)
            --last;
        rows_.push_back({first, last, std::uint32_t(packed_.size())});
        packed_.insert(packed_.end(), row + first, row + last + 1);
    }
    for (const QRgb pixel : packed_)
        if (pixel != 0 && qAlpha(pixel) != 255)
            opaqueOrClear_ = false;
}

} // namespace grafikon
