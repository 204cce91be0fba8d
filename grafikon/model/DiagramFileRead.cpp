/*
 * Reads a diagram file into the document in three steps. The header picks a version's layout,
 * ReadSections reads every section of that layout into a ReadDiagramData, and ContentRead turns
 * that data into document content, taking from the open document what version 1 lacks. Every
 * failed check on the bytes throws GraphReadError, and ReadDiagram turns it into a ReadError
 * result. The open document is replaced only after the whole file has been read, so a failed read
 * leaves it as it was.
 */
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/DiagramFileLayouts.h"
#include "grafikon/model/GraphBytes.h"
#include "grafikon/model/LabelMaking.h"

#include <cmath>

namespace grafikon {

namespace {

// One station record is the name's length byte and its capacity, then the i32 kilometre.
constexpr int StationSize = 1 + StationNameCapacity + 4;
// A stop is an i32 point and an f64 time. Layouts with stop delays add an i32, yet the stop count
// is still given this smaller size.
constexpr int StopSizeWithoutDelay = 12;
// An i32 station number followed by seven flag bytes.
constexpr int KindSize = 11;
// Above these a kilometre makes no diagram: its image would be millions of pixels high.
constexpr std::int32_t LowestKm = -99999;
constexpr std::int32_t HighestKm = 99999;

// Everything a file holds, read into storage of its own before the document is touched.
struct ReadDiagramData {
    std::vector<TGraphStation> stations;
    std::vector<TGraphTrain> trains;
    std::vector<std::int32_t> listA;
    std::vector<std::int32_t> listB;
    std::vector<StationKindRef> kinds;
    std::vector<TTrainLabel> labels; // in file order
};

// Reads a 6-byte real48 or an 8-byte f64. NaN or an infinity fails the whole read, so no
// non-finite time or kilometre reaches the document.
double FiniteDouble(GraphByteReader& in, int size) {
    const double v = size == 6 ? in.real48() : in.f64();
    if (!std::isfinite(v))
        throw GraphReadError("a number that is no number");
    return v;
}

std::vector<std::int32_t> IntList(GraphByteReader& in) {
    std::vector<std::int32_t> list(size_t(in.count(4)));
    for (std::int32_t& v : list)
        v = in.i32();
    return list;
}

TGraphTrain ReadTrain(GraphByteReader& in, const GvdLayout& layout) {
    TGraphTrain train;
    train.Number = in.text(layout.numberCapacity);
    train.StartPoint = in.i32();
    train.StartTime = FiniteDouble(in, 8);
    // Fields that a layout leaves out keep the values of a default TGraphTrain.
    if (layout.trainFlags) {
        train.Cancelling = in.u8();
        train.OnDemand = in.u8();
    }
    if (layout.startDelay)
        train.StartDelay = in.i32();
    train.Stops.resize(size_t(in.count(StopSizeWithoutDelay)));
    for (TGraphStop& stop : train.Stops) {
        stop.Point = in.i32();
        stop.Time = FiniteDouble(in, 8);
        if (layout.stopDelay)
            stop.Delay = in.i32();
    }
    return train;
}

TTrainLabel ReadLabel(GraphByteReader& in, const GvdLayout& layout) {
    TTrainLabel label;
    label.Text = in.text(TrainLabelTextCapacity);
    label.Time = FiniteDouble(in, 8);
    label.Km = FiniteDouble(in, layout.labelKmSize);
    label.Ascending = in.u8();
    label.ColourFlag = in.u8();
    label.Centred = in.u8();
    if (layout.labelAngleSize > 0)
        label.Angle = FiniteDouble(in, layout.labelAngleSize);
    else
        label.Angle = label.Ascending ? DefaultAscendingAngle : DefaultDescendingAngle;
    return label;
}

ReadDiagramData ReadSections(GraphByteReader& in, const GvdLayout& layout) {
    ReadDiagramData data;
    const std::int32_t stationCount = in.count(StationSize);
    if (stationCount > MaxStations)
        throw GraphReadError("more stations than a diagram holds");
    data.stations.resize(size_t(stationCount));
    for (TGraphStation& station : data.stations) {
        station.Name = in.text(StationNameCapacity);
        station.Km = in.i32();
        // A single kilometre outside ±99999 fails the whole read.
        if (station.Km < LowestKm || station.Km > HighestKm)
            throw GraphReadError("an absurd kilometre");
    }
    // Version 1 stores stations only, so its read leaves the train list empty and reads nothing
    // further.
    if (!layout.trains)
        return data;
    // The smallest train record: the number's length byte and capacity, the start point, the start
    // time and the stop count. Version 10 gives 1 + 20 + 4 + 8 + 4 = 37 bytes.
    const int trainSize = 1 + layout.numberCapacity + 4 + 8 + 4;
    data.trains.resize(size_t(in.count(trainSize)));
    for (TGraphTrain& train : data.trains)
        train = ReadTrain(in, layout);
    if (layout.listA)
        data.listA = IntList(in);
    if (layout.listB)
        data.listB = IntList(in);
    if (layout.kinds) {
        data.kinds.resize(size_t(in.count(KindSize)));
        for (StationKindRef& record : data.kinds) {
            TGraphStationKind kind;
            kind.StationNo = in.i32();
            kind.Dopravna = in.u8();
            kind.Odbocka = in.u8();
            kind.Hradlo = in.u8();
            kind.Hlaska = in.u8();
            kind.Kilometr = in.u8();
            kind.Zastavka = in.u8();
            kind.Nakladiste = in.u8();
            record = std::make_shared<const TGraphStationKind>(kind);
        }
    }
    if (layout.labels) {
        // For version 9, with an 8-byte kilometre and an 8-byte angle, this is 1 + capacity + 8 +
        // 8 + 3 + 8. The 3 is the Ascending, ColourFlag and Centred bytes.
        const int labelSize = 1 + TrainLabelTextCapacity + 8 + layout.labelKmSize + 3 + layout.labelAngleSize;
        data.labels.resize(size_t(in.count(labelSize)));
        for (TTrainLabel& label : data.labels)
            label = ReadLabel(in, layout);
    }
    return data;
}

// What the document holds once the file is read: version 1 holds only the stations and trains, and keeps
// the open document's kinds, labels, old lists and file name. Old files list their traffic points instead
// of kinds: those become kinds, and a station left without one is a halt.
DiagramContent ContentRead(const DiagramDocument& open, ReadDiagramData&& data, const GvdLayout& layout,
                           const QString& fileName) {
    DiagramContent content;
    content.Stations = std::move(data.stations);
    content.Trains = std::move(data.trains);
    if (layout.version == 1) {
        content.StationKinds = open.StationKinds();
        content.TrainLabels = open.TrainLabels();
        content.OldDopravnaList = open.OldDopravnaList();
        content.OldStationList2 = open.OldStationList2();
        content.SaveFileName = open.SaveFileName();
    } else {
        content.OldDopravnaList = std::move(data.listA);
        content.OldStationList2 = std::move(data.listB);
        content.StationKinds = std::move(data.kinds);
        PutFirstInTurn(content.TrainLabels, std::move(data.labels));
        content.SaveFileName = fileName;
    }
    // This runs only when no kinds came with the file, or with the open document for version 1.
    // Each listed station number then becomes a kind marked Dopravna.
    if (content.StationKinds.empty()) {
        std::vector<StationKindRef> migrated;
        for (std::int32_t number : content.OldDopravnaList) {
            TGraphStationKind kind;
            kind.StationNo = number;
            kind.Dopravna = 1;
            migrated.push_back(std::make_shared<const TGraphStationKind>(kind));
        }
        PutFirstInTurn(content.StationKinds, std::move(migrated));
    }
    LinkStationKinds(content, MissingKind::AddZastavka);
    return content;
}

} // namespace

GvdReadResult ReadDiagram(DiagramDocument& doc, const QByteArray& bytes, const QString& fileName,
                          const LabelMetrics& metrics) {
    try {
        GraphByteReader in(bytes);
        // Fewer bytes than the header's length byte plus its capacity is a damaged file, not a
        // foreign one.
        if (in.remaining() < 1 + GvdHeaderCapacity)
            return GvdReadResult::ReadError;
        // A header length byte above the capacity means the file is no diagram at all.
        if (std::uint8_t(bytes[0]) > GvdHeaderCapacity)
            return GvdReadResult::NotADiagram;
        const auto version = VersionOfHeader(in.text(GvdHeaderCapacity));
        if (!version)
            return GvdReadResult::NotADiagram;
        if (*version == 0)
            return GvdReadResult::ReadError;
        const GvdLayout& layout = LayoutOfVersion(*version);
        // The file ends with its last section; bytes after it (a line end or an end-of-file mark that a copy
        // between machines leaves) are no part of the diagram and are not read.
        DiagramDocument read(ContentRead(doc, ReadSections(in, layout), layout, fileName));
        // A file without stored labels gets fresh ones measured with the given metrics. Time
        // labels are always rebuilt.
        if (read.TrainLabels().empty())
            CreateTrainLabels(read, metrics);
        BuildTimeLabels(read);
        doc = std::move(read);
        return GvdReadResult::Ok;
    } catch (const GraphReadError&) {
        return GvdReadResult::ReadError;
    }
}

} // namespace grafikon
