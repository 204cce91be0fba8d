#include "grafikon/drawing/LabelImageStore.h"

#include <QHash>
#include <bit>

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
    if (labels_ == doc.LabelsRevision && byLabel_.size() == doc.TrainLabels.size())
        return;
    labels_ = doc.LabelsRevision;
    std::unordered_map<Look, Sizes, LookHash> kept;
    kept.reserve(doc.TrainLabels.size());
    byLabel_.resize(doc.TrainLabels.size());
    for (size_t i = 0; i < doc.TrainLabels.size(); ++i) {
        const TTrainLabel& label = doc.TrainLabels[i];
        Look look{label.Text, label.ColourFlag != 0, label.Angle};
        auto found = kept.find(look);
        if (found == kept.end()) {
            // Taken over with its images from the labels followed before, else begun without any.
            if (auto before = byLook_.extract(look))
                found = kept.insert(std::move(before)).position;
            else
                found = kept.emplace(std::move(look), Sizes{}).first;
        }
        byLabel_[i] = &found->second;
    }
    byLook_ = std::move(kept);
}

} // namespace grafikon
