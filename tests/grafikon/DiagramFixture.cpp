#include "DiagramFixture.h"

#include "common/TimeOfDay.h"

using namespace grafikon;

double At(int hours, int minutes) {
    return HoursMinutesSeconds(hours, minutes, 0);
}

LabelMetrics StartMetrics() {
    return {2.0, 4, &LabelFontTextWidth};
}

DiagramDocument FixtureDocument() {
    DiagramDocument doc;
    doc.Stations = {{QStringLiteral("Tarnovec"), 0, nullptr},
                    {QStringLiteral("Hrádek zastávka"), 6, nullptr},
                    {QStringLiteral("Líšná"), 14, nullptr}};
    auto kind = [&](int number, auto set) {
        auto k = std::make_shared<TGraphStationKind>();
        k->StationNo = number;
        set(*k);
        doc.StationKinds.push_back(k);
    };
    kind(1, [](TGraphStationKind& k) { k.Dopravna = 1; });
    kind(2, [](TGraphStationKind& k) {
        k.Zastavka = 1;
        k.Nakladiste = 1;
    });
    kind(3, [](TGraphStationKind& k) { k.Hradlo = 1; });
    LinkStationKinds(doc, MissingKind::Leave);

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
    mn.Stops = {{-990, At(22, 52), 0}, {1, At(23, 10), 0}};
    doc.Trains = {os, mn};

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
    doc.TrainLabels = {first, second};

    doc.NoDocument = false;
    BuildStationKmTable(doc);
    BuildTimeLabels(doc);
    return doc;
}
