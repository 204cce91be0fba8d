// An end button that blinks for a route already chosen takes no second choice: on the default day, with
// J Odj → 2 chosen for Os 6502 and waiting for the box, "Odj." of E and the left end of track 2 leave E
// blinking and waiting, no other start can be chosen and the box's levers do not finish E's route. The
// help's way out: a right click on E's start cancels the choice and counts nothing; once J's route is gone
// the same clicks choose E's route.

#include "WorkedTrainsFixture.h"

namespace {

class TakenEndButtonWindow : public WorkedTrainsFixture {};

} // namespace

TEST_F(TakenEndButtonWindow, AnEndButtonOfAnotherRouteTakesNoSecondChoiceUntilThatRouteIsGone) {
    startDay();
    const DispatcherRouteRow& j2 = route(QStringLiteral("J"), QStringLiteral("2"));
    const DispatcherRouteRow& e2 = route(QStringLiteral("E"), QStringLiteral("2"));
    const DispatcherRouteRow& e410 = route(QStringLiteral("E"), QStringLiteral("410"));
    ASSERT_EQ(e2.endButton, j2.endButton) << "J and E share the left end of track 2";
    const int j = place(QStringLiteral("J")).departureStart;
    const int e = place(QStringLiteral("E")).departureStart;
    const int v = place(QStringLiteral("V")).departureStart;
    chooseRoute(j, j2);
    ASSERT_EQ(state.Routes[j2.route].State, RouteState::Chosen);
    ASSERT_EQ(state.RouteEndButtons[j2.endButton].State, ButtonState::Blinking);

    // E's start blinks; the left end of 2 is only pressed, and E waits for it.
    click(state.RouteStartButtons[e]);
    EXPECT_EQ(state.RouteStartButtons[e].State, ButtonState::Blinking);
    click(state.RouteEndButtons[e2.endButton]);
    EXPECT_EQ(state.Routes[e2.route].State, RouteState::Free);
    EXPECT_EQ(state.SelectingStart, e) << "E still waits for its ends";
    EXPECT_EQ(state.RouteStartButtons[e].State, ButtonState::Blinking);
    // V's start takes no click, and the box does not finish E's route.
    click(state.RouteStartButtons[v]);
    EXPECT_EQ(state.RouteStartButtons[v].State, ButtonState::Dark);
    showSignalBox();
    const SignalBoxRouteRow& box2 = boxRoute(QStringLiteral("E"), true, QStringLiteral("2"));
    click(state.RouteLockLevers[box2.routeLockLever]);
    EXPECT_EQ(state.Routes[e2.route].State, RouteState::Free);
    showDispatcher();

    // The way out: the right button on E's blinking start; J's route stays as it was, nothing is counted.
    int counted = 0;
    for (int k = 1; k <= state.CancelCounters.count(); ++k)
        counted += state.CancelCounters[k].Count;
    click(state.RouteStartButtons[e], Qt::RightButton);
    EXPECT_EQ(state.RouteStartButtons[e].State, ButtonState::Dark);
    EXPECT_EQ(state.SelectingStart, 0);
    EXPECT_EQ(state.Routes[j2.route].State, RouteState::Chosen);
    EXPECT_EQ(state.RouteEndButtons[j2.endButton].State, ButtonState::Blinking);
    int countedAfter = 0;
    for (int k = 1; k <= state.CancelCounters.count(); ++k)
        countedAfter += state.CancelCounters[k].Count;
    EXPECT_EQ(countedAfter, counted);

    // J's route cancelled with "NR J" (counted): the end goes dark and E's route is chosen with it.
    for (int k = 1; k <= state.EmergencyCancelButtons.count(); ++k) {
        const TEmergencyCancelButton& nr = state.EmergencyCancelButtons[k];
        if (nr.StartA == j || nr.StartB == j) {
            click(nr, Qt::RightButton);
            click(nr);
        }
    }
    EXPECT_EQ(state.Routes[j2.route].State, RouteState::Free);
    EXPECT_EQ(state.RouteEndButtons[j2.endButton].State, ButtonState::Dark);
    chooseOverJunction(e, e2, e410);
    EXPECT_EQ(state.Routes[e2.route].State, RouteState::Chosen);
    EXPECT_EQ(state.RouteEndButtons[e2.endButton].State, ButtonState::Blinking);

    const QString help = helpSection(QStringLiteral("obsazene-koncove"));
    for (const QString& words :
         {QStringLiteral("levé koncové tlačítko koleje 2, tlačítko se jen zamáčkne"),
          QStringLiteral("žádné jiné začáteční tlačítko nejde zvolit"),
          QStringLiteral("Klikněte pravým tlačítkem na blikající začáteční tlačítko nové volby"),
          QStringLiteral("nic se nezapočítá")})
        EXPECT_TRUE(help.contains(words)) << words.toStdString();
}
