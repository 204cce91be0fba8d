// Fuzz target of the diagram file reader: the bytes go through the same read as opening a file, into a
// document that already holds a diagram. A refused file must leave that document exactly as it was; an
// accepted one must write bytes that read back and write again to the same bytes. Inputs up to the file
// of a real network (300 stations, 2000 trains, about 2 MB) are read and their labels made within the
// limits of fuzz/env.sh; fuzz/check.sh reads such a file every time.

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/PathLabels.h"

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace grafikon;

namespace {

// Labels made for files without any are measured by a plain rule here, so the target needs no font
// database (whose caches would stay allocated); the read itself is the program's.
int PlainTextWidth(const QString& text) {
    return 6 * int(text.size());
}

DiagramDocument OpenDiagram() {
    DiagramDocument doc;
    doc.Stations = {{QStringLiteral("Tarnovec"), 0, nullptr}, {QStringLiteral("Líšná"), 12, nullptr}};
    TGraphTrain train;
    train.Number = QStringLiteral("Os 5401");
    train.StartPoint = 1;
    train.StartTime = 0.25;
    train.Stops = {{2, 0.26, 1}, {-995, 0.27, 0}};
    doc.Trains = {train};
    TTrainLabel& label = NewTrainLabel(doc);
    label.Text = QStringLiteral("Os 5401");
    label.Time = 0.255;
    label.Km = 4.5;
    label.Centred = 1;
    LinkStationKinds(doc, MissingKind::AddDopravna);
    doc.NoDocument = false;
    BuildStationKmTable(doc);
    BuildTimeLabels(doc);
    return doc;
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const LabelMetrics metrics{2.0, 4, &PlainTextWidth};
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DiagramDocument before = OpenDiagram();
    DiagramDocument doc = before;
    if (ReadDiagram(doc, bytes, QStringLiteral("fuzz.gvd"), metrics) != GvdReadResult::Ok) {
        Check(SameContent(doc, before));
        return 0;
    }
    // Reading puts the labels in reverse order: put back in the file's order, what was read writes the
    // same bytes again.
    const QByteArray first = WriteDiagram(doc);
    DiagramDocument again;
    Check(ReadDiagram(again, first, {}, metrics) == GvdReadResult::Ok);
    std::reverse(again.TrainLabels.begin(), again.TrainLabels.end());
    Check(WriteDiagram(again) == first);
    return 0;
}
