#include "grafikon/drawing/LabelImageStore.h"

#include <QHash>
#include <bit>
#include <unordered_map>

namespace grafikon {

bool LabelImageStore::Look::operator==(const Look& other) const {
    // The angle as stored: a label whose angle is no number still finds its own images.
    return text == other.text && colourFlag == other.colourFlag &&
           std::bit_cast<std::uint64_t>(angle) == std::bit_cast<std::uint64_t>(other.angle);
}

std::size_t LabelImageStore::LookHash::operator()(const Look& look) const {
    const std::uint64_t angle = std::bit_cast<std::uint64_t>(look.angle);
    return qHash(look.text) ^ std::hash<std::uint64_t>()(angle * 2 + (look.colourFlag ? 1 : 0));
}

void LabelImageStore::follow(const DiagramDocument& doc) {
    if (followed_.holds(doc) && byLabel_.size() == doc.TrainLabels().size())
        return;
    followed_.madeOf(doc);
    // The images made so far by look; labels of one look made theirs in different sizes, all are taken.
    std::unordered_map<Look, Sizes*, LookHash> made;
    made.reserve(looks_.size());
    for (size_t j = 0; j < looks_.size(); ++j) {
        const auto [found, first] = made.emplace(std::move(looks_[j]), &byLabel_[j]);
        if (!first)
            for (size_t c = 0; c < PaintBoxFontClasses; ++c)
                if ((*found->second)[c].isNull())
                    (*found->second)[c] = byLabel_[j][c];
    }
    std::vector<Sizes> images(doc.TrainLabels().size());
    std::vector<Look> looks;
    looks.reserve(doc.TrainLabels().size());
    for (size_t i = 0; i < doc.TrainLabels().size(); ++i) {
        const TTrainLabel& label = doc.TrainLabels()[i];
        Look look{label.Text, label.ColourFlag != 0, label.Angle};
        if (const auto found = made.find(look); found != made.end())
            images[i] = *found->second;
        looks.push_back(std::move(look));
    }
    byLabel_ = std::move(images);
    looks_ = std::move(looks);
    measured_.assign(doc.TrainLabels().size(), Measured{});
}

} // namespace grafikon
