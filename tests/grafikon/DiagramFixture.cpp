/*
 * Builds the shared test data: a three-station line with two trains and two placed labels, plus
 * helpers for whole-minute times, label metrics and a white canvas. FixtureContent gives the bare
 * content so a test can change it before making a document. FixtureDocument makes a document from
 * that same content and then builds its minute digits.
 */
#include "DiagramFixture.h"

#include "common/TimeOfDay.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/LabelMaking.h"

#include <algorithm>

using namespace grafikon;

double At(int hours, int minutes) {
    // Seconds are always zero, so fixture times fall on whole minutes.
    return HoursMinutesSeconds(hours, minutes, 0);
}

LabelMetrics StartMetrics() {
    // Scale 2.0 pairs with zoom 4, as the test views set Scale to half the zoom level.
    return {2.0, 4, &LabelFontTextWidth};
}

DiagramContent FixtureContent() {
    DiagramContent content;
    content.Stations = {{QStringLiteral("Tarnovec"), 0, nullptr},
                        {QStringLiteral("Hrádek zastávka"), 6, nullptr},
                        {QStringLiteral("Líšná"), 14, nullptr}};
    // Each kind gets its number, has its flags set by the passed setter, and is appended, so kinds
    // 1 to 3 follow the three stations in order.
    auto kind = [&](int number, auto set) {
        auto k = std::make_shared<TGraphStationKind>();
        k->StationNo = number;
        set(*k);
        content.StationKinds.push_back(k);
    };
    kind(1, [](TGraphStationKind& k) { k.Dopravna = 1; });
    kind(2, [](TGraphStationKind& k) {
        k.Zastavka = 1;
        k.Nakladiste = 1;
    });
    kind(3, [](TGraphStationKind& k) { k.Hradlo = 1; });

    TGraphTrain os;
    os.Number = QStringLiteral("Os 5401");
    os.StartPoint = 1;
    os.StartTime = At(6, 5);
    os.StartDelay = 2;
    os.Stops = {{2, At(6, 12), 0}, {2, At(6, 13), -1}, {3, At(6, 25), 12}};
    TGraphTrain mn;
    mn.Number = QStringLiteral("Mn 84312");
    mn.Cancelling = 1;
    mn.OnDemand = 1;
    mn.StartPoint = 3;
    mn.StartTime = At(22, 40);
    // The first stop, -990, is a bare kilometre (kilometre 10), not a station number.
    mn.Stops = {{-990, At(22, 52), 0}, {1, At(23, 10), 0}};
    content.Trains = {os, mn};

    TTrainLabel first;
    first.Text = QStringLiteral("Os 5401");
    first.Time = At(6, 9);
    first.Km = 3.5;
    first.Ascending = 1;
    first.Centred = 1;
    first.Angle = -0.6;
    TTrainLabel second;
    second.Text = QStringLiteral("Mn 84312");
    second.Time = At(22, 45);
    second.Km = 12.25;
    second.ColourFlag = 1;
    second.Angle = 0.4;
    content.TrainLabels = {first, second};
    return content;
}

void ReverseTrainLabels(DiagramDocument& doc) {
    std::vector<TTrainLabel> labels = doc.TrainLabels();
    // With the fixture's two labels, the first and second swap.
    std::reverse(labels.begin(), labels.end());
    DocumentCommands::SetTrainLabels(doc, std::move(labels));
}

DiagramDocument FixtureDocument() {
    DiagramDocument doc(FixtureContent());
    BuildTimeLabels(doc);
    return doc;
}

QImage WhiteImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
