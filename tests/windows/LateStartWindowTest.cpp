// The help's worked example of a day that starts later than its first trains: the default timetable saved
// with the start time 6:30 and opened with "Načíst JŘ" in the editor. The trains due to stand on their
// tracks by then stand there at once with red dots, Vesec and Jeřmanice call at once with their first
// trains of the day, both are turned down, and Os 6502, offered for a minute after the clock, leaves as soon
// as its signal clears, two hours late in the traffic log while the timetable list still shows 4:30. Once
// it has reached Jeřmanice, Jeřmanice offers its two late trains in turn, and Lv 75022 goes first. Vesec,
// answered a minute late, names the time it is answered at. "Uložit JŘ" writes the start time the file was
// read with, not the clock's.

#include "WorkedTrainsFixture.h"

#include "PlacedTrainTable.h"
#include "common/TextUtils.h"
#include "simulator/timetable/TimetableFile.h"

#include <QTemporaryDir>

namespace {

class LateStartWindow : public WorkedTrainsFixture {
protected:
    // Ticks until `done`, turning Vesec's announcements of Os 6351 down as they come.
    template <typename Done> bool tickTurningVesecDown(Done done) {
        for (int n = 0; n < 50; ++n) {
            if (!tickUntil([&] { return done() || (rings(1) && phoneFree()); }, 20000))
                return false;
            if (done())
                return true;
            EXPECT_TRUE(openRinging(1).startsWith(QStringLiteral("Vlak 6351 odjede z Vesce u Tarnovce v ")));
            turnDown();
            vesecCalls.push_back(state.SimTime);
        }
        return false;
    }

    // The default timetable as a file whose day starts at 6:30.
    QString fileFrom630() {
        const QString path = files.filePath(QStringLiteral("GVD od 6.30.sgv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WriteTimetable(state.TimetableName, at(6, 30), state, state));
        return path;
    }

    QTemporaryDir files;
    std::vector<double> vesecCalls;
};

} // namespace

TEST_F(LateStartWindow, TheDayFrom630StartsWithItsFirstTrainsAndOs6502LeavesTwoHoursLate) {
    startDay();
    noticesAnswered = {};
    const QString page = helpSection(QStringLiteral("pocatecni-cas"));

    // Krok 1: "Editovat JŘ", "Načíst JŘ" and the file: the day starts anew at 6:30:00, the clock stands and
    // the caption ends with "Pauza"; "Editovat JŘ" again and the clock runs.
    EXPECT_FALSE(form->menu.loadTimetable->isEnabled()) << "only in the editor";
    // The top bar's clock, "Label1" of the window design.
    const QLabel* clock = form->Component<QLabel>(QStringLiteral("Label1"));
    form->menu.editTimetable->trigger();
    const QString shownBefore = clock->text();
    world.files.openAnswer = fileFrom630();
    form->menu.loadTimetable->trigger();
    EXPECT_EQ(state.SimTime, at(6, 30));
    EXPECT_TRUE(state.Paused);
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" - Pauza")))
        << form->windowTitle().toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("titulek okna končí slovem „Pauza“")));
    EXPECT_EQ(clock->text(), shownBefore) << "the top bar still shows the time the editor was switched on at";
    EXPECT_TRUE(page.contains(QStringLiteral("horní lišta ukazuje ještě čas, kdy jste editor zapnuli")));
    form->menu.editTimetable->trigger();
    EXPECT_FALSE(state.Paused);

    // Krok 2: at the first tick every train due by 6:30 stands on its track, in the order of the help's table
    // of placed trains; within seconds all have red dots. The list starts with Os 6502 at 4:30. Vesec and
    // Jeřmanice ring.
    const std::vector<PlacedTrainRow> rows = PlacedTrainRows(state, state);
    tick();
    EXPECT_TRUE(clock->text().trimmed().startsWith(QStringLiteral("6:30:0"))) << clock->text().toStdString();
    EXPECT_TRUE(helpStep(QStringLiteral("od-630"), QStringLiteral("Krok 1"))
                    .contains(QStringLiteral("hodiny se rozběhnou od 6:30:00")));
    QStringList placed;
    for (const PlacedTrainRow& row : rows)
        if (row.placeTime <= at(6, 30)) {
            const TTrain& t = state.LiveTrains[state.LiveTrainIndex[row.train]];
            EXPECT_EQ(t.HeadSection, row.section) << row.name.toStdString();
            EXPECT_EQ(trackColumn(t.TrainNumber), row.track);
            placed << row.name + QStringLiteral(" na ") + row.track;
        }
    ASSERT_EQ(placed.size(), 8);
    const QString step2 = helpStep(QStringLiteral("od-630"), QStringLiteral("Krok 2"));
    EXPECT_TRUE(step2.contains(QStringLiteral("stojí na kolejích osm vlaků")));
    EXPECT_TRUE(
        step2.contains(placed.mid(0, 7).join(QStringLiteral(", ")) + QStringLiteral(" a ") + placed[7]))
        << step2.toStdString();
    const TimetableRow first = TimetableRowTexts(state, state.CurrentStation, 1, true);
    EXPECT_EQ(first.columns[1].text, QStringLiteral("Os 6502"));
    EXPECT_EQ(first.columns[6].text, QStringLiteral("4:30"));
    EXPECT_TRUE(rings(1) && rings(3)) << "Vesec and Jeřmanice ring";
    const double started = state.SimTime;
    ASSERT_TRUE(tickUntil([&] {
        for (const PlacedTrainRow& row : rows)
            if (row.placeTime <= at(6, 30) &&
                entry(row.name.section(u' ', 1).toInt()).RowState != TRowState::Standing)
                return false;
        return true;
    })) << "every placed train has a red dot";
    EXPECT_LT(state.SimTime, started + 10 * OneSecond);

    // Krok 3: Vesec announces Os 6351 for 6:30; turned down.
    const QString vesec = openRinging(1);
    EXPECT_EQ(vesec.toStdString(), "Vlak 6351 odjede z Vesce u Tarnovce v 6:30.");
    EXPECT_TRUE(helpStep(QStringLiteral("od-630"), QStringLiteral("Krok 3"))
                    .contains(QStringLiteral("„%1“").arg(vesec)));
    EXPECT_EQ(entry(6351).DesignatedTrack, 2) << "where Os 6502 stands";
    turnDown();
    vesecCalls.push_back(state.SimTime);

    // Krok 4: Jeřmanice offers R 1141 for 6:30, its words opening with the day's last train on the line,
    // Lv 75021, which has not run; turned down.
    const QString jermanice = openRinging(3);
    EXPECT_EQ(jermanice.toStdString(),
              "Vlak 75021 v Pilínkově. Přijmete vlak 1141 s odjezdem z Jeřmanic v 6:30? Kučera.");
    const QString step4 = helpStep(QStringLiteral("od-630"), QStringLiteral("Krok 4"));
    EXPECT_TRUE(step4.contains(QStringLiteral("„%1“").arg(jermanice)));
    EXPECT_TRUE(step4.contains(QStringLiteral("z Jeřmanic ve 23:27")));
    EXPECT_NEAR(entry(75021).PrevDeparture, at(23, 27), OneSecond) << "the last train of the line";
    turnDown();

    // Krok 5: right after the call, Os 6502 offered; the dialog offers 6:31, a minute after the clock.
    ASSERT_TRUE(openCall(lineKey(3)));
    chooseKind(QStringLiteral("Nabídka vlaku"));
    outgoingCall.trainList->setCurrentItem(
        outgoingCall.trainList->findItems(QStringLiteral("6502"), Qt::MatchExactly).value(0));
    EXPECT_EQ(outgoingCall.hourList->currentText() + u':' + outgoingCall.minuteList->currentText(),
              QStringLiteral("6:31"));
    const QString message = outgoingCall.messageText->text();
    EXPECT_EQ(message.toStdString(),
              "Vlak 75021 dojel. Přijmete vlak 6502 s odjezdem z Tarnovce v 6:31? Novotný.");
    EXPECT_TRUE(helpStep(QStringLiteral("od-630"), QStringLiteral("Krok 5"))
                    .contains(QStringLiteral("„%1“").arg(message)));
    closeCall();
    const QString accepted = call(3, QStringLiteral("Nabídka vlaku"), QStringLiteral("6502"));
    EXPECT_TRUE(
        accepted.startsWith(QStringLiteral("Ano, přijímám vlak 6502 s odjezdem z Tarnovce v 6:31. Kučera.")))
        << accepted.toStdString();
    EXPECT_TRUE(
        helpStep(QStringLiteral("od-630"), QStringLiteral("Krok 5"))
            .contains(QStringLiteral("„Ano, přijímám vlak 6502 s odjezdem z Tarnovce v 6:31. Kučera.“")));

    // Krok 6: J Odj → 2 as for the first train; it starts as the signal clears, about 6:31, and leaves two
    // hours late in the log while the list shows 4:30.
    const SignalBoxRouteRow& out = boxRoute(QStringLiteral("J"), true, QStringLiteral("2"));
    chooseRoute(out.startButton, route(QStringLiteral("J"), QStringLiteral("2")));
    ASSERT_NO_FATAL_FAILURE(finishOnBox({&out}));
    ASSERT_TRUE(tickUntil([&] { return entry(6502).ActualDeparture != NoTime; }));
    EXPECT_LT(entry(6502).ActualDeparture, at(6, 32));
    ASSERT_NO_FATAL_FAILURE(releaseOnBoxAndCancel(out));
    const TrafficLogRow log = TrafficLogRowTexts(state, state.CurrentStation, entryOf(6502));
    EXPECT_EQ(log.lower[6].text, QStringLiteral("6:31"));
    EXPECT_EQ(log.lower[7].text, QStringLiteral("+121"));
    EXPECT_EQ(TimetableRowTexts(state, state.CurrentStation, entryOf(6502), true).columns[6].text,
              QStringLiteral("4:30"));
    const QString step6 = helpStep(QStringLiteral("od-630"), QStringLiteral("Krok 6"));
    EXPECT_TRUE(step6.contains(QStringLiteral("odjezd 6:31 a ve sloupci „+/-“ „+121“")));
    EXPECT_TRUE(
        helpSection(QStringLiteral("co-vas-ceka")).contains(QStringLiteral("(Os 6502 od 6:30: „+121“)")));
    const QString notice = call(3, QStringLiteral("Oznámení odjezdu"), QStringLiteral("6502"));
    EXPECT_EQ(notice.toStdString(), "Vlak 6502 odjel z Tarnovce v 6:31. Rozuměl Kučera.");
    EXPECT_TRUE(step6.contains(QStringLiteral("„%1“").arg(notice)));

    // Krok 7: Jeřmanice's arrival notice for Os 6502 reaches the keeper about 6:38; Vesec has called again
    // every two minutes meanwhile. Then Jeřmanice offers Pn 66101 and R 1141 in turn: one turned down, and
    // Lv 75022 offered right after goes first.
    // Answered a minute late, Vesec's next announcement says the time it is answered at.
    ASSERT_TRUE(tickUntil([&] { return rings(1) && phoneFree(); }, 20000));
    const double rang = state.SimTime;
    ASSERT_TRUE(tickUntil([&] { return state.SimTime > rang + 70 * OneSecond; }, 20000));
    const QString late = openRinging(1);
    EXPECT_TRUE(late.endsWith(QStringLiteral(" v %1.").arg(TimeToText(false, state.SimTime).trimmed())))
        << late.toStdString();
    turnDown();
    vesecCalls.push_back(state.SimTime);
    EXPECT_TRUE(helpSection(QStringLiteral("co-vas-ceka"))
                    .contains(QStringLiteral("přijmete-li hovor až po tomto čase, řekne soused čas, kdy jste "
                                             "hovor přijali")));

    const int jr = lineTo(QStringLiteral("Jř"));
    ASSERT_TRUE(tickTurningVesecDown(
        [&] { return LineLabelCaption(state, jr) == QStringLiteral("Ta|--|S|Pi|S|--|S|Jř"); }));
    EXPECT_NEAR(state.SimTime, at(6, 38), OneMinute);
    ASSERT_GE(vesecCalls.size(), 3U);
    // Each rings about two minutes after the last was turned down.
    EXPECT_NEAR(rang - vesecCalls[0], 2 * OneMinute, 15 * OneSecond);
    for (std::size_t k = 2; k < vesecCalls.size(); ++k)
        EXPECT_NEAR(vesecCalls[k] - vesecCalls[k - 1], 2 * OneMinute, 15 * OneSecond);
    ASSERT_TRUE(tickTurningVesecDown([&] { return rings(3) && phoneFree(); }));
    const QString next = openRinging(3);
    EXPECT_TRUE(
        next.startsWith(QStringLiteral("Vlak 6502 dojel. Přijmete vlak 66101 s odjezdem z Jeřmanic v ")) ||
        next.startsWith(QStringLiteral("Vlak 6502 dojel. Přijmete vlak 1141 s odjezdem z Jeřmanic v ")))
        << next.toStdString();
    turnDown();
    const QString lv = call(3, QStringLiteral("Nabídka vlaku"), QStringLiteral("75022"));
    EXPECT_TRUE(lv.startsWith(QStringLiteral("Ano, přijímám vlak 75022 s odjezdem z Tarnovce v ")))
        << lv.toStdString();
    const QString step7 = helpStep(QStringLiteral("od-630"), QStringLiteral("Krok 7"));
    for (const QString& words :
         {QStringLiteral("kolem 6:38"), QStringLiteral("střídavě nabízet Pn 66101 a R 1141"),
          QStringLiteral("„Vlak 6502 dojel. Přijmete vlak 66101 …“"),
          QStringLiteral("„Ano, přijímám vlak 75022 …“")})
        EXPECT_TRUE(step7.contains(words)) << words.toStdString();

    // "Uložit JŘ" writes the start time the file was read with, whatever the clock shows.
    form->menu.editTimetable->trigger();
    world.files.saveAnswer = files.filePath(QStringLiteral("uložený.sgv"));
    form->menu.saveTimetable->trigger();
    form->menu.editTimetable->trigger();
    QFile saved(*world.files.saveAnswer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    LoadedTimetable loaded;
    ASSERT_EQ(ReadTimetable(saved.readAll(), state, loaded), TimetableReadResult::Ok);
    EXPECT_EQ(loaded.SimStartTime, at(6, 30));
    EXPECT_GT(state.SimTime, at(6, 38));
    EXPECT_TRUE(page.contains(QStringLiteral("zapíše do souboru ten počáteční čas, se kterým byl jízdní řád "
                                             "načten, ne čas na hodinách")));
}
