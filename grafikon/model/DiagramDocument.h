#pragma once

#include <QString>
#include <algorithm>
#include <array>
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

using StationKindRef = std::shared_ptr<TGraphStationKind>;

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

// Everything a diagram holds. The lists keep the orders the editor relies on: stations and trains in line
// and creation order, stops in running order, labels newest first. The kind records are shared between
// the list of kinds and the stations linked to them.
struct DiagramContent {
    std::vector<TGraphStation> Stations;
    std::vector<StationKindRef> StationKinds;
    std::vector<TGraphTrain> Trains;
    std::vector<TTrainLabel> TrainLabels;
    std::vector<TTimeLabel> TimeLabels;
    std::vector<std::int32_t> OldDopravnaList; // traffic points of old files, migrated into StationKinds
    std::vector<std::int32_t> OldStationList2; // read from old files, never used

    std::array<std::int32_t, MaxStations + 1> StationKm{}; // 1-based
    std::int32_t MaxKm = 0;

    bool NoDocument = true;
    QString SaveFileName; // the save dialog's file name

    // Stamps of the last changes (NewRevision), by which a drawing knows whether what it made from the
    // document still holds: of anything drawn; of the trains' parts (their paths and minute digits) and
    // of the train labels, which are found by where they lie among the stations; and of the stations'
    // names and kilometres, which the legend and the kilometre strip are measured from.
    std::uint64_t Revision = 0;
    std::uint64_t TrainsRevision = 0;
    std::uint64_t LabelsRevision = 0;
    std::uint64_t StationsRevision = 0;
};

// One train diagram as the editor holds it, a plain value: a copy is a document of its own, its kind
// records its own and linked to its stations as the original's are, so that a command on the one leaves
// the other as it was. Two documents are equal when they hold the same stations, kinds, trains, labels,
// lists, name and extent, whatever their revisions.
struct DiagramDocument : DiagramContent {
    DiagramDocument() = default;
    DiagramDocument(const DiagramDocument& other);
    DiagramDocument& operator=(const DiagramDocument& other);
    DiagramDocument(DiagramDocument&&) noexcept = default;
    DiagramDocument& operator=(DiagramDocument&&) noexcept = default;

    bool operator==(const DiagramDocument& other) const;

    int TrainLabelCount() const { return int(TrainLabels.size()); }
    int TimeLabelCount() const { return int(TimeLabels.size()); }
};

// A stamp later than every one before it in this run of the program: two documents, copies of one
// another or not, never take the same stamp for different changes.
std::uint64_t NewRevision();

// The trains or labels have changed: drawing finds their parts anew. (A change of the stations is
// followed by BuildStationKmTable, which says so.)
void ContentChanged(DiagramDocument& doc);
// Only train labels have changed (made, placed, turned, deleted): the trains' parts stay where they are.
void LabelsChanged(DiagramDocument& doc);
// Something changed how a part is drawn, not where it lies: a station's kind (or which record it is
// linked to), a train's flags.
void DrawingChanged(DiagramDocument& doc);

// Puts a new label first, as the lists have it; the caller fills it.
TTrainLabel& NewTrainLabel(DiagramDocument& doc);

// Puts the records made, in the order they were made, first in the list as if each had been put first in
// its turn: the last made leads. One move of the list for the whole batch, where putting each first
// would move the list once per record.
template <typename T> void PutFirstInTurn(std::vector<T>& list, std::vector<T>&& made) {
    std::reverse(made.begin(), made.end());
    made.insert(made.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    list = std::move(made);
}

void BuildStationKmTable(DiagramDocument& doc);
// A station point past the list has no kilometre of its own and gives 0.
std::int32_t KmOfPoint(const DiagramDocument& doc, std::int32_t point);
// Trains kept after stations were deleted may refer past the station list, and a file may hold bare
// kilometres below -999: such points stay in their trains and in the file, but have no place in the
// diagram, so no path segment or label is drawn to them.
bool PointOffDiagram(const DiagramDocument& doc, std::int32_t point);
// The kilometre a path runs through at a point: a station's own (point 0 takes the first station's), a
// bare kilometre its own, not clamped; none for a point off the diagram or without stations.
std::optional<std::int32_t> PathPointKm(const DiagramDocument& doc, std::int32_t point);

// n <= 1 gives the first (none when empty), else the n-th, none beyond the end.
TGraphTrain* TrainByIndex(DiagramDocument& doc, int n);
const TGraphStation* StationByIndex(const DiagramDocument& doc, int n);

void FreeStations(DiagramDocument& doc);
void FreeTrains(DiagramDocument& doc); // also the minute-digit labels
void FreeStationKinds(DiagramDocument& doc);
void FreeTrainLabels(DiagramDocument& doc);
void FreeTimeLabels(DiagramDocument& doc);
void FreeOldStationLists(DiagramDocument& doc);

// Empties the document but keeps the station kinds for a station list entered again.
void NewDocument(DiagramDocument& doc);

enum class MissingKind { Leave, AddZastavka, AddDopravna };
// Links each station to the first kind record with its number; a station without one gets a new record
// put first in StationKinds when asked. The stations' lines are drawn in their kinds' pens anew.
void LinkStationKinds(DiagramDocument& doc, MissingKind missing);

} // namespace grafikon
