#pragma once

// The main window on the default timetable, worked as a trainee works the help's examples: the telephone
// with its keys and call dialogs, the routes of the dispatcher panel from the help's place table, the signal
// box's levers from its route table, and the help's own words, read from the page.

#include "CallDialogsFixture.h"
#include "DispatcherRouteTable.h"
#include "HelpPageHtml.h"
#include "PanelClicks.h"
#include "RouteExclusionTable.h"
#include "SignalBoxRouteTable.h"
#include "simulator/reports/ListRows.h"
#include "simulator/station/Derivations.h"
#include "simulator/traffic/TopBarLabels.h"
#include "simulator/windows/PanelPaintBox.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <set>

class WorkedTrainsFixture : public CallDialogsFixture {
protected:
    // The main window on the default timetable after its first tick, at 50 times speed.
    MainWindow& startDay() { return startDay(world.ports); }
    MainWindow& startDay(Ports& ports) {
        MainWindow& f = startAtFullSpeed(ports);
        places = DispatcherPlaces(state);
        routes = DispatcherRouteRows(state, places);
        boxRoutes = SignalBoxRouteRows(state);
        choices = RouteChoiceRows(state, places, routes);
        exclusions = RouteExclusions(state, places, choices);
        return f;
    }

    // One tick of the clock, and the test's watch after it.
    void tick() {
        form->Tick();
        if (watch)
            watch();
    }

    // Ticks until `done` holds, answering the block post's reports and the notices of the neighbours in
    // noticesAnswered on the way; false when it never does.
    template <typename Done> bool tickUntil(Done done, int limit = 3000) {
        for (int n = 0; n < limit && !done(); ++n) {
            tick();
            answerBlockPost();
            answerNotices();
        }
        QCoreApplication::processEvents();
        return done();
    }
    bool tickUntilTime(int hour, int minute) {
        return tickUntil([&] { return state.SimTime >= (hour * 60 + minute) / 1440.0; });
    }
    static double at(int hour, int minute) { return (hour * 60 + minute) / 1440.0; }

    QPushButton* key(const QString& name) { return form->Component<QPushButton>(name); }
    QPushButton* lineKey(int link) { return key(QStringLiteral("TratTelefon%1").arg(link)); }
    template <typename Done> static bool waitUntil(Done done) { return QTest::qWaitFor(done, 10000); }

    // No call of the user's station is up and no call dialog is open.
    bool phoneFree() const {
        const TStation& ta = state.StationRecords[state.CurrentStation];
        return ta.ActiveLink == 0 && ta.ActivePostLink == 0 && ta.CallActive == 0 &&
               !incomingCall.isVisible() && !outgoingCall.isVisible();
    }

    // The call dialog opened with a key, its one or first answer given.
    void answerWithKey(QPushButton* pressed) {
        pressed->click();
        // The dialog shows what the tick has put into its model: tick at least once.
        for (int n = 0; n < 300 && (n == 0 || !incomingCall.acceptButton->isVisible()); ++n)
            tick();
        ASSERT_TRUE(waitUntil([&] { return incomingCall.acceptButton->isEnabled(); }));
        incomingCall.acceptButton->click();
        ASSERT_TRUE(waitUntil([&] { return !incomingCall.isVisible(); }));
    }

    // Pilínkov's keeper reports a train that has passed: "Pi" blinks; its one answer is given.
    void answerBlockPost() {
        const TStation& ta = state.StationRecords[state.CurrentStation];
        if (ta.PostLinkCount < 1 || ta.PostLinks[1].State != TLinkState::Ringing || !phoneFree())
            return;
        answerWithKey(key(QStringLiteral("HlaskaTelefon1")));
    }

    // An arrival or departure notice of a neighbour whose link is in noticesAnswered: its one answer.
    void answerNotices() {
        const TStation& ta = state.StationRecords[state.CurrentStation];
        for (const int link : noticesAnswered) {
            if (ta.PhoneLinks[std::size_t(link)].State != TLinkState::Ringing || !phoneFree())
                continue;
            const TMessageKind kind = state.StationRecords[ta.PhoneLinks[std::size_t(link)].Other].MsgKind;
            if (kind == TMessageKind::ArrivalNotice || kind == TMessageKind::DepartureNotice)
                answerWithKey(lineKey(link));
        }
    }

    // A neighbour's call answered as the help tells it: its key, then the first answer offered; returns the
    // caller's words.
    QString answerStation(int link) {
        // A call answered stays up until the caller hangs up; the next one rings after it.
        EXPECT_TRUE(tickUntil([&] {
            return phoneFree() &&
                   state.StationRecords[state.CurrentStation].PhoneLinks[std::size_t(link)].State ==
                       TLinkState::Ringing;
        })) << "link "
            << link << " rings";
        lineKey(link)->click();
        for (int n = 0; n < 300 && (n == 0 || !incomingCall.acceptButton->isVisible()); ++n)
            tick();
        const QString words = incomingCall.callerWords->text();
        EXPECT_TRUE(waitUntil([&] { return incomingCall.acceptButton->isEnabled(); }));
        incomingCall.acceptButton->click();
        EXPECT_TRUE(waitUntil([&] { return !incomingCall.isVisible(); }));
        return words;
    }

    const TStation& ta() const { return state.StationRecords[state.CurrentStation]; }
    bool rings(int link) const { return ta().PhoneLinks[std::size_t(link)].State == TLinkState::Ringing; }

    // The neighbour's call on `link` opened with its key; its words, the dialog left open.
    QString openRinging(int link) {
        EXPECT_TRUE(tickUntil([&] { return rings(link) && phoneFree(); }, 20000)) << "link " << link;
        lineKey(link)->click();
        for (int n = 0; n < 300 && (n == 0 || !incomingCall.acceptButton->isVisible()); ++n)
            tick();
        EXPECT_TRUE(waitUntil([&] { return incomingCall.refuseButton->isEnabled(); }));
        return incomingCall.callerWords->text();
    }
    // "Nikoliv, čekejte.": the second answer.
    void turnDown() {
        EXPECT_EQ(incomingCall.refuseButton->text().toStdString(), "Nikoliv, čekejte.");
        incomingCall.refuseButton->click();
        EXPECT_TRUE(waitUntil([&] { return !incomingCall.isVisible(); }));
    }

    // A call placed as the help tells it: the line's key, "Vyzvánění", the handset once the program has
    // pressed it; true when the dialog "Telefonát do" is open.
    bool openCall(QPushButton* lineKey) {
        EXPECT_TRUE(tickUntil([&] { return phoneFree(); })) << "the telephone is free";
        TelephoneControls& phone = form->timetablePage->telephone;
        lineKey->click();
        phone.ringKey->click();
        EXPECT_TRUE(phone.ringKey->isChecked());
        for (int n = 0; n < 300 && !phone.handset->isChecked(); ++n)
            tick();
        EXPECT_TRUE(phone.handset->isChecked()) << "the far side answers and the handset goes down";
        phone.handset->click();
        return outgoingCall.isVisible();
    }
    void chooseKind(const QString& kind) {
        const QList<QListWidgetItem*> kinds = outgoingCall.kindList->findItems(kind, Qt::MatchExactly);
        EXPECT_EQ(kinds.size(), 1) << kind.toStdString();
        if (kinds.size() == 1)
            outgoingCall.kindList->setCurrentItem(kinds.front());
    }
    void closeCall() {
        outgoingCall.cancelButton->click();
        tick();
    }
    // The kind and the train chosen, "Zavolat"; returns the answer, the dialog closed with "Zrušit".
    // With `time` ("4:53"), that time is chosen after "Čas:" in place of the one the dialog offers.
    QString call(QPushButton* lineKey, const QString& kind, const QString& train, const QString& time = {}) {
        if (!openCall(lineKey))
            return {};
        chooseKind(kind);
        const QList<QListWidgetItem*> trains = outgoingCall.trainList->findItems(train, Qt::MatchExactly);
        EXPECT_EQ(trains.size(), 1) << train.toStdString();
        if (trains.size() == 1)
            outgoingCall.trainList->setCurrentItem(trains.front());
        if (!time.isEmpty()) {
            const QStringList parts = time.split(QLatin1Char(':'));
            for (const auto& [list, text] : {std::pair{outgoingCall.hourList, parts.value(0)},
                                             std::pair{outgoingCall.minuteList, parts.value(1)}}) {
                const int index = list->findText(text);
                EXPECT_GE(index, 0) << text.toStdString();
                list->setCurrentIndex(index);
                emit list->activated(index);
            }
        }
        return sendCall();
    }
    // "Zavolat" on the call as chosen; returns the answer, the dialog closed with "Zrušit". The message
    // goes out once it is spoken, by the dialog's timer in real time; the answer comes with the ticks
    // after it.
    QString sendCall() {
        outgoingCall.callButton->click();
        EXPECT_TRUE(waitUntil([&] { return !outgoingCall.sendTimer->isActive(); }));
        for (int n = 0; n < 600 && !outgoingCall.cancelButton->isEnabled(); ++n) {
            QCoreApplication::processEvents();
            tick();
        }
        const QString answer = outgoingCall.answerText->text();
        closeCall();
        return answer;
    }
    QString call(int link, const QString& kind, const QString& train, const QString& time = {}) {
        return call(lineKey(link), kind, train, time);
    }
    QString callPost(const QString& kind, const QString& train) {
        return call(key(QStringLiteral("HlaskaTelefon1")), kind, train);
    }
    // The trains the dialog offers for a kind of message on a line; the call is ended without a word.
    QStringList trainsOffered(int link, const QString& kind) {
        QStringList trains;
        if (!openCall(lineKey(link)))
            return trains;
        chooseKind(kind);
        for (int k = 0; k < outgoingCall.trainList->count(); ++k)
            trains << outgoingCall.trainList->item(k)->text();
        closeCall();
        return trains;
    }

    // A click on the panel at a point of the panel image.
    template <typename Element> void click(const Element& element, Qt::MouseButton button = Qt::LeftButton) {
        ClickImagePixel(*form->paintBox, button, {element.X, element.Y});
    }
    void click(const TBlockEnd&, Qt::MouseButton button, int x, int y) {
        ClickImagePixel(*form->paintBox, button, {x, y});
    }
    // A start of a junction place and one end button of each of its track groups.
    void chooseOverJunction(int start, const DispatcherRouteRow& first, const DispatcherRouteRow& second) {
        click(state.RouteStartButtons[start]);
        click(state.RouteEndButtons[first.endButton]);
        click(state.RouteEndButtons[second.endButton]);
    }
    void chooseRoute(int start, const DispatcherRouteRow& row) {
        click(state.RouteStartButtons[start]);
        click(state.RouteEndButtons[row.endButton]);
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
    // The emergency cancel of a place: its cover opened with the right button, then the left button.
    void emergencyCancel(const QString& placeName) {
        const int start = place(placeName).entryStart;
        for (int k = 1; k <= state.EmergencyCancelButtons.count(); ++k) {
            const TEmergencyCancelButton& b = state.EmergencyCancelButtons[k];
            if (b.StartA != start && b.StartB != start)
                continue;
            click(b, Qt::RightButton);
            click(b);
            return;
        }
        ADD_FAILURE() << "no emergency cancel for " << placeName.toStdString();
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
    // The routes of the help's exclusion table that keep a route from being set, by place, start and end
    // track: "CH Vj. 105".
    std::set<QString> keptOffBy(const QString& placeName, bool departure, const QString& track) const {
        std::set<QString> names;
        for (std::size_t k = 0; k < choices.size(); ++k) {
            const DispatcherPlace& p = places[choices[k].place];
            if (p.name != placeName || choices[k].endTrack != track || !choices[k].variant.isEmpty() ||
                (choices[k].start == p.departureStart) != departure)
                continue;
            for (const std::size_t q : exclusions[k])
                names.insert(QStringLiteral("%1 %2 %3")
                                 .arg(places[choices[q].place].name,
                                      StartButtonCaption(state, choices[q].start), choices[q].endTrack));
        }
        return names;
    }

    // The help's way on the box: only the switch levers whose position differs from the table's; true when
    // every lever stood as the rows want it.
    QStringList turnLevers(const std::vector<const SignalBoxRouteRow*>& rows) {
        QStringList turned;
        for (const SignalBoxRouteRow* row : rows)
            for (const SwitchLeverSetting& setting : row->switchLevers)
                if (state.SwitchLevers[setting.lever].Turned != setting.turned) {
                    click(state.SwitchLevers[setting.lever]);
                    turned << SwitchLeverName(setting.lever);
                }
        return turned;
    }
    // The route-lock levers of the rows, the route-set lever and the signal-clear lever.
    void lockSetAndClear(const std::vector<const SignalBoxRouteRow*>& rows) {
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
    }
    void finishOnBox(const std::vector<const SignalBoxRouteRow*>& rows) {
        showSignalBox();
        turnLevers(rows);
        ASSERT_TRUE(tickUntil([&] { return state.MovingSwitchCount == 0; }, 100)) << "the switches come over";
        lockSetAndClear(rows);
        showDispatcher();
    }

    ReleaseLampState lamps(const SignalBoxRouteRow& row) const {
        return state.ReleaseLampPairs[state.ReleaseLevers[row.releaseLever].LampPair].State;
    }
    // Once the train has entered the box's route (both lamps of its pair lit): the release lever, then the
    // blinking "RC" of its place on the dispatcher panel. With `early`, the release lever is first tried
    // while only the red lamp is lit: it does nothing.
    void releaseOnBoxAndCancel(const SignalBoxRouteRow& row, bool early = false) {
        const TReleaseLever& release = state.ReleaseLevers[row.releaseLever];
        if (early) {
            ASSERT_TRUE(tickUntil([&] { return lamps(row) != ReleaseLampState::Dark; }));
            ASSERT_EQ(lamps(row), ReleaseLampState::Red) << "the red lamp lights first";
            showSignalBox();
            click(release, Qt::RightButton);
            EXPECT_NE(state.Routes[row.route].State, RouteState::Released)
                << "the release lever does nothing";
            showDispatcher();
            const int group = state.RouteStartButtons[row.startButton].Group;
            EXPECT_EQ(state.GroupCancelButtons[group].State, GroupCancelState::Dark);
        }
        ASSERT_TRUE(tickUntil([&] { return lamps(row) == ReleaseLampState::RedWhite; }))
            << "the train enters the route";
        showSignalBox();
        click(release, Qt::RightButton);
        EXPECT_EQ(state.Routes[row.route].State, RouteState::Released);
        showDispatcher();
        cancelGroup(row.startButton);
        EXPECT_EQ(state.Routes[row.route].State, RouteState::Free);
        EXPECT_EQ(lamps(row), ReleaseLampState::Dark) << "the lamps go out with the cancel";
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
    const TTimetableEntry& entry(int trainNumber) const {
        return state.StationRecords[state.CurrentStation].Entries[entryOf(trainNumber)];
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

    // The words of the help's step under the heading `heading` of the example `id`, as the page reads.
    static QString helpStep(const QString& id, const QString& heading) {
        const QString page = helpPage();
        const qsizetype example = page.indexOf(QStringLiteral("id=\"%1\"").arg(id));
        const qsizetype from = page.indexOf(QStringLiteral("<h3>%1").arg(heading), example);
        if (example < 0 || from < 0)
            return {};
        return plainText(page.mid(from, page.indexOf(QStringLiteral("</div>"), from) - from));
    }
    // The words of the help's section whose heading has the id `id`, up to the next heading with an id.
    static QString helpSection(const QString& id) {
        const QString page = helpPage();
        const qsizetype from = page.indexOf(QStringLiteral("id=\"%1\"").arg(id));
        if (from < 0)
            return {};
        const qsizetype end = page.indexOf(QRegularExpression(QStringLiteral("<h[23] id=")), from + 1);
        return plainText(page.mid(from, end < 0 ? -1 : end - from));
    }
    static QString helpPage() {
        QFile file(qEnvironmentVariable("SIM_RUN_DIR") + QStringLiteral("/Help/obsah.html"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    static QString plainText(QString html) {
        html.replace(QRegularExpression(QStringLiteral("<[^>]+>")), QString());
        return html.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    }

    // Os 6502 as the first-train walk-through works it, up to the departure notice.
    void workOs6502() {
        ASSERT_TRUE(tickUntilTime(4, 25));
        EXPECT_TRUE(call(3, QStringLiteral("Nabídka vlaku"), QStringLiteral("6502"))
                        .startsWith(QStringLiteral("Ano, přijímám vlak 6502")));
        const SignalBoxRouteRow& row = boxRoute(QStringLiteral("J"), true, QStringLiteral("2"));
        chooseRoute(row.startButton, route(QStringLiteral("J"), QStringLiteral("2")));
        ASSERT_NO_FATAL_FAILURE(finishOnBox({&row}));
        // Krok 5: U2 does nothing while only the red lamp is lit; the white one lights within half a minute
        // of the start, while the train is still in the station.
        ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(row, true));
        EXPECT_LT(state.SimTime, at(4, 31));
        EXPECT_NE(entry(6502).RowState, TRowState::Departed);
        // Krok 6: the departure notice before the keeper's report; the row goes once the train has left.
        EXPECT_TRUE(call(3, QStringLiteral("Oznámení odjezdu"), QStringLiteral("6502"))
                        .startsWith(QStringLiteral("Vlak 6502 odjel z Tarnovce v 4:30. Rozuměl ")));
        EXPECT_EQ(entry(6502).ArrivalNoticeReceived, NoTime) << "the keeper has not reported yet";
        ASSERT_TRUE(tickUntil([&] { return !inTimetableList(6502); }));
        EXPECT_LT(state.SimTime, at(4, 32)) << "the row goes as the train leaves, about 4:31";
    }

    // Os 6501 as its worked example has it, from Jeřmanice's offer to the arrival notice; after Os 6502.
    void workOs6501() {
        // Krok 1: Jeřmanice offers the train; it is accepted with the first answer.
        EXPECT_TRUE(answerStation(3).contains(QStringLiteral("Přijmete vlak 6501 s odjezdem z")));
        EXPECT_NE(entry(6501).AcceptanceGiven, NoTime);

        // Krok 2: "Vj." of J and the left end of track 2, finished on the box.
        const SignalBoxRouteRow& j = boxRoute(QStringLiteral("J"), false, QStringLiteral("2"));
        EXPECT_TRUE(route(QStringLiteral("J"), QStringLiteral("2")).leftEnd);
        chooseRoute(j.startButton, route(QStringLiteral("J"), QStringLiteral("2")));
        EXPECT_EQ(state.Routes[j.route].State, RouteState::Chosen);
        ASSERT_NO_FATAL_FAILURE(finishOnBox({&j}));

        // Krok 3: Jeřmanice tells the departure (the simulation slows while it rings); the train comes in
        // (its dot light green), the red lamp lights at the entry signal and the white one once the whole
        // train is past it; the route is released and cancelled. The train stops on track 2 and its dot
        // turns purple: it waits for the arrival notice.
        EXPECT_TRUE(answerStation(3).contains(QStringLiteral("Vlak 6501 odjel z")));
        ASSERT_TRUE(tickUntil([&] { return !trackColumn(6501).isEmpty(); })) << "the train comes in";
        EXPECT_EQ(entry(6501).RowState, TRowState::Moving);
        ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(j, true));
        ASSERT_TRUE(tickUntil([&] { return trackColumn(6501) == QStringLiteral("2"); })) << "onto track 2";
        ASSERT_TRUE(tickUntil([&] { return entry(6501).ActualArrival != NoTime; })) << "the train arrives";
        EXPECT_EQ(entry(6501).RowState, TRowState::Departed);
        EXPECT_TRUE(inTimetableList(6501));
        EXPECT_TRUE(helpStep(QStringLiteral("os-6501"), QStringLiteral("Krok 3"))
                        .contains(QStringLiteral("tečka u něj zfialoví")));

        // Krok 4: the arrival notice to Pilínkov's keeper takes the row off the list.
        EXPECT_TRUE(callPost(QStringLiteral("Odhláška vlaku"), QStringLiteral("6501"))
                        .startsWith(QStringLiteral("Vlak 6501 v Tarnovci.")));
        EXPECT_NE(entry(6501).ArrivalNoticeGiven, NoTime);
        EXPECT_FALSE(inTimetableList(6501));
    }

    // Os 6901 as the first train is worked, from track 105 to Chrastava over CH, which the panel sets.
    void workOs6901() {
        ASSERT_TRUE(tickUntilTime(4, 45));
        EXPECT_TRUE(call(5, QStringLiteral("Nabídka vlaku"), QStringLiteral("6901"))
                        .startsWith(QStringLiteral("Ano, přijímám vlak 6901")));
        const DispatcherRouteRow& out = route(QStringLiteral("CH"), QStringLiteral("105"));
        const int ch = place(QStringLiteral("CH")).departureStart;
        chooseRoute(ch, out);
        EXPECT_EQ(state.Routes[out.route].State, RouteState::Set);
        ASSERT_TRUE(tickUntil([&] { return state.Routes[out.route].State == RouteState::Released; }));
        cancelGroup(ch);
        ASSERT_TRUE(tickUntil([&] { return entry(6901).RowState == TRowState::Departed; }));
        EXPECT_TRUE(call(5, QStringLiteral("Oznámení odjezdu"), QStringLiteral("6901"))
                        .startsWith(QStringLiteral("Vlak 6901 odjel z Tarnovce v 4:50.")));
    }

    std::vector<DispatcherPlace> places;
    std::vector<DispatcherRouteRow> routes;
    std::vector<SignalBoxRouteRow> boxRoutes;
    std::vector<RouteChoiceRow> choices;
    std::vector<std::vector<std::size_t>> exclusions;
    std::function<void()> watch;   // what a test checks after every tick
    std::set<int> noticesAnswered; // the lines whose neighbours' notices are answered on the way
};
