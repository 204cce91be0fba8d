// Fuzz target of the reader of the simulator's "Export grafikonu..." text: the bytes are split into lines
// as the import command splits a file and read into a diagram that already holds stations and trains.
// The trains already there must stay untouched; every train added must run from a known station through
// at least one more point, and the whole document must survive a round trip through the diagram file.

#include "FuzzCheck.h"
#include "FuzzDiagram.h"
#include "FuzzRun.h"
#include "common/CodePage1250.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/ExportImport.h"
#include "grafikon/model/LabelMaking.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

using namespace grafikon;

namespace {

bool KnownPoint(const DiagramDocument& doc, std::int32_t point) {
    return point >= 1 && size_t(point) <= doc.Stations().size();
}

bool DayTime(double time) {
    return time >= 0.0 && time < 1.0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const InputTimer timer(data, size);
    const LabelMetrics metrics = PlainLabelMetrics();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DiagramDocument before = SeedDiagram();
    DiagramDocument doc = before;
    const ExportReadResult result = ReadGraphExport(doc, SplitExportLines(bytes));
    FuzzCheck(doc.Trains().size() == before.Trains().size() + size_t(result.trainsAdded),
              "one train added a block");
    FuzzCheck(std::equal(before.Trains().begin(), before.Trains().end(), doc.Trains().begin()),
              "the trains there stay");
    for (size_t i = before.Trains().size(); i < doc.Trains().size(); ++i) {
        const TGraphTrain& train = doc.Trains()[i];
        FuzzCheck(train.Number.size() <= TrainNumberCapacity, "a number within its capacity");
        FuzzCheck(KnownPoint(doc, train.StartPoint) && DayTime(train.StartTime),
                  "an origin at a known station");
        FuzzCheck(!train.Stops.empty(), "a point after the origin");
        for (const TGraphStop& stop : train.Stops)
            FuzzCheck(KnownPoint(doc, stop.Point) && DayTime(stop.Time), "stops at known stations");
    }
    if (result.badTime)
        return 0;
    CreateTrainLabels(doc, metrics);
    BuildTimeLabels(doc);
    // What was imported can be saved and opened again as it stands.
    const QByteArray file = WriteDiagram(doc);
    DiagramDocument reopened;
    FuzzCheck(ReadDiagram(reopened, file, {}, metrics) == GvdReadResult::Ok, "the imported diagram opens");
    // The file stores code page 1250: a character it lacks comes back as '?'.
    std::vector<TGraphTrain> stored = doc.Trains();
    for (TGraphTrain& train : stored)
        train.Number = fromCp1250(toCp1250(train.Number));
    FuzzCheck(reopened.Trains() == stored, "the imported trains open as they were");
    return 0;
}
