/*
 * Implements the document's commands as static functions. Each changes one or more of the
 * document's lists through its private members, then calls Changed, which gives the document and
 * every list it touched one new revision. Commands that take a position check it with
 * RequirePosition first, so a bad position throws before anything changes. The station commands
 * redo the stations' links to kind records, and SetStations also rebuilds the kilometre table,
 * before the revision is stamped. ForgetOldTrafficPoint and SetSaveFileName change content without
 * taking a new revision.
 */
#include "grafikon/model/DocumentCommands.h"

#include <algorithm>
#include <stdexcept>

namespace grafikon {

namespace {

// A position past the list names no record of it: the command is refused before it changes anything.
template <typename Item> void RequirePosition(const std::vector<Item>& list, size_t index) {
    // A position past the end fails, and so does any position in an empty list, so RemoveLastTrain
    // uses position 0 to refuse an empty list.
    if (index >= list.size())
        throw std::out_of_range("no such position in the diagram's list");
}

} // namespace

void DocumentCommands::Changed(DiagramDocument& doc, std::initializer_list<DiagramList> lists) {
    // One revision value is drawn and shared: the document and each named list get the same
    // number, so SetStations stamps stations and kinds alike.
    doc.revision_ = NewRevision();
    for (const DiagramList list : lists)
        doc.listRevisions_[size_t(list)] = doc.revision_;
}

void DocumentCommands::SetStations(DiagramDocument& doc, std::vector<TGraphStation> stations) {
    doc.content_.Stations = std::move(stations);
    // Stations are linked before the kilometre table is built and before the revision is stamped.
    LinkStationKinds(doc.content_, MissingKind::Leave);
    doc.buildStationKmTable();
    // Kinds are stamped as well, since the stations' links into that list were made anew above.
    Changed(doc, {DiagramList::Stations, DiagramList::StationKinds});
}

void DocumentCommands::SetStationKinds(DiagramDocument& doc, const std::vector<TGraphStationKind>& kinds) {
    doc.content_.StationKinds.clear();
    // Each value is copied into its own shared read-only record; the stations still point at the
    // old records until they are linked again below.
    for (const TGraphStationKind& kind : kinds)
        doc.content_.StationKinds.push_back(std::make_shared<const TGraphStationKind>(kind));
    LinkStationKinds(doc.content_, MissingKind::Leave);
    Changed(doc, {DiagramList::StationKinds}); // the stations' lines are drawn in their kinds' pens
}

void DocumentCommands::SetStationKind(DiagramDocument& doc, const TGraphStationKind& kind,
                                      NewKindGoes where) {
    std::vector<StationKindRef>& kinds = doc.content_.StationKinds;
    auto made = std::make_shared<const TGraphStationKind>(kind);
    // Only the first record with this station number is matched.
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [&](const StationKindRef& k) { return k->StationNo == kind.StationNo; });
    if (found != kinds.end()) {
        // Stations are matched by pointer, not by number, and are repointed before the old record
        // is replaced, so none keeps a pointer to the record leaving the list. For example, two
        // stations sharing record K for number 5 both move to the new record.
        for (TGraphStation& station : doc.content_.Stations)
            if (station.Kind == *found)
                station.Kind = made;
        *found = std::move(made);
    } else if (where == NewKindGoes::First) {
        kinds.insert(kinds.begin(), std::move(made));
    } else {
        kinds.push_back(std::move(made));
    }
    Changed(doc, {DiagramList::StationKinds});
}

void DocumentCommands::ForgetOldTrafficPoint(DiagramDocument& doc, std::int32_t station) {
    // Every occurrence of the number is removed, and no revision is taken.
    std::erase(doc.content_.OldDopravnaList, station); // never drawn
}

void DocumentCommands::SetSaveFileName(DiagramDocument& doc, const QString& name) {
    doc.content_.SaveFileName = name;
}

void DocumentCommands::AppendTrain(DiagramDocument& doc, TGraphTrain train) {
    doc.content_.Trains.push_back(std::move(train));
    Changed(doc, {DiagramList::Trains});
}

void DocumentCommands::RemoveLastTrain(DiagramDocument& doc) {
    RequirePosition(doc.content_.Trains, 0);
    // The check above guarantees the list is not empty here.
    doc.content_.Trains.pop_back();
    Changed(doc, {DiagramList::Trains});
}

void DocumentCommands::SetTrain(DiagramDocument& doc, size_t index, TGraphTrain train) {
    RequirePosition(doc.content_.Trains, index);
    doc.content_.Trains[index] = std::move(train);
    Changed(doc, {DiagramList::Trains});
}

void DocumentCommands::RemoveTrains(DiagramDocument& doc) {
    doc.content_.Trains.clear();
    // Time labels are cleared together with the trains and stamped in the same revision.
    doc.content_.TimeLabels.clear();
    Changed(doc, {DiagramList::Trains, DiagramList::TimeLabels});
}

void DocumentCommands::SetTrainLabels(DiagramDocument& doc, std::vector<TTrainLabel> labels) {
    doc.content_.TrainLabels = std::move(labels);
    Changed(doc, {DiagramList::TrainLabels});
}

void DocumentCommands::PutTrainLabelFirst(DiagramDocument& doc, TTrainLabel label) {
    // Every existing label moves one position later.
    doc.content_.TrainLabels.insert(doc.content_.TrainLabels.begin(), std::move(label));
    Changed(doc, {DiagramList::TrainLabels});
}

void DocumentCommands::SetTrainLabel(DiagramDocument& doc, size_t index, TTrainLabel label) {
    RequirePosition(doc.content_.TrainLabels, index);
    doc.content_.TrainLabels[index] = std::move(label);
    Changed(doc, {DiagramList::TrainLabels});
}

void DocumentCommands::DeleteTrainLabel(DiagramDocument& doc, size_t index) {
    RequirePosition(doc.content_.TrainLabels, index);
    // Labels after index move one position down, so any positions held elsewhere no longer name
    // the same labels.
    doc.content_.TrainLabels.erase(doc.content_.TrainLabels.begin() + std::ptrdiff_t(index));
    Changed(doc, {DiagramList::TrainLabels});
}

void DocumentCommands::SetTimeLabels(DiagramDocument& doc, std::vector<TTimeLabel> labels) {
    doc.content_.TimeLabels = std::move(labels);
    Changed(doc, {DiagramList::TimeLabels});
}

} // namespace grafikon
