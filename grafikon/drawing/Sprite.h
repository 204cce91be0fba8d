#pragma once

#include "grafikon/drawing/DiagramDrawingGuard.h"

#include <QImage>
#include <QSize>
#include <cstdint>
#include <vector>

namespace grafikon {

// An image composed over the diagram again and again (a train label, a path's round joint): premultiplied,
// with the pixels of each row from its first that is not transparent to its last packed one row after
// another, which is all that composing it reads. A turned label is mostly transparent around its letters:
// the packed pixels are a fraction of the image, read in one sweep.
class Sprite {
public:
    // The columns of one row from its first pixel that is not transparent to its last (first > last:
    // none), and where the first lies among the packed pixels.
    struct Row {
        std::int32_t first;
        std::int32_t last;
        std::uint32_t packedAt;
    };

    Sprite() = default;
    explicit Sprite(const QImage& image);

    const QImage& image() const { return image_; }
    // Kept beside the image, so that composing a sprite asks the image nothing.
    bool isNull() const { return size_.isEmpty(); }
    QSize size() const { return size_; }
    const std::vector<Row>& rows() const { return rows_; }
    const std::vector<QRgb>& packed() const { return packed_; }
    // Whether every packed pixel is opaque or wholly transparent (0), as a turned label's and a path's
    // round joint are: composed, each either replaces what lies there or leaves it.
    bool opaqueOrClear() const { return opaqueOrClear_; }

private:
    QImage image_; // kept whole as well: the painter draws it, and the tests compare it
    QSize size_;
    std::vector<Row> rows_;
    std::vector<QRgb> packed_;
    bool opaqueOrClear_ = true;
};

} // namespace grafikon
