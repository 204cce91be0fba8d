// The help's worked example of a train that stops at Tarnovec and goes on, turned to another track of its
// group: R 1141 from Jeřmanice, planned for track 1, comes onto track 6, stops there and leaves for
// Chrastava at its own time, 6:26, once its exit route is set at that time. Set as soon as it has
// stopped, the route lets it go half a minute later, before its time. The day runs R 1141 alone: every
// other train is left out, so that the example needs no train worked before it.

#include "WorkedTrainsFixture.h"

#include "TrackGroupTable.h"

namespace {

class TrackGroupWindow : public WorkedTrainsFixture {
protected:
    // The default day with R 1141 as its only train, up to the moment it has stopped on track 6 as the
    // example's steps 1 to 5 take it there.
    void workR1141OntoTrack6() {
        startDay();
        leaveOutAllBut(1141);
        noticesAnswered = {3, 5};

        // Krok 1: its row, and group 1 with tracks 1, 2, 4 and 6 in the table of groups.
        const TimetableRow row = TimetableRowTexts(state, state.CurrentStation, entryOf(1141), true);
        EXPECT_EQ(row.columns[1].text, QStringLiteral("R 1141"));
        EXPECT_EQ(row.columns[4].text, QStringLiteral("6:23"));
        EXPECT_EQ(row.columns[6].text, QStringLiteral("6:26"));
        EXPECT_EQ(row.columns[8].text, QStringLiteral("Jř"));
        EXPECT_EQ(row.columns[9].text, QStringLiteral("1"));
        EXPECT_EQ(row.columns[10].text, QStringLiteral("Cha"));
        const std::vector<TrackGroupTableRow> groups = TrackGroupTableRows(state, state);
        const int group = entry(1141).TrackGroup;
        ASSERT_GE(group, 1);
        EXPECT_EQ(groups[std::size_t(group - 1)].tracks,
                  (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"),
                               QStringLiteral("6")}));
        EXPECT_TRUE(place(QStringLiteral("J")).tracks[0].contains(QStringLiteral("6")));
        EXPECT_TRUE(place(QStringLiteral("C")).tracks[1].contains(QStringLiteral("6")));
        EXPECT_TRUE(place(QStringLiteral("C")).tracks[0].contains(QStringLiteral("116")));
        EXPECT_TRUE(place(QStringLiteral("CH")).tracks[0].contains(QStringLiteral("116")));

        // Krok 2: Jeřmanice offers it before it leaves at 6:14.
        EXPECT_TRUE(answerStation(3).endsWith(
            QStringLiteral(" v Pilínkově. Přijmete vlak 1141 s odjezdem z Jeřmanic v 6:14? Kučera.")));
        EXPECT_LT(state.SimTime, at(6, 14));

        // Krok 3: "Vj." of J and the left end of track 6, finished on the box by the row J Vj. → 6.
        const SignalBoxRouteRow& j = boxRoute(QStringLiteral("J"), false, QStringLiteral("6"));
        chooseRoute(j.startButton, route(QStringLiteral("J"), QStringLiteral("6")));
        EXPECT_EQ(state.Routes[j.route].State, RouteState::Chosen);
        ASSERT_NO_FATAL_FAILURE(finishOnBox({&j}));

        // Krok 4: Chrastava takes the offer from 6:21.
        ASSERT_TRUE(tickUntilTime(6, 21));
        EXPECT_TRUE(call(5, QStringLiteral("Nabídka vlaku"), QStringLiteral("1141"))
                        .startsWith(QStringLiteral("Ano, přijímám vlak 1141 s odjezdem z Tarnovce v 6:26.")));

        // Krok 5: the train comes in; the route is released and cancelled behind it, and the arrival
        // notice goes to Pilínkov. It stops on track 6 two minutes early, at 6:21, and half a minute later
        // its dot turns red, waiting for the signal at the end of track 6.
        ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(j));
        ASSERT_TRUE(tickUntil([&] { return entry(1141).ActualArrival != NoTime; })) << "it stops";
        EXPECT_EQ(trackColumn(1141), QStringLiteral("6"));
        EXPECT_EQ(ListTimeText(entry(1141).ActualArrival).toStdString(), "6:21");
        arrived = state.SimTime;
        EXPECT_TRUE(callPost(QStringLiteral("Odhláška vlaku"), QStringLiteral("1141"))
                        .startsWith(QStringLiteral("Vlak 1141 v Tarnovci.")));
        ASSERT_TRUE(tickUntil([&] { return state.SimTime > arrived + 40 * OneSecond; }));
        EXPECT_EQ(entry(1141).RowState, TRowState::Standing) << "the dot turns red";
        EXPECT_EQ(trackColumn(1141), QStringLiteral("6")) << "it waits for its signal";
    }

    // Every live train but the one numbered `number` does not run today: it never appears, and nobody
    // offers it.
    void leaveOutAllBut(int number) {
        for (int k = 1; k <= state.LiveTrainCount(); ++k) {
            TTrain& t = state.LiveTrains[k];
            if (t.TrainNumber == number)
                continue;
            t.Active = 0;
            t.Placed = 1;
            t.HeadStation = t.RearStation = -1;
            for (int n = 1; n <= state.StationCount(); ++n)
                if (const int e = FindStationEntry(state, k, n); e != 0)
                    state.StationRecords[n].Entries[e].Finished = 1;
        }
    }

    // Krok 6: "Vj." of C with the right end of track 6 and the left end of 116, then "Odj." of CH with the
    // right end of 116; the signal at the end of track 6 clears.
    void setRoutesOut() {
        chooseOverJunction(place(QStringLiteral("C")).entryStart,
                           route(QStringLiteral("C"), QStringLiteral("6")),
                           route(QStringLiteral("C"), QStringLiteral("116")));
        EXPECT_EQ(state.Routes[route(QStringLiteral("C"), QStringLiteral("6")).route].State, RouteState::Set);
        chooseRoute(place(QStringLiteral("CH")).departureStart,
                    route(QStringLiteral("CH"), QStringLiteral("116")));
        EXPECT_EQ(state.Routes[route(QStringLiteral("CH"), QStringLiteral("116")).route].State,
                  RouteState::Set);
    }

    double arrived = 0;
};

} // namespace

TEST_F(TrackGroupWindow, R1141StopsOnTrack6AndLeavesAtItsTime) {
    ASSERT_NO_FATAL_FAILURE(workR1141OntoTrack6());

    // Krok 6: the routes out at 6:26, not before; the train leaves at 6:26 and the log's "+/-" shows none.
    ASSERT_TRUE(tickUntilTime(6, 26));
    EXPECT_EQ(entry(1141).ActualDeparture, NoTime) << "it has waited";
    setRoutesOut();
    ASSERT_TRUE(tickUntil([&] { return entry(1141).ActualDeparture != NoTime; }));
    EXPECT_EQ(ListTimeText(entry(1141).ActualDeparture).toStdString(), "6:26");
    const TrafficLogRow log = TrafficLogRowTexts(state, state.CurrentStation, entryOf(1141));
    EXPECT_EQ(log.upper[6].text.toStdString(), "6:21");
    EXPECT_EQ(log.upper[7].text.toStdString(), "-2");
    EXPECT_EQ(log.lower[6].text.toStdString(), "6:26");
    EXPECT_TRUE(log.lower[7].dash) << "on time";

    // Krok 7: the routes cancelled behind it, the departure notice and Chrastava's arrival notice.
    ASSERT_TRUE(tickUntil([&] {
        return state.Routes[route(QStringLiteral("C"), QStringLiteral("6")).route].State ==
               RouteState::Released;
    }));
    cancelGroup(place(QStringLiteral("C")).entryStart);
    ASSERT_TRUE(tickUntil([&] {
        return state.Routes[route(QStringLiteral("CH"), QStringLiteral("116")).route].State ==
               RouteState::Released;
    }));
    cancelGroup(place(QStringLiteral("CH")).departureStart);
    ASSERT_TRUE(tickUntil([&] { return entry(1141).RowState == TRowState::Departed; })) << "it leaves";
    EXPECT_TRUE(call(5, QStringLiteral("Oznámení odjezdu"), QStringLiteral("1141"))
                    .startsWith(QStringLiteral("Vlak 1141 odjel z Tarnovce v 6:26.")));
    EXPECT_FALSE(inTimetableList(1141));
}

// The route out set as soon as the train has stopped: it leaves half a minute after its stop, before its
// time, as the example warns.
TEST_F(TrackGroupWindow, R1141LeavesHalfAMinuteAfterItsStopWhenItsRouteIsSetBeforeItsTime) {
    ASSERT_NO_FATAL_FAILURE(workR1141OntoTrack6());
    setRoutesOut();
    ASSERT_TRUE(tickUntil([&] { return entry(1141).ActualDeparture != NoTime; }));
    EXPECT_LT(entry(1141).ActualDeparture, arrived + 60 * OneSecond);
    const TrafficLogRow log = TrafficLogRowTexts(state, state.CurrentStation, entryOf(1141));
    EXPECT_EQ(log.lower[6].text.toStdString(), "6:22");
    EXPECT_EQ(log.lower[7].text.toStdString(), "-4");
}
