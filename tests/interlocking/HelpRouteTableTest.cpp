#include "interlocking/SignalBoxPanel.h"
#include "simulator/interlocking/MouseDispatch.h"
#include "simulator/station/Derivations.h"

#include "DispatcherRouteTable.h"
#include "SignalBoxRouteTable.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

// The help's route table, followed by a trainee lever by lever, sets every route it lists and clears its
// signal: a row that names a wrong lever or a wrong position leaves the route chosen.
class HelpRouteTable : public SignalBoxPanel {
protected:
    template <typename Lever> void click(const Lever& lever) {
        PanelClick(state, view, random, Qt::LeftButton, lever.X, lever.Y);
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

// With a train on the row's own track the levers lock and set the route all the same; the signal-clear
// lever clears its signal where the train leaves that track and does nothing where it runs onto it, as the
// help's "Cesta na obsazenou kolej" says.
TEST_F(HelpRouteTable, EveryRowFollowedSetsItsRouteAndClearsItsSignal) {
    const std::vector<SignalBoxRouteRow> rows = SignalBoxRouteRows(state);
    ASSERT_FALSE(rows.empty());
    int stayedAtStop = 0;
    for (const SignalBoxRouteRow& row : rows)
        for (const bool occupied : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2 -> %3%4")
                             .arg(row.place, row.startLabel, row.endTrack,
                                  occupied ? QStringLiteral(", occupied") : QString())
                             .toStdString());
            SetUp();
            giveStationWithSignalBox();
            SetSwitchesFromLevers(state);
            const SignalBoxRouteRow* partner = partnerRow(rows, row);
            const bool leaves = StartLeavesListTracks(state, row.startButton, row.list);
            if (occupied)
                state.TrackSections[state.RouteEndButtons[row.endButton].Section].Occupied = 1;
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
            const bool clears = !occupied || leaves;
            EXPECT_EQ(state.SignalBoxElements[state.SignalClearLevers[row.signalClearLever].Element].State ==
                          IndicationState::Route,
                      clears);
            stayedAtStop += clears ? 0 : 1;
            EXPECT_EQ(state.ReleaseLevers[row.releaseLever].StartButton, row.startButton);
        }
    EXPECT_GT(stayedAtStop, 10);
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

namespace {

// The help's table of the dispatcher panel's routes, followed by a trainee button by button: each row's
// place, its end button and, at a junction, an end of the other group.
class HelpDispatcherRouteTable : public OperatedPanel {
protected:
    void SetUp() override {
        startAfresh();
        places = DispatcherPlaces(state);
        rows = DispatcherRouteRows(state, places);
    }
    // The station at rest again, the table kept.
    void startAfresh() {
        OperatedPanel::SetUp();
        giveStationWithSignalBox();
    }
    // The first row of the same place's other group: the second end a junction's route is chosen with.
    const DispatcherRouteRow* otherGroup(const DispatcherRouteRow& row) const {
        for (const DispatcherRouteRow& other : rows)
            if (other.place == row.place && other.list != row.list)
                return &other;
        return nullptr;
    }
    std::vector<DispatcherPlace> places;
    std::vector<DispatcherRouteRow> rows;
};

// Every route every start lists has its row, under the place of that start.
TEST_F(HelpDispatcherRouteTable, EveryRouteOfEveryStartHasARow) {
    ASSERT_FALSE(rows.empty());
    std::set<std::pair<int, int>> listed; // (start, route)
    for (const DispatcherRouteRow& row : rows)
        for (const int start : {places[row.place].departureStart, places[row.place].entryStart})
            listed.insert({start, row.route});
    std::size_t routesOfStarts = 0;
    for (int k = 1; k <= state.RouteStartButtons.count(); ++k) {
        const TRouteStartButton& start = state.RouteStartButtons[k];
        for (int i = 1; i <= start.List1Count; ++i)
            EXPECT_EQ(listed.count({k, start.RouteList1[std::size_t(i)]}), 1U) << "start " << k;
        for (int i = 1; i <= start.List2Count; ++i)
            EXPECT_EQ(listed.count({k, start.RouteList2[std::size_t(i)]}), 1U) << "start " << k;
        routesOfStarts += std::size_t(start.List1Count + start.List2Count);
    }
    EXPECT_EQ(listed.size(), routesOfStarts);
    std::set<int> places;
    for (const DispatcherPlace& place : this->places) {
        EXPECT_FALSE(place.name.isEmpty());
        EXPECT_NE(place.entryStart, 0) << place.name.toStdString();
        EXPECT_TRUE(places.insert(place.departureStart).second);
        EXPECT_TRUE(places.insert(place.entryStart).second);
    }
    EXPECT_EQ(int(places.size()), state.RouteStartButtons.count()) << "every start belongs to a place";
}

// Each row, clicked with either start of its place, chooses its route; the panel sets it at once unless
// the row says that the signal box completes it.
TEST_F(HelpDispatcherRouteTable, EveryRowFollowedSetsItsRoute) {
    for (const DispatcherRouteRow& row : rows) {
        const DispatcherPlace& place = places[row.place];
        for (const int start : {place.departureStart, place.entryStart}) {
            SCOPED_TRACE(QStringLiteral("%1 start %2 -> %3")
                             .arg(place.name)
                             .arg(start)
                             .arg(row.endTrack)
                             .toStdString());
            startAfresh();
            const DispatcherRouteRow* other = otherGroup(row);
            ASSERT_EQ(other != nullptr, !place.tracks[1].isEmpty());
            clickStart(start);
            clickEnd(row.endButton);
            if (other != nullptr)
                clickEnd(other->endButton);
            EXPECT_EQ(state.Routes[row.route].State, place.signalBox ? RouteState::Chosen : RouteState::Set);
            if (other != nullptr) {
                EXPECT_EQ(state.Routes[other->route].State, state.Routes[row.route].State);
            }
        }
    }
}

// As the help's "Cesta na obsazenou kolej" says: a route set by the panel looks at the track the train runs
// onto (an end against the start's direction) and, with a train on it, is set and locked with its signal
// at stop; it does not look at the track the train leaves, whose signal, at that track's end, clears.
TEST_F(HelpDispatcherRouteTable, ARouteLooksAtTheTrackItLeadsOntoOnly) {
    int looked = 0;
    int passedOver = 0;
    for (const DispatcherRouteRow& row : rows) {
        const DispatcherPlace& place = places[row.place];
        if (place.signalBox)
            continue;
        for (const int start : {place.departureStart, place.entryStart}) {
            SCOPED_TRACE(QStringLiteral("%1 start %2 -> %3, occupied")
                             .arg(place.name)
                             .arg(start)
                             .arg(row.endTrack)
                             .toStdString());
            startAfresh();
            const TRouteEndButton& end = state.RouteEndButtons[row.endButton];
            const bool leaves = StartLeavesListTracks(state, start, row.list);
            state.TrackSections[end.Section].Occupied = 1;
            clickStart(start);
            clickEnd(row.endButton);
            if (const DispatcherRouteRow* other = otherGroup(row))
                clickEnd(other->endButton);
            EXPECT_EQ(state.Routes[row.route].State, RouteState::Set);
            EXPECT_EQ(state.RouteStartButtons[start].State, ButtonState::Steady);
            const std::vector<int> lit = litPanelLamps();
            if (leaves) {
                const int atTheEnd =
                    FindPanelSignalLamp(state.PanelSignalLamps, std::uint8_t(end.Section), end.Direction);
                EXPECT_EQ(lit, std::vector<int>{atTheEnd}) << "the signal at the end of the track left";
                ++passedOver;
            } else {
                EXPECT_TRUE(lit.empty()) << "the signal stays at stop";
                ++looked;
            }
        }
    }
    EXPECT_GT(looked, 20);
    EXPECT_GT(passedOver, 20);
}

// The end button a row names is the one at the end of its track nearer to the place, as the help says,
// and the track's left end is the one further left on the panel.
TEST_F(HelpDispatcherRouteTable, EveryEndIsTheTracksEndNearerThePlace) {
    for (const DispatcherRouteRow& row : rows) {
        const DispatcherPlace& place = places[row.place];
        const TRouteEndButton& end = state.RouteEndButtons[row.endButton];
        const int placeX = state.RouteStartButtons[place.departureStart].X;
        for (int k = 1; k <= state.RouteEndButtons.count(); ++k) {
            const TRouteEndButton& other = state.RouteEndButtons[k];
            if (other.Section != end.Section || other.Direction == end.Direction)
                continue;
            SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(place.name, row.endTrack).toStdString());
            EXPECT_LT(std::abs(end.X - placeX), std::abs(other.X - placeX));
            EXPECT_EQ(row.leftEnd, end.X < other.X);
        }
    }
}

} // namespace

#include "HelpPageHtml.h"
#include "SwitchLegTable.h"
#include "simulator/app/PanelFonts.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace {

// The lever map names every lever without covering a caption of the panel: the boxes of the names, in
// the help's font (bold, 10 pixels), meet no box of a caption as the panel draws it.
TEST_F(HelpRouteTable, LeverNamesCoverNoCaptionOfThePanel) {
    QFont nameFont(QStringLiteral("Liberation Sans"));
    nameFont.setBold(true);
    nameFont.setPixelSize(10);
    const QFontMetrics names(nameFont);
    std::vector<std::pair<QString, QRect>> captions;
    for (int k = 1; k <= state.SignalBoxLabels.count(); ++k) {
        const TPanelLabel& label = state.SignalBoxLabels[k];
        const QFontMetrics metrics(PanelFont(QStringLiteral("Arial CE"), label.FontSize));
        captions.push_back(
            {label.Text,
             metrics.tightBoundingRect(label.Text).translated(label.X, label.Y + metrics.ascent())});
    }
    const QString map = SignalBoxLeverMap(state, QImage(1, 1, QImage::Format_RGB32));
    const QRegularExpression text(QStringLiteral(
        "<text x=\"(-?\\d+)\" y=\"(-?\\d+)\"( text-anchor=\"middle\")? class=\"[^\"]+\">([^<]+)</text>"));
    int checked = 0;
    for (auto it = text.globalMatch(map); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(4);
        QRect box = names.tightBoundingRect(name).translated(m.captured(1).toInt(), m.captured(2).toInt());
        if (!m.captured(3).isEmpty())
            box.translate(-box.width() / 2, 0);
        for (const auto& [caption, area] : captions)
            EXPECT_FALSE(box.intersects(area))
                << name.toStdString() << " covers " << caption.toStdString() << " " << box.x() << ","
                << box.y() << " " << box.width() << "x" << box.height() << " / " << area.x() << ","
                << area.y() << " " << area.width() << "x" << area.height();
        ++checked;
    }
    EXPECT_GT(checked, 50);
}

// Every lever a route uses that is drawn as a button has one name on the lever map, and the name's line
// leads to the one lever it names: a click at the line's end, the ring, takes that lever and no other
// (the release levers with the right button, as they are worked), a click at the top of its button takes
// none. No name lies on a button or on another name, and no line crosses another button.
TEST_F(HelpRouteTable, EachLeverNameLeadsToTheOneLeverItNames) {
    const std::vector<LeverNamePlace> places = ButtonLeverNamePlaces(state);
    const QString map = SignalBoxLeverMap(state, QImage(1, 1, QImage::Format_RGB32));
    struct Lever {
        QString name;
        int x;
        int y;
        const PressVariant* pressed;
        Qt::MouseButton button;
    };
    std::vector<Lever> levers;
    for (int k = 1; k <= state.RouteLockLevers.count(); ++k)
        levers.push_back({RouteLockLeverName(k), state.RouteLockLevers[k].X, state.RouteLockLevers[k].Y,
                          &state.RouteLockLevers[k].Pressed, Qt::LeftButton});
    for (int k = 1; k <= state.RouteSetLevers.count(); ++k)
        levers.push_back({RouteSetLeverName(k), state.RouteSetLevers[k].X, state.RouteSetLevers[k].Y,
                          &state.RouteSetLevers[k].Pressed, Qt::LeftButton});
    for (int k = 1; k <= state.SignalClearLevers.count(); ++k)
        levers.push_back({SignalClearLeverName(k), state.SignalClearLevers[k].X, state.SignalClearLevers[k].Y,
                          &state.SignalClearLevers[k].Pressed, Qt::LeftButton});
    for (int k = 1; k <= state.ReleaseLevers.count(); ++k)
        levers.push_back({ReleaseLeverName(k), state.ReleaseLevers[k].X, state.ReleaseLevers[k].Y,
                          &state.ReleaseLevers[k].Pressed, Qt::RightButton});
    std::vector<const PressVariant*> every;
    for (const Lever& lever : levers)
        every.push_back(lever.pressed);
    for (int k = 1; k <= state.SignalLevers.count(); ++k)
        every.push_back(&state.SignalLevers[k].Pressed);
    const auto pressedLevers = [&] {
        return std::count_if(every.begin(), every.end(),
                             [](const PressVariant* p) { return *p != PressVariant::Released; });
    };
    std::vector<QRect> buttons;
    for (const Lever& lever : levers)
        buttons.push_back(QRect(lever.x - 4, lever.y - 9, 9, 12));
    for (int k = 1; k <= state.SignalLevers.count(); ++k)
        buttons.push_back(QRect(state.SignalLevers[k].X - 4, state.SignalLevers[k].Y - 9, 9, 12));

    ASSERT_EQ(places.size(), levers.size());
    for (const Lever& lever : levers) {
        SCOPED_TRACE(lever.name.toStdString());
        const auto named = std::count_if(places.begin(), places.end(),
                                         [&](const LeverNamePlace& p) { return p.name == lever.name; });
        ASSERT_EQ(named, 1);
        const LeverNamePlace& place = *std::find_if(
            places.begin(), places.end(), [&](const LeverNamePlace& p) { return p.name == lever.name; });
        EXPECT_EQ(place.point, QPoint(lever.x, lever.y));
        EXPECT_TRUE(map.contains(QStringLiteral("x2=\"%1.5\" y2=\"%2.5\"").arg(lever.x).arg(lever.y)));
        EXPECT_TRUE(map.contains(QStringLiteral("<text x=\"%1\" y=\"%2\" class=\"cestna\">%3</text>")
                                     .arg(place.baseline.x())
                                     .arg(place.baseline.y())
                                     .arg(lever.name)));

        PanelMouseDown(state, random, lever.button, place.point.x(), place.point.y());
        EXPECT_NE(*lever.pressed, PressVariant::Released) << "the ring takes the lever";
        EXPECT_EQ(pressedLevers(), 1) << "and no other";
        PanelMouseUp(state, lever.button);
        PanelMouseDown(state, random, lever.button, place.point.x(), place.point.y() - 8);
        EXPECT_EQ(pressedLevers(), 0) << "the top of the button takes nothing";
        PanelMouseUp(state, lever.button);

        const QRect name = place.box;
        const QPoint end = QPoint(std::clamp(lever.x, name.left() - 1, name.right() + 1),
                                  std::clamp(lever.y, name.top() - 1, name.bottom() + 1));
        for (const QRect& button : buttons) {
            EXPECT_FALSE(button.intersects(name)) << "the name lies on a button";
            if (button.contains(lever.x, lever.y))
                continue;
            for (int n = 0; n <= 20; ++n)
                EXPECT_FALSE(button.contains(end + (QPoint(lever.x, lever.y) - end) * n / 20))
                    << "its line crosses another button";
        }
        for (const LeverNamePlace& other : places) {
            if (other.name != place.name) {
                EXPECT_FALSE(other.box.intersects(name)) << other.name.toStdString();
            }
        }
    }
}

// The help's table of what the lamp test shows, checked on the panel: with every lever in its normal
// position, and again with every lever turned, the button "KPV" held lights the leg the table names for
// each switch, and each switch's two legs run differently, so that the table tells them apart.
TEST_F(HelpRouteTable, LampTestLightsTheLegTheTableNames) {
    const std::vector<SwitchLegRow> rows = SwitchLegRows(state);
    ASSERT_FALSE(rows.empty());
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "normal");
        for (int k = 1; k <= state.SwitchLevers.count(); ++k)
            state.SwitchLevers[k].Turned = turned ? 1 : 0;
        SetSwitchesFromLevers(state);
        PanelMouseDown(state, random, Qt::LeftButton, state.LampTestButton.X, state.LampTestButton.Y);
        for (const SwitchLegRow& row : rows) {
            SCOPED_TRACE(SwitchLeverName(row.lever).toStdString() + " " + row.where.toStdString());
            const int lit = turned ? row.turnedLeg : row.normalLeg;
            const int dark = turned ? row.normalLeg : row.turnedLeg;
            ASSERT_TRUE(state.SignalBoxElements.valid(lit));
            EXPECT_EQ(state.SignalBoxElements[lit].State, IndicationState::Route);
            EXPECT_EQ(state.SignalBoxElements[dark].State, IndicationState::Off);
            EXPECT_NE(row.normalCourse, row.turnedCourse);
        }
        PanelMouseUp(state, Qt::LeftButton);
    }
}

} // namespace
