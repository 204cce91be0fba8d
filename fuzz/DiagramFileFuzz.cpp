// Fuzz target of the diagram file reader: the bytes go through the same read as opening a file, into a
// document that already holds a diagram. A refused file must leave that document exactly as it was; an
// accepted one must write bytes that read back and write again to the same bytes, and is drawn as the
// paint box shows it at the start-up zoom and, with the minute digits, at a closer one, scrolled to its
// first train. Inputs up to the file of a real network (300 stations, 2000 trains, about 2 MB) are read,
// their labels made and drawn within the limits of fuzz/env.sh; fuzz/check.sh reads such a file every
// time.

#include "FuzzCheck.h"
#include "FuzzDiagram.h"
#include "FuzzRun.h"
#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/drawing/DiagramRendering.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/PathLabels.h"

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstdint>

using namespace grafikon;

namespace {

const QSize PaintBox(1000, 600);
// The start-up zoom, and one at which the minute digits are drawn, in their larger font.
constexpr int ZoomLevels[] = {4, 10};

// Drawn as the window draws after opening, scrolled to the first train's origin, where paths and labels
// lie, by the drawing that showed the diagram before.
void DrawAtZoom(DiagramDrawing& drawing, const DiagramDocument& doc, int zoom) {
    DiagramView view;
    view.ZoomLevel = zoom;
    view.Scale = zoom / 2.0;
    if (!doc.Trains().empty()) {
        const DiagramGeometry g{zoom, view.Scale, doc.MaxKm()};
        const TGraphTrain& first = doc.Trains().front();
        view.HScrollPos = std::max(g.imageX(first.StartTime) - PaintBox.width() / 2, 0) / 5;
        view.VScrollPos = std::clamp(g.imageY(KmOfPoint(doc, first.StartPoint)) - PaintBox.height() / 2, 0,
                                     g.imageHeight()) /
                          2;
    }
    // One image for every input: a fresh one would cost more than the drawing (under the address
    // sanitizer every large allocation comes on new pages).
    static QImage box(PaintBox, QImage::Format_RGB32);
    DrawGraph(box, drawing, doc, view);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzTarget();
    StartOffscreenGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const InputTimer timer(data, size);
    const LabelMetrics metrics = PlainLabelMetrics();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DiagramDocument before = SeedDiagram();
    DiagramDocument doc = before;
    if (ReadDiagram(doc, bytes, QStringLiteral("fuzz.gvd"), metrics) != GvdReadResult::Ok) {
        FuzzCheck(doc == before, "a refused file leaves the document as it was");
        return 0;
    }
    // Reading puts the labels in reverse order: put back in the file's order, what was read writes the
    // same bytes again.
    const QByteArray first = WriteDiagram(doc);
    DiagramDocument again;
    FuzzCheck(ReadDiagram(again, first, {}, metrics) == GvdReadResult::Ok, "a written diagram reads back");
    DocumentCommands::SetTrainLabels(again, {again.TrainLabels().rbegin(), again.TrainLabels().rend()});
    FuzzCheck(WriteDiagram(again) == first, "a diagram read back writes the same bytes");
    DiagramDrawing drawing;
    for (int zoom : ZoomLevels)
        DrawAtZoom(drawing, doc, zoom);
    return 0;
}
