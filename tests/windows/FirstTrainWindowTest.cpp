// The first train of the help's walk-through, worked on the main window as a trainee works it from the
// help: Os 6502 leaves track 2 for Jeřmanice over a route that the signal box completes with the levers
// the help's route table names.

#include "MainWindowFixture.h"
#include "PanelClicks.h"
#include "SignalBoxRouteTable.h"
#include "simulator/reports/ListRows.h"
#include "simulator/windows/PanelPaintBox.h"

#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>

namespace {

class FirstTrainWindow : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        copyDefaultTimetable();
    }

    // A click on the panel at a point of the panel image.
    void click(Qt::MouseButton button, int x, int y) { ClickImagePixel(*form->paintBox, button, {x, y}); }
    template <typename Element> void click(const Element& element, Qt::MouseButton button = Qt::LeftButton) {
        click(button, element.X, element.Y);
    }

    // Ticks until `done` holds, at most `limit` ticks; false when it never does.
    template <typename Done> bool tickUntil(Done done, int limit) {
        for (int tick = 0; tick < limit && !done(); ++tick)
            form->Tick();
        QCoreApplication::processEvents();
        return done();
    }
};

} // namespace

TEST_F(FirstTrainWindow, Os6502LeavesOverTheRouteTheHelpDescribes) {
    MainWindow& f = start();
    tickByHand();
    showAndPaint();
    f.Tick();
    QCoreApplication::processEvents();
    ASSERT_EQ(state.ActivePanel, StationPanel::Dispatcher);

    // Looking round: the first row of the timetable list is Os 6502, leaving at 4:30 from track 2 for Jř.
    ASSERT_GT(f.timetablePage->timetableList->count(), 0);
    const int entry = f.timetablePage->timetableList->item(0)->text().mid(1).toInt();
    const auto rowTexts = [&] {
        QStringList texts;
        for (const ListCell& cell : TimetableRowTexts(state, state.CurrentStation, entry, true).columns)
            texts << cell.text.trimmed();
        return texts;
    };
    // The train standing on its track shows in the column "Kolej" once it has been placed.
    ASSERT_TRUE(tickUntil([&] { return !rowTexts()[13].isEmpty(); }, 100));
    const QStringList texts = rowTexts();
    EXPECT_EQ(texts[1], QStringLiteral("Os 6502"));
    EXPECT_TRUE(texts.contains(QStringLiteral("4:30")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Jř")));
    EXPECT_EQ(texts[13], QStringLiteral("2"));

    // The exit route chosen: "Odj" of J, then the white end button of track 2: the route is chosen for the
    // box.
    const std::vector<SignalBoxRouteRow> rows = SignalBoxRouteRows(state);
    const auto row = std::find_if(rows.begin(), rows.end(), [](const SignalBoxRouteRow& r) {
        return r.place == QStringLiteral("J") && r.startLabel.startsWith(QStringLiteral("Odj")) &&
               r.endTrack == QStringLiteral("2");
    });
    ASSERT_NE(row, rows.end());
    click(state.RouteStartButtons[row->startButton]);
    click(state.RouteEndButtons[row->endButton]);
    ASSERT_EQ(state.Routes[row->route].State, RouteState::Chosen);

    // The route finished on the box: the switch levers of the row, then its lock, set and signal-clear
    // levers.
    f.menu.signalBox->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(state.ActivePanel, StationPanel::SignalBox);
    for (const SwitchLeverSetting& setting : row->switchLevers)
        if (state.SwitchLevers[setting.lever].Turned != setting.turned)
            click(state.SwitchLevers[setting.lever]);
    ASSERT_TRUE(tickUntil([&] { return state.MovingSwitchCount == 0; }, 100)) << "the switches come over";
    click(state.RouteLockLevers[row->routeLockLever]);
    EXPECT_EQ(state.Routes[row->route].State, RouteState::Locked);
    click(state.RouteSetLevers[row->routeSetLever]);
    EXPECT_EQ(state.Routes[row->route].State, RouteState::Set);
    click(state.SignalClearLevers[row->signalClearLever]);
    EXPECT_EQ(state.SignalBoxElements[state.SignalClearLevers[row->signalClearLever].Element].State,
              IndicationState::Route);
    f.menu.dispatcherPanel->trigger();
    QCoreApplication::processEvents();

    // The departure: at 4:30 the train enters the route; once the lamps of the line show it, the release
    // lever frees the route and the blinking group cancel of J takes it down.
    f.menu.SpeedItem(50)->trigger();
    const TReleaseLever& release = state.ReleaseLevers[row->releaseLever];
    ASSERT_TRUE(tickUntil(
        [&] { return state.ReleaseLampPairs[release.LampPair].State == ReleaseLampState::RedWhite; }, 400));
    f.menu.signalBox->trigger();
    QCoreApplication::processEvents();
    click(release, Qt::RightButton);
    EXPECT_EQ(state.Routes[row->route].State, RouteState::Released);
    f.menu.dispatcherPanel->trigger();
    QCoreApplication::processEvents();
    const int group = state.RouteStartButtons[row->startButton].Group;
    EXPECT_EQ(state.GroupCancelButtons[group].State, GroupCancelState::Blinking);
    click(state.GroupCancelButtons[group]);
    EXPECT_EQ(state.Routes[row->route].State, RouteState::Free);
    EXPECT_EQ(state.GroupCancelButtons[group].State, GroupCancelState::Dark);
}
