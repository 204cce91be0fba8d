#pragma once

#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/drawing/MadeFrom.h"
#include "grafikon/drawing/Sprite.h"
#include "grafikon/drawing/ZoomMeasures.h"
#include "grafikon/model/DiagramDocument.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace grafikon {

// The train labels' turned images in each size of the paint-box font, by the labels' places in the
// document's list. What makes an image is the label's text, colour and angle: following a new revision of
// the labels, each label takes the images of the label of its look followed before, so that a label
// placed elsewhere or copied keeps them, a label retyped, recoloured or turned has none until it is drawn,
// and the images of looks no label has any more are let go.
class LabelImageStore {
public:
    using Sizes = std::array<Sprite, PaintBoxFontClasses>;

    // Takes the document's labels as they are; nothing to do while their revision stays.
    void follow(const DiagramDocument& doc);
    // The images of the label at this place in the list followed last.
    Sizes& of(std::uint32_t label) { return byLabel_[label]; }
    const Sizes& of(std::uint32_t label) const { return byLabel_[label]; }

    // What placing a label measures of its text: whether it is written large, and its width in each size
    // of the paint-box font; kept for the labels followed last, so that a drawing measures a label once.
    struct Measured {
        static constexpr int None = std::numeric_limits<int>::min(); // not measured yet
        std::optional<bool> large;
        std::array<int, PaintBoxFontClasses> width{None, None, None};
    };
    Measured& measuredOf(std::uint32_t label) { return measured_[label]; }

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

    // Side by side, as the labels lie in the list, so that a drawing finds a label's images at once.
    std::vector<Sizes> byLabel_;
    std::vector<Look> looks_;
    std::vector<Measured> measured_;
    MadeFrom<DiagramList::TrainLabels> followed_;
};

} // namespace grafikon
