// The default timetable from 14:35, worked from the help: the morning's trains all late at once. The
// telephone's train lists begin with trains that are not at the station; the help's way picks the train
// that stands there ready for the line, and the test says what Vesec answers to each, with the way out of
// a predicted departure given for the wrong train. A route onto track 2 while Os 6356 stands there is set
// with its signal at stop, and Lv 75022 goes over track 1 as its example says.

#include "LateDayFixture.h"

#include "common/TextUtils.h"

#include "simulator/windows/TelephoneControls.h"
#include "simulator/windows/TimetablePage.h"

namespace {

// The placement questions answered as the help's example of a late day does: the trains that find their
// track taken by a train that must leave first go to a free track of their group, Os 6356 waits for
// track 2.
class PlacingDialogs : public FakeDialogs {
public:
    OccupiedTrackAnswer askOccupiedTrack(const QString& text, const QStringList& tracks) override {
        FakeDialogs::askOccupiedTrack(text, tracks);
        for (const auto& [train, track] : OtherTracks)
            if (text.startsWith(QStringLiteral("Není možno přistavit vlak %1 ").arg(train)))
                return {true, int(tracks.indexOf(track))};
        return {};
    }

private:
    const std::vector<std::pair<int, QString>> OtherTracks = {
        {83002, QStringLiteral("14")},
        {84002, QStringLiteral("16")},
        {6812, QStringLiteral("402")},
        {6318, QStringLiteral("6")},
    };
};

class BusyAfternoonWindow : public LateDayFixture {
protected:
    // The day from 14:35 at 50 times the speed. Vesec and Jeřmanice ring at once, and while they ring the
    // clock runs at the normal speed, as the caption says; from then on every call that rings is answered
    // on the way, the offers turned down, and between the calls the clock keeps the chosen speed.
    void startAt1435() {
        startLateDay(14, 35, ports);
        tick();
        EXPECT_TRUE(rings(1) && rings(3));
        EXPECT_EQ(state.SpeedFactor, 1);
        EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("zpomaleno při telefonování")))
            << form->windowTitle().toStdString();
        watch = [this] { answerRinging(); };
        EXPECT_TRUE(tickUntil([&] { return state.SpeedFactor == 50; })) << "the chosen speed comes back";
        EXPECT_TRUE(
            helpSection(QStringLiteral("co-vas-ceka"))
                .contains(QStringLiteral("Dokud telefon zvoní nebo hovor trvá, běží simulace normální "
                                         "rychlostí (titulek okna to říká), a zvolené zrychlení se "
                                         "vrátí až potom")));
    }

    // A ringing line answered: an offer or a predicted departure with "Nikoliv, čekejte.", a notice with
    // its one answer. The dialog first shows "Čeká se na zprávu." without an answer.
    void answerRinging() {
        if (answering || !phoneFree())
            return;
        QPushButton* ringing = nullptr;
        for (int link = 1; link <= ta().PhoneLinkCount && link <= 5; ++link)
            if (rings(link))
                ringing = lineKey(link);
        if (ta().PostLinkCount >= 1 && ta().PostLinks[1].State == TLinkState::Ringing)
            ringing = key(QStringLiteral("HlaskaTelefon1"));
        if (ringing == nullptr)
            return;
        answering = true;
        ringing->click();
        if (incomingCall.isVisible() && !incomingCall.acceptButton->isVisible())
            waitedForWords +=
                incomingCall.callerWords->text() == QStringLiteral("Čeká se na zprávu.") ? 1 : 0;
        for (int n = 0; n < 300 && incomingCall.isVisible() && !incomingCall.acceptButton->isVisible(); ++n)
            form->Tick();
        if (incomingCall.isVisible()) {
            EXPECT_TRUE(waitUntil([&] { return incomingCall.acceptButton->isEnabled(); }));
            const bool offer = incomingCall.refuseButton->isVisible();
            (offer ? incomingCall.refuseButton : incomingCall.acceptButton)->click();
            EXPECT_TRUE(waitUntil([&] { return !incomingCall.isVisible(); }));
        }
        answering = false;
    }

    // The train the help's way picks for a call to the neighbour `abbreviation`: the first row of the list
    // "Jízdní řád" with the neighbour in "Na směr" and a track of the station in "Kolej".
    QString helpsPick(const QString& abbreviation) const {
        const QListWidget* rows = form->timetablePage->masterRows;
        for (int k = 0; k < rows->count(); ++k) {
            const TimetableRow row =
                TimetableRowTexts(state, state.CurrentStation, rows->item(k)->text().toInt(), true);
            const QString track = row.columns[13].text.trimmed();
            if (row.columns[10].text == abbreviation &&
                track.contains(QRegularExpression(QStringLiteral("^\\d+$"))))
                return row.columns[1].text.section(u' ', 1);
        }
        return {};
    }

    // A predicted departure to Vesec as the help tells it: the kind, a click on the train in the list (which
    // presets the minute after the clock), "Zavolat"; returns Vesec's answer. `listed` gets the trains the
    // list offers, `presetAtOpening` and `presetOnClick` the times shown before and after the click.
    QString announce(const QString& train) {
        EXPECT_TRUE(tickUntil([&] { return phoneFree() && !rings(1); })) << "Vesec is not ringing";
        if (!openCall(lineKey(1)))
            return {};
        chooseKind(QStringLiteral("Předvídaný odjezd"));
        listed.clear();
        for (int k = 0; k < outgoingCall.trainList->count(); ++k)
            listed << outgoingCall.trainList->item(k)->text();
        presetAtOpening = shownTime();
        clockAtOpening = state.SimTime;
        const QList<QListWidgetItem*> items = outgoingCall.trainList->findItems(train, Qt::MatchExactly);
        EXPECT_EQ(items.size(), 1) << train.toStdString();
        if (items.size() != 1) {
            closeCall();
            return {};
        }
        QListWidget* list = outgoingCall.trainList;
        list->scrollToItem(items.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
        presetOnClick = shownTime();
        return sendCall();
    }
    QString shownTime() const {
        return outgoingCall.hourList->currentText() + u':' + outgoingCall.minuteList->currentText();
    }
    // The hour and minute of a time, as the dialog's lists show them: "14:36".
    static QString minuteText(double t) { return TimeToText(false, t).trimmed(); }

    // A call placed once the line's neighbour does not ring, so that its key selects the line.
    QString callWhenQuiet(int link, const QString& kind, const QString& train) {
        EXPECT_TRUE(tickUntil([&] { return phoneFree() && !rings(link); })) << "link " << link << " rings";
        return call(link, kind, train);
    }

    // A train sent to Vesec from `track` over E and V, finished on the box as the example of Os 6302 has
    // it; the predicted departure was given before.
    void sendToVesec(int train, const QString& track) {
        const SignalBoxRouteRow& e = boxRoute(QStringLiteral("E"), true, track);
        const SignalBoxRouteRow& e410 = boxRoute(QStringLiteral("E"), true, QStringLiteral("410"));
        const SignalBoxRouteRow& v = boxRoute(QStringLiteral("V"), true, QStringLiteral("410"));
        chooseOverJunction(e.startButton, route(QStringLiteral("E"), track),
                           route(QStringLiteral("E"), QStringLiteral("410")));
        chooseRoute(v.startButton, route(QStringLiteral("V"), QStringLiteral("410")));
        ASSERT_NO_FATAL_FAILURE(finishOnBox({&e, &e410}));
        // PS of the train before stays lit until Vesec's arrival notice lights VT; the consent for this one
        // comes after it.
        ASSERT_TRUE(tickUntil([&] {
            return state.BlockEnds[1].LineClear != 0 &&
                   state.BlockEnds[1].State == BlockState::ConsentReceived;
        })) << "VT and PS light";
        ASSERT_NO_FATAL_FAILURE(finishOnBox({&v}));
        ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(e));
        ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(v));
        ASSERT_TRUE(tickUntil([&] { return entry(train).RowState == TRowState::Departed; })) << "it leaves";
        EXPECT_TRUE(callWhenQuiet(1, QStringLiteral("Oznámení odjezdu"), QString::number(train))
                        .startsWith(QStringLiteral("Vlak %1 odjel z Tarnovce v ").arg(train)));
    }

    PlacingDialogs dialogs;
    Ports ports{dialogs, world.files, world.random, world.clock, world.sound, world.help, &world.joystick};
    bool answering = false;
    int waitedForWords = 0;
    QStringList listed;
    QString presetAtOpening;
    QString presetOnClick;
    double clockAtOpening = 0;
};

} // namespace

// Fault 1 of the busy afternoon: Vesec's list of "Předvídaný odjezd" once Os 6302 has gone.
TEST_F(BusyAfternoonWindow, TheRightTrainInVesecsListAndTheWayOutOfTheWrongOne) {
    startAt1435();
    const QString page = helpSection(QStringLiteral("vyber-vlaku"));
    ASSERT_FALSE(page.isEmpty());

    // Horní Růžodol's list of "Odhláška vlaku" begins with a train that has not come; its notice is turned
    // down and nothing changes.
    ASSERT_TRUE(tickUntil([&] { return phoneFree() && !rings(2); }));
    const QStringList notices = trainsOffered(2, QStringLiteral("Odhláška vlaku"));
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_TRUE(inTimetableList(notices.front().toInt()));
    EXPECT_TRUE(trackColumn(notices.front().toInt()).isEmpty()) << "not at the station";
    const QString refused = callWhenQuiet(2, QStringLiteral("Odhláška vlaku"), notices.front());
    EXPECT_TRUE(refused.startsWith(QStringLiteral("Odhláška je neplatná. Vlak ještě nebyl přijat.")))
        << refused.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("„Odhláška je neplatná. Vlak ještě nebyl přijat. …“")));

    // An offer of a train that is not at the station: Horní Růžodol accepts it, and then turns down the train
    // that stands ready for it, Os 6802 on track 401.
    ASSERT_TRUE(tickUntil([&] { return phoneFree() && !rings(2); }));
    const QStringList offers = trainsOffered(2, QStringLiteral("Nabídka vlaku"));
    ASSERT_EQ(offers.value(0), QStringLiteral("6802"));
    EXPECT_EQ(helpsPick(QStringLiteral("Hr")), QStringLiteral("6802"));
    const auto absent = std::find_if(offers.begin(), offers.end(), [&](const QString& train) {
        return trackColumn(train.toInt()).isEmpty();
    });
    ASSERT_NE(absent, offers.end());
    EXPECT_TRUE(callWhenQuiet(2, QStringLiteral("Nabídka vlaku"), *absent)
                    .startsWith(QStringLiteral("Ano, přijímám vlak")));
    const QString turnedDown = callWhenQuiet(2, QStringLiteral("Nabídka vlaku"), QStringLiteral("6802"));
    EXPECT_EQ(turnedDown, QStringLiteral("Nikoliv, čekejte. Jiný vlak na trati. Procházka."));
    EXPECT_TRUE(page.contains(QStringLiteral("odmítne („Nikoliv, čekejte. Jiný vlak na trati. …“)")));

    // At first the list's first train is the help's pick: Os 6302 on track 1. Its predicted departure, the
    // train clicked: the dialog showed the clock's minute at opening, the minute after it once clicked.
    EXPECT_EQ(helpsPick(QStringLiteral("Vt")), QStringLiteral("6302"));
    const QString first = announce(QStringLiteral("6302"));
    EXPECT_EQ(listed.value(0), QStringLiteral("6302"));
    EXPECT_EQ(presetAtOpening, minuteText(clockAtOpening));
    EXPECT_EQ(presetOnClick, minuteText(clockAtOpening + OneMinute));
    EXPECT_EQ(first, QStringLiteral("Vlak 6302 odjede z Tarnovce v %1. Rozumím Vesec.").arg(presetOnClick));
    ASSERT_NO_FATAL_FAILURE(sendToVesec(6302, QStringLiteral("1")));
    EXPECT_EQ(state.BlockEnds[1].LineClear, 0) << "VT dark while Os 6302 is on the line";
    EXPECT_EQ(state.BlockEnds[1].State, BlockState::ConsentReceived) << "PS still lit from it";
    EXPECT_TRUE(
        helpSection(QStringLiteral("poloautoblok")).contains(QStringLiteral("svítí PS ještě od něj")));

    // Os 6302 gone: the list begins with Os 6304, which has not even come from Vesec yet; the help's way
    // picks Mn 83002, the first row for Vesec with a track, 14 (its placement question answered so).
    EXPECT_EQ(trackColumn(83002), QStringLiteral("14"));
    EXPECT_EQ(helpsPick(QStringLiteral("Vt")), QStringLiteral("83002"));
    EXPECT_TRUE(trackColumn(6304).isEmpty());

    // The wrong train announced: Vesec accepts it.
    const QString wrong = announce(QStringLiteral("6304"));
    EXPECT_EQ(listed.value(0), QStringLiteral("6304"));
    EXPECT_TRUE(listed.contains(QStringLiteral("83002")));
    EXPECT_EQ(wrong, QStringLiteral("Vlak 6304 odjede z Tarnovce v %1. Rozumím Vesec.").arg(presetOnClick));
    // The way out, while Mn 83002 still stands: its own predicted departure, accepted as well.
    const QString right = announce(QStringLiteral("83002"));
    EXPECT_EQ(right, QStringLiteral("Vlak 83002 odjede z Tarnovce v %1. Rozumím Vesec.").arg(presetOnClick));

    // Mn 83002 leaves on the first consent; once it is in Vesec and the line is clear, Vesec gives the
    // second consent, the one Os 6304 will leave on. Os 6304 announced again: already announced.
    ASSERT_NO_FATAL_FAILURE(sendToVesec(83002, QStringLiteral("14")));
    EXPECT_EQ(state.BlockEnds[1].LineClear, 0);
    EXPECT_EQ(state.BlockEnds[1].State, BlockState::ConsentReceived) << "PS of Mn 83002 still lit";
    ASSERT_TRUE(tickUntil([&] { return state.BlockEnds[1].LineClear != 0; }, 6000)) << "Mn 83002 in Vesec";
    ASSERT_TRUE(tickUntil([&] { return state.BlockEnds[1].State == BlockState::ConsentReceived; }))
        << "the second consent";
    EXPECT_FALSE(dialogs.texts().join(u'|').contains(QStringLiteral("bez přijetí")));
    const QString again = announce(QStringLiteral("6304"));
    EXPECT_TRUE(again.startsWith(QStringLiteral("Předvídaný odjezd už byl oznámen."))) << again.toStdString();
    for (const QString& words :
         {QStringLiteral("„Předvídaný odjezd už byl oznámen.“"),
          QStringLiteral("ohlaste předvídaný odjezd i jemu"),
          QStringLiteral("Ve sloupci „Na směr“ má zkratku souseda"), QStringLiteral("cesta ven není")})
        EXPECT_TRUE(page.contains(words, Qt::CaseInsensitive)) << words.toStdString();
    EXPECT_GT(waitedForWords, 0) << "an incoming call first shows that it waits for the caller's words";
}

// Fault 2: B's route onto track 2 while Os 6356 stands there is set with the signal at track 102 at stop;
// the emergency cancel frees it, and Lv 75022 goes over track 1 once Os 6302 has left it.
TEST_F(BusyAfternoonWindow, ARouteOntoTrack2UnderOs6356KeepsItsSignalAtStop) {
    startAt1435();
    // Os 6502 leaves track 2 for Jeřmanice; Os 6356, asked about every two minutes, is put onto it.
    EXPECT_TRUE(callWhenQuiet(3, QStringLiteral("Nabídka vlaku"), QStringLiteral("6502"))
                    .startsWith(QStringLiteral("Ano, přijímám vlak 6502")));
    const SignalBoxRouteRow& j2 = boxRoute(QStringLiteral("J"), true, QStringLiteral("2"));
    chooseRoute(j2.startButton, route(QStringLiteral("J"), QStringLiteral("2")));
    ASSERT_NO_FATAL_FAILURE(finishOnBox({&j2}));
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(j2));
    ASSERT_TRUE(tickUntil([&] { return trackColumn(6356) == QStringLiteral("2"); }, 6000)) << "Os 6356 on 2";
    const int track2 = route(QStringLiteral("B"), QStringLiteral("2")).endButton;
    ASSERT_NE(state.TrackSections[state.RouteEndButtons[track2].Section].Occupied, 0);

    // B's "Odj", the left end of 102 and the right end of 2: the route is set, the buttons steady, the
    // signal at track 102 stays at stop and track 2 stays red.
    const DispatcherRouteRow& from102 = route(QStringLiteral("B"), QStringLiteral("102"));
    const DispatcherRouteRow& onto2 = route(QStringLiteral("B"), QStringLiteral("2"));
    const int b = place(QStringLiteral("B")).departureStart;
    chooseOverJunction(b, from102, onto2);
    EXPECT_EQ(state.Routes[from102.route].State, RouteState::Set);
    EXPECT_EQ(state.Routes[onto2.route].State, RouteState::Set);
    EXPECT_EQ(state.RouteStartButtons[b].State, ButtonState::Steady);
    const TRouteEndButton& end102 = state.RouteEndButtons[from102.endButton];
    const int lamp102 =
        FindPanelSignalLamp(state.PanelSignalLamps, std::uint8_t(end102.Section), end102.Direction);
    ASSERT_NE(lamp102, 0);
    EXPECT_EQ(state.PanelSignalLamps[lamp102].Lit, 0) << "the signal at track 102 stays at stop";
    const TTrackSection& t2 = state.TrackSections[state.RouteEndButtons[track2].Section];
    EXPECT_EQ(state.DispatcherSections[t2.IndicationSection].State, IndicationState::Occupied);
    // However long it stands, the signal does not clear and Lv 75022 does not move.
    for (int n = 0; n < 120; ++n)
        tick();
    EXPECT_EQ(state.PanelSignalLamps[lamp102].Lit, 0);
    EXPECT_EQ(trackColumn(75022), QStringLiteral("102"));
    const QString rule = helpSection(QStringLiteral("obsazena-kolej"));
    for (const QString& words :
         {QStringLiteral("stojí na koleji 2 Os 6356"), QStringLiteral("nerozsvítí zelenou"),
          QStringLiteral("nouzové rušení „NR“ jejího místa")})
        EXPECT_TRUE(rule.contains(words)) << words.toStdString();

    // "NR B" frees it.
    emergencyCancel(QStringLiteral("B"));
    EXPECT_EQ(state.Routes[from102.route].State, RouteState::Free);
    EXPECT_EQ(state.Routes[onto2.route].State, RouteState::Free);

    // Os 6302 leaves track 1 for Vesec; Lv 75022, accepted by Jeřmanice once Os 6502's arrival notice is in,
    // goes over B onto track 1 and on over J, as its example has it with track 1 for track 2.
    EXPECT_EQ(announce(QStringLiteral("6302")).left(25), QStringLiteral("Vlak 6302 odjede z Tarnov"));
    ASSERT_NO_FATAL_FAILURE(sendToVesec(6302, QStringLiteral("1")));
    const TLine& jr = state.LineRecords[lineTo(QStringLiteral("Jř"))];
    ASSERT_TRUE(tickUntil([&] { return jr.DirectionLock[0] == 0 && jr.DirectionLock[1] == 0; }, 6000))
        << "the arrival notice of Os 6502";
    EXPECT_TRUE(callWhenQuiet(3, QStringLiteral("Nabídka vlaku"), QStringLiteral("75022"))
                    .startsWith(QStringLiteral("Ano, přijímám vlak 75022")));
    const DispatcherRouteRow& onto1 = route(QStringLiteral("B"), QStringLiteral("1"));
    chooseOverJunction(b, from102, onto1);
    EXPECT_EQ(state.Routes[onto1.route].State, RouteState::Set);
    EXPECT_EQ(state.PanelSignalLamps[lamp102].Lit, 1) << "track 1 is free: green at track 102";
    const SignalBoxRouteRow& j1 = boxRoute(QStringLiteral("J"), true, QStringLiteral("1"));
    chooseRoute(j1.startButton, route(QStringLiteral("J"), QStringLiteral("1")));
    ASSERT_NO_FATAL_FAILURE(finishOnBox({&j1}));
    ASSERT_TRUE(tickUntil([&] { return state.Routes[from102.route].State == RouteState::Released; }));
    cancelGroup(b);
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(j1));
    ASSERT_TRUE(tickUntil([&] { return entry(75022).RowState == TRowState::Departed; })) << "it leaves";
}

// Without the way out: Os 6318 leaves on the consent given for Os 6304 announced by mistake. Once it has
// left, the dialog no longer offers it for a predicted departure, and after its arrival in Vesec no
// consent comes for Os 6304, whose announcement Vesec has taken already.
TEST_F(BusyAfternoonWindow, ATrainThatLeftOnTheWrongAnnouncementLeavesNoWayOut) {
    startAt1435();
    EXPECT_TRUE(
        announce(QStringLiteral("6302")).startsWith(QStringLiteral("Vlak 6302 odjede z Tarnovce v ")));
    ASSERT_NO_FATAL_FAILURE(sendToVesec(6302, QStringLiteral("1")));
    EXPECT_TRUE(
        announce(QStringLiteral("6304")).startsWith(QStringLiteral("Vlak 6304 odjede z Tarnovce v ")));
    ASSERT_NO_FATAL_FAILURE(sendToVesec(6318, QStringLiteral("6")));
    ASSERT_TRUE(tickUntil([&] { return phoneFree() && !rings(1); }));
    const QStringList offered = trainsOffered(1, QStringLiteral("Předvídaný odjezd"));
    EXPECT_FALSE(offered.contains(QStringLiteral("6318")));
    EXPECT_TRUE(offered.contains(QStringLiteral("6304")));
    ASSERT_TRUE(tickUntil([&] { return state.BlockEnds[1].LineClear != 0; }, 6000)) << "Os 6318 in Vesec";
    for (int n = 0; n < 20 * 60 / 5; ++n) {
        tick();
        ASSERT_NE(state.BlockEnds[1].State, BlockState::ConsentReceived) << "a consent came";
    }
    const QString again = announce(QStringLiteral("6304"));
    EXPECT_TRUE(again.startsWith(QStringLiteral("Předvídaný odjezd už byl oznámen."))) << again.toStdString();
}
