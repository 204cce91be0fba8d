/*
 * Works the signal box's levers for routes the dispatcher chose at starts that have a release
 * lever. take() resolves a route's levers into a Work item and queues it. Each act() switches to
 * panel 2 and mirrors the dispatcher's states onto it. It then advances every queued item by one
 * step according to its route's state, drops the finished ones and restores the shown panel. A
 * route goes Chosen → Locked once its switches lie right → Set → signal cleared → released after
 * the train has entered it, with one lever action per tick.
 */
#include "traffic/ScriptedLevers.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/HeldLevers.h"
#include "simulator/panel/SignalBoxLeverOperations.h"
#include "simulator/station/Derivations.h"

#include <algorithm>

namespace {

// 1-based linear search returning the index of the first lever that matches, or 0 when none does.
template <typename Levers, typename Match> int find(const Levers& levers, Match match) {
    for (int k = 1; k <= levers.count(); ++k)
        if (match(levers[k]))
            return k;
    return 0;
}

} // namespace

ScriptedLevers::ScriptedLevers(SimState& state, RandomPort& random) : s_(state), random_(random) {}

// Refuses, and queues nothing, when the start has no release lever or signal-clear lever, when the
// end has no lock lever, or when a second route is given and its end has no lock lever.
bool ScriptedLevers::take(int start, int end, int route, int end2, int route2) {
    Work w;
    w.end = end;
    w.route = route;
    w.end2 = end2;
    w.route2 = route2;
    w.lock2 = find(s_.RouteLockLevers, [end2](const TRouteLockLever& l) { return l.EndButton == end2; });
    w.release = find(s_.ReleaseLevers, [start](const TReleaseLever& l) { return l.StartButton == start; });
    w.lock = find(s_.RouteLockLevers, [end](const TRouteLockLever& l) { return l.EndButton == end; });
    const int release = w.release;
    // The signal-clear lever is the one tied to the start's release lever.
    w.signalClear = find(s_.SignalClearLevers,
                         [release](const TSignalClearLever& l) { return l.ReleaseLever == release; });
    if (w.release == 0 || w.lock == 0 || w.signalClear == 0 || (w.route2 != 0 && w.lock2 == 0))
        return false;
    ++routesTaken;
    work_.push_back(w);
    return true;
}

// Each switch of the route at rest in the position the route needs; a switch lying wrong is thrown with
// its lever.
bool ScriptedLevers::switchesReady(int route) {
    const TRoute& r = s_.Routes[route];
    bool ready = true;
    for (int i = 1; i <= r.PairCount; ++i) {
        const TRoutePair& pair = r.Pairs[std::size_t(i)];
        const TSwitch& sw = s_.Switches[pair.Switch];
        if (!SwitchAtRest(sw)) {
            ready = false;
        } else if (sw.Position != pair.Position - 1) {
            ready = false;
            const int lever = find(s_.SwitchLevers, [&pair](const TSwitchLever& l) {
                return l.SwitchA == pair.Switch || l.SwitchB == pair.Switch;
            });
            // With no lever found, the switch stays wrong and the route never becomes ready.
            if (lever != 0)
                TurnSwitchLever(s_, random_, lever);
        }
    }
    return ready;
}

bool ScriptedLevers::step(const Work& w) {
    // A two-list start has both its routes locked, each with the lever of its end.
    const bool secondChosen = w.route2 != 0 && s_.Routes[w.route2].State == RouteState::Chosen;
    if (s_.Routes[w.route].State == RouteState::Chosen || secondChosen) {
        // Because of short-circuiting, the second route's switches are checked and thrown only
        // once the first route's switches are ready.
        const bool ready = switchesReady(w.route) && (w.route2 == 0 || switchesReady(w.route2));
        if (ready && s_.Routes[w.route].State == RouteState::Chosen)
            LockRouteByLever(s_, std::uint8_t(w.lock));
        if (ready && secondChosen)
            LockRouteByLever(s_, std::uint8_t(w.lock2));
        // Chosen routes stay queued whether or not they could be locked this tick.
        return true;
    }
    switch (s_.Routes[w.route].State) {
    case RouteState::Locked:
        SetRouteByLever(s_, s_.ReleaseLevers[w.release].RouteSetLever);
        return true;
    case RouteState::Set:
        ClearSignalForRoute(s_, std::uint8_t(w.signalClear));
        return true;
    case RouteState::Entered:
        ReleaseRouteByLever(s_, std::uint8_t(w.release));
        // Kept only while the route is still Entered; once the release takes effect, the item is
        // dropped in this same step.
        return s_.Routes[w.route].State == RouteState::Entered;
    default:
        return false; // released, or cancelled
    }
}

// The signalman works at his own panel: the levers repeat what the dispatcher's panel shows while it is
// in front of him.
void ScriptedLevers::act() {
    if (work_.empty())
        return;
    const std::uint8_t shown = s_.ActivePanel;
    // The shown panel is saved and put back afterwards, so the lever work does not change what the
    // dispatcher's side displays.
    s_.ActivePanel = 2;
    MirrorDispatcherStates(s_);
    // step() runs once per queued item per tick, and the items for which it returns false are
    // removed.
    work_.erase(std::remove_if(work_.begin(), work_.end(), [this](const Work& w) { return !step(w); }),
                work_.end());
    s_.ActivePanel = shown;
}
