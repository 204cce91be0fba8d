/*
 * Maps each drawable kind to a row: its records, its look function, its drawer, its starting
 * canvas settings, whether it waits for the background, and a mask of look bits. withKind builds
 * the row for a kind and hands it to a generic lambda. The public functions read that row to give
 * each panel's drawing order, the number of elements to draw, each element's look, and the drawing
 * of one element. TakeLooks compares the stored looks of drawn elements with their current ones
 * and lists the elements to draw again.
 */
#include "simulator/panel/PanelDrawables.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelButtons.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/panel/PanelView.h"
#include "simulator/panel/SignalBoxLevers.h"
#include "simulator/panel/StationSignals.h"

#include <stdexcept>

namespace {

// The canvas settings a kind's drawing starts from: pen, brush and font in the panel's font (Arial CE), for
// what its drawer does not set itself. The button images draw with none of them and take the outlines'.
PanelCanvasSettings canvasOf(const QColor& pen, int penWidth, const QColor& brush, bool brushClear = false,
                             const QColor& font = PanelColour::Black, int fontSize = 8) {
    // The font name is fixed. PenPos is reset to (0, 0), so each drawing starts with its pen at
    // the origin.
    return {pen, penWidth, brush, brushClear, QStringLiteral("Arial CE"), fontSize, font, QPoint()};
}

constexpr bool ClearBrush = true;
constexpr bool SolidBrush = false;
const PanelCanvasSettings GrayOutlines = canvasOf(PanelColour::Gray, 1, PanelColour::Gray);
const PanelCanvasSettings TwoPixelStrokes = canvasOf(PanelColour::Gray, 2, PanelColour::Gray);
const PanelCanvasSettings SilverKnobs = canvasOf(PanelColour::Gray, 1, PanelColour::Silver);
// A clear brush lets captions go straight onto the panel with no box behind them, in the default
// black font.
const PanelCanvasSettings BlackCaptions = canvasOf(PanelColour::Gray, 1, PanelColour::Gray, ClearBrush);
// White 7-point text on a solid black box.
const PanelCanvasSettings WhiteCountsOnBlack =
    canvasOf(PanelColour::Gray, 1, PanelColour::Black, SolidBrush, PanelColour::White, 7);

// A kind of element: its records (one element each, 1 to the count), its look (none: it always looks the
// same), its drawer, the canvas settings its drawing starts from, whether its drawer restores button
// images from the panel's background (then the full repaint draws none before it has kept that), and
// which bits of its look draw it again when they change.
template <typename Record> struct KindRow {
    // Returns the kind's records. look is null for kinds that never change. drawnAgainFor defaults
    // to every bit.
    const RecordArray<Record>& (*records)(const SimState&);
    std::uint32_t (*look)(const SimState&, const Record&);
    void (*draw)(PanelView&, const SimState&, int);
    const PanelCanvasSettings& canvas;
    bool fromBackground = false;
    std::uint32_t drawnAgainFor = ~0u;
};

constexpr bool FromBackground = true;

// Reads a RecordArray member of the state, in a form that fits KindRow's records pointer.
template <auto Member> const auto& recordsOf(const SimState& state) {
    return state.*Member;
}

// The lamp test button is a single element; its drawer reads it from the state.
const RecordArray<TLampTestButton>& theLampTestButton(const SimState&) {
    // Holds one default record, built on the first call.
    static const RecordArray<TLampTestButton> one = [] {
        RecordArray<TLampTestButton> records(1);
        records.add({});
        return records;
    }();
    return one;
}

void drawLampTestButton(PanelView& view, const SimState& state, int) {
    DrawLampTestButton(view, state);
}

// The table: one row per kind, applied to f.
template <typename F> decltype(auto) withKind(DrawableKind kind, F f) {
    using K = DrawableKind;
    using S = SimState;
    // Every case must hand f a value of the same return type, because decltype(auto) deduces it
    // from all the return statements.
    switch (kind) {
    case K::DispatcherSignalLamp:
        return f(KindRow<TPanelSignalLamp>{recordsOf<&S::PanelSignalLamps>, PanelSignalLampLook,
                                           DrawPanelSignalLamp, GrayOutlines});
    case K::RouteEndButton:
        return f(KindRow<TRouteEndButton>{recordsOf<&S::RouteEndButtons>, RouteEndButtonLook,
                                          DrawRouteEndButton, GrayOutlines, FromBackground});
    case K::RouteStartButton:
        return f(KindRow<TRouteStartButton>{recordsOf<&S::RouteStartButtons>, RouteStartButtonLook,
                                            DrawRouteStartButton, GrayOutlines, FromBackground});
    case K::GroupCancelButton:
        return f(KindRow<TGroupCancelButton>{recordsOf<&S::GroupCancelButtons>, GroupCancelButtonLook,
                                             DrawGroupCancelButton, GrayOutlines, FromBackground});
    case K::SealedButton:
        return f(
            KindRow<TSealedButton>{recordsOf<&S::SealedButtons>, nullptr, DrawSealedButton, GrayOutlines});
    case K::EmergencyCancelButton:
        return f(KindRow<TEmergencyCancelButton>{recordsOf<&S::EmergencyCancelButtons>,
                                                 EmergencyCancelButtonLook, DrawEmergencyCancelButton,
                                                 GrayOutlines});
    case K::BlockEnd:
        return f(KindRow<TBlockEnd>{recordsOf<&S::BlockEnds>, BlockEndLook, DrawBlockEnd, GrayOutlines,
                                    FromBackground});
    case K::IndicationElement:
        // These records come from ShownIndicationElements rather than from a state member.
        return f(KindRow<TIndicationElement>{ShownIndicationElements, IndicationElementLook,
                                             DrawIndicationElement, TwoPixelStrokes});
    case K::DispatcherLabel:
        return f(KindRow<TPanelLabel>{recordsOf<&S::DispatcherLabels>, nullptr, DrawDispatcherLabel,
                                      BlackCaptions});
    case K::CancelCounter:
        return f(KindRow<TCancelCounter>{recordsOf<&S::CancelCounters>, CancelCounterLook, DrawCancelCounter,
                                         WhiteCountsOnBlack});
    case K::SignalLever:
        return f(KindRow<TSignalLever>{recordsOf<&S::SignalLevers>, SignalLeverLook, DrawSignalLever,
                                       GrayOutlines, FromBackground});
    case K::SignalClearLever:
        return f(KindRow<TSignalClearLever>{recordsOf<&S::SignalClearLevers>, SignalClearLeverLook,
                                            DrawSignalClearLever, GrayOutlines, FromBackground});
    case K::PanelDot:
        return f(KindRow<TPanelDot>{recordsOf<&S::PanelDots>, nullptr, DrawPanelDot, GrayOutlines});
    case K::StationSignal:
        return f(KindRow<TSignal>{recordsOf<&S::Signals>, StationSignalLook, DrawSignal, GrayOutlines});
    case K::RouteLockLever:
        return f(KindRow<TRouteLockLever>{recordsOf<&S::RouteLockLevers>, RouteLockLeverLook,
                                          DrawRouteLockLever, GrayOutlines, FromBackground});
    case K::SwitchLever:
        // A change in a switch lever's look causes a redraw only when bits within
        // SwitchLeverOwnLook change.
        return f(KindRow<TSwitchLever>{recordsOf<&S::SwitchLevers>, SwitchLeverLook, DrawSwitchLever,
                                       SilverKnobs, false, SwitchLeverOwnLook});
    case K::LampTestButton:
        return f(KindRow<TLampTestButton>{theLampTestButton, nullptr, drawLampTestButton, GrayOutlines});
    case K::ReleaseLever:
        return f(KindRow<TReleaseLever>{recordsOf<&S::ReleaseLevers>, ReleaseLeverLook, DrawReleaseLever,
                                        GrayOutlines, FromBackground});
    case K::RouteSetLever:
        return f(KindRow<TRouteSetLever>{recordsOf<&S::RouteSetLevers>, RouteSetLeverLook, DrawRouteSetLever,
                                         GrayOutlines, FromBackground});
    case K::ReleaseLampPair:
        return f(KindRow<TReleaseLampPair>{recordsOf<&S::ReleaseLampPairs>, ReleaseLampPairLook,
                                           DrawReleaseLampPair, GrayOutlines});
    case K::SignalBoxLabel:
        return f(
            KindRow<TPanelLabel>{recordsOf<&S::SignalBoxLabels>, nullptr, DrawSignalBoxLabel, BlackCaptions});
    }
    // Every kind has its case above (a kind added without one does not compile with -Werror, -Wswitch):
    // no number outside the kinds is drawn as another kind.
    throw std::logic_error("an element kind without a row in the panel's table");
}

// The order each panel's full repaint draws its kinds in: a later kind lies over an earlier one.
constexpr DrawableKind DispatcherPanelKinds[] = {
    DrawableKind::DispatcherSignalLamp,
    DrawableKind::RouteEndButton,
    DrawableKind::RouteStartButton,
    DrawableKind::GroupCancelButton,
    DrawableKind::SealedButton,
    DrawableKind::EmergencyCancelButton,
    DrawableKind::BlockEnd,
    DrawableKind::IndicationElement,
    DrawableKind::DispatcherLabel,
    DrawableKind::CancelCounter,
};
constexpr DrawableKind SignalBoxKinds[] = {
    DrawableKind::IndicationElement, DrawableKind::SignalLever,     DrawableKind::SignalClearLever,
    DrawableKind::PanelDot,          DrawableKind::StationSignal,   DrawableKind::RouteLockLever,
    DrawableKind::SwitchLever,       DrawableKind::LampTestButton,  DrawableKind::ReleaseLever,
    DrawableKind::RouteSetLever,     DrawableKind::ReleaseLampPair, DrawableKind::SignalBoxLabel,
};

} // namespace

std::span<const DrawableKind> PanelDrawingOrder(StationPanel panel) {
    switch (panel) {
    case StationPanel::Dispatcher:
        return DispatcherPanelKinds;
    case StationPanel::SignalBox:
        return SignalBoxKinds;
    }
    // Reached only for a value outside the two panels, which draws nothing.
    return {};
}

int DrawableCount(const PanelView& view, const SimState& state, DrawableKind kind) {
    return withKind(kind, [&](const auto& row) {
        const QImage& background = state.ActivePanel == StationPanel::Dispatcher ? view.DispatcherBackground
                                                                                 : view.SignalBoxBackground;
        // Kinds that restore from the background count 0 while the active panel's background is
        // null. For example, no route start button is drawn before the dispatcher background
        // exists.
        return row.fromBackground && background.isNull() ? 0 : row.records(state).count();
    });
}

// A kind without a look function always looks the same.
bool DrawableLookCanChange(DrawableKind kind) {
    return withKind(kind, [](const auto& row) { return row.look != nullptr; });
}

void DrawDrawable(PanelView& view, const SimState& state, DrawableKind kind, int index) {
    withKind(kind, [&](const auto& row) {
        // Only the settings part of the canvas is reset, through the base-class reference. Caches,
        // Painting and Written stay as they are.
        static_cast<PanelCanvasSettings&>(view.Canvas) = row.canvas;
        row.draw(view, state, index);
    });
}

std::uint32_t DrawableLook(const SimState& state, DrawableKind kind, int index) {
    return withKind(kind, [&](const auto& row) -> std::uint32_t {
        const auto& records = row.records(state);
        // Kinds without a look, and indices the records reject, give 0.
        return row.look != nullptr && records.valid(index) ? row.look(state, records.data()[index]) : 0u;
    });
}

// The elements of one kind must be contiguous, or a kind is dispatched once per run. changed
// receives positions in drawn, not element indices.
void TakeLooks(const SimState& state, std::vector<PanelDrawnElement>& drawn,
               std::vector<std::size_t>& changed) {
    // The elements come kind by kind: each kind's run is looked at in one pass, with its row's look.
    const std::size_t count = drawn.size();
    std::size_t k = 0;
    while (k < count) {
        const DrawableKind kind = drawn[k].Kind;
        withKind(kind, [&](const auto& row) {
            if (row.look == nullptr) {
                while (k < count && drawn[k].Kind == kind)
                    ++k;
                return;
            }
            const auto& records = row.records(state);
            for (; k < count && drawn[k].Kind == kind; ++k) {
                PanelDrawnElement& element = drawn[k];
                const std::uint32_t now =
                    records.valid(element.Index) ? row.look(state, records.data()[element.Index]) : 0u;
                // Only the masked bits count. With a mask of 0x0F, a stored look of 0x12 and a
                // current look of 0x22 give (0x30 & 0x0F) = 0, so nothing changes and the old look
                // is kept.
                if (((now ^ element.Look) & row.drawnAgainFor) == 0)
                    continue;
                element.Look = now;
                changed.push_back(k);
            }
        });
    }
}
