// The simulator's "Export grafikonu..." of a day whose trains have run, read by the editor's import:
// the diagram gets the same trains, through the same stations, at the same times.

#include "DiagramFixture.h"
#include "common/TextUtils.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/ExportImport.h"
#include "reports/DayFixture.h"
#include "simulator/reports/TextExports.h"

#include <gtest/gtest.h>

using namespace grafikon;

namespace {

// A diagram of the day's stations in the order the simulator holds them.
DiagramDocument DiagramOfTheDay(const SimState& state) {
    DiagramContent content;
    for (int s = 1; s <= state.StationCount(); ++s)
        content.Stations.push_back({state.StationRecords[s].Nazev, 10 * (s - 1), nullptr});
    LinkStationKinds(content, MissingKind::AddDopravna);
    DiagramDocument doc(std::move(content));
    return doc;
}

struct Point {
    QString station;
    QString time;
    int delay;
    bool operator==(const Point&) const = default;
};

std::vector<Point> PointsOf(const DiagramDocument& doc, const TGraphTrain& train) {
    std::vector<Point> points{{doc.Stations()[size_t(train.StartPoint) - 1].Name,
                               TimeToText(false, train.StartTime), train.StartDelay}};
    for (const TGraphStop& stop : train.Stops)
        points.push_back(
            {doc.Stations()[size_t(stop.Point) - 1].Name, TimeToText(false, stop.Time), stop.Delay});
    return points;
}

} // namespace

TEST(ExportCross, TheSimulatorsExportImportsIntoTheSameTrains) {
    DayFixture day;
    DiagramDocument doc = DiagramOfTheDay(day.state);
    const ExportReadResult result = ReadGraphExport(doc, SplitExportLines(GraphExport(day.state)));
    ASSERT_FALSE(result.badTime);
    // R 77 recorded nothing and is not exported; the others run through at least two stations.
    ASSERT_EQ(doc.Trains().size(), 3u);
    const QString tarnovec = day.state.StationRecords[1].Nazev;
    const QString chrastava = day.state.StationRecords[2].Nazev;
    const QString jermanice = day.state.StationRecords[3].Nazev;

    EXPECT_EQ(doc.Trains()[0].Number, QStringLiteral("Os 5432+7"));
    EXPECT_EQ(PointsOf(doc, doc.Trains()[0]), (std::vector<Point>{{chrastava, QStringLiteral("10:01"), 1},
                                                                  {tarnovec, QStringLiteral("10:13"), 3},
                                                                  {tarnovec, QStringLiteral("10:15"), 0}}));
    EXPECT_EQ(doc.Trains()[1].Number, QStringLiteral("Sp 1234"));
    EXPECT_EQ(PointsOf(doc, doc.Trains()[1]), (std::vector<Point>{{tarnovec, QStringLiteral(" 4:15"), -1},
                                                                  {jermanice, QStringLiteral(" 4:32"), 2}}));
    // The arrival at Tarnovec comes before the train's first recorded departure: its path starts there.
    EXPECT_EQ(doc.Trains()[2].Number, QStringLiteral("Mn 900"));
    EXPECT_EQ(PointsOf(doc, doc.Trains()[2]), (std::vector<Point>{{tarnovec, QStringLiteral(" 0:02"), 4},
                                                                  {jermanice, QStringLiteral(" 0:10"), 0}}));
}
