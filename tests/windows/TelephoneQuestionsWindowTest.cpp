// What the help says of the telephone as the day works it, after Os 6502: an offer turned down with
// "Nikoliv, čekejte." comes again about two minutes later, and a second train of the same neighbour as soon
// as it is due; between the calls the line key can be taken, which holds the neighbour's calls off until
// the user's own call is over. The user's own call answered by the far side holds the handset down and
// every line key dead, a ringing one too, until the handset is clicked and "Telefonát do" closed.

#include "WorkedTrainsFixture.h"

#include <map>

namespace {

class TelephoneQuestionsWindow : public WorkedTrainsFixture {};

} // namespace

TEST_F(TelephoneQuestionsWindow, AnOfferTurnedDownComesAgainAndTheLineKeyGetsThroughBetween) {
    startDay();
    ASSERT_NO_FATAL_FAILURE(workOs6502());

    // Jeřmanice offers Os 6501 at about 4:57; turned down, it offers it again about two minutes later,
    // each time with the departure it can still make.
    EXPECT_TRUE(openRinging(3).contains(QStringLiteral("Přijmete vlak 6501 s odjezdem z Jeřmanic v 5:00?")));
    const double first = state.SimTime;
    turnDown();
    EXPECT_TRUE(tickUntil([&] { return phoneFree(); }, 10)) << "the telephone is free at once";
    EXPECT_TRUE(openRinging(3).contains(QStringLiteral("Přijmete vlak 6501 s odjezdem z Jeřmanic v ")));
    EXPECT_NEAR(state.SimTime - first, 2 * OneMinute, 15 * OneSecond);
    turnDown();

    // Right after the call the key "Jř" is taken: while it is selected Jeřmanice does not call, and
    // "Vyzvánění" gets through to it.
    ASSERT_TRUE(tickUntil([&] { return phoneFree(); }, 10));
    lineKey(3)->click();
    const double selected = state.SimTime;
    ASSERT_TRUE(tickUntil([&] { return state.SimTime > selected + 4 * OneMinute; }));
    EXPECT_FALSE(rings(3)) << "Jeřmanice waits while the line is selected";
    TelephoneControls& phone = form->timetablePage->telephone;
    phone.ringKey->click();
    for (int n = 0; n < 300 && !phone.handset->isChecked(); ++n)
        tick();
    ASSERT_TRUE(phone.handset->isChecked());
    phone.handset->click();
    EXPECT_TRUE(outgoingCall.isVisible());
    closeCall();
    const double closed = state.SimTime;
    EXPECT_TRUE(openRinging(3).contains(QStringLiteral("Přijmete vlak 6501")));
    EXPECT_LT(state.SimTime, closed + OneMinute) << "the offer comes again soon after";
    turnDown();

    // From 5:11 Jeřmanice has Pn 66101 to offer as well: each train turned down comes again two minutes
    // after its refusal, and the other one in between, the moment it is due, seconds after the last call.
    ASSERT_TRUE(tickUntilTime(5, 10));
    std::map<QString, double> refused;
    double lastCall = state.SimTime;
    double shortestGap = 1.0;
    while (state.SimTime < at(5, 20)) {
        const QString words = openRinging(3);
        const QString train = words.contains(QStringLiteral("vlak 66101"))  ? QStringLiteral("66101")
                              : words.contains(QStringLiteral("vlak 6501")) ? QStringLiteral("6501")
                                                                            : words;
        if (const auto before = refused.find(train); before != refused.end()) {
            EXPECT_NEAR(state.SimTime - before->second, 2 * OneMinute, 15 * OneSecond) << train.toStdString();
        }
        shortestGap = std::min(shortestGap, state.SimTime - lastCall);
        turnDown();
        refused[train] = lastCall = state.SimTime;
    }
    EXPECT_EQ(refused.size(), 2U);
    EXPECT_LT(shortestGap, 30 * OneSecond);
    const QString section = helpSection(QStringLiteral("odmitnuti"));
    for (const QString& words :
         {QStringLiteral("nabídne znovu asi za dvě minuty"),
          QStringLiteral("klidně pár sekund po předchozím hovoru"),
          QStringLiteral("Jeřmanice od 5:11 Os 6501 a Pn 66101"),
          QStringLiteral(
              "Dokud je linka zvolená (svítí nad ní červená kontrolka), soused vám po ní nezavolá")})
        EXPECT_TRUE(section.contains(words)) << words.toStdString();
}

TEST_F(TelephoneQuestionsWindow, TheHandsetHeldDownKeepsEveryLineKeyDeadUntilItIsClicked) {
    startDay();
    ASSERT_NO_FATAL_FAILURE(workOs6502());
    TelephoneControls& phone = form->timetablePage->telephone;

    // Only selected, a key keeps no other from answering: "Mn" selected, Jeřmanice's ringing key opens
    // its call.
    ASSERT_TRUE(tickUntilTime(4, 50));
    lineKey(4)->click();
    EXPECT_FALSE(phone.ringKey->isChecked());
    EXPECT_TRUE(openRinging(3).contains(QStringLiteral("Přijmete vlak 6501")));
    EXPECT_TRUE(incomingCall.isVisible());
    turnDown();
    ASSERT_TRUE(tickUntil([&] { return phoneFree(); }, 10));

    // "Vyzvánění" to Mníšek: once Mníšek answers, the program holds the handset and "Vyzvánění" down.
    phone.ringKey->click();
    for (int n = 0; n < 300 && !phone.handset->isChecked(); ++n)
        tick();
    ASSERT_TRUE(phone.handset->isChecked());
    EXPECT_TRUE(phone.ringKey->isChecked());
    // Jeřmanice rings meanwhile: its key does nothing, however long the handset stays down.
    ASSERT_TRUE(tickUntil([&] { return rings(3); }, 20000));
    const double ringing = state.SimTime;
    lineKey(3)->click();
    ASSERT_TRUE(tickUntil([&] { return state.SimTime > ringing + 3 * OneMinute; }));
    lineKey(3)->click();
    tick();
    QCoreApplication::processEvents();
    EXPECT_FALSE(incomingCall.isVisible());
    EXPECT_TRUE(phone.handset->isChecked()) << "Mníšek still waits";
    // The handset opens "Telefonát do"; closed with "Zrušit", the ringing key opens Jeřmanice's call.
    phone.handset->click();
    ASSERT_TRUE(outgoingCall.isVisible());
    closeCall();
    EXPECT_TRUE(openRinging(3).contains(QStringLiteral("Přijmete vlak 6501")));
    EXPECT_TRUE(incomingCall.isVisible());
    turnDown();
    const QString section = helpSection(QStringLiteral("prichozi"));
    for (const QString& words :
         {QStringLiteral("otevře klávesa volající linky hovor jako obvykle"),
          QStringLiteral("nic neudělá žádná klávesa linky"), QStringLiteral("Klikněte nejdřív na sluchátko")})
        EXPECT_TRUE(section.contains(words)) << words.toStdString();
}
