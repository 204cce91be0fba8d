#include "grafikon/model/DiagramDocument.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>

namespace grafikon {

namespace {

bool SameKind(const StationKindRef& a, const StationKindRef& b) {
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

// Gives the document kind records of its own in place of those it shares with another, each station
// linked to the copy of its record (or to a copy of its own, were its record no longer in the list).
void OwnStationKinds(DiagramDocument& doc) {
    std::unordered_map<const TGraphStationKind*, StationKindRef> copies;
    for (StationKindRef& kind : doc.StationKinds) {
        if (!kind)
            continue;
        auto own = std::make_shared<TGraphStationKind>(*kind);
        copies.emplace(kind.get(), own);
        kind = std::move(own);
    }
    for (TGraphStation& station : doc.Stations)
        if (station.Kind) {
            const auto found = copies.find(station.Kind.get());
            station.Kind =
                found != copies.end() ? found->second : std::make_shared<TGraphStationKind>(*station.Kind);
        }
}

} // namespace

DiagramDocument::DiagramDocument(const DiagramDocument& other) : DiagramContent(other) {
    OwnStationKinds(*this);
}

DiagramDocument& DiagramDocument::operator=(const DiagramDocument& other) {
    if (this != &other) {
        DiagramContent::operator=(other);
        OwnStationKinds(*this);
    }
    return *this;
}

bool DiagramDocument::operator==(const DiagramDocument& o) const {
    if (Stations.size() != o.Stations.size() || StationKinds.size() != o.StationKinds.size())
        return false;
    for (size_t i = 0; i < Stations.size(); ++i) {
        const TGraphStation& s = Stations[i];
        const TGraphStation& t = o.Stations[i];
        if (s.Name != t.Name || s.Km != t.Km || !SameKind(s.Kind, t.Kind))
            return false;
    }
    for (size_t i = 0; i < StationKinds.size(); ++i)
        if (!SameKind(StationKinds[i], o.StationKinds[i]))
            return false;
    // The kilometre table is made from the stations (BuildStationKmTable).
    return Trains == o.Trains && TrainLabels == o.TrainLabels && TimeLabels == o.TimeLabels &&
           OldDopravnaList == o.OldDopravnaList && OldStationList2 == o.OldStationList2 && MaxKm == o.MaxKm &&
           NoDocument == o.NoDocument && SaveFileName == o.SaveFileName;
}

std::uint64_t NewRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void ContentChanged(DiagramDocument& doc) {
    doc.Revision = doc.TrainsRevision = doc.LabelsRevision = NewRevision();
}

void LabelsChanged(DiagramDocument& doc) {
    doc.Revision = doc.LabelsRevision = NewRevision();
}

void DrawingChanged(DiagramDocument& doc) {
    doc.Revision = NewRevision();
}

namespace {

// The legend and the kilometre strip are measured from the stations alone.
void StationsChanged(DiagramDocument& doc) {
    doc.Revision = doc.TrainsRevision = doc.LabelsRevision = doc.StationsRevision = NewRevision();
}

} // namespace

TTrainLabel& NewTrainLabel(DiagramDocument& doc) {
    LabelsChanged(doc);
    return *doc.TrainLabels.emplace(doc.TrainLabels.begin());
}

void BuildStationKmTable(DiagramDocument& doc) {
    StationsChanged(doc);
    doc.MaxKm = 0;
    const size_t count = std::min(doc.Stations.size(), size_t(MaxStations));
    for (size_t i = 0; i < count; ++i) {
        doc.StationKm[i + 1] = doc.Stations[i].Km;
        doc.MaxKm = std::max(doc.MaxKm, doc.Stations[i].Km);
    }
}

std::int32_t KmOfPoint(const DiagramDocument& doc, std::int32_t point) {
    if (point >= 1)
        return size_t(point) <= std::min(doc.Stations.size(), size_t(MaxStations)) ? doc.StationKm[point] : 0;
    if (point < 0)
        return std::clamp(point + BareKmOffset, 0, doc.MaxKm);
    return 0;
}

bool PointOffDiagram(const DiagramDocument& doc, std::int32_t point) {
    return point < LowestPoint || (point >= 1 && size_t(point) > doc.Stations.size());
}

std::optional<std::int32_t> PathPointKm(const DiagramDocument& doc, std::int32_t point) {
    if (point < 0 && point >= LowestPoint)
        return point + BareKmOffset;
    if (point >= 0 && !doc.Stations.empty() && size_t(point) <= doc.Stations.size())
        return doc.Stations[size_t(std::max(point, 1)) - 1].Km;
    return std::nullopt;
}

namespace {

template <typename List> auto* ByIndex(List& list, int n) {
    using Item = std::remove_reference_t<decltype(list[0])>;
    if (list.empty())
        return static_cast<Item*>(nullptr);
    if (n <= 1)
        return &list[0];
    return size_t(n) <= list.size() ? &list[size_t(n) - 1] : static_cast<Item*>(nullptr);
}

} // namespace

TGraphTrain* TrainByIndex(DiagramDocument& doc, int n) {
    return ByIndex(doc.Trains, n);
}

const TGraphStation* StationByIndex(const DiagramDocument& doc, int n) {
    return ByIndex(doc.Stations, n);
}

void FreeStations(DiagramDocument& doc) {
    StationsChanged(doc);
    doc.Stations.clear();
}

void FreeTrains(DiagramDocument& doc) {
    ContentChanged(doc);
    doc.Trains.clear();
    FreeTimeLabels(doc);
}

void FreeStationKinds(DiagramDocument& doc) {
    doc.StationKinds.clear();
}

void FreeTrainLabels(DiagramDocument& doc) {
    LabelsChanged(doc);
    doc.TrainLabels.clear();
}

void FreeTimeLabels(DiagramDocument& doc) {
    ContentChanged(doc);
    doc.TimeLabels.clear();
}

void FreeOldStationLists(DiagramDocument& doc) {
    doc.OldDopravnaList.clear();
    doc.OldStationList2.clear();
}

void NewDocument(DiagramDocument& doc) {
    FreeTrains(doc);
    FreeStations(doc);
    FreeOldStationLists(doc);
    FreeTrainLabels(doc);
    doc.NoDocument = true;
    doc.SaveFileName.clear();
}

void LinkStationKinds(DiagramDocument& doc, MissingKind missing) {
    DrawingChanged(doc);
    const size_t count = doc.Stations.size();
    // The first record of each station's number, found in one pass over the records.
    std::vector<StationKindRef> first(count + 1);
    for (const StationKindRef& kind : doc.StationKinds)
        if (kind->StationNo >= 1 && size_t(kind->StationNo) <= count && !first[size_t(kind->StationNo)])
            first[size_t(kind->StationNo)] = kind;
    std::vector<StationKindRef> made;
    for (size_t i = 0; i < count; ++i) {
        doc.Stations[i].Kind = first[i + 1];
        if (first[i + 1] || missing == MissingKind::Leave)
            continue;
        auto kind = std::make_shared<TGraphStationKind>();
        kind->StationNo = std::int32_t(i + 1);
        if (missing == MissingKind::AddZastavka)
            kind->Zastavka = 1;
        else
            kind->Dopravna = 1;
        doc.Stations[i].Kind = kind;
        made.push_back(std::move(kind));
    }
    PutFirstInTurn(doc.StationKinds, std::move(made));
}

} // namespace grafikon
