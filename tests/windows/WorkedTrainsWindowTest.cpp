// The help's worked examples after the first train, done on the main window as a trainee does them from
// the help, in the order the default day brings them: the telephone with its keys and call dialogs, the
// routes of the dispatcher panel from the help's place table, the signal box's levers from its route
// table. Where trains overlap, the tests meet what the help warns of and check the help's words there.

#include "WorkedTrainsFixture.h"

namespace {

class WorkedTrainsWindow : public WorkedTrainsFixture {};

} // namespace

// Lv 75022 and Os 6302 leave one after the other, as the day brings them: Os 6302's route over E needs
// switches that Lv 75022's route over J holds until it is released and cancelled.
TEST_F(WorkedTrainsWindow, Lv75022AndOs6302LeaveOneAfterTheOther) {
    startDay();
    ASSERT_NO_FATAL_FAILURE(workOs6502());

    // Lv 75022, Krok 1: the light engine stands on track 102; J has no end on it, B joins it to tracks 1
    // and 2.
    EXPECT_EQ(trackColumn(75022), QStringLiteral("102"));
    EXPECT_FALSE(place(QStringLiteral("J")).tracks[0].contains(QStringLiteral("102")));
    EXPECT_TRUE(place(QStringLiteral("B")).tracks[0].contains(QStringLiteral("102")));
    EXPECT_TRUE(place(QStringLiteral("B")).tracks[1].contains(QStringLiteral("2")));

    // Krok 2: Jeřmanice accepts once it has given the arrival notice of Os 6502 (the line's locks clear).
    const TLine& jr = state.LineRecords[lineTo(QStringLiteral("Jř"))];
    ASSERT_TRUE(tickUntil([&] { return jr.DirectionLock[0] == 0 && jr.DirectionLock[1] == 0; }))
        << "the arrival notice of Os 6502";
    ASSERT_TRUE(tickUntilTime(4, 38));
    EXPECT_TRUE(call(3, QStringLiteral("Nabídka vlaku"), QStringLiteral("75022"))
                    .startsWith(QStringLiteral("Ano, přijímám vlak 75022 s odjezdem z Tarnovce v 4:43.")));

    // Krok 3: "Odj" of B, the left end of 102, the right end of 2: the panel sets it at once.
    const DispatcherRouteRow& from102 = route(QStringLiteral("B"), QStringLiteral("102"));
    const DispatcherRouteRow& onto2 = route(QStringLiteral("B"), QStringLiteral("2"));
    EXPECT_TRUE(from102.leftEnd);
    EXPECT_FALSE(onto2.leftEnd);
    const int b = place(QStringLiteral("B")).departureStart;
    chooseOverJunction(b, from102, onto2);
    EXPECT_EQ(state.Routes[from102.route].State, RouteState::Set);
    EXPECT_EQ(state.Routes[onto2.route].State, RouteState::Set);
    EXPECT_EQ(state.RouteStartButtons[b].State, ButtonState::Steady);

    // Krok 4: "Odj" of J and the left end of track 2; on the box V12 and V15 are still turned from Os
    // 6502, so only Z19, S1 and P2 are pulled.
    const SignalBoxRouteRow& j = boxRoute(QStringLiteral("J"), true, QStringLiteral("2"));
    chooseRoute(j.startButton, route(QStringLiteral("J"), QStringLiteral("2")));
    EXPECT_EQ(state.Routes[j.route].State, RouteState::Chosen);
    for (const SwitchLeverSetting& setting : j.switchLevers)
        EXPECT_EQ(state.SwitchLevers[setting.lever].Turned, setting.turned) << "V" << setting.lever;
    ASSERT_NO_FATAL_FAILURE(finishOnBox({&j}));

    // Os 6302, Krok 1: it stands on track 1; V's only track is 410, which E joins to track 1.
    ASSERT_TRUE(tickUntilTime(4, 43));
    EXPECT_EQ(trackColumn(6302), QStringLiteral("1"));
    EXPECT_EQ(place(QStringLiteral("V")).tracks[0], QStringList{QStringLiteral("410")});
    EXPECT_TRUE(place(QStringLiteral("E")).tracks[0].contains(QStringLiteral("1")));
    EXPECT_TRUE(place(QStringLiteral("E")).tracks[1].contains(QStringLiteral("410")));

    // Krok 2: the predicted departure; Vesec's consent lights PS a little later (awaited before P6).
    EXPECT_EQ(call(1, QStringLiteral("Předvídaný odjezd"), QStringLiteral("6302")),
              QStringLiteral("Vlak 6302 odjede z Tarnovce v 4:48. Rozumím Vesec."));
    TBlockEnd& block = state.BlockEnds[1];
    const double announced = state.SimTime;

    // Krok 3: "Odj." of E with the left end of 1 and the right end of 410, "Odj." of V with the left end
    // of 410: all blink, waiting for the box.
    const SignalBoxRouteRow& e1 = boxRoute(QStringLiteral("E"), true, QStringLiteral("1"));
    const SignalBoxRouteRow& e410 = boxRoute(QStringLiteral("E"), true, QStringLiteral("410"));
    const SignalBoxRouteRow& v = boxRoute(QStringLiteral("V"), true, QStringLiteral("410"));
    EXPECT_TRUE(route(QStringLiteral("E"), QStringLiteral("1")).leftEnd);
    EXPECT_FALSE(route(QStringLiteral("E"), QStringLiteral("410")).leftEnd);
    EXPECT_TRUE(route(QStringLiteral("V"), QStringLiteral("410")).leftEnd);
    chooseOverJunction(e1.startButton, route(QStringLiteral("E"), QStringLiteral("1")),
                       route(QStringLiteral("E"), QStringLiteral("410")));
    chooseRoute(v.startButton, route(QStringLiteral("V"), QStringLiteral("410")));
    for (const SignalBoxRouteRow* row : {&e1, &e410, &v})
        EXPECT_EQ(state.Routes[row->route].State, RouteState::Chosen);

    // Krok 4, while Lv 75022's route over J still stands: V12, V14 and V5 are the levers to turn; V5
    // comes over, V12 and V14 stay where J's route holds them, and Z18 does nothing. The exclusion table
    // names J's route against E's, and the step says which release comes first.
    ASSERT_NE(state.Routes[j.route].State, RouteState::Free) << "Lv 75022's route over J stands";
    EXPECT_TRUE(keptOffBy(QStringLiteral("E"), true, QStringLiteral("1")).count(QStringLiteral("J Odj 2")));
    const QString step4 = helpStep(QStringLiteral("os-6302"), QStringLiteral("Krok 4"));
    for (const QString& words : {QStringLiteral("po Lv 75022 je to V12, V14 a V5"),
                                 QStringLiteral("Jeho cesta J Odj → 2 drží výhybky V12 a V14"),
                                 QStringLiteral("U2"), QStringLiteral("„RC“ místa J"),
                                 QStringLiteral("Z18 nic neudělá"), QStringLiteral("samy podle pák")})
        EXPECT_TRUE(step4.contains(words)) << words.toStdString();
    showSignalBox();
    EXPECT_EQ(turnLevers({&e1, &e410}),
              (QStringList{QStringLiteral("V12"), QStringLiteral("V14"), QStringLiteral("V5")}));
    ASSERT_TRUE(tickUntil([&] { return state.MovingSwitchCount == 0; }, 100));
    const auto lies = [&](const SignalBoxRouteRow& row) {
        for (const SwitchLeverSetting& setting : row.switchLevers) {
            const TSwitchLever& lever = state.SwitchLevers[setting.lever];
            if (state.Switches[lever.SwitchA].Position != LeverAskedPosition(lever, lever.InvertA) ||
                (lever.SwitchB != 0 &&
                 state.Switches[lever.SwitchB].Position != LeverAskedPosition(lever, lever.InvertB)))
                return false;
        }
        return true;
    };
    EXPECT_FALSE(lies(e1)) << "V12 and V14 stay where J's route holds them";
    click(state.RouteLockLevers[e1.routeLockLever]);
    click(state.RouteLockLevers[e410.routeLockLever]);
    click(state.RouteSetLevers[e1.routeSetLever]);
    click(state.SignalClearLevers[e1.signalClearLever]);
    EXPECT_EQ(state.Routes[e1.route].State, RouteState::Chosen) << "Z18, S3 and P4 do nothing";
    showDispatcher();
    EXPECT_EQ(state.RouteStartButtons[e1.startButton].State, ButtonState::Blinking);

    // Lv 75022, Krok 5: at 4:43 the engine runs onto track 2 and B's "RC" blinks; then over J. With both
    // lamps lit U2 releases J's route, and J's "RC" cancels it.
    ASSERT_TRUE(tickUntil([&] { return state.Routes[from102.route].State == RouteState::Released; }));
    cancelGroup(b);
    EXPECT_EQ(state.Routes[from102.route].State, RouteState::Free);
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(j));
    EXPECT_LT(state.SimTime, at(4, 45)) << "about 4:44";

    // Os 6302, Krok 4 again: with J's route cancelled V12 and V14 follow their levers by themselves;
    // then Z18, Z3, S3 and P4, and V's route.
    showSignalBox();
    ASSERT_TRUE(tickUntil([&] { return state.MovingSwitchCount == 0; }, 100));
    EXPECT_TRUE(lies(e1)) << "V12 and V14 have come over";
    EXPECT_TRUE(lies(e410));
    lockSetAndClear({&e1, &e410});
    showDispatcher();
    ASSERT_TRUE(tickUntil([&] { return block.State == BlockState::ConsentReceived; }, 20 * 60 * 10 / 50))
        << "PS lights within a minute";
    EXPECT_LT(state.SimTime, announced + at(0, 1));
    ASSERT_NO_FATAL_FAILURE(finishOnBox({&v}));
    EXPECT_EQ(block.LineClear, 0) << "VT goes out";

    // Lv 75022, Krok 6: once the engine has left the station and before Pilínkov's keeper reports it, the
    // departure notice; its row goes at once.
    const QString notice = QStringLiteral("Vlak 75022 odjel z Tarnovce v 4:43. Rozuměl Kučera.");
    EXPECT_TRUE(helpStep(QStringLiteral("lv-75022"), QStringLiteral("Krok 6")).contains(notice));
    ASSERT_TRUE(tickUntil([&] { return entry(75022).RowState == TRowState::Departed; })) << "it leaves";
    EXPECT_LT(state.SimTime, at(4, 46)) << "about 4:45";
    EXPECT_TRUE(inTimetableList(75022));
    EXPECT_EQ(entry(75022).ArrivalNoticeReceived, NoTime) << "the keeper has not reported yet";
    EXPECT_EQ(call(3, QStringLiteral("Oznámení odjezdu"), QStringLiteral("75022")), notice);
    EXPECT_FALSE(inTimetableList(75022));

    // Os 6302, Krok 5: at 4:48 the train runs over E onto 410 and on over V; each route released and
    // cancelled.
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(e1));
    EXPECT_EQ(state.Routes[e410.route].State, RouteState::Free);
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(v));

    // Krok 6: once the train has left the station (its row turns purple, departed) and before it reaches
    // Vesec, the departure notice takes its row off the list; Vesec's arrival notice over the block
    // lights VT again and puts PS out.
    ASSERT_TRUE(tickUntil([&] { return entry(6302).RowState == TRowState::Departed; }))
        << "the train leaves the station";
    const int vesec = stationCalled(QStringLiteral("Vt"));
    const TTimetableEntry& atVesec =
        state.StationRecords[vesec].Entries[FindStationEntry(state, entry(6302).Train, vesec)];
    EXPECT_EQ(atVesec.ActualArrival, NoTime) << "not yet in Vesec at " << state.SimTime * 1440;
    EXPECT_TRUE(inTimetableList(6302)) << "the row stays, departed";
    EXPECT_EQ(call(1, QStringLiteral("Oznámení odjezdu"), QStringLiteral("6302")),
              QStringLiteral("Vlak 6302 odjel z Tarnovce v 4:48. Rozuměla Dvořáková."));
    EXPECT_FALSE(inTimetableList(6302));
    ASSERT_TRUE(tickUntil([&] { return block.LineClear != 0; })) << "the arrival notice from Vesec";
    EXPECT_EQ(block.State, BlockState::Free);

    // Lv 75022, Krok 7: the keeper's report has been answered on the way; after it the dialog offers the
    // engine for no departure notice.
    EXPECT_NE(entry(75022).ArrivalNoticeReceived, NoTime);
    EXPECT_FALSE(trainsOffered(3, QStringLiteral("Oznámení odjezdu")).contains(QStringLiteral("75022")));
    EXPECT_TRUE(tickUntil([&] {
        return LineLabelCaption(state, lineTo(QStringLiteral("Jř"))) ==
               QStringLiteral("Ta|--|S|Pi|S|--|S|Jř");
    })) << "Jeřmanice's arrival notice to the keeper";
}

// Os 6302 alone, as its worked example has it (the switch levers from the box's table), then Os 6301,
// which comes back from Vesec at 5:29 and ends on track 1: its row leaves the list as it arrives, before
// the arrival notice over the line block, and the log shows dashes for the acceptance and the arrival
// notice of both.
TEST_F(WorkedTrainsWindow, Os6301ComesBackFromVesecAndItsRowLeavesAsItArrives) {
    startDay();
    TBlockEnd& block = state.BlockEnds[1];
    ASSERT_TRUE(tickUntilTime(4, 43));
    EXPECT_EQ(call(1, QStringLiteral("Předvídaný odjezd"), QStringLiteral("6302")),
              QStringLiteral("Vlak 6302 odjede z Tarnovce v 4:48. Rozumím Vesec."));
    const SignalBoxRouteRow& e1 = boxRoute(QStringLiteral("E"), true, QStringLiteral("1"));
    const SignalBoxRouteRow& e410 = boxRoute(QStringLiteral("E"), true, QStringLiteral("410"));
    const SignalBoxRouteRow& v = boxRoute(QStringLiteral("V"), true, QStringLiteral("410"));
    chooseOverJunction(e1.startButton, route(QStringLiteral("E"), QStringLiteral("1")),
                       route(QStringLiteral("E"), QStringLiteral("410")));
    chooseRoute(v.startButton, route(QStringLiteral("V"), QStringLiteral("410")));
    ASSERT_NO_FATAL_FAILURE(finishOnBox({&e1, &e410}));
    ASSERT_TRUE(tickUntil([&] { return block.State == BlockState::ConsentReceived; }));
    ASSERT_NO_FATAL_FAILURE(finishOnBox({&v}));
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(e1));
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(v));
    ASSERT_TRUE(tickUntil([&] { return entry(6302).RowState == TRowState::Departed; }));
    EXPECT_EQ(call(1, QStringLiteral("Oznámení odjezdu"), QStringLiteral("6302")),
              QStringLiteral("Vlak 6302 odjel z Tarnovce v 4:48. Rozuměla Dvořáková."));
    ASSERT_TRUE(tickUntil([&] { return block.LineClear != 0; })) << "the arrival notice from Vesec";

    // Vesec announces Os 6301's departure; the consent with US; V's "Vj." to 410, then E's "Vj." from 410
    // to track 1, both finished on the box.
    EXPECT_EQ(answerStation(1), QStringLiteral("Vlak 6301 odjede z Vesce u Tarnovce v 5:20."));
    noticesAnswered = {1}; // and its departure notice at 5:20
    click(block, Qt::LeftButton, block.GrantX, block.GrantY);
    EXPECT_EQ(block.State, BlockState::ConsentGiven);
    const SignalBoxRouteRow& vIn = boxRoute(QStringLiteral("V"), false, QStringLiteral("410"));
    const SignalBoxRouteRow& eFrom410 = boxRoute(QStringLiteral("E"), false, QStringLiteral("410"));
    const SignalBoxRouteRow& eInto1 = boxRoute(QStringLiteral("E"), false, QStringLiteral("1"));
    chooseRoute(vIn.startButton, route(QStringLiteral("V"), QStringLiteral("410")));
    chooseOverJunction(eInto1.startButton, route(QStringLiteral("E"), QStringLiteral("1")),
                       route(QStringLiteral("E"), QStringLiteral("410")));
    ASSERT_NO_FATAL_FAILURE(finishOnBox({&vIn}));
    ASSERT_NO_FATAL_FAILURE(finishOnBox({&eInto1, &eFrom410}));

    // The train comes in; both routes released and cancelled behind it. Its row leaves the list as it
    // arrives on track 1, while the line block still waits for the arrival notice.
    bool listedAtArrival = true;
    watch = [&] {
        if (entry(6301).ActualArrival != NoTime && listedAtArrival)
            listedAtArrival = inTimetableList(6301);
    };
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(vIn));
    EXPECT_EQ(block.State, BlockState::TrainArrived) << "EV lights";
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(eInto1));
    ASSERT_TRUE(tickUntil([&] { return entry(6301).ActualArrival != NoTime; })) << "onto track 1";
    watch = nullptr;
    EXPECT_FALSE(listedAtArrival) << "the row leaves as the train arrives";
    EXPECT_EQ(block.State, BlockState::TrainArrived) << "before the arrival notice";
    click(block, Qt::RightButton, block.NoticeX, block.NoticeY);
    EXPECT_EQ(block.State, BlockState::Free);
    EXPECT_NE(block.LineClear, 0) << "VT lights";

    // The log: no acceptance and no arrival notice for trains over the line block, the predicted
    // departures in "Předv.odj".
    const TrafficLogRow in = TrafficLogRowTexts(state, state.CurrentStation, entryOf(6301));
    EXPECT_TRUE(in.upper[1].dash);
    EXPECT_TRUE(in.upper[9].dash);
    EXPECT_EQ(in.upper[2].text, QStringLiteral("5:20"));
    const TrafficLogRow out = TrafficLogRowTexts(state, state.CurrentStation, entryOf(6302));
    EXPECT_TRUE(out.lower[1].dash);
    EXPECT_TRUE(out.lower[9].dash);
    EXPECT_EQ(out.lower[2].text, QStringLiteral("4:48"));
}

TEST_F(WorkedTrainsWindow, Os6501ArrivesFromJermaniceAndEndsOnTrack2) {
    startDay();
    ASSERT_NO_FATAL_FAILURE(workOs6502());
    ASSERT_NO_FATAL_FAILURE(workOs6501());
}

// Pn 66101 passes while Os 6902 comes in from Chrastava: M's route for Pn 66101 waits for Os 6902's
// route over CH to be cancelled.
TEST_F(WorkedTrainsWindow, Pn66101PassesFromJermaniceOverTracks8And116ToMnisek) {
    startDay();
    noticesAnswered = {5};
    ASSERT_NO_FATAL_FAILURE(workOs6502());
    ASSERT_NO_FATAL_FAILURE(workOs6901());
    ASSERT_NO_FATAL_FAILURE(workOs6501());
    const int k = entryOf(66101);
    const auto pn = [&]() -> const TTimetableEntry& { return entry(66101); };

    // Os 6902: Chrastava offers it; accepted, its entry route CH "Vj." to track 105 is set at once.
    EXPECT_TRUE(
        answerStation(5).contains(QStringLiteral("Přijmete vlak 6902 s odjezdem z Chrastavy v 5:10?")));
    const DispatcherRouteRow& into105 = route(QStringLiteral("CH"), QStringLiteral("105"));
    const int chEntry = place(QStringLiteral("CH")).entryStart;
    chooseRoute(chEntry, into105);
    EXPECT_EQ(state.Routes[into105.route].State, RouteState::Set);

    // Krok 1: "pr" in the column "Příjezd"; J ends on track 8, M does not; C joins 8 to 116, which M serves.
    const TimetableRow row = TimetableRowTexts(state, state.CurrentStation, k, true);
    EXPECT_EQ(row.columns[4].text, QStringLiteral("pr"));
    EXPECT_EQ(row.columns[6].text, QStringLiteral("5:25"));
    EXPECT_EQ(row.columns[8].text, QStringLiteral("Jř"));
    EXPECT_EQ(row.columns[9].text, QStringLiteral("8"));
    EXPECT_EQ(row.columns[10].text, QStringLiteral("Mn"));
    EXPECT_TRUE(place(QStringLiteral("J")).tracks[0].contains(QStringLiteral("8")));
    EXPECT_FALSE(place(QStringLiteral("M")).tracks[0].contains(QStringLiteral("8")));
    EXPECT_TRUE(place(QStringLiteral("C")).tracks[1].contains(QStringLiteral("8")));
    EXPECT_TRUE(place(QStringLiteral("C")).tracks[0].contains(QStringLiteral("116")));
    EXPECT_TRUE(place(QStringLiteral("M")).tracks[0].contains(QStringLiteral("116")));

    // Krok 2: Jeřmanice offers the train before it leaves at 5:14, first telling where Os 6501 is.
    EXPECT_EQ(
        answerStation(3),
        QStringLiteral("Vlak 6501 v Pilínkově. Přijmete vlak 66101 s odjezdem z Jeřmanic v 5:14? Kučera."));
    EXPECT_LT(state.SimTime, at(5, 14));
    EXPECT_NE(pn().AcceptanceGiven, NoTime);

    // Krok 3: "Vj." of J and the left end of track 8 light Z12; after Os 6501 only V15, V16 and V23 differ
    // from the row J Vj. → 8, which Z12, S1 and P1 finish.
    const SignalBoxRouteRow& j = boxRoute(QStringLiteral("J"), false, QStringLiteral("8"));
    EXPECT_TRUE(route(QStringLiteral("J"), QStringLiteral("8")).leftEnd);
    chooseRoute(j.startButton, route(QStringLiteral("J"), QStringLiteral("8")));
    EXPECT_EQ(state.Routes[j.route].State, RouteState::Chosen);
    showSignalBox();
    EXPECT_NE(state.RouteLockLevers[j.routeLockLever].State, ButtonState::Dark) << "Z12 lights";
    QStringList toTurn;
    for (const SwitchLeverSetting& setting : j.switchLevers)
        if (state.SwitchLevers[setting.lever].Turned != setting.turned)
            toTurn << SwitchLeverName(setting.lever);
    EXPECT_EQ(toTurn, (QStringList{QStringLiteral("V15"), QStringLiteral("V16"), QStringLiteral("V23")}));
    EXPECT_EQ(RouteLockLeverName(j.routeLockLever), QStringLiteral("Z12"));
    EXPECT_EQ(RouteSetLeverName(j.routeSetLever), QStringLiteral("S1"));
    EXPECT_EQ(SignalClearLeverName(j.signalClearLever), QStringLiteral("P1"));
    EXPECT_EQ(ReleaseLeverName(j.releaseLever), QStringLiteral("U1"));
    ASSERT_NO_FATAL_FAILURE(finishOnBox({&j}));

    // Krok 4: "Vj." of C with the right end of 8 and the left end of 116; the panel sets it and 116 shows
    // white. Meanwhile "Vj." of C takes no other route (Pn 66301's from track 12).
    const DispatcherRouteRow& from8 = route(QStringLiteral("C"), QStringLiteral("8"));
    const DispatcherRouteRow& onto116 = route(QStringLiteral("C"), QStringLiteral("116"));
    const DispatcherRouteRow& out = route(QStringLiteral("M"), QStringLiteral("116"));
    EXPECT_FALSE(from8.leftEnd);
    EXPECT_TRUE(onto116.leftEnd);
    EXPECT_FALSE(out.leftEnd);
    const int c = place(QStringLiteral("C")).entryStart;
    const int m = place(QStringLiteral("M")).departureStart;
    chooseOverJunction(c, from8, onto116);
    EXPECT_EQ(state.Routes[from8.route].State, RouteState::Set);
    EXPECT_EQ(state.Routes[onto116.route].State, RouteState::Set);
    EXPECT_EQ(state.RouteStartButtons[c].State, ButtonState::Steady);
    EXPECT_NE(state.TrackSections[state.RouteEndButtons[onto116.endButton].Section].RouteLocked, 0)
        << "116 shows white";
    const DispatcherRouteRow& from12 = route(QStringLiteral("C"), QStringLiteral("12"));
    const DispatcherRouteRow& onto114 = route(QStringLiteral("C"), QStringLiteral("114"));
    chooseOverJunction(c, from12, onto114);
    EXPECT_EQ(state.RouteStartButtons[c].State, ButtonState::Steady);
    EXPECT_EQ(state.Routes[from12.route].State, RouteState::Free);
    EXPECT_EQ(state.Routes[onto114.route].State, RouteState::Free);

    // The route over M: the exclusion table names every CH route to 101, 105, 114, 116, 118 and 120 against
    // it, and Os 6902's CH "Vj." to 105 stands. As the step says, "Odj." of M is taken back with the right
    // button before its end is clicked.
    const std::set<QString> against = keptOffBy(QStringLiteral("M"), true, QStringLiteral("116"));
    for (const QString& track : {QStringLiteral("101"), QStringLiteral("105"), QStringLiteral("114"),
                                 QStringLiteral("116"), QStringLiteral("118"), QStringLiteral("120")})
        for (const QString& start : {QStringLiteral("Odj."), QStringLiteral("Vj.")})
            EXPECT_TRUE(against.count(QStringLiteral("CH %1 %2").arg(start, track)))
                << start.toStdString() << track.toStdString();
    for (const QString& name : {QStringLiteral("CH Vj. 107"), QStringLiteral("CH Vj. 111")})
        EXPECT_FALSE(against.count(name)) << name.toStdString();
    const QString step4 = helpStep(QStringLiteral("pn-66101"), QStringLiteral("Krok 4"));
    for (const QString& words :
         {QStringLiteral(
              "cestu M Odj. → 116 nepustí žádná cesta místa CH z kolejí 101, 105, 114, 116, 118 a 120"),
          QStringLiteral("CH Vj. → 105"),
          QStringLiteral("klikněte pravým tlačítkem na blikající „Odj.“ místa M"), QStringLiteral("„NR M“"),
          QStringLiteral("„RC“ místa CH")})
        EXPECT_TRUE(step4.contains(words)) << words.toStdString();
    EXPECT_EQ(StartButtonCaption(state, m), QStringLiteral("Odj."));
    click(state.RouteStartButtons[m]);
    EXPECT_EQ(state.RouteStartButtons[m].State, ButtonState::Blinking);
    click(state.RouteStartButtons[m], Qt::RightButton);
    EXPECT_EQ(state.RouteStartButtons[m].State, ButtonState::Dark);
    EXPECT_EQ(state.Routes[out.route].State, RouteState::Free);

    // Krok 5, first half: Jeřmanice tells the departure.
    EXPECT_EQ(answerStation(3), QStringLiteral("Vlak 66101 odjel z Jeřmanic v 5:14. Kučera."));

    // From here every tick notes where the train is and whether it ever stands (its dot turning red).
    bool stood = false;
    QStringList shown;
    double on116 = 0;
    watch = [&] {
        stood = stood || pn().RowState == TRowState::Standing;
        const QString track = trackColumn(66101);
        if (!track.isEmpty() && (shown.isEmpty() || shown.back() != track))
            shown << track;
        if (track == QStringLiteral("116") && on116 == 0)
            on116 = state.SimTime;
    };

    // Os 6902 comes onto track 105; its route over CH is cancelled with the blinking "RC" of CH (about
    // 5:19), and then M's route is set at once.
    ASSERT_TRUE(tickUntil([&] { return state.Routes[into105.route].State == RouteState::Released; }));
    EXPECT_LT(state.SimTime, at(5, 20)) << "about 5:19";
    cancelGroup(chEntry);
    chooseRoute(m, out);
    EXPECT_EQ(state.Routes[out.route].State, RouteState::Set);
    ASSERT_TRUE(tickUntil([&] { return entry(6902).ActualArrival != NoTime; }));
    EXPECT_TRUE(call(5, QStringLiteral("Odhláška vlaku"), QStringLiteral("6902"))
                    .startsWith(QStringLiteral("Vlak 6902 v Tarnovci.")));

    // Krok 5, second half: from 5:20 Mníšek accepts the offer and the top bar shows the line's locks.
    const int mn = lineTo(QStringLiteral("Mn"));
    EXPECT_EQ(LineLabelCaption(state, mn), QStringLiteral("Ta|--|S|Mn"));
    ASSERT_TRUE(tickUntilTime(5, 20));
    EXPECT_EQ(call(4, QStringLiteral("Nabídka vlaku"), QStringLiteral("66101")),
              QStringLiteral("Ano, přijímám vlak 66101 s odjezdem z Tarnovce v 5:25. Horáková."));
    EXPECT_EQ(LineLabelCaption(state, mn), QStringLiteral("Ta|XX|S|Mn"));

    // Krok 6: the train comes in (its dot light green); once both lamps of the Jeřmanice line are lit, the
    // whole train is in the station: U1 and J's "RC", then the arrival notice to Pilínkov frees the line
    // for the next train. C's and M's "RC" blink in turn behind the train.
    ASSERT_TRUE(tickUntil([&] { return !trackColumn(66101).isEmpty(); })) << "the train comes in";
    EXPECT_EQ(pn().RowState, TRowState::Moving);
    EXPECT_LT(state.SimTime, at(5, 23));
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(j));
    const TTrain& train = state.LiveTrains[pn().Train];
    EXPECT_EQ(train.RearStation, state.CurrentStation) << "the rear is off the line";
    const TLine& jr = state.LineRecords[lineTo(QStringLiteral("Jř"))];
    EXPECT_NE(jr.DirectionLock[0] + jr.DirectionLock[1], 0);
    EXPECT_EQ(callPost(QStringLiteral("Odhláška vlaku"), QStringLiteral("66101")),
              QStringLiteral("Vlak 66101 v Tarnovci. Rozuměl Pokorný."));
    EXPECT_EQ(jr.DirectionLock[0] + jr.DirectionLock[1], 0) << "Jeřmanice takes the next train";
    ASSERT_TRUE(tickUntil([&] { return state.Routes[from8.route].State == RouteState::Released; }));
    cancelGroup(c);
    EXPECT_EQ(state.Routes[from8.route].State, RouteState::Free);
    EXPECT_EQ(state.Routes[onto116.route].State, RouteState::Free);
    ASSERT_TRUE(tickUntil([&] { return state.Routes[out.route].State == RouteState::Released; }));
    cancelGroup(m);
    EXPECT_EQ(state.Routes[out.route].State, RouteState::Free);

    // Krok 7: once the train has left (its dot purple), the departure notice to Mníšek; Mníšek's arrival
    // notice clears the line's locks.
    ASSERT_TRUE(tickUntil([&] { return pn().RowState == TRowState::Departed; })) << "the train leaves";
    EXPECT_FALSE(stood) << "the train stopped";
    EXPECT_GT(on116, at(5, 23)) << "the train reaches 116 after 5:23, long after M's route is set";
    EXPECT_EQ(shown.filter(QRegularExpression(QStringLiteral("^\\d+$"))),
              (QStringList{QStringLiteral("8"), QStringLiteral("116")}));
    EXPECT_EQ(pn().ActualArrival, NoTime);
    EXPECT_EQ(TrafficLogRowTexts(state, state.CurrentStation, k).upper[6].text, QStringLiteral("pr"));
    watch = nullptr;
    EXPECT_EQ(call(4, QStringLiteral("Oznámení odjezdu"), QStringLiteral("66101")),
              QStringLiteral("Vlak 66101 odjel z Tarnovce v 5:25. Rozuměla Horáková."));
    EXPECT_EQ(answerStation(4), QStringLiteral("Vlak 66101 v Mníšku u Tarnovce. Horáková."));
    EXPECT_TRUE(tickUntil([&] { return LineLabelCaption(state, mn) == QStringLiteral("Ta|--|S|Mn"); }, 10));
}
