// The help's worked examples after the first train, done on the main window as a trainee does them from
// the help: the telephone with its keys and call dialogs, the routes of the dispatcher panel from the
// help's place table, the signal box's levers from its route table.

#include "CallDialogsFixture.h"
#include "DispatcherRouteTable.h"
#include "HelpPageHtml.h"
#include "PanelClicks.h"
#include "SignalBoxRouteTable.h"
#include "simulator/reports/ListRows.h"
#include "simulator/traffic/TopBarLabels.h"
#include "simulator/windows/PanelPaintBox.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>

namespace {

class WorkedTrainsWindow : public CallDialogsFixture {
protected:
    // The main window on the default timetable after its first tick, at 50 times speed.
    MainWindow& startDay() {
        MainWindow& f = startAtFullSpeed();
        places = DispatcherPlaces(state);
        routes = DispatcherRouteRows(state, places);
        boxRoutes = SignalBoxRouteRows(state);
        return f;
    }

    // One tick of the clock, and the test's watch after it.
    void tick() {
        form->Tick();
        if (watch)
            watch();
    }

    // Ticks until `done` holds, answering the block post's reports on the way; false when it never does.
    template <typename Done> bool tickUntil(Done done, int limit = 3000) {
        for (int n = 0; n < limit && !done(); ++n) {
            tick();
            answerBlockPost();
        }
        QCoreApplication::processEvents();
        return done();
    }
    bool tickUntilTime(int hour, int minute) {
        return tickUntil([&] { return state.SimTime >= (hour * 60 + minute) / 1440.0; });
    }

    QPushButton* key(const char* name) { return form->Component<QPushButton>(QString::fromLatin1(name)); }
    template <typename Done> static bool waitUntil(Done done) { return QTest::qWaitFor(done, 10000); }

    // Pilínkov's keeper reports a train that has passed: "Pi" blinks; its one answer is given.
    void answerBlockPost() {
        const TStation& ta = state.StationRecords[state.CurrentStation];
        if (ta.PostLinkCount < 1 || ta.PostLinks[1].State != TLinkState::Ringing ||
            incomingCall.isVisible() || ta.CallActive != 0)
            return;
        key("HlaskaTelefon1")->click();
        for (int n = 0; n < 300 && (n == 0 || !incomingCall.acceptButton->isVisible()); ++n)
            tick();
        ASSERT_TRUE(waitUntil([&] { return incomingCall.acceptButton->isEnabled(); }));
        incomingCall.acceptButton->click();
        ASSERT_TRUE(waitUntil([&] { return !incomingCall.isVisible(); }));
    }

    // A neighbour's call answered as the help tells it: its key, then the first answer offered; returns the
    // caller's words.
    QString answerStation(const char* lineKey, int link) {
        // A call answered stays up until the caller hangs up; the next one rings after it.
        EXPECT_TRUE(tickUntil([&] { return state.StationRecords[state.CurrentStation].ActiveLink == 0; }));
        EXPECT_TRUE(tickUntil([&] {
            return state.StationRecords[state.CurrentStation].PhoneLinks[std::size_t(link)].State ==
                   TLinkState::Ringing;
        })) << lineKey
            << " rings";
        key(lineKey)->click();
        // The dialog shows what the tick has put into its model: tick at least once.
        for (int n = 0; n < 300 && (n == 0 || !incomingCall.acceptButton->isVisible()); ++n)
            tick();
        const QString words = incomingCall.callerWords->text();
        EXPECT_TRUE(waitUntil([&] { return incomingCall.acceptButton->isEnabled(); }));
        incomingCall.acceptButton->click();
        EXPECT_TRUE(waitUntil([&] { return !incomingCall.isVisible(); }));
        return words;
    }

    // A call as the help tells it: the line's key, "Vyzvánění", the handset once the program has pressed
    // it, the kind and the train, "Zavolat"; returns the answer, the dialog closed with "Zrušit".
    QString call(const char* lineKey, const QString& kind, const QString& train) {
        TelephoneControls& phone = form->timetablePage->telephone;
        key(lineKey)->click();
        phone.ringKey->click();
        EXPECT_TRUE(phone.ringKey->isChecked());
        for (int n = 0; n < 300 && !phone.handset->isChecked(); ++n)
            tick();
        EXPECT_TRUE(phone.handset->isChecked()) << "the far side answers and the handset goes down";
        phone.handset->click();
        if (!outgoingCall.isVisible())
            return {};
        const QList<QListWidgetItem*> kinds = outgoingCall.kindList->findItems(kind, Qt::MatchExactly);
        EXPECT_EQ(kinds.size(), 1) << kind.toStdString();
        if (kinds.size() == 1)
            outgoingCall.kindList->setCurrentItem(kinds.front());
        const QList<QListWidgetItem*> trains = outgoingCall.trainList->findItems(train, Qt::MatchExactly);
        EXPECT_EQ(trains.size(), 1) << train.toStdString();
        if (trains.size() == 1)
            outgoingCall.trainList->setCurrentItem(trains.front());
        outgoingCall.callButton->click();
        // The message goes out once it is spoken, by the dialog's timer in real time; the answer comes
        // with the ticks after it.
        EXPECT_TRUE(waitUntil([&] { return !outgoingCall.sendTimer->isActive(); }));
        for (int n = 0; n < 600 && !outgoingCall.cancelButton->isEnabled(); ++n) {
            QCoreApplication::processEvents();
            tick();
        }
        const QString answer = outgoingCall.answerText->text();
        outgoingCall.cancelButton->click();
        tick();
        return answer;
    }

    // A click on the panel at a point of the panel image.
    template <typename Element> void click(const Element& element, Qt::MouseButton button = Qt::LeftButton) {
        ClickImagePixel(*form->paintBox, button, {element.X, element.Y});
    }
    // A start of a junction place and one end button of each of its track groups.
    void chooseOverJunction(int start, const DispatcherRouteRow& first, const DispatcherRouteRow& second) {
        click(state.RouteStartButtons[start]);
        click(state.RouteEndButtons[first.endButton]);
        click(state.RouteEndButtons[second.endButton]);
    }
    void showDispatcher() {
        form->menu.dispatcherPanel->trigger();
        QCoreApplication::processEvents();
    }
    void showSignalBox() {
        form->menu.signalBox->trigger();
        QCoreApplication::processEvents();
    }

    const DispatcherPlace& place(const QString& name) const {
        const auto it = std::find_if(places.begin(), places.end(),
                                     [&](const DispatcherPlace& p) { return p.name == name; });
        EXPECT_NE(it, places.end()) << name.toStdString();
        return *it;
    }
    // The row of the help's dispatcher table: the place and the track of its end button.
    const DispatcherRouteRow& route(const QString& placeName, const QString& track) const {
        const auto it = std::find_if(routes.begin(), routes.end(), [&](const DispatcherRouteRow& r) {
            return places[r.place].name == placeName && r.endTrack == track && r.variant.isEmpty();
        });
        EXPECT_NE(it, routes.end()) << placeName.toStdString() << " " << track.toStdString();
        return *it;
    }
    // The row of the help's signal-box table: place, "Odj" or "Vj." and the end's track.
    const SignalBoxRouteRow& boxRoute(const QString& placeName, bool departure, const QString& track) const {
        const auto it = std::find_if(boxRoutes.begin(), boxRoutes.end(), [&](const SignalBoxRouteRow& r) {
            return r.place == placeName && r.startLabel.startsWith(QStringLiteral("Odj")) == departure &&
                   r.endTrack == track;
        });
        EXPECT_NE(it, boxRoutes.end()) << placeName.toStdString() << " " << track.toStdString();
        return *it;
    }

    // The help's way on the box: only the switch levers whose position differs from the table's, then the
    // route-lock levers of the rows, the route-set lever and the signal-clear lever.
    void finishOnBox(const std::vector<const SignalBoxRouteRow*>& rows) {
        showSignalBox();
        for (const SignalBoxRouteRow* row : rows)
            for (const SwitchLeverSetting& setting : row->switchLevers)
                if (state.SwitchLevers[setting.lever].Turned != setting.turned)
                    click(state.SwitchLevers[setting.lever]);
        ASSERT_TRUE(tickUntil([&] { return state.MovingSwitchCount == 0; }, 100)) << "the switches come over";
        for (const SignalBoxRouteRow* row : rows)
            click(state.RouteLockLevers[row->routeLockLever]);
        for (const SignalBoxRouteRow* row : rows)
            EXPECT_EQ(state.Routes[row->route].State, RouteState::Locked);
        click(state.RouteSetLevers[rows.front()->routeSetLever]);
        for (const SignalBoxRouteRow* row : rows)
            EXPECT_EQ(state.Routes[row->route].State, RouteState::Set);
        click(state.SignalClearLevers[rows.front()->signalClearLever]);
        EXPECT_EQ(
            state.SignalBoxElements[state.SignalClearLevers[rows.front()->signalClearLever].Element].State,
            IndicationState::Route)
            << "the lever's lamp lights";
        showDispatcher();
    }

    // Once the train has entered the box's route (both lamps of its pair lit): the release lever, then the
    // blinking "RC" of its place on the dispatcher panel.
    void releaseOnBoxAndCancel(const SignalBoxRouteRow& row) {
        const TReleaseLever& release = state.ReleaseLevers[row.releaseLever];
        ASSERT_TRUE(tickUntil([&] {
            return state.ReleaseLampPairs[release.LampPair].State == ReleaseLampState::RedWhite;
        })) << "the train enters the route";
        showSignalBox();
        click(release, Qt::RightButton);
        EXPECT_EQ(state.Routes[row.route].State, RouteState::Released);
        showDispatcher();
        cancelGroup(row.startButton);
        EXPECT_EQ(state.Routes[row.route].State, RouteState::Free);
    }
    void cancelGroup(int start) {
        const int group = state.RouteStartButtons[start].Group;
        EXPECT_EQ(state.GroupCancelButtons[group].State, GroupCancelState::Blinking);
        click(state.GroupCancelButtons[group]);
        EXPECT_EQ(state.GroupCancelButtons[group].State, GroupCancelState::Dark);
    }

    // The entry of a train at Tarnovec and the text of its column "Kolej" in the timetable list.
    int entryOf(int trainNumber) const {
        const TStation& ta = state.StationRecords[state.CurrentStation];
        for (int k = 1; k <= ta.EntryCount(); ++k)
            if (ta.Entries[k].TrainNumber == trainNumber)
                return k;
        return 0;
    }
    // Whether the train's row is in the timetable list (its master rows, whatever the filter shows).
    bool inTimetableList(int trainNumber) const {
        const QString key = QString::number(entryOf(trainNumber));
        return !form->timetablePage->masterRows->findItems(key, Qt::MatchExactly).isEmpty();
    }
    QString trackColumn(int trainNumber) const {
        return TimetableRowTexts(state, state.CurrentStation, entryOf(trainNumber), true)
            .columns[13]
            .text.trimmed();
    }
    int stationCalled(const QString& abbreviation) const {
        for (int k = 1; k <= state.StationCount(); ++k)
            if (state.StationRecords[k].Zkratka == abbreviation)
                return k;
        return 0;
    }
    int lineTo(const QString& abbreviation) const {
        for (int k = 1; k <= state.LineRecords.count(); ++k)
            for (const int end : state.LineRecords[k].EndStation)
                if (state.StationRecords.valid(end) && state.StationRecords[end].Zkratka == abbreviation)
                    return k;
        return 0;
    }

    // Os 6502 as the first-train walk-through works it, up to the cancel of its route.
    void workOs6502() {
        ASSERT_TRUE(tickUntilTime(4, 25));
        EXPECT_TRUE(call("TratTelefon3", QStringLiteral("Nabídka vlaku"), QStringLiteral("6502"))
                        .startsWith(QStringLiteral("Ano, přijímám vlak 6502")));
        const SignalBoxRouteRow& row = boxRoute(QStringLiteral("J"), true, QStringLiteral("2"));
        click(state.RouteStartButtons[row.startButton]);
        click(state.RouteEndButtons[row.endButton]);
        ASSERT_NO_FATAL_FAILURE(finishOnBox({&row}));
        ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(row));
    }

    // Os 6501 as its worked example has it, from Jeřmanice's offer to the arrival notice; after Os 6502.
    void workOs6501() {
        // Krok 1: Jeřmanice offers the train; it is accepted with the first answer.
        EXPECT_TRUE(
            answerStation("TratTelefon3", 3).contains(QStringLiteral("Přijmete vlak 6501 s odjezdem z")));
        EXPECT_NE(state.StationRecords[state.CurrentStation].Entries[entryOf(6501)].AcceptanceGiven, NoTime);

        // Krok 2: "Vj." of J and the left end of track 2, finished on the box.
        const SignalBoxRouteRow& j = boxRoute(QStringLiteral("J"), false, QStringLiteral("2"));
        EXPECT_TRUE(route(QStringLiteral("J"), QStringLiteral("2")).leftEnd);
        click(state.RouteStartButtons[j.startButton]);
        click(state.RouteEndButtons[j.endButton]);
        EXPECT_EQ(state.Routes[j.route].State, RouteState::Chosen);
        ASSERT_NO_FATAL_FAILURE(finishOnBox({&j}));

        // Krok 3: Jeřmanice tells the departure (the simulation slows while it rings); the train comes in and
        // stops on track 2; the route is released and cancelled.
        EXPECT_TRUE(answerStation("TratTelefon3", 3).contains(QStringLiteral("Vlak 6501 odjel z")));
        ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(j));
        ASSERT_TRUE(tickUntil([&] { return trackColumn(6501) == QStringLiteral("2"); })) << "onto track 2";
        ASSERT_TRUE(tickUntil([&] {
            return state.StationRecords[state.CurrentStation].Entries[entryOf(6501)].ActualArrival != NoTime;
        })) << "the train arrives";

        // Krok 4: the arrival notice to Pilínkov's keeper.
        EXPECT_TRUE(call("HlaskaTelefon1", QStringLiteral("Odhláška vlaku"), QStringLiteral("6501"))
                        .startsWith(QStringLiteral("Vlak 6501 v Tarnovci.")));
        EXPECT_NE(state.StationRecords[state.CurrentStation].Entries[entryOf(6501)].ArrivalNoticeGiven,
                  NoTime);
    }

    std::vector<DispatcherPlace> places;
    std::vector<DispatcherRouteRow> routes;
    std::vector<SignalBoxRouteRow> boxRoutes;
    std::function<void()> watch; // what a test checks after every tick
};

} // namespace

TEST_F(WorkedTrainsWindow, Lv75022LeavesTrack102OverBAndJ) {
    startDay();
    ASSERT_NO_FATAL_FAILURE(workOs6502());

    // Krok 1: the light engine stands on track 102; J has no end on it, B joins it to tracks 1 and 2.
    EXPECT_EQ(trackColumn(75022), QStringLiteral("102"));
    EXPECT_FALSE(place(QStringLiteral("J")).tracks[0].contains(QStringLiteral("102")));
    EXPECT_TRUE(place(QStringLiteral("B")).tracks[0].contains(QStringLiteral("102")));
    EXPECT_TRUE(place(QStringLiteral("B")).tracks[1].contains(QStringLiteral("2")));

    // Krok 2: Jeřmanice accepts once it has given the arrival notice of Os 6502 (the line's locks clear).
    const TLine& jr = state.LineRecords[lineTo(QStringLiteral("Jř"))];
    ASSERT_TRUE(tickUntil([&] { return jr.DirectionLock[0] == 0 && jr.DirectionLock[1] == 0; }))
        << "the arrival notice of Os 6502";
    ASSERT_TRUE(tickUntilTime(4, 38));
    EXPECT_TRUE(call("TratTelefon3", QStringLiteral("Nabídka vlaku"), QStringLiteral("75022"))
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
    click(state.RouteStartButtons[j.startButton]);
    click(state.RouteEndButtons[j.endButton]);
    EXPECT_EQ(state.Routes[j.route].State, RouteState::Chosen);
    for (const SwitchLeverSetting& setting : j.switchLevers)
        EXPECT_EQ(state.SwitchLevers[setting.lever].Turned, setting.turned) << "V" << setting.lever;
    ASSERT_NO_FATAL_FAILURE(finishOnBox({&j}));

    // Krok 5: at 4:43 the engine runs onto track 2 and B's "RC" blinks; then over J onto the line.
    ASSERT_TRUE(tickUntil([&] { return trackColumn(75022) == QStringLiteral("2"); })) << "onto track 2";
    ASSERT_TRUE(tickUntil([&] { return state.Routes[from102.route].State == RouteState::Released; }));
    cancelGroup(b);
    EXPECT_EQ(state.Routes[from102.route].State, RouteState::Free);
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(j));
    EXPECT_TRUE(tickUntil([&] { return trackColumn(75022).isEmpty(); })) << "the engine leaves the station";
}

TEST_F(WorkedTrainsWindow, Os6302LeavesForVesecOverEAndV) {
    startDay();
    // Krok 1: Os 6302 stands on track 1; V's only track is 410, which E joins to track 1.
    ASSERT_TRUE(tickUntilTime(4, 43));
    EXPECT_EQ(trackColumn(6302), QStringLiteral("1"));
    EXPECT_EQ(place(QStringLiteral("V")).tracks[0], QStringList{QStringLiteral("410")});
    EXPECT_TRUE(place(QStringLiteral("E")).tracks[0].contains(QStringLiteral("1")));
    EXPECT_TRUE(place(QStringLiteral("E")).tracks[1].contains(QStringLiteral("410")));

    // Krok 2: the predicted departure; Vesec's consent lights PS a little later.
    EXPECT_EQ(call("TratTelefon1", QStringLiteral("Předvídaný odjezd"), QStringLiteral("6302")),
              QStringLiteral("Vlak 6302 odjede z Tarnovce v 4:48. Rozumím Vesec."));
    TBlockEnd& block = state.BlockEnds[1];
    ASSERT_TRUE(tickUntil([&] { return block.State == BlockState::ConsentReceived; }, 20 * 60 * 10 / 50))
        << "PS lights within a minute";
    EXPECT_TRUE(state.SimTime < (4 * 60 + 48) / 1440.0);

    // Krok 3: "Odj." of E with the left end of 1 and the right end of 410, "Odj." of V with the left end
    // of 410: all blink, waiting for the box.
    const SignalBoxRouteRow& e1 = boxRoute(QStringLiteral("E"), true, QStringLiteral("1"));
    const SignalBoxRouteRow& e410 = boxRoute(QStringLiteral("E"), true, QStringLiteral("410"));
    const SignalBoxRouteRow& v = boxRoute(QStringLiteral("V"), true, QStringLiteral("410"));
    EXPECT_TRUE(route(QStringLiteral("E"), QStringLiteral("1")).leftEnd);
    EXPECT_FALSE(route(QStringLiteral("E"), QStringLiteral("410")).leftEnd);
    EXPECT_TRUE(route(QStringLiteral("V"), QStringLiteral("410")).leftEnd);
    click(state.RouteStartButtons[e1.startButton]);
    click(state.RouteEndButtons[e1.endButton]);
    click(state.RouteEndButtons[e410.endButton]);
    click(state.RouteStartButtons[v.startButton]);
    click(state.RouteEndButtons[v.endButton]);
    for (const SignalBoxRouteRow* row : {&e1, &e410, &v})
        EXPECT_EQ(state.Routes[row->route].State, RouteState::Chosen);

    // Krok 4: both of E's rows, then V's; P6 clears with PS lit and puts VT out.
    ASSERT_NO_FATAL_FAILURE(finishOnBox({&e1, &e410}));
    ASSERT_NO_FATAL_FAILURE(finishOnBox({&v}));
    EXPECT_EQ(block.LineClear, 0) << "VT goes out";

    // Krok 5: at 4:48 the train runs over E onto 410 and on over V; each route released and cancelled.
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(e1));
    EXPECT_EQ(state.Routes[e410.route].State, RouteState::Free);
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(v));

    // Krok 6: once the train has left the station (its row turns purple, departed) and before it reaches
    // Vesec, the departure notice takes its row off the list; Vesec's arrival notice over the block
    // lights VT again and puts PS out.
    const int k = entryOf(6302);
    ASSERT_TRUE(tickUntil([&] {
        return state.StationRecords[state.CurrentStation].Entries[k].RowState == TRowState::Departed;
    })) << "the train leaves the station";
    const int vesec = stationCalled(QStringLiteral("Vt"));
    const int train = state.StationRecords[state.CurrentStation].Entries[k].Train;
    const TTimetableEntry& atVesec =
        state.StationRecords[vesec].Entries[FindStationEntry(state, train, vesec)];
    EXPECT_EQ(atVesec.ActualArrival, NoTime) << "not yet in Vesec at " << state.SimTime * 1440;
    EXPECT_TRUE(inTimetableList(6302)) << "the row stays, departed";
    EXPECT_EQ(call("TratTelefon1", QStringLiteral("Oznámení odjezdu"), QStringLiteral("6302")),
              QStringLiteral("Vlak 6302 odjel z Tarnovce v 4:48. Rozuměla Dvořáková."));
    EXPECT_FALSE(inTimetableList(6302));
    ASSERT_TRUE(tickUntil([&] { return block.LineClear != 0; })) << "the arrival notice from Vesec";
    EXPECT_EQ(block.State, BlockState::Free);
}

TEST_F(WorkedTrainsWindow, Os6501ArrivesFromJermaniceAndEndsOnTrack2) {
    startDay();
    ASSERT_NO_FATAL_FAILURE(workOs6502());
    ASSERT_NO_FATAL_FAILURE(workOs6501());
}

TEST_F(WorkedTrainsWindow, Pn66101PassesFromJermaniceOverTracks8And116ToMnisek) {
    startDay();
    ASSERT_NO_FATAL_FAILURE(workOs6502());
    ASSERT_NO_FATAL_FAILURE(workOs6501());
    const int k = entryOf(66101);
    const auto entry = [&]() -> const TTimetableEntry& {
        return state.StationRecords[state.CurrentStation].Entries[k];
    };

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
        answerStation("TratTelefon3", 3),
        QStringLiteral("Vlak 6501 v Pilínkově. Přijmete vlak 66101 s odjezdem z Jeřmanic v 5:14? Kučera."));
    EXPECT_LT(state.SimTime, (5 * 60 + 14) / 1440.0);
    EXPECT_NE(entry().AcceptanceGiven, NoTime);

    // Krok 3: "Vj." of J and the left end of track 8 light Z12; after Os 6501 only V15, V16 and V23 differ
    // from the row J Vj. → 8, which Z12, S1 and P1 finish.
    const SignalBoxRouteRow& j = boxRoute(QStringLiteral("J"), false, QStringLiteral("8"));
    EXPECT_TRUE(route(QStringLiteral("J"), QStringLiteral("8")).leftEnd);
    click(state.RouteStartButtons[j.startButton]);
    click(state.RouteEndButtons[j.endButton]);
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
    // white. Meanwhile "Vj." of C takes no other route (Pn 66301's from track 12). Then "Odj." of M with the
    // right end of 116.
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
    click(state.RouteStartButtons[m]);
    click(state.RouteEndButtons[out.endButton]);
    EXPECT_EQ(state.Routes[out.route].State, RouteState::Set);

    // Krok 5: Jeřmanice tells the departure; from 5:20 Mníšek accepts the offer and the top bar shows the
    // line's locks.
    EXPECT_EQ(answerStation("TratTelefon3", 3),
              QStringLiteral("Vlak 66101 odjel z Jeřmanic v 5:14. Kučera."));
    const int mn = lineTo(QStringLiteral("Mn"));
    EXPECT_EQ(LineLabelCaption(state, mn), QStringLiteral("Ta|--|S|Mn"));
    ASSERT_TRUE(tickUntilTime(5, 20));
    EXPECT_EQ(call("TratTelefon4", QStringLiteral("Nabídka vlaku"), QStringLiteral("66101")),
              QStringLiteral("Ano, přijímám vlak 66101 s odjezdem z Tarnovce v 5:25. Horáková."));
    EXPECT_EQ(LineLabelCaption(state, mn), QStringLiteral("Ta|XX|S|Mn"));

    // From here every tick notes where the train is and whether it ever stands (its dot turning red).
    bool stood = false;
    QStringList shown;
    watch = [&] {
        stood = stood || entry().RowState == TRowState::Standing;
        const QString track = trackColumn(66101);
        if (!track.isEmpty() && (shown.isEmpty() || shown.back() != track))
            shown << track;
    };

    // Krok 6: the train comes in (its dot light green); once both lamps of the Jeřmanice line are lit, the
    // whole train is in the station: U1 and J's "RC", then the arrival notice to Pilínkov frees the line
    // for the next train. C's and M's "RC" blink in turn behind the train.
    ASSERT_TRUE(tickUntil([&] { return !trackColumn(66101).isEmpty(); })) << "the train comes in";
    EXPECT_EQ(entry().RowState, TRowState::Moving);
    EXPECT_LT(state.SimTime, (5 * 60 + 23) / 1440.0);
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(j));
    const TTrain& train = state.LiveTrains[entry().Train];
    EXPECT_EQ(train.RearStation, state.CurrentStation) << "the rear is off the line";
    const TLine& jr = state.LineRecords[lineTo(QStringLiteral("Jř"))];
    EXPECT_NE(jr.DirectionLock[0] + jr.DirectionLock[1], 0);
    EXPECT_EQ(call("HlaskaTelefon1", QStringLiteral("Odhláška vlaku"), QStringLiteral("66101")),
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
    ASSERT_TRUE(tickUntil([&] { return entry().RowState == TRowState::Departed; })) << "the train leaves";
    EXPECT_FALSE(stood) << "the train stopped";
    EXPECT_EQ(shown.filter(QRegularExpression(QStringLiteral("^\\d+$"))),
              (QStringList{QStringLiteral("8"), QStringLiteral("116")}));
    EXPECT_EQ(entry().ActualArrival, NoTime);
    EXPECT_EQ(TrafficLogRowTexts(state, state.CurrentStation, k).upper[6].text, QStringLiteral("pr"));
    watch = nullptr;
    EXPECT_EQ(call("TratTelefon4", QStringLiteral("Oznámení odjezdu"), QStringLiteral("66101")),
              QStringLiteral("Vlak 66101 odjel z Tarnovce v 5:25. Rozuměla Horáková."));
    EXPECT_EQ(answerStation("TratTelefon4", 4), QStringLiteral("Vlak 66101 v Mníšku u Tarnovce. Horáková."));
    EXPECT_TRUE(tickUntil([&] { return LineLabelCaption(state, mn) == QStringLiteral("Ta|--|S|Mn"); }, 10));
}
