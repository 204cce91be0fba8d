#include "simulator/station/TrackWalk.h"
#include "TrackFixture.h"
#include "simulator/station/TrackAdders.h"

#include <gtest/gtest.h>
#include <vector>

TEST(TrackWalk, FromHomeSignalTowardsLineTwo) {
    auto state = BuiltTrack();
    const auto& s = state->TrackSections;
    const auto& w = state->Switches;
    EXPECT_EQ(NextElement(s, w, SectionAt(2), 1), SectionAt(1));
    EXPECT_EQ(NextElement(s, w, SectionAt(1), 1), LineAt(2));
    EXPECT_EQ(NextElement(s, w, SectionAt(2), 0), SwitchAt(1));

    const TrackWalk walk = WalkTo(s, w, SectionAt(2), 1, NoElement);
    EXPECT_EQ(walk.Passed, std::vector<TrackElement>{SectionAt(1)});
    EXPECT_FALSE(walk.ReachedTarget);
    EXPECT_EQ(walk.StoppedAt, LineAt(2));
}

TEST(TrackWalk, FacedSwitchFollowsItsPositionTrailedSwitchLeadsToItsTip) {
    auto state = BuiltTrack();
    const auto& s = state->TrackSections;
    auto& w = state->Switches;
    const struct {
        int Position;
        TrackElement Faced;
    } cases[] = {{0, SwitchAt(2)}, {1, SwitchAt(3)}};
    for (const auto& c : cases) {
        w[1].Position = std::uint8_t(c.Position);
        EXPECT_EQ(NextElement(s, w, SwitchAt(1), 0), c.Faced) << c.Position;
        EXPECT_EQ(NextElement(s, w, SwitchAt(2), 1), SwitchAt(1)) << c.Position;
        EXPECT_EQ(NextElement(s, w, SwitchAt(1), 1), SectionAt(2)) << c.Position;
    }
}

TEST(TrackWalk, StopsAtDeadEnds) {
    auto state = BuiltTrack();
    const auto& s = state->TrackSections;
    const auto& w = state->Switches;
    EXPECT_EQ(NextElement(s, w, SectionAt(15), 1), NoElement);

    // Leaving switch 73 by its tip trails switch 132, whose tip leads nowhere.
    const TrackWalk walk = WalkTo(s, w, SwitchAt(73), 1, SectionAt(2));
    EXPECT_EQ(walk.Passed, std::vector<TrackElement>{SwitchAt(132)});
    EXPECT_FALSE(walk.ReachedTarget);
    EXPECT_EQ(walk.StoppedAt, NoElement);
}

TEST(TrackCircuit, StopsAtAJointFlaggedOnEitherSide) {
    // Sections 1 and 2 joined without a flag, 2 and 3 flagged on 3's side only, 3 and 4 on 3's side only.
    RecordArray<TTrackSection> sections(4);
    RecordArray<TSwitch> switches(1);
    AddTrackSection(sections, {100, "A", NoElement, SectionAt(2), {0, 0}, 0});
    AddTrackSection(sections, {100, "B", SectionAt(1), SectionAt(3), {0, 0}, 0});
    AddTrackSection(sections, {100, "C", SectionAt(2), SectionAt(4), {1, 1}, 0});
    AddTrackSection(sections, {100, "D", SectionAt(3), NoElement, {0, 0}, 0});
    const struct {
        TrackElement Start;
        int Direction;
        std::vector<TrackElement> Circuit;
    } cases[] = {
        {SectionAt(1), 1, {SectionAt(1), SectionAt(2)}},
        {SectionAt(2), 0, {SectionAt(2), SectionAt(1)}},
        {SectionAt(3), 0, {SectionAt(3)}},
        {SectionAt(4), 0, {SectionAt(4)}},
        {SectionAt(3), 1, {SectionAt(3)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrackCircuitFrom(sections, switches, c.Start, c.Direction), c.Circuit)
            << c.Start.Index << " dir " << c.Direction;
}

TEST(TrackCircuit, TrailedSwitchUsesTheBoundaryOfItsPositionsBranch) {
    auto state = BuiltTrack();
    // "411" runs onto switch 409 (unflagged branch 0), whose tip meets 408's flagged branch 0.
    EXPECT_EQ(TrackCircuitFrom(state->TrackSections, state->Switches, SectionAt(5), 1),
              (std::vector<TrackElement>{SectionAt(5), SwitchAt(9)}));
}

TEST(CoupledSwitches, PlacingOneHalfPlacesItsPartnerOpposite) {
    const struct {
        int Switch, Position, Partner, PartnerPosition;
    } cases[] = {{113, 0, 115, 1}, {113, 1, 115, 0}, {112, 0, 114, 1}, {114, 1, 112, 0}, {115, 1, 113, 0}};
    auto state = BuiltTrack();
    for (const auto& c : cases) {
        PlaceSwitch(state->Switches, c.Switch, c.Position);
        EXPECT_EQ(state->Switches[c.Switch].Position, c.Position) << c.Switch;
        EXPECT_EQ(state->Switches[c.Partner].Position, c.PartnerPosition) << c.Switch;
    }
}

TEST(CoupledSwitches, InvertedFlagWithoutPartnerMovesNothingElse) {
    auto state = BuiltTrack();
    const RecordArray<TSwitch> before = state->Switches;
    PlaceSwitch(state->Switches, 131, 1);
    for (int i = 1; i <= state->Switches.count(); ++i)
        EXPECT_EQ(state->Switches[i].Position, i == 131 ? 1 : before[i].Position) << i;
}
