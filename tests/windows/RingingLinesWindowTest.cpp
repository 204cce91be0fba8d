// Lines ringing at once on the day started at 9:45, clicked through the main window as a user clicks:
// every key opens the call of its own line, with two and with three lines ringing, after refusals and with
// another line selected. What looked like a key opening another line's call was a key clicked to select
// its line right after a refusal: the neighbour had rung again at once with its next train, so the click
// answered that call, and the click on another key that followed fell on the window the call's dialog
// blocked. The help's way to get the line of a neighbour that keeps offering is worked as its example
// has it: Os 6302 announced to Vesec between Vesec's offers.

#include "LateDayFixture.h"

#include "common/TextUtils.h"

namespace {

class RingingLinesWindow : public LateDayFixture {
protected:
    // The day from 9:45 at normal speed, its first tick done: Vesec and Jeřmanice ring.
    void startAt945() {
        startLateDay(9, 45);
        form->menu.SpeedItem(1)->trigger();
        tick();
        ASSERT_TRUE(rings(1) && rings(3));
    }

    // A click on a control as the user makes it: through the window that shows the control, so that a
    // window a dialog blocks does not take it.
    static void clickThrough(QWidget* control) {
        QWidget* window = control->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          control->mapTo(window, control->rect().center()));
    }

    // The call opened by a click on a key: the dialog's caption and the caller's words once they show.
    struct Opened {
        QString caption;
        QString words;
    };
    Opened openWith(QPushButton* key) {
        clickThrough(key);
        for (int n = 0; n < 300 && incomingCall.isVisible() && !incomingCall.acceptButton->isVisible(); ++n)
            tick();
        if (!incomingCall.isVisible())
            return {};
        EXPECT_TRUE(waitUntil([&] { return incomingCall.acceptButton->isEnabled(); }));
        return {incomingCall.windowTitle(), incomingCall.callerWords->text()};
    }
    void answerThrough(QPushButton* answer) {
        clickThrough(answer);
        EXPECT_TRUE(waitUntil([&] { return !incomingCall.isVisible(); }));
    }

    QString stationOfLine(int link) const {
        return QStringLiteral("Telefonát ze stanice ") +
               state.StationRecords[ta().PhoneLinks[std::size_t(link)].Other].Nazev;
    }
    int ringingLines() const {
        int n = 0;
        for (int k = 1; k <= ta().PhoneLinkCount; ++k)
            n += rings(k) ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(RingingLinesWindow, EveryKeyOpensTheCallOfItsOwnLine) {
    startAt945();
    // Two lines ring and "Mn" is selected: "Jř" opens Jeřmanice's offer, turned down.
    clickThrough(lineKey(4));
    EXPECT_EQ(ta().PhoneLinks[4].State, TLinkState::Calling);
    Opened jr = openWith(lineKey(3));
    EXPECT_EQ(jr.caption, stationOfLine(3));
    EXPECT_TRUE(jr.words.contains(QStringLiteral("Přijmete vlak 1141 s odjezdem z Jeřmanic")))
        << jr.words.toStdString();
    answerThrough(incomingCall.refuseButton);
    clickThrough(lineKey(4));
    EXPECT_EQ(ta().PhoneLinks[4].State, TLinkState::Idle);
    // Vesec still rings: "Vt" opens its announcement of Os 6351, turned down.
    ASSERT_TRUE(tickUntil([&] { return phoneFree() && rings(1); }, 100));
    Opened vt = openWith(lineKey(1));
    EXPECT_EQ(vt.caption, stationOfLine(1));
    EXPECT_TRUE(vt.words.startsWith(QStringLiteral("Vlak 6351 odjede z Vesce u Tarnovce")))
        << vt.words.toStdString();
    answerThrough(incomingCall.refuseButton);

    // Os 6802 offered to Horní Růžodol and sent off from track 401: once it has arrived there, Horní
    // Růžodol gives its arrival notice while Vesec and Jeřmanice ring again with their trains turned down.
    EXPECT_TRUE(call(2, QStringLiteral("Nabídka vlaku"), QStringLiteral("6802"))
                    .startsWith(QStringLiteral("Ano, přijímám vlak 6802")));
    const DispatcherRouteRow& out = route(QStringLiteral("HR"), QStringLiteral("401"));
    chooseRoute(place(QStringLiteral("HR")).departureStart, out);
    ASSERT_EQ(state.Routes[out.route].State, RouteState::Set);
    ASSERT_TRUE(tickUntil([&] { return rings(1) && rings(2) && rings(3); }, 30000)) << "three lines ring";
    EXPECT_EQ(ringingLines(), 3);
    // Each key in turn, the others still ringing: its own line's call.
    for (const int link : {3, 2, 1}) {
        SCOPED_TRACE(link);
        ASSERT_TRUE(tickUntil([&] { return phoneFree() && rings(link); }, 100));
        const Opened opened = openWith(lineKey(link));
        EXPECT_EQ(opened.caption, stationOfLine(link));
        EXPECT_EQ(state.StationRecords[ta().PhoneLinks[std::size_t(link)].Other].CallActive, 1);
        EXPECT_EQ(ta().ActiveLink, link);
        answerThrough(incomingCall.refuseButton->isVisible() ? incomingCall.refuseButton
                                                             : incomingCall.acceptButton);
    }
}

// The newcomer's sequence: "Vt" clicked at once after Vesec's offer was turned down, to select the line as
// the help once taught, answers Vesec's next train, which rang in the same moment; "Jř" clicked next does
// nothing while that call's dialog stands, and Jeřmanice still rings.
TEST_F(RingingLinesWindow, AKeyClickedRightAfterARefusalAnswersTheNeighboursNextTrain) {
    startAt945();
    const Opened first = openWith(lineKey(1));
    EXPECT_TRUE(first.words.startsWith(QStringLiteral("Vlak 6351 odjede"))) << first.words.toStdString();
    answerThrough(incomingCall.refuseButton);
    tick();
    EXPECT_TRUE(rings(1)) << "Vesec rings again at once";
    const Opened next = openWith(lineKey(1));
    EXPECT_EQ(ta().PhoneLinks[1].State, TLinkState::Ringing) << "not selected";
    EXPECT_EQ(next.caption, stationOfLine(1));
    EXPECT_TRUE(next.words.startsWith(QStringLiteral("Vlak 1701 odjede z Vesce u Tarnovce")))
        << next.words.toStdString();
    clickThrough(lineKey(3));
    tick();
    EXPECT_EQ(incomingCall.windowTitle(), stationOfLine(1));
    EXPECT_EQ(ta().ActiveLink, 1);
    EXPECT_TRUE(rings(3)) << "Jeřmanice still rings";
    answerThrough(incomingCall.refuseButton);
}

// The help's example of the day from 9:45, at a person's pace: Vesec offers Os 6351 and Sp 1701 one after
// the other; both turned down, it keeps quiet until the first comes again about two minutes later, and
// half a minute after the last refusal its line is selected; selected, Vesec does not call though its
// two minutes are up, and Os 6302 is announced. Vesec gives its consent and holds its own trains back
// until Os 6302 is there. Jeřmanice rings all the while, unanswered.
TEST_F(RingingLinesWindow, Os6302IsAnnouncedToVesecBetweenVesecsOffers) {
    startAt945();
    // Krok 2: Vesec, both of its trains turned down; its second offer comes the moment the first call ends.
    const Opened first = openWith(lineKey(1));
    const double refused = state.SimTime;
    answerThrough(incomingCall.refuseButton);
    tick();
    ASSERT_TRUE(rings(1));
    const Opened second = openWith(lineKey(1));
    answerThrough(incomingCall.refuseButton);
    ASSERT_TRUE(tickUntil([&] { return phoneFree(); }, 100)) << "Vesec hangs up";
    const QString step2 = helpStep(QStringLiteral("od-945"), QStringLiteral("Krok 2"));
    for (const QString& words : {first.words, second.words})
        EXPECT_TRUE(step2.contains(QStringLiteral("„%1“").arg(words))) << words.toStdString();

    // Krok 3: its green lamp stays dark; half a minute later "Vt" selects the line, and Vesec waits past
    // the two minutes while it stays selected.
    const double quiet = state.SimTime;
    ASSERT_TRUE(tickUntil([&] { return rings(1) || state.SimTime > quiet + 30 * OneSecond; }, 1000));
    EXPECT_FALSE(rings(1)) << "Vesec keeps quiet";
    // Paused, the key does nothing.
    form->menu.pause->trigger();
    clickThrough(lineKey(1));
    EXPECT_EQ(ta().PhoneLinks[1].State, TLinkState::Idle) << "no key works while paused";
    form->menu.pause->trigger();
    clickThrough(lineKey(1));
    EXPECT_EQ(ta().PhoneLinks[1].State, TLinkState::Calling) << "selected";
    ASSERT_TRUE(tickUntil([&] { return state.SimTime > refused + 2 * OneMinute + 20 * OneSecond; }, 3000));
    EXPECT_FALSE(rings(1)) << "Vesec waits while the line is selected";
    EXPECT_EQ(ta().PhoneLinks[1].State, TLinkState::Calling);
    EXPECT_TRUE(rings(3)) << "Jeřmanice still rings";

    // Krok 4: "Vyzvánění", the handset, "Předvídaný odjezd" of Os 6302 at the time the dialog offers once
    // the train is clicked: a minute after the clock.
    TelephoneControls& phone = form->timetablePage->telephone;
    clickThrough(phone.ringKey);
    for (int n = 0; n < 300 && !phone.handset->isChecked(); ++n)
        tick();
    ASSERT_TRUE(phone.handset->isChecked());
    clickThrough(phone.handset);
    ASSERT_TRUE(outgoingCall.isVisible());
    chooseKind(QStringLiteral("Předvídaný odjezd"));
    QListWidget* trains = outgoingCall.trainList;
    const QList<QListWidgetItem*> os6302 = trains->findItems(QStringLiteral("6302"), Qt::MatchExactly);
    ASSERT_EQ(os6302.size(), 1);
    QTest::mouseClick(trains->viewport(), Qt::LeftButton, {},
                      trains->visualItemRect(os6302.front()).center());
    const QString said = outgoingCall.hourList->currentText() + u':' + outgoingCall.minuteList->currentText();
    EXPECT_EQ(said, TimeToText(false, state.SimTime + OneMinute).trimmed());
    clickThrough(outgoingCall.callButton);
    EXPECT_TRUE(waitUntil([&] { return !outgoingCall.sendTimer->isActive(); }));
    for (int n = 0; n < 600 && !outgoingCall.cancelButton->isEnabled(); ++n) {
        QCoreApplication::processEvents();
        tick();
    }
    const QString answer = outgoingCall.answerText->text();
    EXPECT_EQ(answer, QStringLiteral("Vlak 6302 odjede z Tarnovce v %1. Rozumím Vesec.").arg(said));
    clickThrough(outgoingCall.cancelButton);
    tick();
    const QString step4 = helpStep(QStringLiteral("od-945"), QStringLiteral("Krok 4"));
    EXPECT_TRUE(step4.contains(QStringLiteral("„Vlak 6302 odjede z Tarnovce v … Rozumím Vesec.“")))
        << step4.toStdString();

    // Krok 5: PS lights within a minute; Vesec offers nothing more meanwhile.
    const double announced = state.SimTime;
    const TBlockEnd& block = state.BlockEnds[1];
    ASSERT_TRUE(tickUntil([&] { return block.State == BlockState::ConsentReceived; }, 1000)) << "PS lights";
    EXPECT_LT(state.SimTime, announced + OneMinute);
    ASSERT_TRUE(tickUntil([&] { return rings(1) || state.SimTime > announced + 5 * OneMinute; }, 4000));
    EXPECT_FALSE(rings(1)) << "Vesec holds its trains back for Os 6302";
    // The routes of the example of Os 6302 over E and V, finished on the box: the train leaves as soon as
    // its signal clears, and Vesec offers its trains again once Os 6302 is there.
    const SignalBoxRouteRow& e1 = boxRoute(QStringLiteral("E"), true, QStringLiteral("1"));
    const SignalBoxRouteRow& e410 = boxRoute(QStringLiteral("E"), true, QStringLiteral("410"));
    const SignalBoxRouteRow& v = boxRoute(QStringLiteral("V"), true, QStringLiteral("410"));
    chooseOverJunction(e1.startButton, route(QStringLiteral("E"), QStringLiteral("1")),
                       route(QStringLiteral("E"), QStringLiteral("410")));
    chooseRoute(v.startButton, route(QStringLiteral("V"), QStringLiteral("410")));
    ASSERT_NO_FATAL_FAILURE(finishOnBox({&e1, &e410}));
    ASSERT_NO_FATAL_FAILURE(finishOnBox({&v}));
    const double cleared = state.SimTime;
    ASSERT_TRUE(tickUntil([&] { return entry(6302).ActualDeparture != NoTime; }, 3000)) << "it leaves";
    EXPECT_LT(entry(6302).ActualDeparture, cleared + OneMinute);
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(e1));
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(v));
    EXPECT_TRUE(helpStep(QStringLiteral("od-945"), QStringLiteral("Krok 5"))
                    .contains(QStringLiteral("vlak odjede, jakmile se rozsvítí odjezdová návěst")));
    const QString section = helpSection(QStringLiteral("dovolat"));
    for (const QString& words :
         {QStringLiteral("nabídne vám jej hned, v tomtéž okamžiku, kdy předchozí hovor skončil"),
          QStringLiteral("Pauza nepomůže"),
          QStringLiteral("soused už nemá co nabídnout a odmítnutý vlak vám nabídne znovu "
                         "až asi za dvě minuty")})
        EXPECT_TRUE(section.contains(words)) << words.toStdString();
}
