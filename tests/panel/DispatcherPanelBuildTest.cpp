/*
 * Builds the dispatcher panel with BuildDispatcherPanelState and checks the result against fixed
 * figures: record counts and capacities, chosen line nodes, indication elements and sections,
 * labels, buttons, signal lamps and the block end. The other tests call helpers that work on that
 * state: label truncation, lamp lookup by key and by number, the block end's neighbour station,
 * and the reset to rest. Each TEST_F gets a freshly built SimState from the fixture, so a test
 * that changes values, as the neighbour and rest tests do, cannot affect another.
 */
#include "panel/PanelTestSupport.h"
#include "simulator/app/DispatcherLookups.h"
#include "simulator/station/PanelElementAdders.h"
#include "simulator/station/Rest.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// SetUp rebuilds the whole panel before every test, so a test may overwrite any record it likes.
struct BuiltPanel : testing::Test {
    SimState state;
    void SetUp() override { BuildDispatcherPanelState(state); }
};

} // namespace

TEST_F(BuiltPanel, CountsAndCapacitiesAsBuilt) {
    // Each case carries the observed and expected figures side by side; name is streamed on
    // failure so the message says which array is wrong.
    struct Case {
        const char* name;
        int count, capacity, expectedCount, expectedCapacity;
    };
    const std::vector<Case> cases{
        {"RouteEndButtons", state.RouteEndButtons.count(), state.RouteEndButtons.capacity(), 57, 100},
        {"RouteStartButtons", state.RouteStartButtons.count(), state.RouteStartButtons.capacity(), 20, 50},
        {"GroupCancelButtons", state.GroupCancelButtons.count(), state.GroupCancelButtons.capacity(), 10, 25},
        {"PanelSignalLamps", state.PanelSignalLamps.count(), state.PanelSignalLamps.capacity(), 62, 100},
        {"DispatcherElements", state.DispatcherElements.count(), state.DispatcherElements.capacity(), 74,
         200},
        {"DispatcherSections", state.DispatcherSections.count(), state.DispatcherSections.capacity(), 36,
         100},
        {"SealedButtons", state.SealedButtons.count(), state.SealedButtons.capacity(), 12, 30},
        {"DispatcherLabels", state.DispatcherLabels.count(), state.DispatcherLabels.capacity(), 114, 255},
        {"EmergencyCancelButtons", state.EmergencyCancelButtons.count(),
         state.EmergencyCancelButtons.capacity(), 10, 20},
        {"CancelCounters", state.CancelCounters.count(), state.CancelCounters.capacity(), 22, 30},
        {"BlockEnds", state.BlockEnds.count(), state.BlockEnds.capacity(), 1, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.count, c.expectedCount) << c.name;
        EXPECT_EQ(c.capacity, c.expectedCapacity) << c.name;
    }
    // DispatcherLines is read with size() and a zero-based index, unlike the one-based record
    // arrays, so it has no capacity to check.
    EXPECT_EQ(state.DispatcherLines.size(), 114u);
}

TEST_F(BuiltPanel, TellingLineNodes) {
    using enum PanelLineKind;
    const std::map<int, TPanelLine> telling{
        {1, {Line, 30, 10, 30, 80}},           {2, {Continuation, 165, 80, 20, 10}},
        {3, {Continuation, 165, 260, 20, 10}}, {6, {Line, 35, 80, 40, 85}},
        {35, {Line, 180, 10, 180, 245}},       {46, {Line, 235, 260, 600, 260}},
        {113, {Line, 561, 260, 576, 245}},     {114, {Line, 580, 245, 595, 230}},
    };
    for (const auto& [node, expected] : telling) {
        // The map's node numbers count from 1 while DispatcherLines counts from 0, hence node - 1:
        // node 1 is element 0.
        const TPanelLine& line = state.DispatcherLines[std::size_t(node - 1)];
        EXPECT_EQ(std::tie(line.Kind, line.X1, line.Y1, line.X2, line.Y2),
                  std::tie(expected.Kind, expected.X1, expected.Y1, expected.X2, expected.Y2))
            << "node " << node;
    }
    // A continuation draws on from the previous node's end point, so the list has to open with a
    // Line or the first continuation would have nothing to continue from.
    EXPECT_EQ(state.DispatcherLines.front().Kind, Line);
    for (const TPanelLine& line : state.DispatcherLines) {
        if (line.Kind == Continuation) {
            // Continuation nodes carry their point in X1, Y1; X2, Y2 must be (20, 10) on every one
            // of them, not only on nodes 2 and 3.
            EXPECT_EQ(std::tie(line.X2, line.Y2), std::make_tuple(20, 10));
        }
    }
}

// Elements 70 to 73 are the lamps the block end names at its Given, Clear, Received and Arrived
// slots, and 74 is a further red lamp; each lamp has equal start and end points.
TEST_F(BuiltPanel, TellingElementsAndBlockLamps) {
    using enum IndicationState;
    using enum ElementKind;
    struct Case {
        int n, x1, y1, x2, y2;
        IndicationState state;
        ElementKind kind;
    };
    // Element 71 is the only listed one that starts in the Route state; all the others start Off.
    const std::vector<Case> cases{
        {1, 30, 15, 30, 25, Off, TrackStroke},      {2, 81, 95, 89, 95, Off, TrackStroke},
        {3, 93, 95, 101, 95, Off, TrackStroke},     {14, 30, 240, 30, 250, Off, TrackStroke},
        {19, 180, 15, 180, 25, Off, TrackStroke},   {68, 660, 230, 670, 230, Off, TrackStroke},
        {69, 660, 245, 670, 245, Off, TrackStroke}, {70, 80, 230, 80, 230, Off, RedLamp},
        {71, 100, 230, 100, 230, Route, WhiteLamp}, {72, 120, 230, 120, 230, Off, GreenLamp},
        {73, 80, 210, 80, 210, Off, WhiteLamp},     {74, 120, 190, 120, 190, Off, RedLamp},
    };
    for (const Case& c : cases) {
        const TIndicationElement& e = state.DispatcherElements[c.n];
        EXPECT_EQ(std::tie(e.X1, e.Y1, e.X2, e.Y2), std::tie(c.x1, c.y1, c.x2, c.y2)) << c.n;
        EXPECT_EQ(e.State, c.state) << c.n;
        EXPECT_EQ(e.LampKind, c.kind) << c.n;
    }
    // Only the numbers above 69 may be lamps: every element from 1 to 69 must be a track stroke.
    for (int n = 1; n <= 69; ++n)
        EXPECT_EQ(state.DispatcherElements[n].LampKind, ElementKind::TrackStroke) << n;
}

TEST_F(BuiltPanel, SectionsAsBuilt) {
    const TIndicationSection& first = state.DispatcherSections[1];
    // The first section starts Occupied, covers strokes 2 and 3 and belongs to track section 4;
    // section 8 has track section 0.
    EXPECT_EQ(first.State, IndicationState::Occupied);
    EXPECT_EQ(first.ElementCount, 2);
    EXPECT_EQ(first.Elements[1], 2);
    EXPECT_EQ(first.Elements[2], 3);
    EXPECT_EQ(first.TrackSection, 4);
    EXPECT_EQ(state.DispatcherSections[8].TrackSection, 0);
    EXPECT_EQ(state.DispatcherSections[36].Elements[1], 69);
    EXPECT_EQ(state.DispatcherSections[36].TrackSection, 68);
    for (int n = 1; n <= 36; ++n) {
        const TIndicationSection& s = state.DispatcherSections[n];
        EXPECT_EQ(s.Switch, 0);
        // Slots past ElementCount, up to IndicationSectionElementCapacity, must stay 0; Elements
        // is indexed from 1, so for a section with two elements the check starts at slot 3.
        for (int k = s.ElementCount + 1; k <= IndicationSectionElementCapacity; ++k)
            EXPECT_EQ(s.Elements[std::size_t(k)], 0) << n;
    }
}

TEST_F(BuiltPanel, TellingLabelsAndFontSizes) {
    struct Case {
        int n, x, y, size;
        const char* text;
    };
    const std::vector<Case> cases{
        {1, 129, 185, 7, "NR E"},       {4, 110, 235, 7, "ODH"},
        {5, 81, 257, 9, "VESEC"},       {27, 148, 125, 6, "Odj."},
        {28, 148, 136, 6, "RC"},        {29, 151, 145, 6, "Vj."},
        {78, 638, 204, 8, "Chrastava"}, {94, 246, 82, 8, "Nákladní nádraží"},
        {106, 0, 7, 8, "TA-HR"},        {79, 641, 249, 8, "Mníšek"},
        {105, 579, 265, 7, "ÚTD"},
    };
    for (const Case& c : cases) {
        const TPanelLabel& l = state.DispatcherLabels[c.n];
        // The expected texts contain accented letters, so they are decoded from UTF-8 before
        // comparing.
        EXPECT_EQ(l.Text, QString::fromUtf8(c.text)) << c.n;
        EXPECT_EQ(std::tie(l.X, l.Y), std::tie(c.x, c.y)) << c.n;
        EXPECT_EQ(l.FontSize, c.size) << c.n;
    }
    std::map<int, int> sizes;
    for (int n = 1; n <= state.DispatcherLabels.count(); ++n)
        ++sizes[state.DispatcherLabels[n].FontSize];
    // The counts per font size add up to 30 + 74 + 9 + 1 = 114, the label count the counts test
    // expects, so every label has one of these four sizes.
    EXPECT_EQ(sizes, (std::map<int, int>{{6, 30}, {7, 74}, {8, 9}, {9, 1}}));
}

TEST(PanelLabels, LongTextIsCutToFiftyCharacters) {
    // A label array of capacity 2 is enough here, because the check reads only labels[1].
    RecordArray<TPanelLabel> labels(2);
    AddPanelLabel(labels, 1, 2, 7, QString(60, QLatin1Char('x')));
    // A 60-character text is stored cut to its first 50 characters rather than refused.
    EXPECT_EQ(labels[1].Text.size(), 50);
}

TEST_F(BuiltPanel, ButtonsAsBuilt) {
    const TRouteEndButton& end13 = state.RouteEndButtons[13];
    // The Section field is compared as std::uint8_t, so the expected tuple casts its literals to
    // that type for std::tie to match.
    EXPECT_EQ(std::tie(end13.X, end13.Y, end13.Section), std::make_tuple(83, 155, std::uint8_t(0)));
    const TRouteEndButton& end57 = state.RouteEndButtons[57];
    EXPECT_EQ(std::tie(end57.X, end57.Y, end57.Section, end57.Direction),
              std::make_tuple(553, 260, std::uint8_t(60), std::uint8_t(0)));
    const TRouteStartButton& s17 = state.RouteStartButtons[17];
    EXPECT_EQ(
        std::tie(s17.X, s17.Y, s17.Group, s17.PartnerStart, s17.StartSection, s17.Direction),
        std::make_tuple(630, 230, std::uint8_t(9), std::uint8_t(18), std::uint8_t(67), std::uint8_t(0)));
    EXPECT_EQ(state.RouteStartButtons[5].StartSwitch, 18);
    EXPECT_EQ(std::tie(state.GroupCancelButtons[8].X, state.GroupCancelButtons[8].Y),
              std::make_tuple(375, 260));
    const TEmergencyCancelButton& nr4 = state.EmergencyCancelButtons[4];
    EXPECT_EQ(std::tie(nr4.X, nr4.Y, nr4.StartA, nr4.StartB, nr4.Counter),
              std::make_tuple(376, 63, std::uint8_t(16), std::uint8_t(15), std::uint8_t(8)));
    EXPECT_EQ(std::tie(state.CancelCounters[22].X, state.CancelCounters[22].Y), std::make_tuple(6, 113));
    EXPECT_EQ(std::tie(state.SealedButtons[12].X, state.SealedButtons[12].Y), std::make_tuple(368, 20));
    // Every cancel counter starts at 0, not only number 22, whose place is checked above.
    for (int n = 1; n <= state.CancelCounters.count(); ++n)
        EXPECT_EQ(state.CancelCounters[n].Count, 0);
}

TEST_F(BuiltPanel, EveryRouteIsListedByExactlyOnePair) {
    std::map<int, int> listings; // route -> times listed by a first button of a pair
    for (int b = 1; b <= state.RouteStartButtons.count(); ++b) {
        const TRouteStartButton& button = state.RouteStartButtons[b];
        // Each start button names its partner by PartnerStart; the checks below require the
        // pairing to be mutual, within one group, in opposite directions, and sharing RouteList1
        // and EndList2.
        const TRouteStartButton& partner = state.RouteStartButtons[button.PartnerStart];
        EXPECT_EQ(partner.PartnerStart, b);
        EXPECT_EQ(partner.Group, button.Group);
        EXPECT_NE(partner.Direction, button.Direction);
        EXPECT_EQ(partner.RouteList1, button.RouteList1);
        EXPECT_EQ(partner.EndList2, button.EndList2);
        // Entries past List1Count, up to StartButtonListRoom, must be 0; this is checked for both
        // buttons of every pair.
        for (int i = button.List1Count + 1; i <= StartButtonListRoom; ++i)
            EXPECT_EQ(button.RouteList1[std::size_t(i)], 0) << b;
        // The two buttons of a pair list the same routes, so only odd-numbered buttons are
        // counted; counting both would list each route twice.
        if (b % 2 == 0)
            continue;
        for (int i = 1; i <= button.List1Count; ++i)
            ++listings[button.RouteList1[std::size_t(i)]];
        for (int i = 1; i <= button.List2Count; ++i)
            ++listings[button.RouteList2[std::size_t(i)]];
    }
    // Both lists of every counted button together must name 82 different routes, each exactly
    // once.
    EXPECT_EQ(listings.size(), 82u);
    for (const auto& [route, times] : listings)
        EXPECT_EQ(times, 1) << route;
    const TRouteStartButton& five = state.RouteStartButtons[5];
    EXPECT_EQ(five.List1Count, 10);
    EXPECT_EQ(five.List2Count, 7);
    // Button 5's seventh list-2 entry pairs route 14 with end 15, so RouteList2 and EndList2 are
    // read at the same index.
    EXPECT_EQ(five.RouteList2[7], 14);
    EXPECT_EQ(five.EndList2[7], 15);
}

TEST_F(BuiltPanel, SignalLampsAsBuiltAndFoundByTheirKeys) {
    using enum SignalOrientation;
    struct Case {
        int n, x, y;
        SignalOrientation orientation;
        int section, direction, stop;
    };
    const std::vector<Case> cases{
        {1, 26, 30, Down, 2, 0, 751}, {2, 65, 90, Left, 4, 1, 0},       {8, 117, 85, Right, 3, 0, 0},
        {14, 35, 235, Up, 73, 0, 0},  {15, 75, 150, Left, 0, 0, 0},     {18, 175, 30, Down, 39, 0, 0},
        {39, 460, 16, Left, 0, 0, 0}, {61, 655, 225, Left, 67, 1, 475}, {62, 655, 240, Left, 66, 1, 475},
    };
    for (const Case& c : cases) {
        const TPanelSignalLamp& l = state.PanelSignalLamps[c.n];
        EXPECT_EQ(std::tie(l.X, l.Y, l.Orientation, l.Section, l.Direction, l.StopDistance),
                  std::make_tuple(c.x, c.y, c.orientation, std::uint8_t(c.section), std::uint8_t(c.direction),
                                  c.stop))
            << c.n;
        // Every listed lamp starts unlit.
        EXPECT_EQ(l.Lit, 0);
    }
    // Lamps 15 and 39 both have section 0 and direction 0; the lookup returns 15, the lower
    // number.
    EXPECT_EQ(FindPanelSignalLamp(state.PanelSignalLamps, 0, 0), 15);
    EXPECT_EQ(FindPanelSignalLamp(state.PanelSignalLamps, 66, 1), 62);
    // Section 66 has a lamp only in direction 1, so asking for direction 0 gives 0, meaning no
    // lamp.
    EXPECT_EQ(FindPanelSignalLamp(state.PanelSignalLamps, 66, 0), 0);
}

TEST_F(BuiltPanel, SymbolNumbersBeyondTheArrayNameNothing) {
    // 0, every number above the count of 62 and the capacity of 100 itself all give nullptr, so
    // the lookup goes by count, not by capacity.
    for (int lamp : {0, 63, 100, 106, 144})
        EXPECT_EQ(PanelSignalLampAt(state, lamp), nullptr) << lamp;
    // For a valid number the lookup returns the address of the record inside the array, not a
    // copy.
    EXPECT_EQ(PanelSignalLampAt(state, 62), &state.PanelSignalLamps[62]);
}

TEST_F(BuiltPanel, BlockEndAsBuilt) {
    const TBlockEnd& b = state.BlockEnds[1];
    EXPECT_EQ(std::tie(b.GrantX, b.GrantY, b.NoticeX, b.NoticeY, b.WithdrawX, b.WithdrawY),
              std::make_tuple(80, 250, 120, 250, 100, 250));
    EXPECT_EQ(std::tie(b.ExtraButtons[0].X, b.ExtraButtons[0].Y, b.ExtraButtons[1].X, b.ExtraButtons[1].Y),
              std::make_tuple(100, 210, 120, 210));
    EXPECT_EQ(std::tie(b.GivenElement, b.ClearElement, b.ReceivedElement, b.ArrivedElement),
              std::make_tuple(std::uint8_t(70), std::uint8_t(71), std::uint8_t(72), std::uint8_t(73)));
    EXPECT_EQ(b.State, BlockState::Free);
    EXPECT_EQ(b.LineClear, 1);
    EXPECT_EQ(b.FiveButtons, 1);
    EXPECT_EQ(b.NeighbourStation, 2);
}

TEST_F(BuiltPanel, BlockEndNeighbourOnlyWhenTheNetworkHasIt) {
    const std::vector<std::pair<int, int>> cases{{0, 0}, {1, 0}, {2, 2}, {5, 2}};
    for (const auto& [stations, expected] : cases) {
        // allocate is given at least 1 so the array exists even when the count is set to 0.
        state.StationRecords.allocate(std::max(stations, 1));
        state.StationRecords.setCount(stations);
        // With 0 or 1 stations the lookup yields 0; with 2 or more it yields station 2, the
        // NeighbourStation the build stores.
        EXPECT_EQ(BlockEndNeighbourStation(state, 1), expected) << stations;
    }
    // BlockEnds holds one record, so block end 2 has no neighbour and yields 0.
    EXPECT_EQ(BlockEndNeighbourStation(state, 2), 0);
}

TEST_F(BuiltPanel, RestClearsStatesPressedBytesAndChosenEnds) {
    // Every kind of panel record, and both selection fields, is first moved out of its rest value,
    // so each expectation below proves that the reset covers it.
    state.RouteStartButtons[3].State = ButtonState::Blinking;
    state.RouteStartButtons[3].Pressed = PressVariant::Left;
    state.RouteStartButtons[3].ChosenEnd1 = 14;
    state.RouteEndButtons[14].State = ButtonState::Steady;
    state.GroupCancelButtons[2].State = GroupCancelState::Blinking;
    state.EmergencyCancelButtons[9].CoverOpen = 1;
    state.CancelCounters[21].Count = 4;
    state.BlockEnds[1].State = BlockState::TrainArrived;
    state.BlockEnds[1].LineClear = 0;
    state.PanelSignalLamps[14].Lit = 1;
    state.SelectingStart = 3;
    state.AwaitingEnd1 = 1;
    ResetDispatcherPanelToRest(state);
    EXPECT_EQ(state.RouteStartButtons[3].State, ButtonState::Dark);
    // A chosen end kept over a load would let the route-lock lever lock a free route.
    EXPECT_EQ(state.RouteStartButtons[3].Pressed, PressVariant::Released);
    EXPECT_EQ(state.RouteStartButtons[3].ChosenEnd1, 0);
    EXPECT_EQ(state.RouteEndButtons[14].State, ButtonState::Dark);
    EXPECT_EQ(state.GroupCancelButtons[2].State, GroupCancelState::Dark);
    EXPECT_EQ(state.EmergencyCancelButtons[9].CoverOpen, 0);
    EXPECT_EQ(state.CancelCounters[21].Count, 0);
    // The block end returns to Free with LineClear 1, its values as built, rather than to zeros.
    EXPECT_EQ(state.BlockEnds[1].State, BlockState::Free);
    EXPECT_EQ(state.BlockEnds[1].LineClear, 1);
    EXPECT_EQ(state.PanelSignalLamps[14].Lit, 0);
    EXPECT_EQ(state.SelectingStart, 0);
    EXPECT_EQ(state.AwaitingEnd1, 0);
}
