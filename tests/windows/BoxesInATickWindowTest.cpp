// A box that a tick opens holds the tick until it is answered: it stands over the panel as the tick has
// left it so far, drawn before the box opens.

#include "MainWindowFixture.h"
#include "panel/PanelTestSupport.h"
#include "simulator/network/LineRecords.h"

namespace {

class BoxesInATick : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        copyDefaultTimetable();
    }

    // The window after its first tick's work, the dispatcher panel shown; a route start button blinks, and
    // the next tick turns the blink over: what that tick draws differs from what was shown before it.
    MainWindow& started() {
        MainWindow& f = start();
        tickByHand();
        showAndPaint();
        f.Tick();
        QCoreApplication::processEvents();
        world.dialogs.shown.clear();
        state.RouteStartButtons[1].State = ButtonState::Blinking;
        f.Tick();
        state.SimTenths += (state.BlinkOffset + 4 - state.SimTenths % 5 + 5) % 5;
        return f;
    }

    // While the box is open: whether the panel image is the one drawn anew from the state as it is then.
    void checkWhileShown(MainWindow& f) {
        world.dialogs.whileShown = [&] {
            ++boxes;
            PanelView drawnAnew = f.panelView();
            const QImage fresh = FreshPanelImage(drawnAnew, state);
            shownAsTheTickLeftIt = f.panelView().PanelBitmap == fresh;
            phaseShown = f.panelView().PanelBitmap == fresh && state.BlinkPhase != phaseBefore;
        };
        phaseBefore = state.BlinkPhase;
    }

    int train(int number) const {
        for (int k = 1; k <= state.LiveTrainCount(); ++k)
            if (state.LiveTrains[k].TrainNumber == number)
                return k;
        return 0;
    }

    int boxes = 0;
    bool shownAsTheTickLeftIt = false;
    bool phaseShown = false;
    Byte phaseBefore = 0;
};

// A train due to be placed on its track, which a train occupies: the question which track comes over the
// panel with the blink the tick turned over.
TEST_F(BoxesInATick, TheOccupiedTrackQuestion) {
    MainWindow& f = started();
    int k = 0;
    for (int j = 1; j <= state.LiveTrainCount() && k == 0; ++j) {
        const TTrain& t = state.LiveTrains[j];
        if (t.Placed == 0 && t.CreationType == TCreationType::Placed &&
            state.TrackSections.valid(t.HeadSection))
            k = j;
    }
    ASSERT_NE(k, 0);
    TTrain& t = state.LiveTrains[k];
    t.PlaceTime = state.SimTime;
    state.TrackSections[t.HeadSection].Occupied = 1;
    checkWhileShown(f);
    f.Tick();
    ASSERT_EQ(boxes, 1);
    EXPECT_EQ(world.dialogs.shown[0].kind, QStringLiteral("occupiedTrack"));
    EXPECT_TRUE(shownAsTheTickLeftIt);
    EXPECT_TRUE(phaseShown);
}

// Os 6502 stands on its track past its departure with no dispatch queued.
TEST_F(BoxesInATick, TheMissingDispatchMessage) {
    MainWindow& f = started();
    const int k = train(6502);
    ASSERT_NE(k, 0);
    TTrain& t = state.LiveTrains[k];
    t.PlaceTime = state.SimTime;
    f.Tick();
    ASSERT_EQ(t.Placed, 1) << "placed on its track";
    TStation& tarnovec = state.StationRecords[state.CurrentStation];
    while (tarnovec.Events.count() > 0)
        tarnovec.Events.removeAt(1);
    const int e = FindStationEntry(state, k, state.CurrentStation);
    ASSERT_NE(e, 0);
    state.SimTenths += 10 * 60 * 30; // half an hour on: past its departure
    state.SimTenths += (state.BlinkOffset + 4 - state.SimTenths % 5 + 5) % 5;
    world.dialogs.shown.clear();
    checkWhileShown(f);
    f.Tick();
    ASSERT_GE(boxes, 1);
    EXPECT_TRUE(world.dialogs.texts().join(u' ').contains(QStringLiteral("Není Akce vypravení vlaku")));
    EXPECT_TRUE(shownAsTheTickLeftIt);
    EXPECT_TRUE(phaseShown);
}

// A block post reports a train sent off without the next station's acceptance: the game is over, and its
// message comes over the panel as the tick left it.
TEST_F(BoxesInATick, TheNoAcceptanceMessage) {
    MainWindow& f = started();
    const TStation& sender = state.StationRecords[2];
    ASSERT_GT(sender.EntryCount(), 0);
    ASSERT_EQ(sender.Entries[1].AcceptanceReceived, NoTime);
    TBlockPost& post = state.BlockPostRecords[1];
    ASSERT_NE(post.Line, 0);
    post.Events.append({BlockPostEventCode::ReportPassedTrain, state.SimTime, 2, sender.Entries[1].Train});
    checkWhileShown(f);
    f.Tick();
    ASSERT_EQ(boxes, 1);
    EXPECT_TRUE(world.dialogs.texts()[0].startsWith(QStringLiteral("Vlak odjel bez přijetí")));
    EXPECT_TRUE(shownAsTheTickLeftIt);
    EXPECT_TRUE(phaseShown);
}

} // namespace
