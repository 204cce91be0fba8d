/*
 * Checks the track layer that BuiltTrack builds: counts and capacities of track sections, switches
 * and routes, their link tables, start flags, names and route pairs. The adder functions are then
 * checked on small arrays for name cutting, initial state, full arrays and pair limits. Index
 * checks, ResetTrackToRest and the throw timing helpers follow. Each test builds its own track, so
 * its changes stay within it.
 */
#include "TrackFixture.h"
#include "simulator/station/Rest.h"
#include "simulator/station/TrackAdders.h"

#include <gtest/gtest.h>

TEST(TrackBuild, CountsAndTableOne) {
    auto state = BuiltTrack();
    EXPECT_EQ(state->TrackSections.count(), 73);
    EXPECT_EQ(state->Switches.count(), 132);
    EXPECT_EQ(state->Routes.count(), 82);
    EXPECT_EQ(state->TrackSections.capacity(), TrackSectionCapacity);
    EXPECT_EQ(state->Switches.capacity(), SwitchCapacity);
    EXPECT_EQ(state->Routes.capacity(), RouteCapacity);

    // Only slot 1 of each link table points at its array. Likewise, only record 1 of each array
    // carries TableNumber 1, and every other record has 0.
    EXPECT_EQ(state->TrackSectionTable[1], &state->TrackSections);
    EXPECT_EQ(state->SwitchTable[1], &state->Switches);
    EXPECT_EQ(state->RouteTable[1], &state->Routes);
    for (int k = 2; k <= LinkTableSize; ++k) {
        EXPECT_EQ(state->TrackSectionTable[k], nullptr);
        EXPECT_EQ(state->SwitchTable[k], nullptr);
        EXPECT_EQ(state->RouteTable[k], nullptr);
    }
    for (int i = 1; i <= 73; ++i)
        EXPECT_EQ(state->TrackSections[i].TableNumber, i == 1 ? 1 : 0) << i;
    for (int i = 1; i <= 132; ++i)
        EXPECT_EQ(state->Switches[i].TableNumber, i == 1 ? 1 : 0) << i;
    for (int i = 1; i <= 82; ++i)
        EXPECT_EQ(state->Routes[i].TableNumber, i == 1 ? 1 : 0) << i;
}

TEST(TrackBuild, OnlyTheFiveExitSectionsAreLockedAndLeadOntoLines) {
    auto state = BuiltTrack();
    struct Exit {
        int Section;
        int End;
        int Line;
    };
    // Each exit gives a section, an end of 0 or 1, and a line number. The line is stored in
    // Line[End], and the other end stays 0.
    const Exit exits[] = {{1, 1, 2}, {39, 1, 3}, {68, 0, 4}, {69, 0, 5}, {73, 1, 1}};
    for (int i = 1; i <= state->TrackSections.count(); ++i) {
        const TTrackSection& s = state->TrackSections[i];
        const Exit* exit = nullptr;
        for (const Exit& e : exits)
            if (e.Section == i)
                exit = &e;
        EXPECT_EQ(s.RouteLocked, exit ? 1 : 0) << i;
        // OR-ing the four flags with IndicationSection checks that all of them are 0 in one
        // comparison.
        EXPECT_EQ(s.Occupied | s.LeverLocked | s.EndReserved | s.IndicationSection, 0) << i;
        EXPECT_EQ(s.Line[0], exit && exit->End == 0 ? exit->Line : 0) << i;
        EXPECT_EQ(s.Line[1], exit && exit->End == 1 ? exit->Line : 0) << i;
    }
}

TEST(TrackBuild, SwitchesAtRestAndRoutesFree) {
    auto state = BuiltTrack();
    for (int i = 1; i <= state->Switches.count(); ++i) {
        const TSwitch& w = state->Switches[i];
        EXPECT_TRUE(SwitchAtRest(w)) << i;
        EXPECT_EQ(w.Position | w.Occupied | w.RouteLocked | w.LeverLocked, 0) << i;
    }
    for (int i = 1; i <= state->Routes.count(); ++i)
        EXPECT_EQ(state->Routes[i].State, RouteState::Free) << i;
}

TEST(TrackBuild, NamesAreStoredAsGiven) {
    auto state = BuiltTrack();
    EXPECT_EQ(state->TrackSections[1].Name, QStringLiteral("PřHL"));
    // Section 40 has a null QString name.
    EXPECT_EQ(state->TrackSections[40].Name, QString());
    EXPECT_EQ(state->TrackSections[65].Name, QStringLiteral("V96-"));
    EXPECT_EQ(state->TrackSections[73].Name, QStringLiteral("VP"));
}

TEST(TrackBuild, RouteOneStoresPositionsPlusOne) {
    auto state = BuiltTrack();
    const TRoute& r = state->Routes[1];
    // Pairs are numbered from 1. The stored positions read 2, 2 and 1, which are positions 1, 1
    // and 0 plus one. Every place after PairCount up to RoutePairPlaces must stay zeroed.
    ASSERT_EQ(r.PairCount, 3);
    EXPECT_EQ(r.Pairs[1].Switch, 1);
    EXPECT_EQ(r.Pairs[1].Position, 2);
    EXPECT_EQ(r.Pairs[2].Switch, 3);
    EXPECT_EQ(r.Pairs[2].Position, 2);
    EXPECT_EQ(r.Pairs[3].Switch, 6);
    EXPECT_EQ(r.Pairs[3].Position, 1);
    for (int p = 4; p <= RoutePairPlaces; ++p)
        EXPECT_EQ(r.Pairs[p].Switch | r.Pairs[p].Position, 0) << p;
}

TEST(TrackAdders, NameIsCutToFourCharacters) {
    // ř counts as one QString character, so PřHLx keeps four characters, and an empty name is
    // stored as a null QString.
    const struct {
        const char* Given;
        QString Stored;
    } cases[] = {{"PřHLx", QStringLiteral("PřHL")}, {"ABCDEF", QStringLiteral("ABCD")}, {"", QString()}};
    RecordArray<TTrackSection> sections(10);
    for (const auto& c : cases) {
        // AddTrackSection returns the new record's index, which is used to read the stored name
        // back.
        const int i = AddTrackSection(sections, {10, c.Given, NoElement, NoElement, {0, 0}, 0});
        EXPECT_EQ(sections[i].Name, c.Stored) << c.Given;
    }
}

TEST(TrackAdders, InitialStateSetsAtMostOneFlag) {
    using enum SectionInitialState;
    // Value 4 lies past the named states and sets no flag. No case here ever sets EndReserved.
    const struct {
        SectionInitialState InitialState;
        int Occupied, RouteLocked, LeverLocked;
    } cases[] = {{None, 0, 0, 0},
                 {Occupied, 1, 0, 0},
                 {RouteLocked, 0, 1, 0},
                 {LeverLocked, 0, 0, 1},
                 {SectionInitialState{4}, 0, 0, 0}};
    RecordArray<TTrackSection> sections(10);
    for (const auto& c : cases) {
        const int i = AddTrackSection(sections, {10, "x", NoElement, NoElement, {0, 0}, 0}, c.InitialState);
        const TTrackSection& s = sections[i];
        EXPECT_EQ(s.Occupied, c.Occupied) << int(CodeValue(c.InitialState));
        EXPECT_EQ(s.RouteLocked, c.RouteLocked) << int(CodeValue(c.InitialState));
        EXPECT_EQ(s.LeverLocked, c.LeverLocked) << int(CodeValue(c.InitialState));
        EXPECT_EQ(s.EndReserved, 0) << int(CodeValue(c.InitialState));
    }
}

TEST(TrackAdders, FullArrayIsACaughtErrorAndKeepsItsRecords) {
    RecordArray<TTrackSection> sections(1);
    AddTrackSection(sections, {10, "A", NoElement, NoElement, {0, 0}, 0});
    // The second add on a one-place array throws RecordIndexError and must leave the count and the
    // first record unchanged.
    EXPECT_THROW(AddTrackSection(sections, {20, "B", NoElement, NoElement, {0, 0}, 0}), RecordIndexError);
    EXPECT_EQ(sections.count(), 1);
    EXPECT_EQ(sections[1].Name, QStringLiteral("A"));
}

TEST(TrackAdders, RouteTakesAtMostFifteenPairs) {
    RecordArray<TRoute> routes(2);
    // Fifteen pairs fit and sixteen throw, and the rejected route is not counted.
    EXPECT_EQ(AddRoute(routes, RouteRow(15, {1, 0})), 1);
    EXPECT_THROW(AddRoute(routes, RouteRow(16, {1, 0})), RecordIndexError);
    EXPECT_EQ(routes.count(), 1);
}

TEST(TrackAccess, IndexesBeyondTheArraysAreCaught) {
    auto state = BuiltTrack();
    // Index checks go by capacity, not count. Index 255 is accepted for switches although only 132
    // are built, while capacity plus one and -1 both throw.
    EXPECT_THROW(state->TrackSections[TrackSectionCapacity + 1], RecordIndexError);
    EXPECT_THROW(state->Switches[SwitchCapacity + 1], RecordIndexError);
    EXPECT_THROW(state->Routes[-1], RecordIndexError);
    EXPECT_NO_THROW(state->Switches[255]);
}

TEST(TrackRest, ResetClearsFlagsAndFreesRoutesButKeepsPositionsAndThrows) {
    auto state = BuiltTrack();
    // Set every flag on every record and mark every route Released. Then move switch 5 and start a
    // throw on switch 7, to see what the reset keeps.
    for (int i = 1; i <= state->TrackSections.count(); ++i) {
        TTrackSection& s = state->TrackSections[i];
        s.Occupied = s.RouteLocked = s.LeverLocked = s.EndReserved = 1;
    }
    for (int i = 1; i <= state->Switches.count(); ++i) {
        TSwitch& w = state->Switches[i];
        w.Occupied = w.RouteLocked = w.LeverLocked = 1;
    }
    for (int i = 1; i <= state->Routes.count(); ++i)
        state->Routes[i].State = RouteState::Released;
    state->Switches[5].Position = 1;
    state->Switches[7].ThrowDoneTime = 0.5;

    ResetTrackToRest(*state);

    for (int i = 1; i <= state->TrackSections.count(); ++i) {
        const TTrackSection& s = state->TrackSections[i];
        EXPECT_EQ(s.Occupied | s.RouteLocked | s.LeverLocked | s.EndReserved, 0) << i;
    }
    for (int i = 1; i <= state->Switches.count(); ++i) {
        const TSwitch& w = state->Switches[i];
        EXPECT_EQ(w.Occupied | w.RouteLocked | w.LeverLocked, 0) << i;
    }
    for (int i = 1; i <= state->Routes.count(); ++i)
        EXPECT_EQ(state->Routes[i].State, RouteState::Free) << i;
    EXPECT_EQ(state->Switches[5].Position, 1);
    EXPECT_EQ(state->Switches[7].ThrowDoneTime, 0.5);
}

TEST(SwitchThrow, RestIsToldFromAFinishedThrowAfterMidnight) {
    TSwitch resting;
    // A switch with no ThrowDoneTime is not due at time 1.25.
    EXPECT_FALSE(ThrowDue(resting, 1.25));

    TSwitch moving;
    // A day has 86400 seconds, so this throw ends two seconds past time 1.0. It is not due one
    // second past 1.0, nor at exactly its end time, but it is due one second after that.
    moving.ThrowDoneTime = 1.0 + 2.0 / 86400;
    EXPECT_FALSE(SwitchAtRest(moving));
    EXPECT_FALSE(ThrowDue(moving, 1.0 + 1.0 / 86400));
    EXPECT_FALSE(ThrowDue(moving, *moving.ThrowDoneTime));
    EXPECT_TRUE(ThrowDue(moving, 1.0 + 3.0 / 86400));
}
