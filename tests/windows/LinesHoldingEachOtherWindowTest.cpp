// Jeřmanice calls over the line that carries Pilínkov's block post, and the keeper is in each of its calls:
// on the day from 9:45, with Jeřmanice ringing, "Vyzvánění" on the selected line "Pi" does nothing; once
// Jeřmanice's offers are turned down and its lamp no longer blinks, the same line rings the keeper. The
// telephone is on the page "Jízdní řád" only.

#include "LateDayFixture.h"

#include <QTabWidget>

namespace {

class LinesHoldingEachOtherWindow : public LateDayFixture {};

} // namespace

TEST_F(LinesHoldingEachOtherWindow, JermaniceRingingKeepsTheKeeperFromBeingRung) {
    startLateDay(9, 45);
    form->menu.SpeedItem(1)->trigger();
    tick();
    ASSERT_TRUE(rings(3)) << "Jeřmanice rings";
    TelephoneControls& phone = form->timetablePage->telephone;

    // "Pi" selected, "Vyzvánění": nothing, however long.
    key(QStringLiteral("HlaskaTelefon1"))->click();
    ASSERT_EQ(ta().PostLinks[1].State, TLinkState::Calling);
    for (int n = 0; n < 100; ++n) {
        phone.ringKey->click();
        EXPECT_FALSE(phone.ringKey->isChecked());
        EXPECT_EQ(ta().CallActive, 0);
        tick();
    }
    ASSERT_TRUE(rings(3));
    const TBlockPost& keeper = state.BlockPostRecords[ta().PostLinks[1].Other];
    EXPECT_NE(keeper.Engaged, TEngaged::Free) << "the keeper is in Jeřmanice's call";

    // Jeřmanice's offers turned down until its lamp no longer blinks after the call; "Pi" stays selected and
    // "Vyzvánění" rings the keeper, whose call opens "Telefonát do hlásky Pilínkov".
    for (int n = 0; n < 40 && rings(3); ++n) {
        EXPECT_TRUE(openRinging(3).contains(QStringLiteral("Přijmete vlak")));
        turnDown();
        // The call ends with Jeřmanice's hang-up; a train of its own it offers a few ticks after.
        ASSERT_TRUE(tickUntil([&] { return ta().ActiveLink == 0 && phoneFree(); }));
        for (int k = 0; k < 5; ++k)
            tick();
    }
    ASSERT_FALSE(rings(3));
    EXPECT_EQ(ta().PostLinks[1].State, TLinkState::Calling) << "still selected";
    phone.ringKey->click();
    EXPECT_TRUE(phone.ringKey->isChecked());
    for (int n = 0; n < 300 && !phone.handset->isChecked(); ++n)
        tick();
    ASSERT_TRUE(phone.handset->isChecked()) << "the keeper answers";
    phone.handset->click();
    ASSERT_TRUE(outgoingCall.isVisible());
    EXPECT_EQ(outgoingCall.windowTitle(), QStringLiteral("Telefonát do hlásky Pilínkov"));
    closeCall();

    const QString help = helpSection(QStringLiteral("stavy-telefonu"));
    for (const QString& words : {QStringLiteral("Jeřmanice a hláskař drží jeden druhého"),
                                 QStringLiteral("„Vyzvánění“ na zvolenou linku „Pi“ nic neudělá"),
                                 QStringLiteral("linka „Pi“ zůstane zvolená")})
        EXPECT_TRUE(help.contains(words)) << words.toStdString();
}

// The telephone shows on "Jízdní řád" only; the other pages hide it, and a ring is told by the pages'
// captions.
TEST_F(LinesHoldingEachOtherWindow, TheTelephoneIsOnTheTimetablePageOnly) {
    startLateDay(9, 45);
    tick();
    TelephoneControls& phone = form->timetablePage->telephone;
    EXPECT_TRUE(phone.ringKey->isVisible());
    form->pages->setCurrentWidget(form->trackPage);
    QCoreApplication::processEvents();
    EXPECT_FALSE(phone.ringKey->isVisible());
    EXPECT_FALSE(lineKey(1)->isVisible());
    form->pages->setCurrentWidget(form->timetablePage);
    QCoreApplication::processEvents();
    EXPECT_TRUE(lineKey(1)->isVisible());
    EXPECT_TRUE(helpSection(QStringLiteral("telefon"))
                    .contains(QStringLiteral(
                        "na záložkách „Koleje“, „Dopravní deník“ a „Zkratky“ telefon není vidět")));
}
