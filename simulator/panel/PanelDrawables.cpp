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

template <typename Button> std::uint32_t litButtonLook(const Button& b, int blink) {
    return buttonLook(ButtonLit(b.State, blink), b.Pressed);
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

// Its direction and the strokes that cross its square, which it draws again over the square it restores.
std::uint32_t switchLeverLook(const SimState& state, const TSwitchLever& lever, int blink) {
    std::uint32_t look = std::uint32_t(SwitchLeverDirection(lever));
    for (std::size_t k = 1; k < lever.Elements.size(); ++k) {
        const int element = lever.Elements[k];
        const int shade = state.SignalBoxElements.valid(element)
                              ? IndicationShade(state.SignalBoxElements.data()[element], blink)
                              : 0;
        look |= std::uint32_t(shade) << (4 + 2 * k);
    }
    return look;
}

const RecordArray<TIndicationElement>& shownElements(const SimState& state) {
    return state.ActivePanel == StationPanel::Dispatcher ? state.DispatcherElements : state.SignalBoxElements;
}

// Calls look(record) for an element of array, 0 for a number outside it.
template <typename Record, typename Look>
std::uint32_t lookIn(const RecordArray<Record>& array, int index, Look look) {
    return array.valid(index) ? std::uint32_t(look(array.data()[index])) : 0u;
}

// Takes the looks of a run of elements of one array: each changed one is noted in `changed` (its position
// in the frame, counted from `first`) and keeps its new look.
template <typename Record, typename Look>
void takeLooks(const RecordArray<Record>& array, PanelDrawnElement* run, std::size_t count, std::size_t first,
               std::vector<std::size_t>& changed, Look look) {
    const Record* records = array.data();
    for (std::size_t k = 0; k < count; ++k) {
        PanelDrawnElement& drawn = run[k];
        const std::uint32_t now = array.valid(drawn.Index) ? std::uint32_t(look(records[drawn.Index])) : 0u;
        if (now == drawn.Look)
            continue;
        drawn.Look = now;
        changed.push_back(first + k);
    }
}

} // namespace

void DrawDrawable(PanelView& view, const SimState& state, DrawableKind kind, int index) {
    switch (kind) {
    case DrawableKind::DispatcherSignalLamp:
        DrawPanelSignalLamp(view, state, index);
        break;
    case DrawableKind::RouteEndButton:
        DrawRouteEndButton(view, state, index);
        break;
    case DrawableKind::RouteStartButton:
        DrawRouteStartButton(view, state, index);
        break;
    case DrawableKind::GroupCancelButton:
        DrawGroupCancelButton(view, state, index);
        break;
    case DrawableKind::SealedButton:
        DrawSealedButton(view, state, index);
        break;
    case DrawableKind::EmergencyCancelButton:
        DrawEmergencyCancelButton(view, state, index);
        break;
    case DrawableKind::BlockEnd:
        DrawBlockEnd(view, state, index);
        break;
    case DrawableKind::IndicationElement:
        DrawIndicationElement(view, state, index);
        break;
    case DrawableKind::DispatcherLabel:
        DrawDispatcherLabel(view, state, index);
        break;
    case DrawableKind::CancelCounter:
        DrawCancelCounter(view, state, index);
        break;
    case DrawableKind::SignalLever:
        DrawSignalLever(view, state, index);
        break;
    case DrawableKind::SignalClearLever:
        DrawSignalClearLever(view, state, index);
        break;
    case DrawableKind::PanelDot:
        DrawPanelDot(view, state, index);
        break;
    case DrawableKind::StationSignal:
        DrawSignal(view, state, index);
        break;
    case DrawableKind::RouteLockLever:
        DrawRouteLockLever(view, state, index);
        break;
    case DrawableKind::SwitchLever:
        DrawSwitchLever(view, state, index);
        break;
    case DrawableKind::LampTestButton:
        DrawLampTestButton(view, state);
        break;
    case DrawableKind::ReleaseLever:
        DrawReleaseLever(view, state, index);
        break;
    case DrawableKind::RouteSetLever:
        DrawRouteSetLever(view, state, index);
        break;
    case DrawableKind::ReleaseLampPair:
        DrawReleaseLampPair(view, state, index);
        break;
    case DrawableKind::SignalBoxLabel:
        DrawSignalBoxLabel(view, state, index);
        break;
    }
}

// Applies f to the array of a kind and the look of one of its records; false for the kinds whose look
// never changes.
template <typename F> bool withLookOf(const SimState& state, DrawableKind kind, F f) {
    const int blink = state.BlinkPhase;
    switch (kind) {
    case DrawableKind::DispatcherSignalLamp:
        return f(state.PanelSignalLamps, [](const TPanelSignalLamp& l) { return l.Lit; });
    case DrawableKind::RouteEndButton:
        return f(state.RouteEndButtons,
                 [blink](const TRouteEndButton& b) { return litButtonLook(b, blink); });
    case DrawableKind::RouteStartButton:
        return f(state.RouteStartButtons,
                 [blink](const TRouteStartButton& b) { return litButtonLook(b, blink); });
    case DrawableKind::GroupCancelButton:
        return f(state.GroupCancelButtons,
                 [blink](const TGroupCancelButton& b) { return litButtonLook(b, blink); });
    case DrawableKind::EmergencyCancelButton:
        return f(state.EmergencyCancelButtons, [](const TEmergencyCancelButton& b) { return b.CoverOpen; });
    case DrawableKind::BlockEnd:
        return f(state.BlockEnds, blockEndLook);
    case DrawableKind::IndicationElement:
        return f(shownElements(state),
                 [blink](const TIndicationElement& e) { return IndicationShade(e, blink); });
    case DrawableKind::CancelCounter:
        return f(state.CancelCounters, [](const TCancelCounter& c) { return c.Count; });
    case DrawableKind::SignalLever:
        return f(state.SignalLevers, [](const TSignalLever& l) { return ImageVariant(l.Pressed); });
    case DrawableKind::SignalClearLever:
        return f(state.SignalClearLevers, [](const TSignalClearLever& l) { return ImageVariant(l.Pressed); });
    case DrawableKind::StationSignal:
        return f(state.Signals, signalLook);
    case DrawableKind::RouteLockLever:
        return f(state.RouteLockLevers,
                 [blink](const TRouteLockLever& l) { return litButtonLook(l, blink); });
    case DrawableKind::SwitchLever:
        return f(state.SwitchLevers,
                 [&state, blink](const TSwitchLever& l) { return switchLeverLook(state, l, blink); });
    case DrawableKind::ReleaseLever:
        return f(state.ReleaseLevers, [blink](const TReleaseLever& l) { return litButtonLook(l, blink); });
    case DrawableKind::RouteSetLever:
        return f(state.RouteSetLevers, [blink](const TRouteSetLever& l) { return litButtonLook(l, blink); });
    case DrawableKind::ReleaseLampPair:
        return f(state.ReleaseLampPairs, [](const TReleaseLampPair& p) { return CodeValue(p.State); });
    case DrawableKind::SealedButton:
    case DrawableKind::DispatcherLabel:
    case DrawableKind::PanelDot:
    case DrawableKind::LampTestButton:
    case DrawableKind::SignalBoxLabel:
        break;
    }
    return false;
}

std::uint32_t DrawableLook(const SimState& state, DrawableKind kind, int index) {
    std::uint32_t look = 0;
    withLookOf(state, kind, [&](const auto& array, auto lookOf) {
        look = lookIn(array, index, lookOf);
        return true;
    });
    return look;
}

void TakeLooks(const SimState& state, std::vector<PanelDrawnElement>& drawn,
               std::vector<std::size_t>& changed) {
    std::size_t first = 0;
    while (first < drawn.size()) {
        const DrawableKind kind = drawn[first].Kind;
        std::size_t end = first + 1;
        while (end < drawn.size() && drawn[end].Kind == kind)
            ++end;
        withLookOf(state, kind, [&](const auto& array, auto lookOf) {
            takeLooks(array, &drawn[first], end - first, first, changed, lookOf);
            return true;
        });
        first = end;
    }
}
