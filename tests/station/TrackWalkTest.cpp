#include "station/TrackWalk.h"
#include "TrackFixture.h"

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
    // A reference, not a copy, so the positions set below are what NextElement reads.
    auto& w = state->Switches;
    const struct {
        int Position;
        TrackElement Faced;
    } cases[] = {{0, SwitchAt(2)}, {1, SwitchAt(3)}};
    for (const auto& c : cases) {
        w[1].Position = std::uint8_t(c.Position);
        EXPECT_EQ(NextElement(s, w, SwitchAt(1), 0), c.Faced) << c.Position;
        // Trailing switch 1 from switch 2 leads to switch 1 itself, whatever switch 1's position.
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
    // Passed holds only switch 132. Its empty tip gives StoppedAt NoElement rather than a line.
    EXPECT_EQ(walk.Passed, std::vector<TrackElement>{SwitchAt(132)});
    EXPECT_FALSE(walk.ReachedTarget);
    EXPECT_EQ(walk.StoppedAt, NoElement);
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
    // Switch 131 has no partner (CoupledSwitch 0), so PlaceSwitch moves only it.
    PlaceSwitch(state->Switches, 131, 1);
    for (int i = 1; i <= state->Switches.count(); ++i)
        EXPECT_EQ(state->Switches[i].Position, i == 131 ? 1 : before[i].Position) << i;
}
