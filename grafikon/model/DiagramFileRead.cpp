#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/DiagramFileLayouts.h"
#include "grafikon/model/GraphBytes.h"

#include <cmath>

namespace grafikon {

namespace {

constexpr int StationSize = 1 + StationNameCapacity + 4;
constexpr int StopSizeWithoutDelay = 12;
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
        if (station.Km < LowestKm || station.Km > HighestKm)
            throw GraphReadError("an absurd kilometre");
    }
    if (!layout.trains)
        return data;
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
        for (StationKindRef& kind : data.kinds) {
            kind = std::make_shared<TGraphStationKind>();
            kind->StationNo = in.i32();
            kind->Dopravna = in.u8();
            kind->Odbocka = in.u8();
            kind->Hradlo = in.u8();
            kind->Hlaska = in.u8();
            kind->Kilometr = in.u8();
            kind->Zastavka = in.u8();
            kind->Nakladiste = in.u8();
        }
    }
    if (layout.labels) {
        const int labelSize = 1 + TrainLabelTextCapacity + 8 + layout.labelKmSize + 3 + layout.labelAngleSize;
        data.labels.resize(size_t(in.count(labelSize)));
        for (TTrainLabel& label : data.labels)
            label = ReadLabel(in, layout);
    }
    return data;
}

void Replace(DiagramDocument& doc, ReadDiagramData&& data, const GvdLayout& layout, const QString& fileName) {
    FreeStations(doc);
    FreeTrains(doc);
    doc.Stations = std::move(data.stations);
    doc.Trains = std::move(data.trains);
    if (layout.version == 1)
        return; // kinds, labels, the old lists and the file name stay
    FreeOldStationLists(doc);
    FreeStationKinds(doc);
    FreeTrainLabels(doc);
    doc.OldDopravnaList = std::move(data.listA);
    doc.OldStationList2 = std::move(data.listB);
    doc.StationKinds = std::move(data.kinds);
    PutFirstInTurn(doc.TrainLabels, std::move(data.labels));
    doc.SaveFileName = fileName;
}

void FixUp(DiagramDocument& doc, const LabelMetrics& metrics) {
    if (doc.StationKinds.empty()) {
        std::vector<StationKindRef> migrated;
        for (std::int32_t number : doc.OldDopravnaList) {
            auto kind = std::make_shared<TGraphStationKind>();
            kind->StationNo = number;
            kind->Dopravna = 1;
            migrated.push_back(std::move(kind));
        }
        PutFirstInTurn(doc.StationKinds, std::move(migrated));
    }
    LinkStationKinds(doc, MissingKind::AddZastavka);
    doc.NoDocument = doc.Stations.empty();
    BuildStationKmTable(doc);
    if (doc.TrainLabels.empty())
        CreateTrainLabels(doc, metrics);
    BuildTimeLabels(doc);
}

} // namespace

GvdReadResult ReadDiagram(DiagramDocument& doc, const QByteArray& bytes, const QString& fileName,
                          const LabelMetrics& metrics) {
    try {
        GraphByteReader in(bytes);
        if (in.remaining() < 1 + GvdHeaderCapacity)
            return GvdReadResult::ReadError;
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
        ReadDiagramData data = ReadSections(in, layout);
        Replace(doc, std::move(data), layout, fileName);
        FixUp(doc, metrics);
        return GvdReadResult::Ok;
    } catch (const GraphReadError&) {
        return GvdReadResult::ReadError;
    }
}

} // namespace grafikon
