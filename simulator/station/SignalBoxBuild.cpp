/*
 * Fills the signal box's tables in StationState from the built-in row tables, and returns the box
 * to rest. Each Build function allocates its array to a fixed capacity and appends one record per
 * row. It turns the rows' raw bytes into the coded enumerations and starts every lever released.
 * RegisterPanels then enters both built-in panels into slot 1 of their panel tables.
 * ResetSignalBoxToRest later clears the lever lamps and presses, the release and signal-clear
 * lamps, the signals and any running switch throws, and leaves the built layout as it is.
 */
#include "simulator/station/PanelTables.h"
#include "simulator/station/Rest.h"
#include "simulator/station/SignalBoxLayoutData.h"
#include "simulator/station/SignalBoxLeverData.h"
#include "simulator/station/SignalBoxSignalData.h"
#include "simulator/station/StationBuild.h"
#include "simulator/station/StationState.h"

namespace {

// The row count N comes from the table's array type, so a table needs no separate length. Records
// are appended in row order.
template <typename Record, typename Row, std::size_t N, typename Make>
void buildArray(RecordArray<Record>& array, int capacity, const Row (&rows)[N], Make make) {
    array.allocate(capacity);
    for (const Row& row : rows)
        array.add(make(row));
}

TSwitchLever switchLever(const SwitchLeverRow& r) {
    TSwitchLever v;
    v.X = r.X;
    v.Y = r.Y;
    v.BaseDirection = r.BaseDirection;
    v.TurnSense = r.TurnSense;
    v.TwoEnded = r.TwoEnded;
    v.Turned = r.Turned;
    v.SwitchA = r.SwitchA;
    v.SwitchB = r.SwitchB;
    v.InvertA = r.InvertA;
    v.InvertB = r.InvertB;
    // Elements is read from index 1, like the other 1-based references; slot 0 is set to 0.
    v.Elements = {0, r.Element1, r.Element2, r.Element3};
    v.OutOfUse = r.OutOfUse;
    return v;
}

TSignal stationSignal(const SignalRow& r) {
    TSignal s;
    s.X = r.X;
    s.Y = r.Y;
    // Each byte is cast straight into its enumeration with no check. An Orientation byte of 1, for
    // example, matches no SignalBoxOrientation enumerator, so the signal is kept but not drawn.
    s.Orientation = SignalBoxOrientation(r.Orientation);
    s.YellowLamp = SignalLampState(r.YellowLamp);
    s.GreenLamp = SignalLampState(r.GreenLamp);
    s.RedLamp = SignalLampState(r.RedLamp);
    s.WhiteLamp = SignalLampState(r.WhiteLamp);
    s.GreenStripe = SignalLampState(r.GreenStripe);
    s.Kind = SignalKind(r.Kind);
    s.Section = r.Section;
    s.Switch = r.Switch;
    s.Direction = r.Direction;
    s.StopDistance = r.StopDistance;
    s.PanelLamp = r.PanelLamp;
    // fromUtf16 with no length reads up to the terminator, so the row's Name must be a
    // null-terminated UTF-16 string. The result is then cut to SignalNameCapacity (15) characters.
    s.Name = CutText(QString::fromUtf16(r.Name), SignalNameCapacity);
    return s;
}

TIndicationSection indicationSection(const IndicationSectionRow& r) {
    TIndicationSection s;
    s.State = IndicationState(r.State);
    // Row elements 0..6 go to section elements 1..7, so the references stay 1-based. Slot 0 is not
    // written and keeps its default. ElementCount is copied as given, without being checked
    // against seven.
    for (int k = 0; k < 7; ++k)
        s.Elements[std::size_t(k + 1)] = r.Elements[k];
    s.ElementCount = r.ElementCount;
    s.TrackSection = r.TrackSection;
    s.Switch = r.Switch;
    s.Leg = r.Leg;
    return s;
}

// A signal at stop: its lit proceed, white and stripe lamps dark, its dark red lamp lit.
void putSignalToStop(TSignal& s) {
    // Example: a signal with yellow Lit, red Dark and white Absent ends with yellow Dark, red Lit
    // and white Absent. A signal whose red lamp is Absent gets no red.
    for (SignalLampState* lamp : {&s.YellowLamp, &s.GreenLamp, &s.WhiteLamp, &s.GreenStripe})
        DarkenIfLit(*lamp);
    if (s.RedLamp == SignalLampState::Dark)
        s.RedLamp = SignalLampState::Lit;
}

} // namespace

void BuildRouteLockLevers(StationState& state) {
    buildArray(
        state.RouteLockLevers, RouteLockLeverCapacity, RouteLockLeverRows, [](const RouteLockLeverRow& r) {
            // The lamp state comes from the row, but the lever always starts released, as every
            // other lever builder here does.
            return TRouteLockLever{r.X, r.Y, r.EndButton, ButtonState(r.State), PressVariant::Released};
        });
}

void BuildReleaseLevers(StationState& state) {
    buildArray(state.ReleaseLevers, ReleaseLeverCapacity, ReleaseLeverRows, [](const ReleaseLeverRow& r) {
        return TReleaseLever{r.X,
                             r.Y,
                             r.StartButton,
                             r.RouteSetLever,
                             r.LampPair,
                             ButtonState(r.State),
                             PressVariant::Released};
    });
}

void BuildRouteSetLevers(StationState& state) {
    buildArray(state.RouteSetLevers, RouteSetLeverCapacity, RouteSetLeverRows, [](const RouteSetLeverRow& r) {
        return TRouteSetLever{r.X, r.Y, ButtonState(r.State), PressVariant::Released};
    });
}

void BuildSignals(StationState& state) {
    buildArray(state.Signals, SignalCapacity, SignalRows, stationSignal);
}

void BuildSignalBoxElements(StationState& state) {
    buildArray(state.SignalBoxElements, SignalBoxElementCapacity, SignalBoxElementRows,
               [](const IndicationElementRow& r) {
                   // Brace initialisation is positional, so these values must stay in the order in
                   // which TIndicationElement declares its members.
                   return TIndicationElement{
                       r.X1,     r.Y1, r.X2, r.Y2, IndicationState(r.State), ElementKind(r.LampKind),
                       r.Switch, r.Leg};
               });
}

void BuildSignalBoxSections(StationState& state) {
    buildArray(state.SignalBoxSections, SignalBoxSectionCapacity, SignalBoxSectionRows, indicationSection);
}

void BuildSignalClearLevers(StationState& state) {
    buildArray(state.SignalClearLevers, SignalClearLeverCapacity, SignalClearLeverRows,
               [](const SignalClearLeverRow& r) {
                   return TSignalClearLever{r.X, r.Y, r.ReleaseLever, r.Element, PressVariant::Released};
               });
}

void BuildSignalBoxLabels(StationState& state) {
    buildArray(state.SignalBoxLabels, SignalBoxLabelCapacity, SignalBoxLabelRows, [](const PanelLabelRow& r) {
        // Label text, like signal names, is a null-terminated UTF-16 row string cut to
        // PanelLabelCapacity characters.
        return TPanelLabel{r.X, r.Y, CutText(QString::fromUtf16(r.Text), PanelLabelCapacity), r.FontSize};
    });
}

void BuildReleaseLampPairs(StationState& state) {
    buildArray(state.ReleaseLampPairs, ReleaseLampPairCapacity, ReleaseLampPairRows,
               [](const ReleaseLampPairRow& r) {
                   return TReleaseLampPair{r.X1, r.Y1, r.X2, r.Y2, ReleaseLampState(r.State)};
               });
}

void BuildSwitchLevers(StationState& state) {
    buildArray(state.SwitchLevers, SwitchLeverCapacity, SwitchLeverRows, switchLever);
}

void BuildPanelDots(StationState& state) {
    buildArray(state.PanelDots, PanelDotCapacity, PanelDotRows, [](const PanelDotRow& r) {
        return TPanelDot{r.X, r.Y};
    });
}

void BuildSignalLevers(StationState& state) {
    buildArray(state.SignalLevers, SignalLeverCapacity, SignalLeverRows, [](const SignalLeverRow& r) {
        return TSignalLever{r.X,         r.Y,      r.StartSection,        r.StartSwitch,
                            r.Direction, r.Signal, PressVariant::Released};
    });
}

void BuildSignalBoxLines(StationState& state) {
    // This list has no capacity and grows by push_back. Clearing it first means a second run
    // rebuilds it instead of appending a second copy.
    state.SignalBoxLines.clear();
    for (const PanelLineRow& r : SignalBoxLineRows)
        state.SignalBoxLines.push_back(TPanelLine{PanelLineKind(r.Kind), r.X1, r.Y1, r.X2, r.Y2});
}

void BuildLampTestButton(StationState& state) {
    state.LampTestButton = TLampTestButton{LampTestButtonX, LampTestButtonY, PressVariant::Released};
}

void RegisterPanels(StationState& state) {
    // Each slot 1 holds the address of the panel that the New function returns, built from fields
    // of state. This runs after every table of both panels has been built.
    state.DispatcherPanelTable[1] =
        &NewDispatcherPanel(BuiltinDispatcherPanelFields(state), 1, state.BuiltinDispatcherPanel);
    state.SignalBoxPanelTable[1] =
        &NewSignalBoxPanel(BuiltinSignalBoxPanelFields(state), 1, state.BuiltinSignalBoxPanel);
}

void ResetSignalBoxToRest(StationState& state) {
    // Only lamps, presses, signal aspects and throws go back to rest. Switch positions, references
    // and the layout arrays stay as built. Each loop covers records 1..count().
    for (int k = 1; k <= state.RouteLockLevers.count(); ++k) {
        state.RouteLockLevers[k].State = ButtonState::Dark;
        state.RouteLockLevers[k].Pressed = PressVariant::Released;
    }
    for (int k = 1; k <= state.ReleaseLevers.count(); ++k) {
        state.ReleaseLevers[k].State = ButtonState::Dark;
        state.ReleaseLevers[k].Pressed = PressVariant::Released;
    }
    for (int k = 1; k <= state.RouteSetLevers.count(); ++k) {
        state.RouteSetLevers[k].State = ButtonState::Dark;
        state.RouteSetLevers[k].Pressed = PressVariant::Released;
    }
    for (int k = 1; k <= state.SignalLevers.count(); ++k)
        state.SignalLevers[k].Pressed = PressVariant::Released;
    // A signal-clear lamp left lit would claim a cleared signal on a route the load has freed.
    for (int k = 1; k <= state.SignalClearLevers.count(); ++k) {
        TSignalClearLever& lever = state.SignalClearLevers[k];
        lever.Pressed = PressVariant::Released;
        // A lever whose Element valid() rejects is skipped rather than indexed.
        if (state.SignalBoxElements.valid(lever.Element))
            state.SignalBoxElements[lever.Element].State = IndicationState::Off;
    }
    state.LampTestButton.Pressed = PressVariant::Released;
    for (int k = 1; k <= state.ReleaseLampPairs.count(); ++k)
        state.ReleaseLampPairs[k].State = ReleaseLampState::Dark;
    for (int k = 1; k <= state.Signals.count(); ++k)
        putSignalToStop(state.Signals[k]);
    // A throw still running would later flip its switch against the lever that has just placed it; every
    // throw ends here, with the switch where it lies.
    for (int w = 1; w <= state.Switches.count(); ++w)
        state.Switches[w].ThrowDoneTime.reset();
    // With every ThrowDoneTime cleared, no switch is moving. The counter is zeroed to match; left
    // as it was, it would count throws that no longer exist.
    state.MovingSwitchCount = 0;
}
