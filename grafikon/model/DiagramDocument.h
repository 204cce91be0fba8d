#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace grafikon {

// The kind of the station whose number is StationNo. Records are matched to stations by number, so a
// kind follows a station's position, not its name. Flags are bytes as the file stores them.
struct TGraphStationKind {
    std::int32_t StationNo = 0;
    std::uint8_t Dopravna = 0;
    std::uint8_t Hradlo = 0;
    std::uint8_t Hlaska = 0;
    std::uint8_t Odbocka = 0;
    std::uint8_t Nakladiste = 0;
    std::uint8_t Zastavka = 0;
    std::uint8_t Kilometr = 0;

    bool operator==(const TGraphStationKind&) const = default;
};

// Kind records are never changed once made: a change of a kind replaces its record, so that documents
// copied from one another may share the records they have not changed.
using StationKindRef = std::shared_ptr<const TGraphStationKind>;

inline constexpr int StationNameCapacity = 50;
inline constexpr int TrainNumberCapacity = 20;
inline constexpr int TrainLabelTextCapacity = 15;
inline constexpr int TimeLabelTextCapacity = 7;
// The kilometre table's size, and so the most stations a document holds.
inline constexpr int MaxStations = 1000;

struct TGraphStation {
    QString Name;
    std::int32_t Km = 0;
    StationKindRef Kind; // none when no kind record has this station's number
};

struct TGraphStop {
    std::int32_t Point = 0;
    double Time = 0.0;
    std::int32_t Delay = 0;

    bool operator==(const TGraphStop&) const = default;
};

struct TGraphTrain {
    std::uint8_t Cancelling = 0;
    QString Number;
    std::int32_t StartPoint = 0;
    double StartTime = 0.0;
    std::int32_t StartDelay = 0;
    std::uint8_t OnDemand = 0;
    std::vector<TGraphStop> Stops;

    bool operator==(const TGraphTrain&) const = default;
};

struct TTrainLabel {
    QString Text;
    double Time = 0.0;
    double Km = 0.0;
    std::uint8_t Ascending = 0;
    std::uint8_t ColourFlag = 0;
    std::uint8_t Centred = 0;
    double Angle = 0.0;

    bool operator==(const TTrainLabel&) const = default;
};

struct TTimeLabel {
    QString Text;
    double Time = 0.0;
    double Km = 0.0;
    std::uint8_t Ascending = 0;

    bool operator==(const TTimeLabel&) const = default;
};

// Route points: 0 none, 1.. a station number, -1999..-1 a bare kilometre k stored as k - 1000.
inline constexpr std::int32_t BareKmOffset = 1000;
inline constexpr std::int32_t LowestPoint = -1999;

// Everything a diagram holds, as a plain record: what a file is read into and a fixture is made of, before
// a document is made from it. The lists keep the orders the editor relies on: stations and trains in line
// and creation order, stops in running order, labels newest first. A station's kind is the first record
// of StationKinds with its number, shared between the list and the station linked to it.
struct DiagramContent {
    std::vector<TGraphStation> Stations;
    std::vector<StationKindRef> StationKinds;
    std::vector<TGraphTrain> Trains;
    std::vector<TTrainLabel> TrainLabels;
    std::vector<TTimeLabel> TimeLabels;
    std::vector<std::int32_t> OldDopravnaList; // traffic points of old files, migrated into StationKinds
    std::vector<std::int32_t> OldStationList2; // read from old files, never used
    QString SaveFileName;                      // the save dialog's file name
};

// The lists a document holds, each with a revision of its own: the stations' names and kilometres, the
// stations' kinds (the kind records and the station each is linked to), the trains, the train labels and
// the minute digits.
enum class DiagramList : std::uint8_t { Stations, StationKinds, Trains, TrainLabels, TimeLabels };
inline constexpr std::size_t DiagramListCount = 5;

enum class MissingKind { Leave, AddZastavka, AddDopravna };
// Links each station to the first kind record with its number; a station without one gets a new record
// put first in StationKinds when asked.
void LinkStationKinds(DiagramContent& content, MissingKind missing);

// One train diagram as the editor holds it. Its lists are read here and changed only by the document's
// own commands (DocumentCommands.h), each of which records its change in the revisions and makes anew
// what is derived from the lists: the kilometre table and the stations' links to their kinds. A copy is a
// document of its own: a command on the one leaves the other as it was (the kind records they share are
// never changed, only replaced). Two documents are equal when they hold the same, whatever their
// revisions.
class DiagramDocument {
public:
    DiagramDocument() = default;
    // A document holding the content, each station linked to its kind, its revisions new.
    explicit DiagramDocument(DiagramContent content);

    bool operator==(const DiagramDocument& other) const;

    const std::vector<TGraphStation>& Stations() const { return content_.Stations; }
    const std::vector<StationKindRef>& StationKinds() const { return content_.StationKinds; }
    const std::vector<TGraphTrain>& Trains() const { return content_.Trains; }
    const std::vector<TTrainLabel>& TrainLabels() const { return content_.TrainLabels; }
    const std::vector<TTimeLabel>& TimeLabels() const { return content_.TimeLabels; }
    const std::vector<std::int32_t>& OldDopravnaList() const { return content_.OldDopravnaList; }
    const std::vector<std::int32_t>& OldStationList2() const { return content_.OldStationList2; }
    const QString& SaveFileName() const { return content_.SaveFileName; }
    // All of it, to make another document from.
    const DiagramContent& Content() const { return content_; }

    int TrainLabelCount() const { return int(content_.TrainLabels.size()); }
    int TimeLabelCount() const { return int(content_.TimeLabels.size()); }

    // No station list: the diagram shows only an empty time axis, saving does nothing and the train
    // editor refuses. Trains and labels may still be held for a station list entered again.
    bool NoDocument() const { return content_.Stations.empty(); }

    // The kilometre of station i at [i] (1-based), and the largest of them (0 when every one is 0 or
    // below), made from the stations whenever they change.
    const std::array<std::int32_t, MaxStations + 1>& StationKm() const { return stationKm_; }
    std::int32_t MaxKm() const { return maxKm_; }

    // Stamps of the last changes (NewRevision), by which a drawing knows whether what it made from the
    // document still holds: of anything drawn, and of each list alone. A command stamps the lists it
    // changed and no other, so that what was made from the others stays.
    std::uint64_t Revision() const { return revision_; }
    std::uint64_t ListRevision(DiagramList list) const { return listRevisions_[size_t(list)]; }

private:
    friend class DocumentCommands;

    void buildStationKmTable();

    DiagramContent content_;
    std::array<std::int32_t, MaxStations + 1> stationKm_{};
    std::int32_t maxKm_ = 0;
    std::uint64_t revision_ = 0;
    std::array<std::uint64_t, DiagramListCount> listRevisions_{};
};

// A stamp later than every one before it in this run of the program: two documents, copies of one
// another or not, never take the same stamp for different changes.
std::uint64_t NewRevision();

// Puts the records made, in the order they were made, first in the list as if each had been put first in
// its turn: the last made leads. One move of the list for the whole batch, where putting each first
// would move the list once per record.
template <typename T> void PutFirstInTurn(std::vector<T>& list, std::vector<T>&& made) {
    std::reverse(made.begin(), made.end());
    made.insert(made.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    list = std::move(made);
}

// A station point past the list has no kilometre of its own and gives 0.
std::int32_t KmOfPoint(const DiagramDocument& doc, std::int32_t point);
// Trains kept after stations were deleted may refer past the station list, and a file may hold bare
// kilometres below -999: such points stay in their trains and in the file, but have no place in the
// diagram, so no path segment or label is drawn to them.
bool PointOffDiagram(const DiagramDocument& doc, std::int32_t point);
// The kilometre a path runs through at a point: a station's own (point 0 takes the first station's), a
// bare kilometre its own, not clamped; none for a point off the diagram or without stations.
// Drawing asks it of every point of every path it draws: it reads the kilometre table.
inline std::optional<std::int32_t> PathPointKm(const DiagramDocument& doc, std::int32_t point) {
    if (point < 0)
        return point >= LowestPoint ? std::optional<std::int32_t>(point + BareKmOffset) : std::nullopt;
    const size_t stations = doc.Stations().size();
    if (stations == 0 || size_t(point) > stations)
        return std::nullopt;
    const size_t station = point == 0 ? 1 : size_t(point);
    return station <= size_t(MaxStations) ? doc.StationKm()[station] : doc.Stations()[station - 1].Km;
}

// n <= 1 gives the first (none when empty), else the n-th, none beyond the end.
const TGraphTrain* TrainByIndex(const DiagramDocument& doc, int n);
const TGraphStation* StationByIndex(const DiagramDocument& doc, int n);

} // namespace grafikon
