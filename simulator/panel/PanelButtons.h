#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include "simulator/station/DispatcherPanelModel.h"
#include "simulator/station/StationCodes.h"

#include <QImage>
#include <cstddef>
#include <cstdint>

struct SimState;
struct PanelView;

// Button image step: restore the 12 pixels high rectangle from (X - 4, Y - 9) out of the panel's
// background, then draw image with its left edge at X - 4 and its bottom at Y + 3.
void DrawButtonImage(PanelView& view, const QImage& background, int x, int y, const QImage& image);
// The rectangle a button image of `size` covers, drawn so for the point (x, y).
QRect ButtonImageBox(int x, int y, QSize size);

// Whether a button's lamp is lit: any state but dark, a blinking one only while BlinkPhase is 1.
bool ButtonLit(ButtonState buttonState, int blinkPhase);
bool ButtonLit(GroupCancelState buttonState, int blinkPhase);

// The image of a button held down with `pressed`; a value outside the three variants shows it released.
std::size_t ImageVariant(PressVariant pressed);

// Drawers of the dispatcher panel's furniture. The button drawers do nothing unless the dispatcher
// panel is shown; all of them do nothing before the panel image exists.
void DrawRouteStartButton(PanelView& view, const SimState& state, int button);
void DrawRouteEndButton(PanelView& view, const SimState& state, int button);
void DrawGroupCancelButton(PanelView& view, const SimState& state, int button);
// Its buttons as plain images, then its four lamps, which show its state (ShowBlockEndState).
void DrawBlockEnd(PanelView& view, const SimState& state, int blockEnd);
void DrawSealedButton(PanelView& view, const SimState& state, int button);
void DrawEmergencyCancelButton(PanelView& view, const SimState& state, int button);
void DrawCancelCounter(PanelView& view, const SimState& state, int counter);
void DrawDispatcherLabel(PanelView& view, const SimState& state, int label);

// The counter's text: at least four digits, zeros in front.
QString CancelCounterText(int count);

// What each of them shows, as one number (see PanelDrawables.h): a button's lamp in the blink phase and
// how it is held down; a block end's buttons held down and its four lamps; a cover; a count.
std::uint32_t RouteStartButtonLook(const SimState& state, const TRouteStartButton& button);
std::uint32_t RouteEndButtonLook(const SimState& state, const TRouteEndButton& button);
std::uint32_t GroupCancelButtonLook(const SimState& state, const TGroupCancelButton& button);
std::uint32_t BlockEndLook(const SimState& state, const TBlockEnd& blockEnd);
std::uint32_t EmergencyCancelButtonLook(const SimState& state, const TEmergencyCancelButton& button);
std::uint32_t CancelCounterLook(const SimState& state, const TCancelCounter& counter);
// The look of a button image: its lamp and the way it is held down.
std::uint32_t ButtonImageLook(bool lit, PressVariant pressed);
