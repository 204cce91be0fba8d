// The telephone worked with the mouse on the main window and the call dialogs, on the default timetable.

#include "CallDialogsFixture.h"
#include "ClippedTexts.h"
#include "simulator/reports/ListRows.h"
#include "simulator/windows/ShapeLamp.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class TelephoneWindow : public CallDialogsFixture {
protected:
    // The main window on the default timetable, its first tick done, the clock at `minutes` after 4:16.
    MainWindow& startDay(int minutes) {
        MainWindow& f = startAtFullSpeed();
        const int ticks = minutes * 600 / 50;
        for (int k = 0; k < ticks; ++k)
            f.Tick();
        return f;
    }

    // Lets the dialogs' own timers run until `done` holds, with time to spare on a busy machine; false
    // when it never does.
    template <typename Done> static bool waitUntil(Done done) { return QTest::qWaitFor(done, 10000); }

    int station(const char* abbreviation) const {
        for (int k = 1; k <= state.StationCount(); ++k)
            if (state.StationRecords[k].Zkratka == QString::fromUtf8(abbreviation))
                return k;
        return 0;
    }

    // The keys and lamps by their names of the design, which lead to the telephone's links.
    QPushButton* key(const char* name) { return form->Component<QPushButton>(QString::fromLatin1(name)); }
    QColor lamp(const char* name) {
        return form->Component<ShapeLamp>(QString::fromLatin1(name))->brushColor();
    }
};

// The far side of the call as Horní Růžodol's dispatcher keeps it in the records: picking up, and
// accepting the offer once it has been heard.
void hrPicksUp(SimState& s, int hr) {
    TStation& far = s.StationRecords[hr];
    far.ActiveLink = std::uint8_t(FindPhoneLink(far.PhoneLinks, far.PhoneLinkCount, s.CurrentStation));
    s.StationRecords[s.CurrentStation].PartnerAnswered = 1;
}

void hrAccepts(SimState& s, int hr) {
    s.StationRecords[s.CurrentStation].ReplyState = TReplyState::Accepted;
    s.StationRecords[hr].MessageDelivered = 1;
}

TEST_F(TelephoneWindow, OfferToHorniRuzodolWithTheDialog) {
    MainWindow& f = startDay(20); // 4:36, four minutes before 6802 leaves for Horní Růžodol
    TelephoneControls& phone = f.timetablePage->telephone;
    const int hr = station("Hr");
    ASSERT_NE(hr, 0);
    ASSERT_EQ(key("TratTelefon2")->text(), QStringLiteral("Hr"));

    key("TratTelefon2")->click();
    EXPECT_EQ(lamp("Shape3"), QColor(255, 0, 0));
    EXPECT_EQ(lamp("Shape4"), DarkGreenLamp);
    phone.ringKey->click();
    EXPECT_TRUE(phone.ringKey->isChecked());
    phone.handset->click();
    EXPECT_FALSE(phone.handset->isChecked()) << "nobody has answered yet";
    EXPECT_FALSE(outgoingCall.isVisible());

    hrPicksUp(state, hr);
    f.Tick();
    EXPECT_TRUE(phone.handset->isChecked());
    EXPECT_EQ(state.SpeedFactor, 1);
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral("50x zrychlená (zpomaleno při telefonování)")));

    phone.handset->click();
    ASSERT_TRUE(outgoingCall.isVisible());
    EXPECT_EQ(outgoingCall.windowTitle(), QStringLiteral("Telefonát do stanice Tarnovec-Horní Růžodol"));
    EXPECT_EQ(outgoingCall.kindList->count(), 3);
    EXPECT_EQ(outgoingCall.kindList->currentItem()->text(), QStringLiteral("Nabídka vlaku"));
    ASSERT_GE(outgoingCall.trainList->count(), 1);
    EXPECT_EQ(outgoingCall.trainList->item(0)->text(), QStringLiteral("6802"));
    outgoingCall.trainList->setCurrentRow(0);
    EXPECT_EQ(outgoingCall.messageText->text(),
              QStringLiteral("Přijmete vlak 6802 s odjezdem z Tarnovce v 4:40? Novotný."));

    outgoingCall.callButton->click();
    EXPECT_EQ(outgoingCall.answerText->text(), QStringLiteral("Čeká se na odpověď"));
    EXPECT_FALSE(outgoingCall.cancelButton->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return state.StationRecords[hr].MsgKind != TMessageKind::None; }))
        << "the offer goes out";
    EXPECT_EQ(state.StationRecords[hr].MsgKind, TMessageKind::Offer);

    hrAccepts(state, hr);
    f.Tick();
    EXPECT_EQ(outgoingCall.answerText->text(),
              QStringLiteral("Ano, přijímám vlak 6802 s odjezdem z Tarnovce v 4:40. Procházka."));
    EXPECT_EQ(ClippedTexts(outgoingCall), "");
    EXPECT_EQ(CoveredTexts(outgoingCall), "");
    ASSERT_TRUE(outgoingCall.cancelButton->isEnabled());

    // The acceptance is in the traffic log, at the top, and in the entry the timetable list draws.
    const TStation& ta = state.StationRecords[state.CurrentStation];
    const int entry = FindEntryOfTrain(state.StationRecords[hr].MsgTrain, ta.EntryCount(), ta.Entries);
    ASSERT_NE(entry, 0);
    ASSERT_GE(f.trafficLogPage->logList->count(), 1);
    EXPECT_EQ(f.trafficLogPage->logList->item(0)->text(), QString::number(entry));
    EXPECT_EQ(TrafficLogRowTexts(state, state.CurrentStation, entry).lower[1].text,
              ListTimeText(ta.Entries[entry].AcceptanceReceived));
    EXPECT_EQ(ta.Entries[entry].Accepted, 1);
    EXPECT_TRUE(f.timetablePage->timetableList
                    ->findItems(QStringLiteral("'") + QString::number(entry), Qt::MatchExactly)
                    .size() == 1);

    outgoingCall.cancelButton->click();
    EXPECT_FALSE(outgoingCall.isVisible());
    EXPECT_FALSE(phone.handset->isChecked());
    EXPECT_FALSE(phone.ringKey->isChecked());
    EXPECT_EQ(state.StationRecords[hr].ActiveLink, 0);
    f.Tick();
    EXPECT_EQ(lamp("Shape3"), DarkRedLamp);
    EXPECT_EQ(state.SpeedFactor, 50);
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral(" - 50x zrychlená")));
}

// "Předvídaný odjezd" to Vesec, over the line block: the dialog opens with the first train selected and the
// clock's time; a click on that train (already selected) presets its time, a minute on, as a click on any
// train does.
TEST_F(TelephoneWindow, AClickOnTheSelectedTrainPresetsItsPredictedDeparture) {
    MainWindow& f = startDay(34); // 4:50, two minutes after 6302's planned departure for Vesec
    TelephoneControls& phone = f.timetablePage->telephone;
    const int vt = station("Vt");
    ASSERT_NE(vt, 0);
    ASSERT_EQ(key("TratTelefon1")->text(), QStringLiteral("Vt"));
    key("TratTelefon1")->click();
    phone.ringKey->click();
    phone.handset->click();
    hrPicksUp(state, vt);
    f.Tick();
    phone.handset->click();
    ASSERT_TRUE(outgoingCall.isVisible());
    ASSERT_EQ(outgoingCall.kindList->currentItem()->text(), QStringLiteral("Předvídaný odjezd"));
    ASSERT_GE(outgoingCall.trainList->count(), 1);
    ASSERT_EQ(outgoingCall.trainList->currentRow(), 0);
    EXPECT_EQ(outgoingCall.trainList->item(0)->text(), QStringLiteral("6302"));
    EXPECT_EQ(
        (outgoingCall.hourList->currentText() + u':' + outgoingCall.minuteList->currentText()).toStdString(),
        "4:50");

    QListWidget* trains = outgoingCall.trainList;
    QTest::mouseClick(trains->viewport(), Qt::LeftButton, {},
                      trains->visualItemRect(trains->item(0)).center());
    EXPECT_EQ(
        (outgoingCall.hourList->currentText() + u':' + outgoingCall.minuteList->currentText()).toStdString(),
        "4:51");
    EXPECT_EQ(outgoingCall.messageText->text().toStdString(), "Vlak 6302 odjede z Tarnovce v 4:51.");
    outgoingCall.cancelButton->click();
}

// The silent ring underlines the page captions only, never the texts on the pages.
TEST_F(TelephoneWindow, SilentRingUnderlinesOnlyThePageCaptions) {
    MainWindow& f = startDay(1);
    state.Phone.PageCaptionsUnderlined = true;
    key("TratTelefon2")->click(); // any key shows the panel as the model has it
    EXPECT_TRUE(f.pages->tabBar()->font().underline());
    EXPECT_FALSE(f.pages->font().underline());
    const QList<QLabel*> texts = f.pages->findChildren<QLabel*>();
    ASSERT_FALSE(texts.isEmpty());
    for (const QLabel* text : texts)
        EXPECT_FALSE(text->font().underline()) << text->objectName().toStdString();
    state.Phone.PageCaptionsUnderlined = false;
    key("TratTelefon2")->click();
    EXPECT_FALSE(f.pages->tabBar()->font().underline());
}

// The dialog cannot be closed by the window system while its answer is awaited.
TEST_F(TelephoneWindow, TheWindowsCloseIsIgnoredWhileTheAnswerIsAwaited) {
    MainWindow& f = startDay(20);
    TelephoneControls& phone = f.timetablePage->telephone;
    const int hr = station("Hr");
    key("TratTelefon2")->click();
    phone.ringKey->click();
    hrPicksUp(state, hr);
    f.Tick();
    phone.handset->click();
    ASSERT_TRUE(outgoingCall.isVisible());
    outgoingCall.callButton->click();
    outgoingCall.close();
    outgoingCall.reject();
    EXPECT_TRUE(outgoingCall.isVisible());
    ASSERT_TRUE(waitUntil([&] { return state.StationRecords[hr].MsgKind != TMessageKind::None; }))
        << "the offer goes out";
    hrAccepts(state, hr);
    f.Tick();
    outgoingCall.close();
    EXPECT_FALSE(outgoingCall.isVisible());
    EXPECT_EQ(state.StationRecords[state.CurrentStation].CallActive, 0);
}

// The game ends (the main window closes from inside a tick) while a call dialog is open: the dialog
// closes first and its closing touches no record; the data go when the tick is over.
TEST_F(TelephoneWindow, GameOverWhileACallDialogIsOpenClosesItAndTouchesNothing) {
    MainWindow& f = startDay(20);
    TelephoneControls& phone = f.timetablePage->telephone;
    const int hr = station("Hr");
    key("TratTelefon2")->click();
    phone.ringKey->click();
    hrPicksUp(state, hr);
    f.Tick();
    phone.handset->click();
    ASSERT_TRUE(outgoingCall.isVisible());
    {
        MainWindow::BusyScope tick(f);
        f.CloseMainWindow();
        EXPECT_FALSE(outgoingCall.isVisible());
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
    ta.PhoneLinks[2].State = TLinkState::Ringing;
    far.PhoneLinks[1].State = TLinkState::Calling;
    far.ActiveLink = 1;
    far.CallActive = 1;
    far.MsgTrain = std::uint8_t(train);
    far.MsgKind = TMessageKind::ArrivalNotice;
    f.Tick();
    EXPECT_EQ(state.SpeedFactor, 1) << "a ringing line slows the clock";
    const QColor green = lamp("Shape4");
    f.Tick();
    for (int k = 0; k < 5 && lamp("Shape4") == green; ++k)
        f.Tick();
    EXPECT_NE(lamp("Shape4"), green) << "the green lamp blinks";

    key("TratTelefon2")->click();
    ASSERT_TRUE(incomingCall.isVisible());
    EXPECT_EQ(incomingCall.windowTitle(), QStringLiteral("Telefonát ze stanice Tarnovec-Horní Růžodol"));
    EXPECT_EQ(incomingCall.callerWords->text(), QStringLiteral("Čeká se na zprávu."));
    EXPECT_FALSE(incomingCall.acceptButton->isVisible());
    EXPECT_EQ(far.PartnerAnswered, 1);

    // The caller speaks.
    ta.MsgTrain = far.MsgTrain;
    ta.MsgKind = far.MsgKind;
    far.MessageDelivered = 1;
    f.Tick();
    EXPECT_EQ(incomingCall.callerWords->text(),
              QStringLiteral("Vlak 6802 v Tarnovci-Horním Růžodole. Procházka."));
    EXPECT_TRUE(incomingCall.acceptButton->isVisible());
    EXPECT_FALSE(incomingCall.refuseButton->isVisible());
    ASSERT_TRUE(waitUntil([&] { return incomingCall.acceptButton->isEnabled(); }))
        << "the answer can be given";
    EXPECT_EQ(incomingCall.acceptButton->text(),
              QStringLiteral("Vlak 6802 v Tarnovci-Horním Růžodole. Rozuměl Novotný."));
    EXPECT_EQ(ClippedTexts(incomingCall), "");
    EXPECT_EQ(CoveredTexts(incomingCall), "");
    incomingCall.reject();
    EXPECT_TRUE(incomingCall.isVisible()) << "only an answer ends the dialog";
    incomingCall.acceptButton->click();
    EXPECT_TRUE(waitUntil([&] { return !incomingCall.isVisible(); }))
        << "the answer spoken, the dialog closes";
    EXPECT_EQ(far.ReplyState, TReplyState::Accepted);
    EXPECT_NE(ta.Entries[entry].ArrivalNoticeReceived, NoTime);
    EXPECT_FALSE(f.timetablePage->telephone.handset->isChecked());
}

// A whole conversation with Horní Růžodol's simulated dispatcher: the player selects "Hr",
// rings, lifts the handset once the dispatcher has picked up, offers 6802 with the dialog, and the
// dispatcher's acceptance reaches the traffic log and the timetable list's entry.
TEST_F(TelephoneWindow, OfferAcceptedByTheSimulatedDispatcher) {
    MainWindow& f = startDay(20); // 4:36, four minutes before 6802 leaves for Horní Růžodol
    TelephoneControls& phone = f.timetablePage->telephone;
    const int hr = station("Hr");
    key("TratTelefon2")->click();
    phone.ringKey->click();
    ASSERT_TRUE(phone.ringKey->isChecked());
    int ticks = 0;
    while (!phone.handset->isChecked() && ticks++ < 300)
        f.Tick();
    ASSERT_TRUE(phone.handset->isChecked()) << "the dispatcher picks up within seconds";
    phone.handset->click();
    ASSERT_TRUE(outgoingCall.isVisible());
    ASSERT_GE(outgoingCall.trainList->count(), 1);
    EXPECT_EQ(outgoingCall.trainList->item(0)->text(), QStringLiteral("6802"));
    outgoingCall.trainList->setCurrentRow(0);
    outgoingCall.callButton->click();
    ASSERT_TRUE(waitUntil([&] { return state.StationRecords[hr].MsgKind != TMessageKind::None; }))
        << "the offer goes out";
    ticks = 0;
    while (!outgoingCall.cancelButton->isEnabled() && ticks++ < 300)
        f.Tick();
    ASSERT_TRUE(outgoingCall.cancelButton->isEnabled());
    EXPECT_EQ(outgoingCall.answerText->text(),
              QStringLiteral("Ano, přijímám vlak 6802 s odjezdem z Tarnovce v 4:40. Procházka."));

    const TStation& ta = state.StationRecords[state.CurrentStation];
    const int entry = FindEntryOfTrain(ta.MsgTrain, ta.EntryCount(), ta.Entries);
    ASSERT_NE(entry, 0);
    EXPECT_EQ(f.trafficLogPage->logList->item(0)->text(), QString::number(entry));
    EXPECT_EQ(TrafficLogRowTexts(state, state.CurrentStation, entry).lower[1].text,
              ListTimeText(ta.Entries[entry].AcceptanceReceived));
    EXPECT_EQ(f.timetablePage->timetableList
                  ->findItems(QStringLiteral("'") + QString::number(entry), Qt::MatchExactly)
                  .size(),
              1);
    const TStation& far = state.StationRecords[hr];
    const int farEntry = FindEntryOfTrain(ta.MsgTrain, far.EntryCount(), far.Entries);
    EXPECT_NE(far.Entries[farEntry].AcceptanceGiven, NoTime) << "the dispatcher stamped its own entry";

    outgoingCall.cancelButton->click();
    EXPECT_FALSE(outgoingCall.isVisible());
    EXPECT_EQ(far.ActiveLink, 0);
    f.Tick();
    EXPECT_EQ(state.SpeedFactor, 50);
}

} // namespace

// The handset key held down, as the program holds it once the far side has answered, looks pressed: its
// picture fills the key, so the key's face around it changes plainly.
TEST_F(TelephoneWindow, HandsetHeldDownLooksPressed) {
    MainWindow& f = start();
    showAndPaint();
    QToolButton* handset = f.timetablePage->telephone.handset;
    handset->setChecked(false);
    const QImage up = handset->grab().toImage();
    handset->setChecked(true);
    const QImage down = handset->grab().toImage();
    ASSERT_EQ(up.size(), down.size());
    int changed = 0;
    for (int y = 0; y < up.height(); ++y)
        for (int x = 0; x < up.width(); ++x)
            changed += std::abs(qGray(up.pixel(x, y)) - qGray(down.pixel(x, y))) > 60 ? 1 : 0;
    EXPECT_GT(changed, up.width() * up.height() / 5) << changed << " of " << up.width() * up.height();
}
