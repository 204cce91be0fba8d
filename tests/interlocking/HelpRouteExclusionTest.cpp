// The help's table of the routes that keep one another from being set, tried pair by pair on the panels:
// each route set (on the dispatcher panel, or on the signal box from its route table), then every route of
// another place chosen and, where the box completes it, worked with its levers. It is set exactly when
// the table lists none of the set routes against it.

#include "interlocking/SignalBoxPanel.h"
#include "simulator/interlocking/MouseDispatch.h"
#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/station/Derivations.h"

#include "DispatcherRouteTable.h"
#include "RouteExclusionTable.h"
#include "SignalBoxRouteTable.h"

#include <algorithm>
#include <optional>

namespace {

class HelpRouteExclusions : public SignalBoxPanel {
protected:
    void SetUp() override {
        startAfresh();
        places = DispatcherPlaces(state);
        choices = RouteChoiceRows(state, places, DispatcherRouteRows(state, places));
        exclusions = RouteExclusions(state, places, choices);
        boxRows = SignalBoxRouteRows(state);
    }
    void startAfresh() {
        SignalBoxPanel::SetUp();
        giveStationWithSignalBox();
        SetSwitchesFromLevers(state);
        show(StationPanel::Dispatcher);
    }

    // The clicks of these many cases are not drawn one by one; the panel is drawn whole once at the end.
    void press(Qt::MouseButton button, int x, int y) {
        PanelMouseDown(state, random, button, x, y);
        PanelMouseUp(state, button);
    }
    template <typename Element> void press(const Element& element, Qt::MouseButton button = Qt::LeftButton) {
        press(button, element.X, element.Y);
    }
    void show(StationPanel panel) { ChangeShownPanel(state, panel); }

    // A junction's route takes an end of each group: the first of the other group that no set route
    // keeps from being set, else its first.
    std::optional<std::size_t> partnerOf(std::size_t c, const std::vector<std::size_t>& set) const {
        const TRouteStartButton& start = state.RouteStartButtons[choices[c].start];
        if (start.List2Count == 0)
            return std::nullopt;
        std::optional<std::size_t> first;
        for (std::size_t k = 0; k < choices.size(); ++k) {
            if (choices[k].start != choices[c].start || choices[k].list == choices[c].list)
                continue;
            if (!first)
                first = k;
            if (std::none_of(set.begin(), set.end(), [&](std::size_t q) { return excludes(q, k); }))
                return k;
        }
        return first;
    }
    bool excludes(std::size_t q, std::size_t h) const {
        return std::count(exclusions[h].begin(), exclusions[h].end(), q) != 0;
    }

    const SignalBoxRouteRow& boxRow(const RouteChoiceRow& choice) const {
        const auto row = std::find_if(boxRows.begin(), boxRows.end(), [&](const SignalBoxRouteRow& r) {
            return r.startButton == choice.start && r.endButton == choice.endButton;
        });
        return *row;
    }
    bool hasBoxRow(const RouteChoiceRow& choice) const {
        return std::any_of(boxRows.begin(), boxRows.end(), [&](const SignalBoxRouteRow& r) {
            return r.startButton == choice.start && r.endButton == choice.endButton;
        });
    }

    // The route of `ends` chosen on the dispatcher panel and, where the box completes it, worked with the
    // box's levers as its route table says; true when it is set.
    bool setRoute(const std::vector<std::size_t>& ends) {
        const RouteChoiceRow& first = choices[ends.front()];
        press(state.RouteStartButtons[first.start]);
        for (const std::size_t k : ends)
            press(state.RouteEndButtons[choices[k].endButton]);
        if (hasBoxRow(first)) {
            show(StationPanel::SignalBox);
            for (const std::size_t k : ends)
                for (const SwitchLeverSetting& setting : boxRow(choices[k]).switchLevers)
                    if (state.SwitchLevers[setting.lever].Turned != setting.turned)
                        press(state.SwitchLevers[setting.lever]);
            runSeconds(5.0);
            for (const std::size_t k : ends)
                press(state.RouteLockLevers[boxRow(choices[k]).routeLockLever]);
            press(state.RouteSetLevers[boxRow(first).routeSetLever]);
            show(StationPanel::Dispatcher);
        }
        return std::all_of(ends.begin(), ends.end(), [&](std::size_t k) {
            return state.Routes[choices[k].route].State == RouteState::Set;
        });
    }

    // Takes a route that was tried back: a choice still open with the right button on its start, a
    // chosen or set route with the emergency cancel of its place; the switches come back to their levers.
    void takeBack(const RouteChoiceRow& choice) {
        if (state.SelectingStart != 0)
            press(state.RouteStartButtons[state.SelectingStart], Qt::RightButton);
        if (state.RouteStartButtons[choice.start].State != ButtonState::Dark) {
            const TEmergencyCancelButton& cancel = emergencyCancelOf(choice.start);
            press(cancel, Qt::RightButton);
            press(cancel);
            press(cancel, Qt::RightButton);
        }
        runSeconds(5.0);
    }
    const TEmergencyCancelButton& emergencyCancelOf(int start) const {
        for (int k = 1; k <= state.EmergencyCancelButtons.count(); ++k)
            if (state.EmergencyCancelButtons[k].StartA == start ||
                state.EmergencyCancelButtons[k].StartB == start)
                return state.EmergencyCancelButtons[k];
        return state.EmergencyCancelButtons[1];
    }
    std::vector<int> routesNotFree() const {
        std::vector<int> routes;
        for (int r = 1; r <= state.Routes.count(); ++r)
            if (state.Routes[r].State != RouteState::Free)
                routes.push_back(r);
        return routes;
    }
    QString name(std::size_t k) const {
        const RouteChoiceRow& c = choices[k];
        return QStringLiteral("%1 %2 -> %3 %4")
            .arg(places[c.place].name, StartButtonCaption(state, c.start), c.endTrack, c.variant);
    }

    std::vector<DispatcherPlace> places;
    std::vector<RouteChoiceRow> choices;
    std::vector<std::vector<std::size_t>> exclusions;
    std::vector<SignalBoxRouteRow> boxRows;
};

TEST_F(HelpRouteExclusions, EveryRouteSetKeepsOffExactlyTheRoutesTheTableNames) {
    ASSERT_FALSE(choices.empty());
    int kept = 0;
    int allowed = 0;
    for (std::size_t q = 0; q < choices.size(); ++q) {
        std::vector<std::size_t> set{q};
        if (const auto partner = partnerOf(q, {}))
            set.push_back(*partner);
        ASSERT_TRUE(setRoute(set)) << name(q).toStdString() << " is set on a station at rest";
        const std::vector<int> held = routesNotFree();
        for (std::size_t h = 0; h < choices.size(); ++h) {
            if (choices[h].place == choices[q].place)
                continue;
            std::vector<std::size_t> tried{h};
            if (const auto partner = partnerOf(h, set))
                tried.push_back(*partner);
            bool expectKept = false;
            for (const std::size_t t : tried)
                for (const std::size_t s : set)
                    expectKept = expectKept || excludes(s, t);
            const bool wasSet = setRoute(tried);
            EXPECT_EQ(wasSet, !expectKept)
                << name(h).toStdString() << " with " << name(q).toStdString() << " set";
            (expectKept ? kept : allowed) += 1;
            takeBack(choices[h]);
            ASSERT_EQ(routesNotFree(), held) << "after " << name(h).toStdString();
        }
        takeBack(choices[q]);
        ASSERT_TRUE(routesNotFree().empty()) << "after " << name(q).toStdString();
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(allowed, 0);
}

// The help's example: M "Odj." to track 116 with CH "Vj." to track 105 set. Chosen up to its start, the
// choice is taken back with the right button and nothing is counted; chosen to its end, it stays only
// chosen, also once CH's route is gone, the right button no longer takes it back, and only M's emergency
// cancel frees it, counted once.
TEST_F(HelpRouteExclusions, ARouteLeftChosenWaitsForItsEmergencyCancel) {
    const auto find = [&](const QString& placeName, bool departure, const QString& track) {
        for (std::size_t k = 0; k < choices.size(); ++k)
            if (places[choices[k].place].name == placeName && choices[k].endTrack == track &&
                choices[k].variant.isEmpty() &&
                (choices[k].start == places[choices[k].place].departureStart) == departure)
                return k;
        return choices.size();
    };
    const std::size_t m = find(QStringLiteral("M"), true, QStringLiteral("116"));
    const std::size_t ch = find(QStringLiteral("CH"), false, QStringLiteral("105"));
    ASSERT_LT(m, choices.size());
    ASSERT_LT(ch, choices.size());
    EXPECT_TRUE(excludes(ch, m));
    ASSERT_TRUE(setRoute({ch}));

    const RouteChoiceRow& out = choices[m];
    press(state.RouteStartButtons[out.start]);
    EXPECT_EQ(state.RouteStartButtons[out.start].State, ButtonState::Blinking);
    press(state.RouteStartButtons[out.start], Qt::RightButton);
    EXPECT_EQ(state.RouteStartButtons[out.start].State, ButtonState::Dark);
    EXPECT_EQ(state.Routes[out.route].State, RouteState::Free);

    const TEmergencyCancelButton& cancelM = emergencyCancelOf(out.start);
    const int counted = state.CancelCounters[cancelM.Counter].Count;
    EXPECT_FALSE(setRoute({m}));
    EXPECT_EQ(state.Routes[out.route].State, RouteState::Chosen);
    EXPECT_EQ(state.RouteStartButtons[out.start].State, ButtonState::Blinking);
    EXPECT_EQ(state.RouteEndButtons[out.endButton].State, ButtonState::Blinking);
    takeBack(choices[ch]);
    EXPECT_EQ(state.Routes[choices[ch].route].State, RouteState::Free);
    press(state.RouteStartButtons[out.start], Qt::RightButton);
    press(state.RouteStartButtons[out.start]);
    press(state.RouteEndButtons[out.endButton]);
    EXPECT_EQ(state.Routes[out.route].State, RouteState::Chosen) << "nothing sets it again";
    EXPECT_EQ(state.CancelCounters[cancelM.Counter].Count, counted);
    takeBack(out);
    EXPECT_EQ(state.Routes[out.route].State, RouteState::Free);
    EXPECT_EQ(state.RouteStartButtons[out.start].State, ButtonState::Dark);
    EXPECT_EQ(state.CancelCounters[cancelM.Counter].Count, counted + 1);
}

} // namespace
