// Fuzz target of the diagram file reader: the bytes go through the same read as opening a file, into a
// document that already holds a diagram. A refused file must leave that document exactly as it was; an
// accepted one must write bytes that read back and write again to the same bytes.

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/PathLabels.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

using namespace grafikon;

namespace {

// Label widths need the font database, hence an application on the off-screen platform.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "DiagramFileFuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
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
    EnsureApplication();
    const LabelMetrics metrics{2.0, 4, &LabelFontTextWidth};
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DiagramDocument before = OpenDiagram();
    DiagramDocument doc = before;
    if (ReadDiagram(doc, bytes, QStringLiteral("fuzz.gvd"), metrics) != GvdReadResult::Ok) {
        Check(SameContent(doc, before));
        return 0;
    }
    // Reading reverses the labels, so two rounds come back to the first bytes.
    const QByteArray first = WriteDiagram(doc);
    DiagramDocument once;
    Check(ReadDiagram(once, first, {}, metrics) == GvdReadResult::Ok);
    DiagramDocument twice;
    Check(ReadDiagram(twice, WriteDiagram(once), {}, metrics) == GvdReadResult::Ok);
    Check(WriteDiagram(twice) == first);
    return 0;
}
