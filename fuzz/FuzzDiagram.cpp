/*
 * Builds the fixed starting diagram the fuzz targets share, and a label measure that counts
 * characters instead of asking a font. SeedDiagram fills a content record, links station kinds,
 * swaps in a changed kind for the second station, then wraps the content in a document and adds
 * its time labels.
 */
#include "FuzzDiagram.h"

#include "grafikon/model/LabelMaking.h"

using namespace grafikon;

int PlainTextWidth(const QString& text) {
    // Counts UTF-16 units, so "Tarnovec" measures 8 × 6 = 48.
    return 6 * int(text.size());
}

LabelMetrics PlainLabelMetrics() {
    return {2.0, 4, &PlainTextWidth};
}

DiagramDocument SeedDiagram() {
    DiagramContent content;
    content.Stations = {{QStringLiteral("Tarnovec"), 0, nullptr},
                        {QStringLiteral("Hrádek zastávka"), 6, nullptr},
                        {QStringLiteral("Líšná"), 14, nullptr}};
    TGraphTrain os;
    os.Number = QStringLiteral("Os 5401");
    os.StartPoint = 1;
    os.StartTime = 0.25;
    os.Stops = {{2, 0.26, 1}, {2, 0.262, 0}, {-995, 0.27, 0}};
    TGraphTrain mn;
    mn.Number = QStringLiteral("Mn 84312");
    mn.Cancelling = 1;
    mn.OnDemand = 1;
    mn.StartPoint = 3;
    mn.StartTime = 0.9;
    mn.Stops = {{1, 0.95, -2}};
    content.Trains = {os, mn};
    TTrainLabel label;
    label.Text = os.Number;
    label.Time = 0.255;
    label.Km = 4.5;
    label.Centred = 1;
    label.Angle = -0.3;
    content.TrainLabels = {label};
    LinkStationKinds(content, MissingKind::AddDopravna);
    for (StationKindRef& kind : content.StationKinds)
        if (kind->StationNo == 2) {
            // Kinds are held as shared const objects, so the station gets a new kind copied from
            // the linked one rather than an edit in place.
            TGraphStationKind halt = *kind;
            halt.Dopravna = 0;
            halt.Zastavka = 1;
            kind = std::make_shared<const TGraphStationKind>(halt);
        }
    DiagramDocument doc(std::move(content));
    BuildTimeLabels(doc);
    return doc;
}
