#pragma once

#include "grafikon/model/CommandsGuard.h"
#include "grafikon/model/DiagramDocument.h"

#include <QString>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace grafikon {

// Where a kind record goes when its station has none yet.
enum class NewKindGoes { First, Last };

// The document's own commands: the only code that changes a document's lists. Each records its change in
// the document's revisions and makes anew what is derived from what it changed, so that no caller has a
// revision or a table to remember. Positions are 0-based; one past the list throws std::out_of_range.
class DocumentCommands {
public:
    // The station list replaced: each station linked to the first kind record of its number, the
    // kilometre table made anew. An empty list leaves no document.
    static void SetStations(DiagramDocument& doc, std::vector<TGraphStation> stations);
    // The kind records replaced by records of these values, each station linked anew.
    static void SetStationKinds(DiagramDocument& doc, const std::vector<TGraphStationKind>& kinds);
    // The first record of the kind's station number takes its flags (a new record in its place, to which
    // the stations linked to the old one are linked); a number without a record gets one, first or last.
    static void SetStationKind(DiagramDocument& doc, const TGraphStationKind& kind, NewKindGoes where);
    // A station number no longer among the traffic points of an old file.
    static void ForgetOldTrafficPoint(DiagramDocument& doc, std::int32_t station);
    // The name the save and open dialogs offer; nothing drawn changes.
    static void SetSaveFileName(DiagramDocument& doc, const QString& name);

    static void AppendTrain(DiagramDocument& doc, TGraphTrain train);
    static void RemoveLastTrain(DiagramDocument& doc);
    // A train's number, flags or route changed: the train at `index` replaced whole.
    static void SetTrain(DiagramDocument& doc, size_t index, TGraphTrain train);
    // Every train, and with them the minute digits of their stops; the train labels stay.
    static void RemoveTrains(DiagramDocument& doc);

    static void SetTrainLabels(DiagramDocument& doc, std::vector<TTrainLabel> labels);
    // A new label leads the list, as the newest does.
    static void PutTrainLabelFirst(DiagramDocument& doc, TTrainLabel label);
    static void SetTrainLabel(DiagramDocument& doc, size_t index, TTrainLabel label);
    static void DeleteTrainLabel(DiagramDocument& doc, size_t index);
    static void SetTimeLabels(DiagramDocument& doc, std::vector<TTimeLabel> labels);

private:
    // The lists changed take a new revision, and so does what is drawn.
    static void Changed(DiagramDocument& doc, std::initializer_list<DiagramList> lists);
};

} // namespace grafikon
