/*
 * Builds documents from content, compares them, and answers lookups of points, kilometres and list
 * items. Construction links each station to its kind record, fills the kilometre table from the
 * stations and gives every list the same new revision. Kilometre lookups read that table for
 * station points and derive bare kilometres from the point itself.
 */
#include "grafikon/model/DiagramDocument.h"

#include <algorithm>
#include <atomic>

namespace grafikon {

namespace {

// Kinds compare by contents, not by pointer: two missing kinds are equal, one missing is not.
bool SameKind(const StationKindRef& a, const StationKindRef& b) {
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

} // namespace

void LinkStationKinds(DiagramContent& content, MissingKind missing) {
    const size_t count = content.Stations.size();
    // The first record of each station's number, found in one pass over the records.
    std::vector<StationKindRef> first(count + 1);
    // Records numbered outside 1..count are skipped, and of duplicates the first wins. With 3
    // stations and records numbered 2, 2, 5, only the first 2 is linked; stations 1 and 3 get
    // none.
    for (const StationKindRef& kind : content.StationKinds)
        if (kind->StationNo >= 1 && size_t(kind->StationNo) <= count && !first[size_t(kind->StationNo)])
            first[size_t(kind->StationNo)] = kind;
    std::vector<StationKindRef> made;
    for (size_t i = 0; i < count; ++i) {
        content.Stations[i].Kind = first[i + 1];
        if (first[i + 1] || missing == MissingKind::Leave)
            continue;
        TGraphStationKind kind;
        kind.StationNo = std::int32_t(i + 1);
        if (missing == MissingKind::AddZastavka)
            kind.Zastavka = 1;
        else
            kind.Dopravna = 1;
        // Made records go first through PutFirstInTurn, so if stations 1 and 3 lack kinds, record
        // 3 leads, then 1.
        content.Stations[i].Kind = made.emplace_back(std::make_shared<const TGraphStationKind>(kind));
    }
    PutFirstInTurn(content.StationKinds, std::move(made));
}

DiagramDocument::DiagramDocument(DiagramContent content) : content_(std::move(content)) {
    LinkStationKinds(content_, MissingKind::Leave);
    buildStationKmTable();
    revision_ = NewRevision();
    // At construction, each list revision equals the document's revision.
    listRevisions_.fill(revision_);
}

void DiagramDocument::buildStationKmTable() {
    // maxKm_ starts at 0, so stations all at or below 0 give 0. Stations past MaxStations are not
    // tabled.
    maxKm_ = 0;
    const size_t count = std::min(content_.Stations.size(), size_t(MaxStations));
    for (size_t i = 0; i < count; ++i) {
        stationKm_[i + 1] = content_.Stations[i].Km;
        maxKm_ = std::max(maxKm_, content_.Stations[i].Km);
    }
}

bool DiagramDocument::operator==(const DiagramDocument& other) const {
    const DiagramContent& a = content_;
    const DiagramContent& b = other.content_;
    // Revisions and the kilometre table are left out, being derived or stamps.
    if (a.Stations.size() != b.Stations.size() || a.StationKinds.size() != b.StationKinds.size())
        return false;
    for (size_t i = 0; i < a.Stations.size(); ++i) {
        const TGraphStation& s = a.Stations[i];
        const TGraphStation& t = b.Stations[i];
        if (s.Name != t.Name || s.Km != t.Km || !SameKind(s.Kind, t.Kind))
            return false;
    }
    for (size_t i = 0; i < a.StationKinds.size(); ++i)
        if (!SameKind(a.StationKinds[i], b.StationKinds[i]))
            return false;
    // The kilometre table is made from the stations.
    return a.Trains == b.Trains && a.TrainLabels == b.TrainLabels && a.TimeLabels == b.TimeLabels &&
           a.OldDopravnaList == b.OldDopravnaList && a.OldStationList2 == b.OldStationList2 &&
           a.SaveFileName == b.SaveFileName;
}

std::uint64_t NewRevision() {
    // Shared by every document; the first stamp is 1, never a default document's 0.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

std::int32_t KmOfPoint(const DiagramDocument& doc, std::int32_t point) {
    if (point >= 1)
        return size_t(point) <= std::min(doc.Stations().size(), size_t(MaxStations)) ? doc.StationKm()[point]
                                                                                     : 0;
    // A bare point is clamped to 0..MaxKm: with MaxKm 80, point -900 gives 100, clamped to 80;
    // -1999 gives -999, clamped to 0.
    if (point < 0)
        return std::clamp(point + BareKmOffset, 0, doc.MaxKm());
    return 0;
}

bool PointOffDiagram(const DiagramDocument& doc, std::int32_t point) {
    // Point 0 is never off the diagram.
    return point < LowestPoint || (point >= 1 && size_t(point) > doc.Stations().size());
}

namespace {

// n of 0 or below also gives the first item; with 3 items, n = 4 gives null.
template <typename Item> const Item* ByIndex(const std::vector<Item>& list, int n) {
    if (list.empty())
        return nullptr;
    if (n <= 1)
        return &list[0];
    return size_t(n) <= list.size() ? &list[size_t(n) - 1] : nullptr;
}

} // namespace

const TGraphTrain* TrainByIndex(const DiagramDocument& doc, int n) {
    return ByIndex(doc.Trains(), n);
}

const TGraphStation* StationByIndex(const DiagramDocument& doc, int n) {
    return ByIndex(doc.Stations(), n);
}

} // namespace grafikon
