/*
 * Writes the document as a file of the current version: its header, then counted sections of
 * stations, of trains with their stops, of station kinds and of labels. Every train is written
 * with both flags, its start delay and a delay per stop. Every label is written with an 8-byte
 * kilometre and an 8-byte angle. No old lists are written. This matches the layout that
 * ReadDiagram uses for CurrentGvdHeader.
 */
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/DiagramFileLayouts.h"
#include "grafikon/model/GraphBytes.h"

namespace grafikon {

QByteArray WriteDiagram(const DiagramDocument& doc) {
    GraphByteWriter out;
    out.text(CurrentGvdHeader, GvdHeaderCapacity);

    // Each count is reserved before its records and filled in after them from the container's
    // size, so each section is written in one pass.
    const qsizetype stationCount = out.reserveCount();
    for (const TGraphStation& station : doc.Stations()) {
        out.text(station.Name, StationNameCapacity);
        out.i32(station.Km);
    }
    out.fillCount(stationCount, std::int32_t(doc.Stations().size()));

    const qsizetype trainCount = out.reserveCount();
    for (const TGraphTrain& train : doc.Trains()) {
        out.text(train.Number, TrainNumberCapacity);
        out.i32(train.StartPoint);
        out.f64(train.StartTime);
        out.u8(train.Cancelling);
        out.u8(train.OnDemand);
        out.i32(train.StartDelay);
        // Stop counts nest inside the train records and are filled in before the next train
        // begins.
        const qsizetype stopCount = out.reserveCount();
        for (const TGraphStop& stop : train.Stops) {
            out.i32(stop.Point);
            out.f64(stop.Time);
            out.i32(stop.Delay);
        }
        out.fillCount(stopCount, std::int32_t(train.Stops.size()));
    }
    out.fillCount(trainCount, std::int32_t(doc.Trains().size()));

    const qsizetype kindCount = out.reserveCount();
    for (const StationKindRef& kind : doc.StationKinds()) {
        out.i32(kind->StationNo);
        out.u8(kind->Dopravna);
        out.u8(kind->Odbocka);
        out.u8(kind->Hradlo);
        out.u8(kind->Hlaska);
        out.u8(kind->Kilometr);
        out.u8(kind->Zastavka);
        out.u8(kind->Nakladiste);
    }
    out.fillCount(kindCount, std::int32_t(doc.StationKinds().size()));

    const qsizetype labelCount = out.reserveCount();
    for (const TTrainLabel& label : doc.TrainLabels()) {
        out.text(label.Text, TrainLabelTextCapacity);
        out.f64(label.Time);
        out.f64(label.Km);
        out.u8(label.Ascending);
        out.u8(label.ColourFlag);
        out.u8(label.Centred);
        out.f64(label.Angle);
    }
    out.fillCount(labelCount, std::int32_t(doc.TrainLabels().size()));
    return out.bytes();
}

} // namespace grafikon
