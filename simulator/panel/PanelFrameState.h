#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include "simulator/panel/PanelCanvasState.h"
#include "simulator/station/StationCodes.h"

#include <QRect>
#include <cstdint>
#include <vector>

// Every kind of element a full repaint of a panel draws, each by a drawer of its own.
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

// One element as the last full repaint drew it: showing what, and with which canvas settings, so that it
// can be drawn again alone, the same way, once what it shows changes.
struct PanelDrawnElement {
    DrawableKind Kind{};
    int Index = 0;
    std::uint32_t Look = 0;
    int Settings = 0; // into PanelFrame::Settings
};

// What the panel image shows and how it was drawn: the panel of its last full repaint and every
// element in the order drawn, with the elements that a later one draws over. A change of panel or of
// the editor mode, or an image that is gone, takes a full repaint again.
struct PanelFrame {
    bool Valid = false;
    StationPanel Panel = StationPanel::Dispatcher;
    std::vector<PanelDrawnElement> Drawn;
    // The box of pixels each element of Drawn touched, in the same order.
    std::vector<QRect> Footprints;
    // The canvas settings the elements were drawn with, each once.
    std::vector<PanelCanvasSettings> Settings;
    // For element i of Drawn, the later elements whose footprints meet its own (indexes into Drawn),
    // from DrawnOverStart[i] to DrawnOverStart[i + 1] in DrawnOver.
    std::vector<int> DrawnOverStart;
    std::vector<int> DrawnOver;
    // The footprints the overlaps were found for; unchanged footprints keep them.
    std::vector<QRect> OverlapFootprints;
    // The whole minute the planned-occupancy chart shows the time of; -1 before its first drawing.
    long long ChartMinute = -1;
};
