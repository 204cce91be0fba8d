/*
 * Builds the diagrams and the views the editor's benchmarks draw, and turns a view back into its
 * times and kilometres for benchmark labels. The networks and their drawings are made on first
 * request and kept in file-scope arrays that share their indices with NetworkSizes. ForgetNetworks
 * empties both arrays and must run before the application goes. Views store scroll positions in
 * units of 5 px across and 2 px down, which Centred divides by and ViewName multiplies back.
 */
#include "DiagramNetworks.h"

#include "common/TimeOfDay.h"
#include "grafikon/NetworkDiagram.h"
#include "grafikon/drawing/DiagramFrame.h"
#include "grafikon/model/LabelMaking.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace grafikon;

namespace {

// The client area of the main window filling a 1920 x 1080 screen, below its menu bar of 19 px.
constexpr QSize DesignedClientArea(1920, 1080 - 19);

// Empty until Network or NetworkDrawing first asks for that index.
DiagramDocument Networks[std::size(NetworkSizes)];
std::unique_ptr<DiagramDrawing> NetworkDrawings[std::size(NetworkSizes)];

} // namespace

QSize DesignedPaintBox() {
    return PaintBoxSize(DesignedClientArea);
}

DiagramView AtZoom(int zoom) {
    DiagramView view;
    view.ZoomLevel = zoom;
    // Zoom 4 gives a scale of 2.0.
    view.Scale = zoom / 2.0;
    return view;
}

DiagramView Centred(const DiagramDocument& doc, int zoom, double time, double km, QSize box) {
    DiagramView view = AtZoom(zoom);
    const DiagramGeometry g{zoom, view.Scale, doc.MaxKm()};
    // Subtracting half the box puts the given time and kilometre in the middle; dividing by 5 and
    // 2 turns pixels into scroll units.
    view.HScrollPos = (g.imageX(time) - (box.width() - 40) / 2) / 5;
    view.VScrollPos = (g.imageY(km) - (box.height() - LegendGap) / 2) / 2;
    return view;
}

DiagramView NoonMidLine(const DiagramDocument& doc, int zoom, QSize box) {
    return Centred(doc, zoom, 12 * OneHour, doc.MaxKm() / 2.0, box);
}

std::string ViewName(const DiagramDocument& doc, const DiagramView& view, const DrawResult& drawn,
                     QSize box) {
    const auto clock = [&](double x) {
        // The clamp keeps the label within the day; with scale 2, x = 1440 gives 720 minutes,
        // "12:00".
        const int minutes = std::clamp(int(std::floor(x / view.Scale)), 0, 1440);
        return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    };
    const int z = view.ZoomLevel;
    // This inverts the y axis; with z = 2 and MaxKm 500, y = 420 gives km 400, so the view's top
    // edge shows the higher kilometre.
    const auto kmAt = [&](int y) { return int(std::lround(doc.MaxKm() + (20.0 - y) / (2.0 * z))); };
    const int left = 5 * view.HScrollPos;
    const int top = 2 * view.VScrollPos;
    return QStringLiteral("%1-%2, km %3-%4")
        .arg(clock(left), clock(left + box.width() - 40), QString::number(kmAt(top + drawn.AxisY)),
             QString::number(kmAt(top)))
        .toStdString();
}

DiagramDocument BusyLine() {
    DiagramContent content;
    for (int i = 0; i < 20; ++i)
        content.Stations.push_back({QStringLiteral("Stanice %1").arg(i + 1), i * 9 + (i % 3), nullptr});
    LinkStationKinds(content, MissingKind::AddDopravna);
    const char* categories[] = {"Os ", "R ", "Mn ", "EC ", "Sp ", "Pn "};
    for (int t = 0; t < 500; ++t) {
        TGraphTrain train;
        train.Number = QString::fromLatin1(categories[t % 6]) + QString::number(1000 + t);
        train.OnDemand = t % 17 == 0;
        train.Cancelling = t % 23 == 0;
        const bool up = t % 2 == 0;
        // Even trains run from station 1 up to 20, odd ones from 20 down to 1.
        const auto station = [&](int i) { return up ? i + 1 : 20 - i; };
        double time = (t * 2.83) * OneMinute; // spread over the day
        train.StartPoint = station(0);
        train.StartTime = time;
        for (int i = 1; i < 20; ++i) {
            // Running times between stations are 4 to 8 minutes.
            time += (4 + t % 5) * OneMinute;
            train.Stops.push_back({station(i), time, t % 7 - 3});
            // Stations 4, 8, 12 and 16 get a second stop one minute later.
            if (i % 4 == 0 && i < 19) {
                time += OneMinute;
                train.Stops.push_back({station(i), time, 0});
            }
        }
        content.Trains.push_back(train);
    }
    return DiagramDocument(std::move(content));
}

const DiagramDocument& Network(size_t size) {
    DiagramDocument& doc = Networks[size];
    // An empty slot is built once, with labels made at zoom 4 metrics.
    if (doc.NoDocument()) {
        const NetworkSize& s = NetworkSizes[size];
        doc = NetworkDiagram(s.stations, s.trains, 30, 60);
        CreateTrainLabels(doc, AtZoom(4).labelMetrics());
        BuildTimeLabels(doc);
    }
    return doc;
}

DiagramDrawing& NetworkDrawing(size_t size) {
    std::unique_ptr<DiagramDrawing>& drawing = NetworkDrawings[size];
    if (!drawing)
        drawing = std::make_unique<DiagramDrawing>();
    // Forgetting only the picture keeps index, measures and label images between benchmarks.
    drawing->forgetPicture();
    return *drawing;
}

void ForgetNetworks() {
    for (std::unique_ptr<DiagramDrawing>& drawing : NetworkDrawings)
        drawing.reset();
    for (DiagramDocument& doc : Networks)
        doc = DiagramDocument();
}

void Count(benchmark::State& state, const DiagramDocument& doc) {
    state.counters["trains"] = double(doc.Trains().size());
    state.counters["stations"] = double(doc.Stations().size());
}
