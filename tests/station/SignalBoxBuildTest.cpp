/*
 * Checks the signal box panel that BuildBuiltinStation writes into a SimState: record counts and
 * capacities, sample rows of the drawing tables, links between tables, the panel's link table and
 * the rest state. Each test gets a freshly built SimState from the fixture, so one test's changes
 * never carry into another. Most arrays are RecordArrays read from index 1 up to count().
 * SignalBoxLines is instead read as a zero-based container through size(). The expected numbers
 * come from the build table, so editing the station data means updating them here.
 */
#include "simulator/app/SimState.h"
#include "simulator/station/Rest.h"
#include "simulator/station/StationBuild.h"

#include <gtest/gtest.h>

namespace {

class BuiltSignalBox : public ::testing::Test {
protected:
    void SetUp() override { BuildBuiltinStation(state); }
    SimState state;
};

} // namespace

TEST_F(BuiltSignalBox, CountsAreThoseOfTheBuildTable) {
    EXPECT_EQ(state.SwitchLevers.count(), 25);
    EXPECT_EQ(state.SignalLevers.count(), 28);
    EXPECT_EQ(state.RouteLockLevers.count(), 19);
    EXPECT_EQ(state.ReleaseLevers.count(), 6);
    EXPECT_EQ(state.RouteSetLevers.count(), 3);
    EXPECT_EQ(state.SignalClearLevers.count(), 6);
    EXPECT_EQ(state.ReleaseLampPairs.count(), 3);
    EXPECT_EQ(state.PanelDots.count(), 5);
    EXPECT_EQ(state.Signals.count(), 34);
    EXPECT_EQ(state.SignalBoxElements.count(), 192);
    EXPECT_EQ(state.SignalBoxSections.count(), 68);
    EXPECT_EQ(state.SignalBoxLabels.count(), 75);
    EXPECT_EQ(state.SignalBoxLines.size(), 78u);
    EXPECT_EQ(state.LampTestButton.X, 345);
    EXPECT_EQ(state.LampTestButton.Y, 320);
}

TEST_F(BuiltSignalBox, CapacitiesAreThoseOfTheBuildTable) {
    // Each capacity stays above the count checked in the previous test, for example 192 of 200
    // elements and 75 of 255 labels.
    EXPECT_EQ(state.SwitchLevers.capacity(), 100);
    EXPECT_EQ(state.SignalLevers.capacity(), 100);
    EXPECT_EQ(state.RouteLockLevers.capacity(), 20);
    EXPECT_EQ(state.ReleaseLevers.capacity(), 20);
    EXPECT_EQ(state.RouteSetLevers.capacity(), 10);
    EXPECT_EQ(state.SignalClearLevers.capacity(), 20);
    EXPECT_EQ(state.ReleaseLampPairs.capacity(), 10);
    EXPECT_EQ(state.PanelDots.capacity(), 10);
    EXPECT_EQ(state.Signals.capacity(), 100);
    EXPECT_EQ(state.SignalBoxElements.capacity(), 200);
    EXPECT_EQ(state.SignalBoxSections.capacity(), 100);
    EXPECT_EQ(state.SignalBoxLabels.capacity(), 255);
}

TEST_F(BuiltSignalBox, OnlyTheEntrySignalsShowRed) {
    for (int k = 1; k <= state.Signals.count(); ++k) {
        const TSignal& s = state.Signals[k];
        // Only signals named VL or L count as entry signals. Every signal must have its red lamp
        // Lit exactly when it is one of them.
        const bool entry = s.Name == QStringLiteral("VL") || s.Name == QStringLiteral("L");
        EXPECT_EQ(s.RedLamp == SignalLampState::Lit, entry) << s.Name.toStdString();
        // No other lamp may be Lit on any signal, and SignalShowsProceed must agree that nothing
        // shows proceed.
        for (auto lamp : {s.YellowLamp, s.GreenLamp, s.WhiteLamp, s.GreenStripe})
            EXPECT_NE(lamp, SignalLampState::Lit) << s.Name.toStdString();
        EXPECT_FALSE(SignalShowsProceed(s));
    }
    // Signal 3 has a Dark white lamp, while its other four lamps hold the separate value Absent.
    const TSignal& se53 = state.Signals[3];
    EXPECT_EQ(se53.Name, QStringLiteral("Se53"));
    EXPECT_EQ(se53.WhiteLamp, SignalLampState::Dark);
    for (SignalLampState lamp : {se53.RedLamp, se53.GreenLamp, se53.YellowLamp, se53.GreenStripe})
        EXPECT_EQ(lamp, SignalLampState::Absent);
    EXPECT_EQ(state.Signals[2].StopDistance, 231);
    EXPECT_EQ(state.Signals[16].StopDistance, 363);
}

TEST_F(BuiltSignalBox, TellingRowsOfTheDrawingTables) {
    using namespace SwitchLeg;
    struct Stroke {
        int n, x1, y1, x2, y2, sw, leg;
    };
    // Each row gives the element number, both end points, the switch and the leg. Rows with switch
    // 0 and leg 0 are strokes tied to no switch, such as elements 3 and 176.
    for (const Stroke& s :
         {Stroke{1, 50, 310, 50, 302, 26, Position0}, Stroke{2, 48, 318, 43, 313, 26, Position1},
          Stroke{3, 50, 333, 50, 325, 0, 0}, Stroke{81, 273, 124, 273, 120, 72, Position1},
          Stroke{133, 615, 47, 623, 39, 44, Position0}, Stroke{176, 415, 104, 423, 96, 0, 0}}) {
        const TIndicationElement& e = state.SignalBoxElements[s.n];
        EXPECT_EQ((std::array{e.X1, e.Y1, e.X2, e.Y2, int(e.Switch), int(e.Leg)}),
                  (std::array{s.x1, s.y1, s.x2, s.y2, s.sw, s.leg}))
            << "element " << s.n;
    }
    int legs = 0;
    // Elements 1 to 176 must all be track strokes, and exactly 63 of them carry a nonzero switch
    // number. Elements 177 and 178 are lamps.
    for (int k = 1; k <= 176; ++k) {
        EXPECT_EQ(state.SignalBoxElements[k].LampKind, ElementKind::TrackStroke);
        legs += state.SignalBoxElements[k].Switch != 0;
    }
    EXPECT_EQ(legs, 63);
    EXPECT_EQ(state.SignalBoxElements[177].LampKind, ElementKind::RedLamp);
    EXPECT_EQ(state.SignalBoxElements[178].LampKind, ElementKind::WhiteLamp);
    EXPECT_EQ(state.SignalBoxElements[182].X1, 600);
    EXPECT_EQ(state.SignalBoxElements[182].Y1, 152);

    // Section 1 joins strokes 13 and 14 under switch 26 with leg Position0. Section 6 is tied to
    // track section 18 and holds stroke 15 in its first slot and 18 in its fourth.
    const TIndicationSection& s1 = state.SignalBoxSections[1];
    EXPECT_EQ(s1.ElementCount, 2);
    EXPECT_EQ(s1.Elements[1], 13);
    EXPECT_EQ(s1.Elements[2], 14);
    EXPECT_EQ(s1.Switch, 26);
    EXPECT_EQ(s1.Leg, SwitchLeg::Position0);
    EXPECT_EQ(state.SignalBoxSections[6].TrackSection, 18);
    EXPECT_EQ((std::array{state.SignalBoxSections[6].Elements[1], state.SignalBoxSections[6].Elements[4]}),
              (std::array{15, 18}));
    EXPECT_EQ(state.SignalBoxSections[37].Elements[1], 112);
    EXPECT_EQ(state.SignalBoxSections[52].Elements[1], 182);
    EXPECT_EQ(state.SignalBoxSections[68].Elements[1], 7);
    EXPECT_EQ(state.SignalBoxSections[68].TrackSection, 73);

    // Label 30 is checked on its text, position and font size, and label 75 on its text only.
    const TPanelLabel& label = state.SignalBoxLabels[30];
    EXPECT_EQ(label.Text, QStringLiteral("Vesec u Tarnovce"));
    EXPECT_EQ((std::array{label.X, label.Y, int(label.FontSize)}), (std::array{142, 327, 8}));
    EXPECT_EQ(state.SignalBoxLabels[75].Text, QStringLiteral("KPV"));

    // SignalBoxLines is zero-based, so index 14 is the fifteenth line and index 77 is the last of
    // the 78.
    const TPanelLine& line15 = state.SignalBoxLines[14];
    EXPECT_EQ(line15.Kind, PanelLineKind::Line);
    EXPECT_EQ((std::array{line15.X1, line15.Y1, line15.X2, line15.Y2}), (std::array{448, 130, 528, 50}));
    const TPanelLine& line78 = state.SignalBoxLines[77];
    EXPECT_EQ((std::array{line78.X1, line78.Y1, line78.X2, line78.Y2}), (std::array{309, 124, 392, 124}));
}

// Switch 16 has two leg-2 strokes; the first of them is also the only member of its branch-0 section.
TEST_F(BuiltSignalBox, Switch16HasTwoLeg2Strokes) {
    // Scan every element for switch 16 with leg Position1. The ASSERT stops the test before
    // front() could read a list of the wrong size.
    std::vector<int> leg2;
    for (int k = 1; k <= state.SignalBoxElements.count(); ++k)
        if (state.SignalBoxElements[k].Switch == 16 && state.SignalBoxElements[k].Leg == SwitchLeg::Position1)
            leg2.push_back(k);
    ASSERT_EQ(leg2.size(), 2u);
    const TIndicationSection& branch0 = state.SignalBoxSections[18];
    EXPECT_EQ(branch0.Switch, 16);
    EXPECT_EQ(branch0.Leg, SwitchLeg::Position0);
    EXPECT_EQ(branch0.ElementCount, 1);
    // front() is the lower element number, because the scan runs upward.
    EXPECT_EQ(branch0.Elements[1], leg2.front());
}

TEST_F(BuiltSignalBox, EveryLinkOfTheTablesNamesABuiltRecord) {
    // Slots 1 to 3 of a switch lever must name a stroke or nothing, since 0 also passes the bound
    // of 176.
    for (int k = 1; k <= state.SwitchLevers.count(); ++k)
        for (int e = 1; e <= 3; ++e)
            EXPECT_LE(state.SwitchLevers[k].Elements[std::size_t(e)], 176);
    for (int k = 1; k <= state.SignalBoxSections.count(); ++k) {
        const TIndicationSection& s = state.SignalBoxSections[k];
        EXPECT_GE(s.ElementCount, 1);
        EXPECT_LE(s.ElementCount, 7);
        // Exactly one of TrackSection and Switch must be nonzero. Comparing the two truth values
        // with != acts as an exclusive or.
        EXPECT_TRUE((s.TrackSection != 0) != (s.Switch != 0)) << "section " << k;
        for (int e = 1; e <= s.ElementCount; ++e)
            EXPECT_TRUE(state.SignalBoxElements.valid(s.Elements[std::size_t(e)]));
    }
    // Only the upper bound is checked here, so a Signal of 0 also passes.
    for (int k = 1; k <= state.SignalLevers.count(); ++k)
        EXPECT_LE(state.SignalLevers[k].Signal, state.Signals.count());
    // Both links of each release lever must pass valid() on the array they index.
    for (int k = 1; k <= state.ReleaseLevers.count(); ++k) {
        EXPECT_TRUE(state.RouteSetLevers.valid(state.ReleaseLevers[k].RouteSetLever));
        EXPECT_TRUE(state.ReleaseLampPairs.valid(state.ReleaseLevers[k].LampPair));
    }
}

// Every drawn thing stays inside the 700 x 370 panel image.
TEST_F(BuiltSignalBox, NothingLiesOutsideThePanelImage) {
    // The bounds are half-open, so x 700 or y 370 already lies outside. Labels are checked only at
    // their anchor point.
    auto inside = [](int x, int y) { return x >= 0 && x < 700 && y >= 0 && y < 370; };
    for (int k = 1; k <= state.SignalBoxElements.count(); ++k) {
        const TIndicationElement& e = state.SignalBoxElements[k];
        EXPECT_TRUE(inside(e.X1, e.Y1) && inside(e.X2, e.Y2)) << "element " << k;
    }
    for (const TPanelLine& l : state.SignalBoxLines)
        EXPECT_TRUE(inside(l.X1, l.Y1) && inside(l.X2, l.Y2));
    for (int k = 1; k <= state.SignalBoxLabels.count(); ++k)
        EXPECT_TRUE(inside(state.SignalBoxLabels[k].X, state.SignalBoxLabels[k].Y));
}

TEST_F(BuiltSignalBox, PanelTableIsEntryOneOfItsLinkTable) {
    // Index 1 of the link table holds the panel record. Its pointers must be the arrays of this
    // very SimState, compared by address.
    const TSignalBoxPanel* table = state.SignalBoxPanelTable[1];
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->TableNumber, 1);
    EXPECT_EQ(table->Signals, &state.Signals);
    EXPECT_EQ(table->ReleaseLevers, &state.ReleaseLevers);
    EXPECT_EQ(table->LampTestButton, &state.LampTestButton);
    EXPECT_EQ(table->Lines, &state.SignalBoxLines);
    // The stored counts must match those in the counts test: 6 release levers, 34 signals and 6
    // signal clear levers.
    EXPECT_EQ(table->ReleaseLeverCount, 6);
    EXPECT_EQ(table->SignalCount, 34);
    EXPECT_EQ(table->SignalClearLeverCount, 6);
    // Every other entry up to LinkTableSize must be null.
    for (int k = 2; k <= LinkTableSize; ++k)
        EXPECT_EQ(state.SignalBoxPanelTable[std::size_t(k)], nullptr);
}

TEST_F(BuiltSignalBox, RestPutsLeversAndSignalsBack) {
    // Move each lever kind, one lamp pair and two signals out of their start state before the
    // reset.
    state.RouteLockLevers[3].State = ButtonState::Steady;
    state.ReleaseLevers[2].State = ButtonState::Blinking;
    state.RouteSetLevers[1].State = ButtonState::Steady;
    state.ReleaseLampPairs[1].State = ReleaseLampState::RedWhite;
    state.SwitchLevers[4].Turned = 1;
    state.SignalLevers[2].Pressed = PressVariant::Left;
    // These references point into state, so the checks after the reset read the values the reset
    // left.
    TSignal& vl = state.Signals[2];
    vl.RedLamp = SignalLampState::Dark;
    vl.GreenLamp = SignalLampState::Lit;
    TSignal& se53 = state.Signals[3];
    se53.WhiteLamp = SignalLampState::Lit;
    ResetSignalBoxToRest(state);
    EXPECT_EQ(state.RouteLockLevers[3].State, ButtonState::Dark);
    EXPECT_EQ(state.ReleaseLevers[2].State, ButtonState::Dark);
    EXPECT_EQ(state.RouteSetLevers[1].State, ButtonState::Dark);
    EXPECT_EQ(state.ReleaseLampPairs[1].State, ReleaseLampState::Dark);
    EXPECT_EQ(vl.RedLamp, SignalLampState::Lit);
    EXPECT_EQ(vl.GreenLamp, SignalLampState::Dark);
    EXPECT_EQ(se53.WhiteLamp, SignalLampState::Dark);
    EXPECT_EQ(se53.RedLamp, SignalLampState::Absent);
    EXPECT_EQ(state.SwitchLevers[4].Turned, 1);                       // kept over a load
    EXPECT_EQ(state.SignalLevers[2].Pressed, PressVariant::Released); // no lever stays drawn held over a load
}
