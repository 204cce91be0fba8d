// The time the user gives a neighbour with "Nabídka vlaku" is the neighbour's to plan by, and the traffic
// log's "Předv.odj": a train that starts at Tarnovec leaves at its own time, with its exit signal cleared
// long before, whether the time given is later or earlier than its own.

#include "WorkedTrainsFixture.h"

namespace {

class DepartureTimeWindow : public WorkedTrainsFixture {};

} // namespace

TEST_F(DepartureTimeWindow, AStartingTrainLeavesAtItsOwnTimeWhateverTimeTheNeighbourWasGiven) {
    startDay();
    struct Case {
        int train;
        int link;      // the neighbour's line key
        QString place; // the place its exit route starts from
        QString track;
        int offeredAt; // minutes after midnight
        QString given;
        QString leaves;
    };
    const Case cases[] = {
        {6901, 5, QStringLiteral("CH"), QStringLiteral("105"), 4 * 60 + 48, QStringLiteral("4:53"),
         QStringLiteral("4:50")},
        {6701, 4, QStringLiteral("M"), QStringLiteral("101"), 5 * 60 + 0, QStringLiteral("5:02"),
         QStringLiteral("5:05")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.train);
        ASSERT_TRUE(tickUntilTime(c.offeredAt / 60, c.offeredAt % 60));
        EXPECT_EQ(call(c.link, QStringLiteral("Nabídka vlaku"), QString::number(c.train), c.given)
                      .section(QLatin1Char('.'), 0, 0)
                      .toStdString(),
                  QStringLiteral("Ano, přijímám vlak %1 s odjezdem z Tarnovce v %2")
                      .arg(c.train)
                      .arg(c.given)
                      .toStdString());
        const DispatcherRouteRow& out = route(c.place, c.track);
        chooseRoute(place(c.place).departureStart, out);
        EXPECT_EQ(state.Routes[out.route].State, RouteState::Set);
        ASSERT_TRUE(tickUntil([&] { return entry(c.train).ActualDeparture != NoTime; }));
        const TrafficLogRow log = TrafficLogRowTexts(state, state.CurrentStation, entryOf(c.train));
        EXPECT_EQ(log.lower[2].text.toStdString(), c.given.toStdString()) << "Předv.odj";
        EXPECT_EQ(log.lower[6].text.toStdString(), c.leaves.toStdString());
        EXPECT_TRUE(log.lower[7].dash) << "on time";
        ASSERT_TRUE(tickUntil([&] { return state.Routes[out.route].State == RouteState::Released; }));
        cancelGroup(place(c.place).departureStart);
    }
    EXPECT_TRUE(
        helpSection(QStringLiteral("ktery-cas"))
            .contains(QStringLiteral("Os 6901, který má odjezd 4:50, odjede ve 4:50, i když Chrastavě "
                                     "řeknete 4:53")));
}
