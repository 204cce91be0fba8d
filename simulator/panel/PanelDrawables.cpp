#include "simulator/panel/PanelDrawables.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelButtons.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/panel/SignalBoxLevers.h"
#include "simulator/panel/StationSignals.h"

namespace {

// A kind of element: its records, its look (none: it always looks the same), its drawer, and which bits
// of its look draw it again when they change.
template <typename Record> struct KindRow {
    const RecordArray<Record>& (*records)(const SimState&);
    std::uint32_t (*look)(const SimState&, const Record&);
    void (*draw)(PanelView&, const SimState&, int);
    std::uint32_t drawnAgainFor = ~0u;
};

template <auto Member> const auto& recordsOf(const SimState& state) {
    return state.*Member;
}

// The kinds whose look never changes have no records to look at.
template <typename Record> const RecordArray<Record>& noRecords(const SimState&) {
    static const RecordArray<Record> none;
    return none;
}

void drawLampTestButton(PanelView& view, const SimState& state, int) {
    DrawLampTestButton(view, state);
}

// The table: one row per kind, applied to f.
template <typename F> decltype(auto) withKind(DrawableKind kind, F f) {
    using K = DrawableKind;
    switch (kind) {
    case K::DispatcherSignalLamp:
        return f(KindRow<TPanelSignalLamp>{recordsOf<&SimState::PanelSignalLamps>, PanelSignalLampLook,
                                           DrawPanelSignalLamp});
    case K::RouteEndButton:
        return f(KindRow<TRouteEndButton>{recordsOf<&SimState::RouteEndButtons>, RouteEndButtonLook,
                                          DrawRouteEndButton});
    case K::RouteStartButton:
        return f(KindRow<TRouteStartButton>{recordsOf<&SimState::RouteStartButtons>, RouteStartButtonLook,
                                            DrawRouteStartButton});
    case K::GroupCancelButton:
        return f(KindRow<TGroupCancelButton>{recordsOf<&SimState::GroupCancelButtons>, GroupCancelButtonLook,
                                             DrawGroupCancelButton});
    case K::SealedButton:
        return f(KindRow<TSealedButton>{noRecords<TSealedButton>, nullptr, DrawSealedButton});
    case K::EmergencyCancelButton:
        return f(KindRow<TEmergencyCancelButton>{recordsOf<&SimState::EmergencyCancelButtons>,
                                                 EmergencyCancelButtonLook, DrawEmergencyCancelButton});
    case K::BlockEnd:
        return f(KindRow<TBlockEnd>{recordsOf<&SimState::BlockEnds>, BlockEndLook, DrawBlockEnd});
    case K::IndicationElement:
        return f(KindRow<TIndicationElement>{ShownIndicationElements, IndicationElementLook,
                                             DrawIndicationElement});
    case K::DispatcherLabel:
        return f(KindRow<TPanelLabel>{noRecords<TPanelLabel>, nullptr, DrawDispatcherLabel});
    case K::CancelCounter:
        return f(KindRow<TCancelCounter>{recordsOf<&SimState::CancelCounters>, CancelCounterLook,
                                         DrawCancelCounter});
    case K::SignalLever:
        return f(KindRow<TSignalLever>{recordsOf<&SimState::SignalLevers>, SignalLeverLook, DrawSignalLever});
    case K::SignalClearLever:
        return f(KindRow<TSignalClearLever>{recordsOf<&SimState::SignalClearLevers>, SignalClearLeverLook,
                                            DrawSignalClearLever});
    case K::PanelDot:
        return f(KindRow<TPanelDot>{noRecords<TPanelDot>, nullptr, DrawPanelDot});
    case K::StationSignal:
        return f(KindRow<TSignal>{recordsOf<&SimState::Signals>, StationSignalLook, DrawSignal});
    case K::RouteLockLever:
        return f(KindRow<TRouteLockLever>{recordsOf<&SimState::RouteLockLevers>, RouteLockLeverLook,
                                          DrawRouteLockLever});
    case K::SwitchLever:
        return f(KindRow<TSwitchLever>{recordsOf<&SimState::SwitchLevers>, SwitchLeverLook, DrawSwitchLever,
                                       SwitchLeverOwnLook});
    case K::LampTestButton:
        return f(KindRow<TPanelDot>{noRecords<TPanelDot>, nullptr, drawLampTestButton});
    case K::ReleaseLever:
        return f(
            KindRow<TReleaseLever>{recordsOf<&SimState::ReleaseLevers>, ReleaseLeverLook, DrawReleaseLever});
    case K::RouteSetLever:
        return f(KindRow<TRouteSetLever>{recordsOf<&SimState::RouteSetLevers>, RouteSetLeverLook,
                                         DrawRouteSetLever});
    case K::ReleaseLampPair:
        return f(KindRow<TReleaseLampPair>{recordsOf<&SimState::ReleaseLampPairs>, ReleaseLampPairLook,
                                           DrawReleaseLampPair});
    case K::SignalBoxLabel:
        break;
    }
    return f(KindRow<TPanelLabel>{noRecords<TPanelLabel>, nullptr, DrawSignalBoxLabel});
}

} // namespace

void DrawDrawable(PanelView& view, const SimState& state, DrawableKind kind, int index) {
    withKind(kind, [&](const auto& row) { row.draw(view, state, index); });
}

std::uint32_t DrawableLook(const SimState& state, DrawableKind kind, int index) {
    return withKind(kind, [&](const auto& row) -> std::uint32_t {
        const auto& records = row.records(state);
        return row.look != nullptr && records.valid(index) ? row.look(state, records.data()[index]) : 0u;
    });
}

void TakeLooks(const SimState& state, std::vector<PanelDrawnElement>& drawn,
               std::vector<std::size_t>& changed) {
    std::size_t first = 0;
    while (first < drawn.size()) {
        const DrawableKind kind = drawn[first].Kind;
        std::size_t end = first + 1;
        while (end < drawn.size() && drawn[end].Kind == kind)
            ++end;
        withKind(kind, [&](const auto& row) {
            if (row.look == nullptr)
                return;
            const auto& records = row.records(state);
            for (std::size_t k = first; k < end; ++k) {
                PanelDrawnElement& element = drawn[k];
                const std::uint32_t now =
                    records.valid(element.Index) ? row.look(state, records.data()[element.Index]) : 0u;
                if (((now ^ element.Look) & row.drawnAgainFor) == 0)
                    continue;
                element.Look = now;
                changed.push_back(k);
            }
        });
        first = end;
    }
}
