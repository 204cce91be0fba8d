#pragma once

#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/model/DiagramDocument.h"

#include <array>
#include <cstdint>
#include <optional>

namespace grafikon {

// What a part the drawing keeps was made from: the revisions of the document's lists named in its type.
// The part holds for a document while none of those lists has taken a new revision, whatever the others
// took, so that a cache says by its type alone which commands make it anew.
template <DiagramList... Lists> class MadeFrom {
public:
    // Whether the part was made from those lists of this document as they are now.
    bool holds(const DiagramDocument& doc) const { return made_ && *made_ == RevisionsOf(doc); }
    bool made() const { return made_.has_value(); }
    // The part has been made from those lists of the document as they are now.
    void madeOf(const DiagramDocument& doc) { made_ = RevisionsOf(doc); }

    bool operator==(const MadeFrom&) const = default;

private:
    using Revisions = std::array<std::uint64_t, sizeof...(Lists)>;
    static Revisions RevisionsOf(const DiagramDocument& doc) { return {doc.ListRevision(Lists)...}; }

    std::optional<Revisions> made_; // none before the part was made
};

} // namespace grafikon
