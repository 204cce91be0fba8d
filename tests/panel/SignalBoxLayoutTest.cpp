#include "panel/PanelTestSupport.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/station/StationBuild.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>
#include <set>

// Where the signal-box panel's elements lie: inside the image, labels clear of each other and of the
// levers, lamps and signals.

namespace {

struct Box {
    QString what;
    QRect rect;
};

QRect inkOf(const TPanelLabel& l) {
    QFont font(PanelFontFamily(QStringLiteral("Arial CE")));
    font.setPixelSize(FontPixelSize(l.FontSize));
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    return metrics.tightBoundingRect(l.Text).translated(l.X, l.Y + metrics.ascent());
}

QRect buttonRect(int x, int y) {
    return QRect(x - 4, y - 9, 9, 12);
}

QRect circleRect(int x, int y, int radius) {
    return QRect(x - radius, y - radius, 2 * radius, 2 * radius);
}

// The box a signal's body and head fill, by orientation and number of lamps.
QRect signalRect(const TSignal& s) {
    int n = 0;
    for (std::uint8_t lamp : {s.YellowLamp, s.GreenLamp, s.RedLamp, s.WhiteLamp, s.GreenStripe})
        n += lamp != 0;
    const int m = 4 * n - 1;
    const int X = s.X;
    const int Y = s.Y;
    switch (s.Orientation) {
    case 2:
        return QRect(QPoint(X, Y - 1), QPoint(X + 5 * n + 3, Y + 5));
    case 3:
        return QRect(QPoint(X - 5, Y - 1), QPoint(X + m + 1, Y + m + 5));
    case 4:
        return QRect(QPoint(X - 6, Y), QPoint(X, Y + 5 * n + 3));
    case 5:
        return QRect(QPoint(X - m - 1, Y - 1), QPoint(X + 4, Y + m + 5));
    default:
        return QRect(QPoint(X - 5 * n - 4, Y - 6), QPoint(X - 1, Y));
    }
}

// Labels whose place is given with the panel.
const std::set<int> GivenLabels{3, 6, 13, 30, 75};

struct SignalBoxLayout : testing::Test {
    SimState state;
    std::vector<Box> furniture; // everything but labels and track
    std::vector<std::pair<int, QRect>> labels;

    template <typename Array> void buttons(const QString& kind, const Array& levers) {
        for (int i = 1; i <= levers.count(); ++i)
            furniture.push_back({kind + QString::number(i), buttonRect(levers[i].X, levers[i].Y)});
    }

    void SetUp() override {
        BuildBuiltinStation(state);
        buttons(QStringLiteral("signal lever "), state.SignalLevers);
        buttons(QStringLiteral("route-lock lever "), state.RouteLockLevers);
        buttons(QStringLiteral("release lever "), state.ReleaseLevers);
        buttons(QStringLiteral("route-set lever "), state.RouteSetLevers);
        buttons(QStringLiteral("signal-clear lever "), state.SignalClearLevers);
        for (int i = 1; i <= state.SwitchLevers.count(); ++i)
            furniture.push_back({QStringLiteral("switch lever %1").arg(i),
                                 circleRect(state.SwitchLevers[i].X, state.SwitchLevers[i].Y, 10)});
        for (int i = 1; i <= state.PanelDots.count(); ++i)
            furniture.push_back(
                {QStringLiteral("dot %1").arg(i), circleRect(state.PanelDots[i].X, state.PanelDots[i].Y, 4)});
        furniture.push_back(
            {QStringLiteral("lamp test"), circleRect(state.LampTestButton.X, state.LampTestButton.Y, 4)});
        for (int i = 1; i <= state.ReleaseLampPairs.count(); ++i) {
            const TReleaseLampPair& p = state.ReleaseLampPairs[i];
            furniture.push_back({QStringLiteral("lamp pair %1").arg(i), circleRect(p.X1, p.Y1, 4)});
            furniture.push_back({QStringLiteral("lamp pair %1").arg(i), circleRect(p.X2, p.Y2, 4)});
        }
        for (int i = 177; i <= 192; ++i)
            furniture.push_back(
                {QStringLiteral("lamp %1").arg(i),
                 circleRect(state.SignalBoxElements[i].X1, state.SignalBoxElements[i].Y1, 3)});
        for (int i = 1; i <= state.Signals.count(); ++i)
            furniture.push_back({QStringLiteral("signal %1").arg(i), signalRect(state.Signals[i])});
        for (int i = 1; i <= state.SignalBoxLabels.count(); ++i)
            labels.push_back({i, inkOf(state.SignalBoxLabels[i])});
    }
};

} // namespace

TEST_F(SignalBoxLayout, NothingIsClippedAtTheImageEdges) {
    const QRect image(0, 0, PanelImageWidth, PanelImageHeight);
    for (const Box& b : furniture)
        EXPECT_TRUE(image.contains(b.rect)) << qPrintable(b.what);
    for (const auto& [n, ink] : labels)
        EXPECT_TRUE(image.contains(ink)) << "label " << n;
}

TEST_F(SignalBoxLayout, LabelsOverlapNeitherEachOtherNorTheFurniture) {
    for (const auto& [n, ink] : labels) {
        if (GivenLabels.count(n))
            continue;
        for (const auto& [m, other] : labels)
            if (m != n) {
                EXPECT_FALSE(ink.intersects(other)) << "labels " << n << " and " << m;
            }
        for (const Box& b : furniture)
            EXPECT_FALSE(ink.intersects(b.rect)) << "label " << n << " and " << qPrintable(b.what);
    }
}
