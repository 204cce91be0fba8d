#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include "simulator/station/StationCodes.h"

#include <cstdint>
#include <vector>

// Every kind of element a full repaint of a panel draws, each by a drawer of its own, from its row in
// PanelDrawables.cpp.
enum class DrawableKind : std::uint8_t {
    DispatcherSignalLamp,
    RouteEndButton,
    RouteStartButton,
    GroupCancelButton,
    SealedButton,
    EmergencyCancelButton,
    BlockEnd,
    IndicationElement,
    DispatcherLabel,
    CancelCounter,
    SignalLever,
    SignalClearLever,
    PanelDot,
    StationSignal,
    RouteLockLever,
    SwitchLever,
    LampTestButton,
    ReleaseLever,
    RouteSetLever,
    ReleaseLampPair,
    SignalBoxLabel,
};

// One element as the last full repaint drew it: showing what, so that it can be drawn again alone, as its
// row draws it, once what it shows changes; and whether it has been drawn so.
struct PanelDrawnElement {
    DrawableKind Kind{};
    int Index = 0;
    std::uint32_t Look = 0; // as last drawn
    // Its place among the drawings of single elements since the full repaint (1 the first); 0 while it
    // has not been drawn alone since.
    std::uint32_t DrawnAlone = 0;
};

// What the panel image shows and how it was drawn: the panel of its last full repaint and every element
// in the order that repaint drew it, each as drawn last. A change of panel or of the editor mode, or an
// image that is gone, takes a full repaint again. The image is the full repaint with the elements drawn
// alone since then over it, in the order they were drawn.
struct PanelFrame {
    bool Valid = false;
    StationPanel Panel = StationPanel::Dispatcher;
    std::vector<PanelDrawnElement> Drawn;
    // How many single elements have been drawn since the full repaint.
    std::uint32_t DrawnAloneCount = 0;
    // The whole minute the planned-occupancy chart shows the time of; -1 before its first drawing.
    long long ChartMinute = -1;
};
