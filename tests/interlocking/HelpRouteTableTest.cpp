#include "interlocking/SignalBoxPanel.h"
#include "simulator/interlocking/MouseDispatch.h"
#include "simulator/station/Derivations.h"

#include "SignalBoxRouteTable.h"

#include <algorithm>

namespace {

// The help's route table, followed by a trainee lever by lever, sets every route it lists and clears its
// signal: a row that names a wrong lever or a wrong position leaves the route chosen.
class HelpRouteTable : public SignalBoxPanel {
protected:
    template <typename Lever> void click(const Lever& lever) {
        PanelClick(state, random, Qt::LeftButton, lever.X, lever.Y);
    }
    void turnSwitchLevers(const SignalBoxRouteRow& row) {
        for (const SwitchLeverSetting& setting : row.switchLevers) {
            ASSERT_TRUE(state.SwitchLevers.valid(setting.lever)) << "a switch of the route has no lever";
            if (state.SwitchLevers[setting.lever].Turned != setting.turned)
                clickSwitchLever(setting.lever);
        }
        runSeconds(5.0);
    }
    // The row a two-list start's route is chosen with: the first route of its other list.
    const SignalBoxRouteRow* partnerRow(const std::vector<SignalBoxRouteRow>& rows,
                                        const SignalBoxRouteRow& row) {
        if (state.RouteStartButtons[row.startButton].List2Count == 0)
            return nullptr;
        for (const SignalBoxRouteRow& other : rows)
            if (other.startButton == row.startButton && other.list != row.list)
                return &other;
        return nullptr;
    }
};

TEST_F(HelpRouteTable, EveryRowFollowedSetsItsRouteAndClearsItsSignal) {
    const std::vector<SignalBoxRouteRow> rows = SignalBoxRouteRows(state);
    ASSERT_FALSE(rows.empty());
    for (const SignalBoxRouteRow& row : rows) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 -> %3").arg(row.place, row.startLabel, row.endTrack).toStdString());
        SetUp();
        giveStationWithSignalBox();
        SetSwitchesFromLevers(state);
        const SignalBoxRouteRow* partner = partnerRow(rows, row);
        showPanel(StationPanel::Dispatcher);
        clickStart(row.startButton);
        clickEnd(row.endButton);
        if (partner != nullptr)
            clickEnd(partner->endButton);
        ASSERT_EQ(state.Routes[row.route].State, RouteState::Chosen);

        showPanel(StationPanel::SignalBox);
        ASSERT_NO_FATAL_FAILURE(turnSwitchLevers(row));
        if (partner != nullptr) {
            ASSERT_NO_FATAL_FAILURE(turnSwitchLevers(*partner));
        }
        ASSERT_TRUE(state.RouteLockLevers.valid(row.routeLockLever));
        click(state.RouteLockLevers[row.routeLockLever]);
        if (partner != nullptr)
            click(state.RouteLockLevers[partner->routeLockLever]);
        ASSERT_EQ(state.Routes[row.route].State, RouteState::Locked);
        click(state.RouteSetLevers[row.routeSetLever]);
        EXPECT_EQ(state.Routes[row.route].State, RouteState::Set);
        click(state.SignalClearLevers[row.signalClearLever]);
        EXPECT_EQ(state.SignalBoxElements[state.SignalClearLevers[row.signalClearLever].Element].State,
                  IndicationState::Route);
        EXPECT_EQ(state.ReleaseLevers[row.releaseLever].StartButton, row.startButton);
    }
}

// Each start the box works is named by its place and caption once, the two starts of a place apart.
TEST_F(HelpRouteTable, EveryStartOfTheBoxHasItsOwnName) {
    std::vector<QString> names;
    for (int k = 1; k <= state.ReleaseLevers.count(); ++k) {
        const int start = state.ReleaseLevers[k].StartButton;
        const QString place = StartButtonPlace(state, start);
        const QString caption = StartButtonCaption(state, start);
        EXPECT_FALSE(place.isEmpty()) << "start " << start;
        EXPECT_TRUE(caption == QStringLiteral("Vj.") || caption.startsWith(QStringLiteral("Odj")))
            << "start " << start;
        const QString name = place + QLatin1Char(' ') + caption.left(2);
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name.toStdString();
        names.push_back(name);
    }
}

} // namespace
