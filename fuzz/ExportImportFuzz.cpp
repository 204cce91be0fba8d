// Fuzz target of the reader of the simulator's "Export grafikonu..." text: the bytes are split into lines
// as the import command splits a file and read into a diagram that already holds stations and trains.
// The trains already there must stay untouched; every train added must run from a known station through
// at least one more point, and the whole document must survive a round trip through the diagram file.

#include "common/CodePage1250.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/ExportImport.h"
#include "grafikon/model/PathLabels.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

using namespace grafikon;

namespace {

// Labels are measured by a plain rule here, so the target needs no font database (whose caches would
// stay allocated); the reading itself is the program's.
int PlainTextWidth(const QString& text) {
    return 6 * int(text.size());
}

DiagramDocument OpenDiagram() {
    DiagramDocument doc;
    doc.Stations = {{QStringLiteral("Tarnovec"), 0, nullptr},
                    {QStringLiteral("Hrádek zastávka"), 6, nullptr},
                    {QStringLiteral("Líšná"), 14, nullptr}};
    TGraphTrain train;
    train.Number = QStringLiteral("Os 5401");
    train.StartPoint = 1;
    train.StartTime = 0.25;
    train.Stops = {{2, 0.26, 1}, {-995, 0.27, 0}};
    doc.Trains = {train};
    LinkStationKinds(doc, MissingKind::AddDopravna);
    doc.NoDocument = false;
    BuildStationKmTable(doc);
    return doc;
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

bool KnownPoint(const DiagramDocument& doc, std::int32_t point) {
    return point >= 1 && size_t(point) <= doc.Stations.size();
}

bool DayTime(double time) {
    return time >= 0.0 && time < 1.0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const LabelMetrics metrics{2.0, 4, &PlainTextWidth};
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DiagramDocument before = OpenDiagram();
    DiagramDocument doc = before;
    const ExportReadResult result = ReadGraphExport(doc, SplitExportLines(bytes));
    Check(doc.Trains.size() == before.Trains.size() + size_t(result.trainsAdded));
    Check(std::equal(before.Trains.begin(), before.Trains.end(), doc.Trains.begin()));
    for (size_t i = before.Trains.size(); i < doc.Trains.size(); ++i) {
        const TGraphTrain& train = doc.Trains[i];
        Check(train.Number.size() <= TrainNumberCapacity);
        Check(KnownPoint(doc, train.StartPoint) && DayTime(train.StartTime));
        Check(!train.Stops.empty());
        for (const TGraphStop& stop : train.Stops)
            Check(KnownPoint(doc, stop.Point) && DayTime(stop.Time));
    }
    if (result.badTime)
        return 0;
    CreateTrainLabels(doc, metrics);
    BuildTimeLabels(doc);
    // What was imported can be saved and opened again as it stands.
    const QByteArray file = WriteDiagram(doc);
    DiagramDocument reopened;
    Check(ReadDiagram(reopened, file, {}, metrics) == GvdReadResult::Ok);
    // The file stores code page 1250: a character it lacks comes back as '?'.
    for (TGraphTrain& train : doc.Trains)
        train.Number = fromCp1250(toCp1250(train.Number));
    Check(reopened.Trains == doc.Trains);
    return 0;
}
