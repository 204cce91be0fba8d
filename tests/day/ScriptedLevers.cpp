#include "day/ScriptedLevers.h"

#include "simulator/app/SimState.h"
#include "simulator/interlocking/HeldLevers.h"
#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/interlocking/SignalBoxLeverOperations.h"
#include "simulator/station/Derivations.h"

#include <algorithm>

namespace {

template <typename Levers, typename Match> int find(const Levers& levers, Match match) {
    for (int k = 1; k <= levers.count(); ++k)
        if (match(levers[k]))
            return k;
    return 0;
}

} // namespace

ScriptedLevers::ScriptedLevers(SimState& state, RandomPort& random) : s_(state), random_(random) {}

ScriptedLevers::Work ScriptedLevers::levers(int start, int end, int end2) const {
    Work w;
    w.end = end;
    w.end2 = end2;
    w.lock2 = find(s_.RouteLockLevers, [end2](const TRouteLockLever& l) { return l.EndButton == end2; });
    w.release = find(s_.ReleaseLevers, [start](const TReleaseLever& l) { return l.StartButton == start; });
    w.lock = find(s_.RouteLockLevers, [end](const TRouteLockLever& l) { return l.EndButton == end; });
    const int release = w.release;
    w.signalClear = find(s_.SignalClearLevers,
                         [release](const TSignalClearLever& l) { return l.ReleaseLever == release; });
    return w;
}

bool ScriptedLevers::workable(int start, int end, int end2) const {
    const Work w = levers(start, end, end2);
    return w.release != 0 && w.lock != 0 && w.signalClear != 0 && (end2 == 0 || w.lock2 != 0);
}

bool ScriptedLevers::take(int start, int end, int route, int end2, int route2) {
    if (!workable(start, end, route2 != 0 ? end2 : 0))
        return false;
    Work w = levers(start, end, end2);
    w.route = route;
    w.route2 = route2;
    ++routesTaken;
    work_.push_back(w);
    return true;
}

// Each switch of the route at rest in the position the route needs; a switch lying wrong is thrown with
// its lever, turned once and then left to bring the switch over. A lever that a route taken earlier still
// needs the other way is left alone: the signalman works conflicting routes one after the other.
bool ScriptedLevers::switchesReady(int route, std::map<int, int>& claimed) {
    const TRoute& r = s_.Routes[route];
    bool ready = true;
    for (int i = 1; i <= r.PairCount; ++i) {
        const TRoutePair& pair = r.Pairs[std::size_t(i)];
        const int needed = pair.Position - 1;
        const TSwitch& sw = s_.Switches[pair.Switch];
        const int lever = find(s_.SwitchLevers, [&pair](const TSwitchLever& l) {
            return l.SwitchA == pair.Switch || l.SwitchB == pair.Switch;
        });
        if (lever == 0) {
            ready = ready && SwitchAtRest(sw) && sw.Position == needed;
            continue;
        }
        const TSwitchLever& l = s_.SwitchLevers[lever];
        const int wanted = needed ^ ((l.SwitchA == pair.Switch ? l.InvertA : l.InvertB) != 0 ? 1 : 0);
        if (const auto c = claimed.find(lever); c != claimed.end() && c->second != wanted) {
            ready = false;
            continue;
        }
        claimed[lever] = wanted;
        if (!SwitchAtRest(sw) || sw.Position != needed) {
            ready = false;
            if (SwitchAtRest(sw) && l.Turned != wanted)
                TurnSwitchLever(s_, random_, lever);
        }
    }
    return ready;
}

bool ScriptedLevers::step(const Work& w, std::map<int, int>& claimed) {
    // A two-list start has both its routes locked, each with the lever of its end.
    const bool secondChosen = w.route2 != 0 && s_.Routes[w.route2].State == RouteState::Chosen;
    if (s_.Routes[w.route].State == RouteState::Chosen || secondChosen) {
        bool ready = switchesReady(w.route, claimed);
        if (w.route2 != 0)
            ready = switchesReady(w.route2, claimed) && ready;
        if (ready && s_.Routes[w.route].State == RouteState::Chosen)
            LockRouteByLever(s_, std::uint8_t(w.lock));
        if (ready && secondChosen)
            LockRouteByLever(s_, std::uint8_t(w.lock2));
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
    const StationPanel shown = s_.ActivePanel;
    // The dispatcher's buttons as they are now, also when the signal box was shown already.
    if (!ChangeShownPanel(s_, StationPanel::SignalBox))
        MirrorDispatcherStates(s_);
    std::map<int, int> claimed; // switch lever -> the way a route still being locked needs it
    work_.erase(std::remove_if(work_.begin(), work_.end(), [&](const Work& w) { return !step(w, claimed); }),
                work_.end());
    ChangeShownPanel(s_, shown);
}
