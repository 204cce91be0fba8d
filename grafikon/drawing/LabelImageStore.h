#pragma once

#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/drawing/ZoomMeasures.h"
#include "grafikon/model/DiagramDocument.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace grafikon {

// The train labels' turned images in each size of the paint-box font, kept by what makes an image: the
// label's text, colour and angle. Following a revision of the document's labels finds each label's
// images by its place in the list: a label placed elsewhere keeps its images, and a label retyped,
// recoloured or turned has none in a size until it is drawn in it; the images of looks no label has any
// more are let go.
class LabelImageStore {
public:
    using Sizes = std::array<QImage, PaintBoxFontClasses>;

    // Takes the document's labels as they are; nothing to do while their revision stays.
    void follow(const DiagramDocument& doc);
    // The images of the label at this place in the list followed last.
    Sizes& of(std::uint32_t label) { return *byLabel_[label]; }
    const Sizes& of(std::uint32_t label) const { return *byLabel_[label]; }

private:
    struct Look {
        QString text;
        bool colourFlag;
        double angle;

        bool operator==(const Look& other) const;
    };
    struct LookHash {
        std::size_t operator()(const Look& look) const;
    };

    // A node map: an entry keeps its place while others come and go, and is moved whole between maps.
    std::unordered_map<Look, Sizes, LookHash> byLook_;
    std::vector<Sizes*> byLabel_;
    std::optional<std::uint64_t> labels_; // the LabelsRevision followed
};

} // namespace grafikon
