// The help's worked example of a train that stops at Tarnovec and goes on, turned to another track of its
// group: R 1141 from Jeřmanice, planned for track 1, comes onto track 6, stops there and leaves for
// Chrastava at its own time, 6:26, once its exit route is set at that time. Set as soon as it has
// stopped, the route lets it go half a minute later, before its time; taken onto track 8, outside its
// group, it does not stop at all. The day runs R 1141 alone: every other train is left out, so that the
// example needs no train worked before it.

#include "WorkedTrainsFixture.h"

#include "TrackGroupTable.h"

namespace {

class TrackGroupWindow : public WorkedTrainsFixture {
protected:
    // The default day with R 1141 as its only train.
    void startR1141Day() {
        startDay();
        leaveOutAllBut(1141);
        noticesAnswered = {3, 5};
    }

    // R 1141 taken in over J onto `track` as the example's steps 2 to 4 have it; its entry route released
    // and cancelled once the whole train is in.
    void bringR1141Onto(const QString& track) {
        // Krok 2: Jeřmanice offers it before it leaves at 6:14.
        EXPECT_TRUE(answerStation(3).endsWith(
            QStringLiteral(" v Pilínkově. Přijmete vlak 1141 s odjezdem z Jeřmanic v 6:14? Kučera.")));
        EXPECT_LT(state.SimTime, at(6, 14));

        // Krok 3: "Vj." of J and the left end of the track, finished on the box by its row.
        const SignalBoxRouteRow& j = boxRoute(QStringLiteral("J"), false, track);
        chooseRoute(j.startButton, route(QStringLiteral("J"), track));
        EXPECT_EQ(state.Routes[j.route].State, RouteState::Chosen);
        ASSERT_NO_FATAL_FAILURE(finishOnBox({&j}));

        // Krok 4: Chrastava takes the offer from 6:21.
        ASSERT_TRUE(tickUntilTime(6, 21));
        EXPECT_TRUE(call(5, QStringLiteral("Nabídka vlaku"), QStringLiteral("1141"))
                        .startsWith(QStringLiteral("Ano, přijímám vlak 1141 s odjezdem z Tarnovce v 6:26.")));

        // Krok 5, first half: the entry route released and cancelled behind the train.
        ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(j));
    }

    // The example's steps 1 to 5: R 1141 up to the moment it has stopped on track 6.
    void workR1141OntoTrack6() {
        // Krok 1: its row, and group 1 with tracks 1, 2, 4 and 6 in the table of groups; the routes on
        // from track 6 over C and CH.
        startR1141Day();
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
        EXPECT_TRUE(helpStep(QStringLiteral("r-1141"), QStringLiteral("Krok 1"))
                        .contains(QStringLiteral("ve skupině 1 s kolejemi 1, 2, 4 a 6")));

        // Krok 3's levers as the box's row J Vj. → 6 has them.
        const SignalBoxRouteRow& j = boxRoute(QStringLiteral("J"), false, QStringLiteral("6"));
        QStringList turned;
        for (const SwitchLeverSetting& setting : j.switchLevers)
            if (setting.turned != 0)
                turned << SwitchLeverName(setting.lever);
        const QString step3 = helpStep(QStringLiteral("r-1141"), QStringLiteral("Krok 3"));
        EXPECT_EQ(turned.size(), 3);
        EXPECT_TRUE(step3.contains(
            QStringLiteral("%1, %2 a %3 otočené").arg(turned.value(0), turned.value(1), turned.value(2))))
            << turned.join(u' ').toStdString();
        EXPECT_TRUE(
            step3.contains(QStringLiteral("klikněte na %1, %2 a %3")
                               .arg(RouteLockLeverName(j.routeLockLever), RouteSetLeverName(j.routeSetLever),
                                    SignalClearLeverName(j.signalClearLever))));

        ASSERT_NO_FATAL_FAILURE(bringR1141Onto(QStringLiteral("6")));

        // Krok 5: it stops on track 6 two minutes early, at 6:21; the arrival notice goes to Pilínkov;
        // half a minute after the stop its dot turns red, waiting for the signal at the end of track 6.
        ASSERT_TRUE(tickUntil([&] { return entry(1141).ActualArrival != NoTime; })) << "it stops";
        EXPECT_EQ(trackColumn(1141), QStringLiteral("6"));
        EXPECT_EQ(ListTimeText(entry(1141).ActualArrival).toStdString(), "6:21");
        arrived = state.SimTime;
        EXPECT_TRUE(callPost(QStringLiteral("Odhláška vlaku"), QStringLiteral("1141"))
                        .startsWith(QStringLiteral("Vlak 1141 v Tarnovci.")));
        ASSERT_TRUE(tickUntil([&] { return state.SimTime > arrived + 40 * OneSecond; }));
        EXPECT_EQ(entry(1141).RowState, TRowState::Standing) << "the dot turns red";
        EXPECT_EQ(trackColumn(1141), QStringLiteral("6")) << "it waits for its signal";
        EXPECT_EQ(
            TimetableRowTexts(state, state.CurrentStation, entryOf(1141), true).columns[9].text.toStdString(),
            "1")
            << "Urč..k. stays";
        const QString step5 = helpStep(QStringLiteral("r-1141"), QStringLiteral("Krok 5"));
        for (const QString& words :
             {QStringLiteral("v 6:21"), QStringLiteral("„Urč..k.“ zůstane 1"),
              QStringLiteral("za půl minuty tečka u vlaku zčervená"), QStringLiteral("U1")})
            EXPECT_TRUE(step5.contains(words)) << words.toStdString();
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

    // Krok 6: "Vj." of C with the right end of the track (6) and the left end of 116, then "Odj." of CH
    // with the right end of 116; the signal at the end of the track clears.
    void setRoutesOut(const QString& track = QStringLiteral("6")) {
        chooseOverJunction(place(QStringLiteral("C")).entryStart, route(QStringLiteral("C"), track),
                           route(QStringLiteral("C"), QStringLiteral("116")));
        EXPECT_EQ(state.Routes[route(QStringLiteral("C"), track).route].State, RouteState::Set);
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
    EXPECT_TRUE(helpStep(QStringLiteral("r-1141"), QStringLiteral("Krok 6"))
                    .contains(QStringLiteral("příjezd 6:21 s „-2“ a odjezd 6:26 bez rozdílu")));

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
    EXPECT_TRUE(helpStep(QStringLiteral("r-1141"), QStringLiteral("Krok 6"))
                    .contains(QStringLiteral("odjel by už v 6:22, o čtyři minuty dřív („-4“)")));
}

// Taken in onto track 8, outside its group, R 1141 does not stop there: it runs to the signal at the end
// of the track and stands before it, its dot red, and goes on as soon as its route out is set, its stop not
// taken; the traffic log has "pr" for its arrival.
TEST_F(TrackGroupWindow, R1141OnATrackOutsideItsGroupRunsThroughWithoutItsStop) {
    startR1141Day();
    ASSERT_NO_FATAL_FAILURE(bringR1141Onto(QStringLiteral("8")));
    ASSERT_TRUE(tickUntil([&] { return entry(1141).RowState == TRowState::Standing; }));
    EXPECT_EQ(trackColumn(1141), QStringLiteral("8"));
    const TTrain& train = state.LiveTrains[entry(1141).Train];
    EXPECT_NE(train.Standing, 0) << "held by the signal at the end of track 8";
    EXPECT_EQ(entry(1141).ActualArrival, NoTime) << "no stop";
    EXPECT_LT(state.SimTime, at(6, 23));
    setRoutesOut(QStringLiteral("8"));
    ASSERT_TRUE(tickUntil([&] { return entry(1141).ActualDeparture != NoTime; }));
    EXPECT_LT(entry(1141).ActualDeparture, at(6, 26)) << "gone before its time";
    const TrafficLogRow log = TrafficLogRowTexts(state, state.CurrentStation, entryOf(1141));
    EXPECT_EQ(log.upper[6].text.toStdString(), "pr");
    const QString section = helpSection(QStringLiteral("kde-zastavi"));
    for (const QString& words : {QStringLiteral("(tečka u něj zčervená)"),
                                 QStringLiteral("jede dál bez pobytu, i když měl mít zastávku"),
                                 QStringLiteral("místo času příjezdu zapíše „pr“")})
        EXPECT_TRUE(section.contains(words)) << words.toStdString();
}
