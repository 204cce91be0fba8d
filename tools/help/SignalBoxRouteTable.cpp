/*
 * Builds the signal-box route table. For each release lever it reads both end lists of that
 * lever's start button, and for each route it finds the levers that make it by linear searches of
 * the box's lever arrays. The start's place and caption come from the nearest dispatcher labels.
 * Every search returns the first match by index, or 0 when nothing matches, and the row keeps that
 * 0.
 */
#include "SignalBoxRouteTable.h"

#include "simulator/station/StationState.h"

#include <algorithm>
#include <limits>

namespace {

// Its length is what is cut off a matching label to leave the place letter.
const QString EmergencyCancelPrefix = QStringLiteral("NR ");

// The label nearest to (x, y) among those that `accepts`; 0 when none does.
template <typename Accepts> int NearestLabel(const StationState& station, int x, int y, Accepts accepts) {
    // Squared distances are compared in long, with no square root, since that keeps the order. A
    // label at (3, 4) from (0, 0) scores 25. On a tie the strict comparison keeps the lower index.
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int k = 1; k <= station.DispatcherLabels.count(); ++k) {
        const TPanelLabel& label = station.DispatcherLabels[k];
        if (!accepts(label.Text))
            continue;
        const long dx = label.X - x;
        const long dy = label.Y - y;
        if (const long distance = dx * dx + dy * dy; distance < bestDistance) {
            bestDistance = distance;
            best = k;
        }
    }
    return best;
}

// The first lever whose switch A or switch B is sw.
int SwitchLeverOf(const StationState& station, int sw) {
    for (int k = 1; k <= station.SwitchLevers.count(); ++k)
        if (station.SwitchLevers[k].SwitchA == sw || station.SwitchLevers[k].SwitchB == sw)
            return k;
    return 0;
}

int RouteLockLeverOf(const StationState& station, int endButton) {
    for (int k = 1; k <= station.RouteLockLevers.count(); ++k)
        if (station.RouteLockLevers[k].EndButton == endButton)
            return k;
    return 0;
}

int SignalClearLeverOf(const StationState& station, int releaseLever) {
    for (int k = 1; k <= station.SignalClearLevers.count(); ++k)
        if (station.SignalClearLevers[k].ReleaseLever == releaseLever)
            return k;
    return 0;
}

// The lever position that lays switch `sw` of a lever as `position`: a lever inverted for that switch
// lays it the other way.
int LeverPositionFor(const TSwitchLever& lever, int sw, int position) {
    // Position 1 on a lever inverted for that switch gives lever position 0.
    const int inverted = lever.SwitchA == sw ? lever.InvertA : lever.InvertB;
    return position ^ (inverted != 0 ? 1 : 0);
}

// A lever that drives two of the route's switches appears once, with the first pair's position.
// Pairs with no lever are not merged, so each one adds its own row with lever 0.
std::vector<SwitchLeverSetting> SwitchLeverSettings(const StationState& station, int route) {
    std::vector<SwitchLeverSetting> settings;
    const TRoute& r = station.Routes[route];
    for (int i = 1; i <= r.PairCount; ++i) {
        const TRoutePair& pair = r.Pairs[std::size_t(i)];
        const int lever = SwitchLeverOf(station, pair.Switch);
        if (lever != 0 && std::any_of(settings.begin(), settings.end(),
                                      [lever](const SwitchLeverSetting& s) { return s.lever == lever; }))
            continue;
        // Pair positions 1 and 2 become 0 (normal) and 1 (turned).
        const int position = pair.Position - 1;
        settings.push_back(
            {lever,
             lever == 0 ? position : LeverPositionFor(station.SwitchLevers[lever], pair.Switch, position)});
    }
    return settings;
}

} // namespace

QString StartButtonPlace(const StationState& station, int startButton) {
    for (int k = 1; k <= station.EmergencyCancelButtons.count(); ++k) {
        const TEmergencyCancelButton& button = station.EmergencyCancelButtons[k];
        // The first emergency cancel button that covers the start decides the result; later
        // buttons are not searched.
        if (button.StartA != startButton && button.StartB != startButton)
            continue;
        const int label = NearestLabel(station, button.X, button.Y, [](const QString& text) {
            return text.startsWith(EmergencyCancelPrefix);
        });
        // A nearest label "NR B" gives "B".
        return label == 0 ? QString()
                          : station.DispatcherLabels[label].Text.mid(EmergencyCancelPrefix.size());
    }
    return {};
}

QString StartButtonCaption(const StationState& station, int startButton) {
    const TRouteStartButton& start = station.RouteStartButtons[startButton];
    const int label = NearestLabel(station, start.X, start.Y, [](const QString& text) {
        // Accepts labels starting with "Odj", such as "Odj.", and only the exact text "Vj.".
        return text.startsWith(QStringLiteral("Odj")) || text == QStringLiteral("Vj.");
    });
    return label == 0 ? QString() : station.DispatcherLabels[label].Text;
}

std::vector<SignalBoxRouteRow> SignalBoxRouteRows(const StationState& station) {
    std::vector<SignalBoxRouteRow> rows;
    for (int release = 1; release <= station.ReleaseLevers.count(); ++release) {
        const TReleaseLever& lever = station.ReleaseLevers[release];
        const TRouteStartButton& start = station.RouteStartButtons[lever.StartButton];
        for (int list = 1; list <= 2; ++list) {
            // A list with count 0 adds no rows.
            const int count = list == 1 ? start.List1Count : start.List2Count;
            for (int i = 1; i <= count; ++i) {
                SignalBoxRouteRow row;
                row.releaseLever = release;
                row.startButton = lever.StartButton;
                row.list = list;
                row.route = (list == 1 ? start.RouteList1 : start.RouteList2)[std::size_t(i)];
                row.endButton = (list == 1 ? start.EndList1 : start.EndList2)[std::size_t(i)];
                // Place and caption depend only on the start button, so every row of one start
                // gets the same values.
                row.place = StartButtonPlace(station, lever.StartButton);
                row.startLabel = StartButtonCaption(station, lever.StartButton);
                const int section = station.RouteEndButtons[row.endButton].Section;
                row.endTrack =
                    station.TrackSections.valid(section) ? station.TrackSections[section].Name : QString();
                row.switchLevers = SwitchLeverSettings(station, row.route);
                row.routeLockLever = RouteLockLeverOf(station, row.endButton);
                row.routeSetLever = lever.RouteSetLever;
                // The signal-clear lever is found by the release lever's index, not by the route.
                row.signalClearLever = SignalClearLeverOf(station, release);
                rows.push_back(row);
            }
        }
    }
    return rows;
}
