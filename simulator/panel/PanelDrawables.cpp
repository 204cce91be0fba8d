#include "simulator/panel/PanelDrawables.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelButtons.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/panel/SignalBoxDrawing.h"
#include "simulator/panel/SignalBoxLevers.h"
#include "simulator/panel/StationSignals.h"

namespace {

// A button's lamp and the way it is held down, which pick its image.
std::uint32_t buttonLook(bool lit, PressVariant pressed) {
    return (lit ? 0x100u : 0u) | std::uint32_t(ImageVariant(pressed));
}

template <typename Array> bool valid(const Array& array, int index) {
    return array.valid(index);
}

std::uint32_t indicationLook(const SimState& state, int element) {
    const RecordArray<TIndicationElement>* elements =
        state.ActivePanel == StationPanel::Dispatcher ? &state.DispatcherElements : &state.SignalBoxElements;
    if (!elements->valid(element))
        return 0;
    return IndicationColour((*elements)[element], state.BlinkPhase).rgb();
}

std::uint32_t blockEndLook(const TBlockEnd& b) {
    std::uint32_t look = 0;
    for (std::size_t button = 1; button < b.Pressed.size(); ++button)
        look = look << 2 | std::uint32_t(ImageVariant(b.Pressed[button]));
    return look;
}

std::uint32_t signalLook(const TSignal& s) {
    std::uint32_t look = 0;
    for (SignalLampState lamp : {s.YellowLamp, s.GreenLamp, s.RedLamp, s.WhiteLamp, s.GreenStripe})
        look = look << 2 | std::uint32_t(CodeValue(lamp));
    return look;
}

} // namespace

void DrawDrawable(SimState& state, DrawableKind kind, int index) {
    switch (kind) {
    case DrawableKind::DispatcherSignalLamp:
        DrawPanelSignalLamp(state, index);
        break;
    case DrawableKind::RouteEndButton:
        DrawRouteEndButton(state, index);
        break;
    case DrawableKind::RouteStartButton:
        DrawRouteStartButton(state, index);
        break;
    case DrawableKind::GroupCancelButton:
        DrawGroupCancelButton(state, index);
        break;
    case DrawableKind::SealedButton:
        DrawSealedButton(state, index);
        break;
    case DrawableKind::EmergencyCancelButton:
        DrawEmergencyCancelButton(state, index);
        break;
    case DrawableKind::BlockEnd:
        DrawBlockEnd(state, index);
        break;
    case DrawableKind::IndicationElement:
        DrawIndicationElement(state, index);
        break;
    case DrawableKind::DispatcherLabel:
        DrawDispatcherLabel(state, index);
        break;
    case DrawableKind::CancelCounter:
        DrawCancelCounter(state, index);
        break;
    case DrawableKind::SignalLever:
        DrawSignalLever(state, index);
        break;
    case DrawableKind::SignalClearLever:
        DrawSignalClearLever(state, index);
        break;
    case DrawableKind::PanelDot:
        DrawPanelDot(state, index);
        break;
    case DrawableKind::StationSignal:
        DrawSignal(state, index);
        break;
    case DrawableKind::RouteLockLever:
        DrawRouteLockLever(state, index);
        break;
    case DrawableKind::SwitchLever:
        DrawSwitchLever(state, index);
        break;
    case DrawableKind::LampTestButton:
        DrawLampTestButton(state);
        break;
    case DrawableKind::ReleaseLever:
        DrawReleaseLever(state, index);
        break;
    case DrawableKind::RouteSetLever:
        DrawRouteSetLever(state, index);
        break;
    case DrawableKind::ReleaseLampPair:
        DrawReleaseLampPair(state, index);
        break;
    case DrawableKind::SignalBoxLabel:
        DrawSignalBoxLabel(state, index);
        break;
    }
}

std::uint32_t DrawableLook(const SimState& state, DrawableKind kind, int index) {
    const int blink = state.BlinkPhase;
    switch (kind) {
    case DrawableKind::DispatcherSignalLamp:
        return valid(state.PanelSignalLamps, index) ? state.PanelSignalLamps[index].Lit : 0;
    case DrawableKind::RouteEndButton:
        if (!valid(state.RouteEndButtons, index))
            return 0;
        return buttonLook(ButtonLit(state.RouteEndButtons[index].State, blink),
                          state.RouteEndButtons[index].Pressed);
    case DrawableKind::RouteStartButton:
        if (!valid(state.RouteStartButtons, index))
            return 0;
        return buttonLook(ButtonLit(state.RouteStartButtons[index].State, blink),
                          state.RouteStartButtons[index].Pressed);
    case DrawableKind::GroupCancelButton:
        if (!valid(state.GroupCancelButtons, index))
            return 0;
        return buttonLook(ButtonLit(state.GroupCancelButtons[index].State, blink),
                          state.GroupCancelButtons[index].Pressed);
    case DrawableKind::EmergencyCancelButton:
        return valid(state.EmergencyCancelButtons, index) ? state.EmergencyCancelButtons[index].CoverOpen : 0;
    case DrawableKind::BlockEnd:
        return valid(state.BlockEnds, index) ? blockEndLook(state.BlockEnds[index]) : 0;
    case DrawableKind::IndicationElement:
        return indicationLook(state, index);
    case DrawableKind::CancelCounter:
        return valid(state.CancelCounters, index) ? std::uint32_t(state.CancelCounters[index].Count) : 0;
    case DrawableKind::SignalLever:
        return valid(state.SignalLevers, index) ? ImageVariant(state.SignalLevers[index].Pressed) : 0;
    case DrawableKind::SignalClearLever:
        return valid(state.SignalClearLevers, index) ? ImageVariant(state.SignalClearLevers[index].Pressed)
                                                     : 0;
    case DrawableKind::StationSignal:
        return valid(state.Signals, index) ? signalLook(state.Signals[index]) : 0;
    case DrawableKind::RouteLockLever:
        if (!valid(state.RouteLockLevers, index))
            return 0;
        return buttonLook(ButtonLit(state.RouteLockLevers[index].State, blink),
                          state.RouteLockLevers[index].Pressed);
    case DrawableKind::SwitchLever:
        return valid(state.SwitchLevers, index) ? SwitchLeverDirection(state.SwitchLevers[index]) : 0;
    case DrawableKind::ReleaseLever:
        if (!valid(state.ReleaseLevers, index))
            return 0;
        return buttonLook(ButtonLit(state.ReleaseLevers[index].State, blink),
                          state.ReleaseLevers[index].Pressed);
    case DrawableKind::RouteSetLever:
        if (!valid(state.RouteSetLevers, index))
            return 0;
        return buttonLook(ButtonLit(state.RouteSetLevers[index].State, blink),
                          state.RouteSetLevers[index].Pressed);
    case DrawableKind::ReleaseLampPair:
        return valid(state.ReleaseLampPairs, index) ? CodeValue(state.ReleaseLampPairs[index].State) : 0;
    case DrawableKind::SealedButton:
    case DrawableKind::DispatcherLabel:
    case DrawableKind::PanelDot:
    case DrawableKind::LampTestButton:
    case DrawableKind::SignalBoxLabel:
        break;
    }
    return 0;
}
