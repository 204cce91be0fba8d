#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include <QPoint>
#include <array>
#include <cstdint>

#include "simulator/station/SignalBoxModel.h"

struct SimState;
struct PanelView;

// Drawers of the signal-box panel's levers and fixtures. The button-type levers and the lamp-test button
// are drawn only while the signal-box panel is shown; the others paint whatever panel is shown and are
// called only for this one. None draws before the panel image exists; a number outside its array draws
// nothing.
void DrawReleaseLever(PanelView& view, const SimState& state, int lever);
void DrawRouteSetLever(PanelView& view, const SimState& state, int lever);
void DrawRouteLockLever(PanelView& view, const SimState& state, int lever);
void DrawSignalLever(PanelView& view, const SimState& state, int lever);
void DrawSignalClearLever(PanelView& view, const SimState& state, int lever);
// The knob with its pointer, over the square under it restored from its first drawing (kept in the view's
// SwitchLeverSquares; brush silver and pen gray from the caller, as its kind's row sets them).
void DrawSwitchLever(PanelView& view, const SimState& state, int lever);
void DrawPanelDot(PanelView& view, const SimState& state, int dot);
void DrawLampTestButton(PanelView& view, const SimState& state);
void DrawReleaseLampPair(PanelView& view, const SimState& state, int pair);
void DrawSignalBoxLabel(PanelView& view, const SimState& state, int label);

// Where a switch lever's pointer stands, 0 up and clockwise in steps of 45 degrees: one step past its base
// direction, in its turn sense, while it is turned.
int SwitchLeverDirection(const TSwitchLever& lever);

// The pointer wedge of direction d (0..7) at a knob centred on (x, y): the four corners, drawn from the
// first through the other three, and the point its fill starts from.
struct LeverWedge {
    std::array<QPoint, 4> Corners;
    QPoint FillPoint;
};
LeverWedge SwitchLeverWedge(int d, int x, int y);

// What each of them shows, as one number (see PanelDrawables.h): a button lever's lamp in the blink phase
// and how it is held down; a release lamp pair's state. A switch lever's look is its pointer's direction
// (SwitchLeverOwnLook) and the shades of the strokes that cross its square, which it draws again under
// its knob; only a new direction draws it again (each stroke is drawn alone, over it, when it changes).
std::uint32_t ReleaseLeverLook(const SimState& state, const TReleaseLever& lever);
std::uint32_t RouteSetLeverLook(const SimState& state, const TRouteSetLever& lever);
std::uint32_t RouteLockLeverLook(const SimState& state, const TRouteLockLever& lever);
std::uint32_t SignalLeverLook(const SimState& state, const TSignalLever& lever);
std::uint32_t SignalClearLeverLook(const SimState& state, const TSignalClearLever& lever);
std::uint32_t SwitchLeverLook(const SimState& state, const TSwitchLever& lever);
inline constexpr std::uint32_t SwitchLeverOwnLook = 0xF;
std::uint32_t ReleaseLampPairLook(const SimState& state, const TReleaseLampPair& pair);
