/*
 * Checks the built-in track's graph: each step out of a section or switch must land on an element
 * that exists and whose entry end leads back. Coupled crossing halves must pair up both ways with
 * inversion. For each built-in route, a walk from its end button to its start must pass exactly
 * the switches the route lists. Each test builds a fresh state with BuiltTrack. Tests that move
 * switches do so on a copy of the switch array, so the state's own positions stay as built.
 * BuiltinRouteEnds is indexed by route number minus one and must hold one entry per registered
 * route.
 */
#include "TrackFixture.h"
#include "station/TrackWalk.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Whether a step's result names something that exists. Sections and switches are checked by their
// arrays' valid(), and lines only for indexes 1 to 5. None always passes, because a dead end is a
// legal result of a step. Any other kind falls through to false.
bool InRange(const SimState& state, TrackElement e) {
    switch (e.Kind) {
    case TrackElementKind::Section:
        return state.TrackSections.valid(e.Index);
    case TrackElementKind::Switch:
        return state.Switches.valid(e.Index);
    case TrackElementKind::Line:
        return e.Index >= 1 && e.Index <= 5;
    case TrackElementKind::None:
        return true;
    }
    return false;
}

// Checks that the element beyond `from` in `direction` exists and has `from` at its entry end.
void ExpectMutual(const SimState& state, const RecordArray<TSwitch>& switches, TrackElement from,
                  int direction) {
    // ASSERT_TRUE returns only from this helper, so one bad link fails the test while the callers'
    // loops go on checking the rest.
    const TrackElement next = NextElement(state.TrackSections, switches, from, direction);
    ASSERT_TRUE(InRange(state, next)) << int(from.Kind) << " " << from.Index << " dir " << direction;
    // Lines and NoElement have no entry end to check, so the link back is tested only for sections
    // and switches.
    if (next.Kind == TrackElementKind::Section || next.Kind == TrackElementKind::Switch) {
        EXPECT_TRUE(EntryLinksTo(state.TrackSections, switches, next, direction, from))
            << "element " << int(from.Kind) << ":" << from.Index << " dir " << direction << " -> "
            << int(next.Kind) << ":" << next.Index;
    }
}

} // namespace

// Sections have one end per direction, 0 and 1, and no position, so each section is checked once
// each way.
TEST(TrackLinks, EveryLinkIsMutual) {
    auto state = BuiltTrack();
    for (int i = 1; i <= state->TrackSections.count(); ++i)
        for (int d = 0; d < 2; ++d)
            ExpectMutual(*state, state->Switches, SectionAt(i), d);
    // The copy takes the positions changed below, so the state's own switches, passed as the
    // sections' neighbours above, stay as built.
    RecordArray<TSwitch> switches = state->Switches;
    for (int i = 1; i <= switches.count(); ++i) {
        const int facing = switches[i].FacingDirection;
        // In its facing direction a switch leads by its current branch, so both positions are
        // tried there.
        for (int position = 0; position < 2; ++position) {
            switches[i].Position = std::uint8_t(position);
            ExpectMutual(*state, switches, SwitchAt(i), facing);
        }
        // The other direction leads to the tip whatever the position, so one check covers it.
        ExpectMutual(*state, switches, SwitchAt(i), 1 - facing);
    }
}

TEST(TrackLinks, CrossingHalvesAreCoupledBothWaysInverted) {
    auto state = BuiltTrack();
    // Each pair is listed both ways round, so a coupling must be set on both halves, not just one.
    const std::pair<int, int> couples[] = {{112, 114}, {114, 112}, {113, 115}, {115, 113}};
    for (auto [a, b] : couples) {
        EXPECT_EQ(state->Switches[a].CoupledSwitch, b);
        EXPECT_EQ(state->Switches[a].CoupledInverted, 1);
    }
    // Every switch outside 112 to 115 must have no partner (0), so placing it moves nothing else.
    for (int i = 1; i <= state->Switches.count(); ++i)
        if (i < 112 || i > 115) {
            EXPECT_EQ(state->Switches[i].CoupledSwitch, 0) << i;
        }
}

namespace {

// Start is the element the walk must reach. EndSection and EndDirection are the section of the
// route's end button and the direction in which the walk leaves it.
struct RouteEnds {
    TrackElement Start;
    int EndSection;
    int EndDirection;
};

// Each route's start element and its end button's section and direction, in route order.
const RouteEnds BuiltinRouteEnds[] = {
    /* 1 */ {SectionAt(2), 4, 1},
    /* 2 */ {SectionAt(2), 3, 1},
    /* 3 */ {SectionAt(2), 6, 1},
    /* 4 */ {SectionAt(2), 7, 1},
    /* 5 */ {SectionAt(2), 10, 1},
    /* 6 */ {SectionAt(2), 11, 1},
    /* 7 */ {SectionAt(72), 18, 1},
    /* 8 */ {SwitchAt(18), 4, 0},
    /* 9 */ {SwitchAt(18), 3, 0},
    /* 10 */ {SwitchAt(18), 6, 0},
    /* 11 */ {SwitchAt(18), 7, 0},
    /* 12 */ {SwitchAt(18), 10, 0},
    /* 13 */ {SwitchAt(18), 11, 0},
    /* 14 */ {SwitchAt(18), 18, 0},
    /* 15 */ {SwitchAt(18), 23, 1},
    /* 16 */ {SwitchAt(18), 22, 1},
    /* 17 */ {SwitchAt(18), 24, 1},
    /* 18 */ {SwitchAt(18), 25, 1},
    /* 19 */ {SwitchAt(18), 27, 1},
    /* 20 */ {SwitchAt(18), 28, 1},
    /* 21 */ {SwitchAt(18), 29, 1},
    /* 22 */ {SwitchAt(18), 30, 1},
    /* 23 */ {SwitchAt(18), 31, 1},
    /* 24 */ {SwitchAt(18), 32, 1},
    /* 25 */ {SectionAt(38), 23, 1},
    /* 26 */ {SectionAt(38), 22, 1},
    /* 27 */ {SectionAt(38), 24, 1},
    /* 28 */ {SectionAt(38), 25, 1},
    /* 29 */ {SectionAt(38), 27, 1},
    /* 30 */ {SectionAt(38), 28, 1},
    /* 31 */ {SectionAt(38), 29, 1},
    /* 32 */ {SectionAt(38), 30, 1},
    /* 33 */ {SectionAt(38), 31, 1},
    /* 34 */ {SectionAt(38), 32, 1},
    /* 35 */ {SwitchAt(84), 23, 0},
    /* 36 */ {SwitchAt(84), 22, 0},
    /* 37 */ {SwitchAt(84), 51, 1},
    /* 38 */ {SwitchAt(84), 52, 1},
    /* 39 */ {SwitchAt(84), 62, 1},
    /* 40 */ {SwitchAt(84), 46, 1},
    /* 41 */ {SwitchAt(84), 61, 1},
    /* 42 */ {SwitchAt(75), 23, 0},
    /* 43 */ {SwitchAt(75), 22, 0},
    /* 44 */ {SwitchAt(75), 41, 1},
    /* 45 */ {SwitchAt(75), 42, 1},
    /* 46 */ {SwitchAt(75), 43, 1},
    /* 47 */ {SwitchAt(75), 45, 1},
    /* 48 */ {SwitchAt(75), 64, 1},
    /* 49 */ {SwitchAt(55), 23, 0},
    /* 50 */ {SwitchAt(55), 22, 0},
    /* 51 */ {SwitchAt(55), 24, 0},
    /* 52 */ {SwitchAt(55), 25, 0},
    /* 53 */ {SwitchAt(55), 27, 0},
    /* 54 */ {SwitchAt(55), 28, 0},
    /* 55 */ {SwitchAt(55), 29, 0},
    /* 56 */ {SwitchAt(55), 30, 0},
    /* 57 */ {SwitchAt(55), 31, 0},
    /* 58 */ {SwitchAt(55), 32, 0},
    /* 59 */ {SwitchAt(55), 64, 1},
    /* 60 */ {SwitchAt(55), 63, 1},
    /* 61 */ {SwitchAt(55), 60, 1},
    /* 62 */ {SwitchAt(58), 32, 0},
    /* 63 */ {SwitchAt(58), 60, 1},
    /* 64 */ {SwitchAt(58), 59, 1},
    /* 65 */ {SectionAt(67), 51, 0},
    /* 66 */ {SectionAt(67), 52, 0},
    /* 67 */ {SectionAt(67), 62, 0},
    /* 68 */ {SectionAt(67), 61, 0},
    /* 69 */ {SectionAt(67), 64, 0},
    /* 70 */ {SectionAt(67), 63, 0},
    /* 71 */ {SectionAt(67), 60, 0},
    /* 72 */ {SectionAt(67), 59, 0},
    /* 73 */ {SectionAt(67), 60, 0},
    /* 74 */ {SectionAt(66), 51, 0},
    /* 75 */ {SectionAt(66), 52, 0},
    /* 76 */ {SectionAt(66), 62, 0},
    /* 77 */ {SectionAt(66), 61, 0},
    /* 78 */ {SectionAt(66), 64, 0},
    /* 79 */ {SectionAt(66), 63, 0},
    /* 80 */ {SectionAt(66), 60, 0},
    /* 81 */ {SectionAt(66), 59, 0},
    /* 82 */ {SectionAt(66), 60, 0},
};

} // namespace

// A route's track is what a walk from its end, in the end's direction, with the route's switches placed,
// passes up to the start. It must list exactly the switches passed; a start switch counts only when the
// walk arrives trailing it, and every trailed switch must lie towards the branch the walk comes from.
TEST(RouteTrack, WalkFromEndReachesStartPassingExactlyTheListedSwitches) {
    auto state = BuiltTrack();
    // One table entry per registered route, so a route added without an entry, or the reverse,
    // fails here before the loop indexes past the table.
    ASSERT_EQ(std::size(BuiltinRouteEnds), std::size_t(state->Routes.count()));
    for (int r = 1; r <= state->Routes.count(); ++r) {
        SCOPED_TRACE("route " + std::to_string(r));
        const TRoute& route = state->Routes[r];
        const RouteEnds& ends = BuiltinRouteEnds[r - 1];
        // A fresh copy per route, so switches placed for one route don't carry into the next.
        RecordArray<TSwitch> switches = state->Switches;
        std::vector<int> listed;
        for (int p = 1; p <= route.PairCount; ++p) {
            // Route pair positions count from 1 while PlaceSwitch takes 0 or 1, hence the minus
            // one. PlaceSwitch also places a coupled partner, which the walk then follows.
            PlaceSwitch(switches, route.Pairs[p].Switch, route.Pairs[p].Position - 1);
            listed.push_back(route.Pairs[p].Switch);
        }

        const TrackElement end = SectionAt(ends.EndSection);
        // WalkTo returns as soon as it steps onto the start. Otherwise it stops at a dead end, a
        // line or the loop limit with ReachedTarget false.
        const TrackWalk walk = WalkTo(state->TrackSections, switches, end, ends.EndDirection, ends.Start);
        ASSERT_TRUE(walk.ReachedTarget);

        std::vector<int> passed;
        // previous is the element the walk came from. For a trailed switch, that is the branch it
        // was entered by.
        TrackElement previous = end;
        for (TrackElement e : walk.Passed) {
            if (e.Kind == TrackElementKind::Switch) {
                const TSwitch& w = switches[e.Index];
                // The walk goes in EndDirection the whole way, so a switch is trailed exactly when
                // its facing direction differs from it.
                const bool trailed = !FacesSwitch(w, ends.EndDirection);
                if (trailed) {
                    // A trailed switch set against the branch the walk arrives on would derail the
                    // route, so its position must be that branch.
                    EXPECT_EQ(BranchTowards(w, previous), w.Position) << "switch " << e.Index;
                }
                // A start switch that is faced is reached but not passed through, so it is counted
                // only when trailed. Every other switch passed is counted.
                if (trailed || e != ends.Start)
                    passed.push_back(e.Index);
            }
            previous = e;
        }
        // The route's pair order need not follow the walk's order, so both lists are sorted. A
        // switch listed twice must also be passed twice.
        std::sort(listed.begin(), listed.end());
        std::sort(passed.begin(), passed.end());
        EXPECT_EQ(passed, listed);
    }
}
