// The telephone worked with the mouse on the main window and the call dialogs, on the default timetable.

#include "MainWindowFixture.h"
#include "simulator/records/ListRows.h"
#include "simulator/windows/IncomingCallWindow.h"
#include "simulator/windows/OutgoingCallWindow.h"
#include "simulator/windows/ShapeLamp.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

class TelephoneWindow : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        const QString timetable = QStringLiteral("GVD 2000-2001.sgv");
        ASSERT_TRUE(
            QFile::copy(qEnvironmentVariable("SIM_RUN_DIR") + u'/' + timetable, runDir.filePath(timetable)));
        windows.Form2 = &form2;
        windows.Form3 = &form3;
        form2.setState(&state);
        form3.setContext(&state, &world.ports);
    }
    void TearDown() override {
        form.reset();
        windows.Form2 = nullptr;
        windows.Form3 = nullptr;
        MainWindowFixture::TearDown();
    }

    // The main window on the default timetable, its first tick done, the clock at `minutes` after 4:16.
    MainWindow& startDay(int minutes) {
        MainWindow& f = start();
        tickByHand();
        showAndPaint();
        f.Timer1Timer();
        QCoreApplication::processEvents();
        f.N64xzrychlen1->trigger();
        const int ticks = minutes * 600 / 50;
        for (int k = 0; k < ticks; ++k)
            f.Timer1Timer();
        return f;
    }

    // Lets the dialogs' own timers run.
    static void pause(int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    int station(const char* abbreviation) const {
        for (int k = 1; k <= state.StationCount(); ++k)
            if (state.StationRecords[k].Zkratka == QString::fromUtf8(abbreviation))
                return k;
        return 0;
    }

    QColor lamp(const char* name) {
        return form->Component<ShapeLamp>(QString::fromLatin1(name))->brushColor();
    }

    IncomingCallWindow form2;
    OutgoingCallWindow form3;
};

// The far side of the call as Horní Růžodol's dispatcher keeps it in the records: picking up, and
// accepting the offer once it has been heard.
void hrPicksUp(SimState& s, int hr) {
    TStation& far = s.StationRecords[hr];
    far.ActiveLink = std::uint8_t(FindPhoneLink(far.PhoneLinks, far.PhoneLinkCount, s.CurrentStation));
    s.StationRecords[s.CurrentStation].PartnerAnswered = 1;
}

void hrAccepts(SimState& s, int hr) {
    s.StationRecords[s.CurrentStation].ReplyState = 1;
    s.StationRecords[hr].MessageDelivered = 1;
}

TEST_F(TelephoneWindow, OfferToHorniRuzodolWithTheDialog) {
    MainWindow& f = startDay(20); // 4:36, four minutes before 6802 leaves for Horní Růžodol
    const int hr = station("Hr");
    ASSERT_NE(hr, 0);
    ASSERT_EQ(f.TratTelefon2->text(), QStringLiteral("Hr"));

    f.TratTelefon2->click();
    EXPECT_EQ(lamp("Shape3"), QColor(255, 0, 0));
    EXPECT_EQ(lamp("Shape4"), DarkGreenLamp);
    f.Vyzvaneni1->click();
    EXPECT_TRUE(f.Vyzvaneni1->isChecked());
    f.Sluchatko1->click();
    EXPECT_FALSE(f.Sluchatko1->isChecked()) << "nobody has answered yet";
    EXPECT_FALSE(form3.isVisible());

    hrPicksUp(state, hr);
    f.Timer1Timer();
    EXPECT_TRUE(f.Sluchatko1->isChecked());
    EXPECT_EQ(state.SpeedFactor, 1);
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral("50x zrychlená (zpomaleno při telefonování)")));

    f.Sluchatko1->click();
    ASSERT_TRUE(form3.isVisible());
    EXPECT_EQ(form3.windowTitle(), QStringLiteral("Telefonát do stanice Tarnovec-Horní Růžodol"));
    EXPECT_EQ(form3.ListBox1->count(), 3);
    EXPECT_EQ(form3.ListBox1->currentItem()->text(), QStringLiteral("Nabídka vlaku"));
    ASSERT_GE(form3.ListBox2->count(), 1);
    EXPECT_EQ(form3.ListBox2->item(0)->text(), QStringLiteral("6802"));
    form3.ListBox2->setCurrentRow(0);
    EXPECT_EQ(form3.Label4->text(),
              QStringLiteral("Přijmete vlak 6802 s odjezdem z Tarnovce v 4:40? Novotný."));

    form3.BitBtn1->click();
    EXPECT_EQ(form3.Label6->text(), QStringLiteral("Čeká se na odpověď"));
    EXPECT_FALSE(form3.BitBtn2->isEnabled());
    pause(250);
    EXPECT_EQ(state.StationRecords[hr].MsgKind, 1);

    hrAccepts(state, hr);
    f.Timer1Timer();
    EXPECT_EQ(form3.Label6->text(),
              QStringLiteral("Ano, přijímám vlak 6802 s odjezdem z Tarnovce v 4:40. Procházka."));
    ASSERT_TRUE(form3.BitBtn2->isEnabled());

    // The acceptance is in the traffic log, at the top, and in the entry the timetable list draws.
    const TStation& ta = state.StationRecords[state.CurrentStation];
    const int entry = FindEntryOfTrain(state.StationRecords[hr].MsgTrain, ta.EntryCount(), ta.Entries);
    ASSERT_NE(entry, 0);
    ASSERT_GE(f.ListBox5->count(), 1);
    EXPECT_EQ(f.ListBox5->item(0)->text(), QString::number(entry));
    EXPECT_EQ(TrafficLogRowTexts(state, state.CurrentStation, entry).lower[1].text,
              ListTimeText(ta.Entries[entry].AcceptanceReceived));
    EXPECT_EQ(ta.Entries[entry].Accepted, 1);
    EXPECT_TRUE(
        f.TabList1->findItems(QStringLiteral("'") + QString::number(entry), Qt::MatchExactly).size() == 1);

    form3.BitBtn2->click();
    EXPECT_FALSE(form3.isVisible());
    EXPECT_FALSE(f.Sluchatko1->isChecked());
    EXPECT_FALSE(f.Vyzvaneni1->isChecked());
    EXPECT_EQ(state.StationRecords[hr].ActiveLink, 0);
    f.Timer1Timer();
    EXPECT_EQ(lamp("Shape3"), DarkRedLamp);
    EXPECT_EQ(state.SpeedFactor, 50);
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral(" - 50x zrychlená")));
}

// The dialog cannot be closed by the window system while its answer is awaited.
TEST_F(TelephoneWindow, TheWindowsCloseIsIgnoredWhileTheAnswerIsAwaited) {
    MainWindow& f = startDay(20);
    const int hr = station("Hr");
    f.TratTelefon2->click();
    f.Vyzvaneni1->click();
    hrPicksUp(state, hr);
    f.Timer1Timer();
    f.Sluchatko1->click();
    ASSERT_TRUE(form3.isVisible());
    form3.BitBtn1->click();
    form3.close();
    form3.reject();
    EXPECT_TRUE(form3.isVisible());
    pause(250);
    hrAccepts(state, hr);
    f.Timer1Timer();
    form3.close();
    EXPECT_FALSE(form3.isVisible());
    EXPECT_EQ(state.StationRecords[state.CurrentStation].CallActive, 0);
}

// The game ends (the main window closes from inside a tick) while a call dialog is open: the dialog
// closes first and its closing touches no record; the data go when the tick is over.
TEST_F(TelephoneWindow, GameOverWhileACallDialogIsOpenClosesItAndTouchesNothing) {
    MainWindow& f = startDay(20);
    const int hr = station("Hr");
    f.TratTelefon2->click();
    f.Vyzvaneni1->click();
    hrPicksUp(state, hr);
    f.Timer1Timer();
    f.Sluchatko1->click();
    ASSERT_TRUE(form3.isVisible());
    {
        MainWindow::BusyScope tick(f);
        f.CloseMainWindow();
        EXPECT_FALSE(form3.isVisible());
        EXPECT_TRUE(state.AppClosing);
        // Not torn down: the call's fields are as the close found them.
        EXPECT_EQ(state.StationRecords[state.CurrentStation].CallActive, 1);
        EXPECT_EQ(state.StationRecords[hr].ActiveLink, 1);
    }
    EXPECT_EQ(state.StationCount(), 0) << "released once the tick was over";
}

// Horní Růžodol rings with an arrival notice: the key answers, the dialog shows the words and closes
// itself once the answer has been spoken, and the entry records the notice.
TEST_F(TelephoneWindow, ArrivalNoticeFromHorniRuzodolAnsweredWithTheKey) {
    MainWindow& f = startDay(20);
    const int hr = station("Hr");
    TStation& ta = state.StationRecords[state.CurrentStation];
    TStation& far = state.StationRecords[hr];
    // 6802 has left for Horní Růžodol and arrived there; its dispatcher rings.
    int train = 0;
    for (int k = 1; k <= state.LiveTrainCount(); ++k)
        if (state.LiveTrains[k].TrainNumber == 6802)
            train = k;
    ASSERT_NE(train, 0);
    const int entry = FindEntryOfTrain(train, ta.EntryCount(), ta.Entries);
    ASSERT_NE(entry, 0);
    ta.PhoneLinks[2].State = 2;
    far.PhoneLinks[1].State = 1;
    far.ActiveLink = 1;
    far.CallActive = 1;
    far.MsgTrain = std::uint8_t(train);
    far.MsgKind = 2;
    f.Timer1Timer();
    EXPECT_EQ(state.SpeedFactor, 1) << "a ringing line slows the clock";
    const QColor green = lamp("Shape4");
    f.Timer1Timer();
    for (int k = 0; k < 5 && lamp("Shape4") == green; ++k)
        f.Timer1Timer();
    EXPECT_NE(lamp("Shape4"), green) << "the green lamp blinks";

    f.TratTelefon2->click();
    ASSERT_TRUE(form2.isVisible());
    EXPECT_EQ(form2.windowTitle(), QStringLiteral("Telefonát ze stanice Tarnovec-Horní Růžodol"));
    EXPECT_EQ(form2.Label2->text(), QStringLiteral("Čeká se na zprávu."));
    EXPECT_FALSE(form2.Button1->isVisible());
    EXPECT_EQ(far.PartnerAnswered, 1);

    // The caller speaks.
    ta.MsgTrain = far.MsgTrain;
    ta.MsgKind = far.MsgKind;
    far.MessageDelivered = 1;
    f.Timer1Timer();
    EXPECT_EQ(form2.Label2->text(), QStringLiteral("Vlak 6802 v Tarnovci-Horním Růžodole. Procházka."));
    EXPECT_TRUE(form2.Button1->isVisible());
    EXPECT_FALSE(form2.Button2->isVisible());
    pause(250);
    ASSERT_TRUE(form2.Button1->isEnabled());
    EXPECT_EQ(form2.Button1->text(),
              QStringLiteral("Vlak 6802 v Tarnovci-Horním Růžodole. Rozuměl Novotný."));
    form2.reject();
    EXPECT_TRUE(form2.isVisible()) << "only an answer ends the dialog";
    form2.Button1->click();
    pause(250);
    EXPECT_FALSE(form2.isVisible());
    EXPECT_EQ(far.ReplyState, 1);
    EXPECT_NE(ta.Entries[entry].ArrivalNoticeReceived, NoTime);
    EXPECT_FALSE(f.Sluchatko1->isChecked());
}

// A whole conversation with Horní Růžodol's simulated dispatcher: the player selects "Hr",
// rings, lifts the handset once the dispatcher has picked up, offers 6802 with the dialog, and the
// dispatcher's acceptance reaches the traffic log and the timetable list's entry.
TEST_F(TelephoneWindow, OfferAcceptedByTheSimulatedDispatcher) {
    MainWindow& f = startDay(20); // 4:36, four minutes before 6802 leaves for Horní Růžodol
    const int hr = station("Hr");
    f.TratTelefon2->click();
    f.Vyzvaneni1->click();
    ASSERT_TRUE(f.Vyzvaneni1->isChecked());
    int ticks = 0;
    while (!f.Sluchatko1->isChecked() && ticks++ < 300)
        f.Timer1Timer();
    ASSERT_TRUE(f.Sluchatko1->isChecked()) << "the dispatcher picks up within seconds";
    f.Sluchatko1->click();
    ASSERT_TRUE(form3.isVisible());
    ASSERT_GE(form3.ListBox2->count(), 1);
    EXPECT_EQ(form3.ListBox2->item(0)->text(), QStringLiteral("6802"));
    form3.ListBox2->setCurrentRow(0);
    form3.BitBtn1->click();
    pause(250);
    ticks = 0;
    while (!form3.BitBtn2->isEnabled() && ticks++ < 300)
        f.Timer1Timer();
    ASSERT_TRUE(form3.BitBtn2->isEnabled());
    EXPECT_EQ(form3.Label6->text(),
              QStringLiteral("Ano, přijímám vlak 6802 s odjezdem z Tarnovce v 4:40. Procházka."));

    const TStation& ta = state.StationRecords[state.CurrentStation];
    const int entry = FindEntryOfTrain(ta.MsgTrain, ta.EntryCount(), ta.Entries);
    ASSERT_NE(entry, 0);
    EXPECT_EQ(f.ListBox5->item(0)->text(), QString::number(entry));
    EXPECT_EQ(TrafficLogRowTexts(state, state.CurrentStation, entry).lower[1].text,
              ListTimeText(ta.Entries[entry].AcceptanceReceived));
    EXPECT_EQ(f.TabList1->findItems(QStringLiteral("'") + QString::number(entry), Qt::MatchExactly).size(),
              1);
    const TStation& far = state.StationRecords[hr];
    const int farEntry = FindEntryOfTrain(ta.MsgTrain, far.EntryCount(), far.Entries);
    EXPECT_NE(far.Entries[farEntry].AcceptanceGiven, NoTime) << "the dispatcher stamped its own entry";

    form3.BitBtn2->click();
    EXPECT_FALSE(form3.isVisible());
    EXPECT_EQ(far.ActiveLink, 0);
    f.Timer1Timer();
    EXPECT_EQ(state.SpeedFactor, 50);
}

} // namespace
