#pragma once

#include "simulator/base/CodeValue.h"

#include <cstdint>

// The coded values that the built-in station's records hold: its track and routes, the buttons, lamps and
// levers of both panels and the drawing records they are made of; and which of the panels is shown. Each
// enumeration is stored in its record as one byte; the numbers are the ones the built-in tables give them.

// ActivePanel: the panel shown and operated. The panel image keeps one track layer for each, in this order.
enum class StationPanel : std::uint8_t {
    Dispatcher = 1, // "Dispoziční výpravčí"
    SignalBox = 2,  // "Stavědlo č. 3"
};

// TRoute::State.
enum class RouteState : std::uint8_t {
    Free = 0,
    Chosen = 1,
    Locked = 2,
    Set = 3,
    Entered = 4,
    Released = 5,
};

// The first argument of AddTrackSection: the flag a new section starts with.
enum class SectionInitialState : std::uint8_t {
    None = 0,
    Occupied = 1,
    RouteLocked = 2,
    LeverLocked = 3,
};

// The lamp of a route start or end button, and the State of the signal-box levers that mirror them.
enum class ButtonState : std::uint8_t {
    Dark = 0,
    Steady = 1,
    Blinking = 2, // lit while BlinkPhase is 1
};

// TGroupCancelButton::State. The drawing shows any other value steadily lit; nothing sets one.
enum class GroupCancelState : std::uint8_t {
    Dark = 0,
    Blinking = 1, // a route of the group was released and may be dissolved with the button
};

// Which mouse button holds a button or lever down; also the variant of its image.
enum class PressVariant : std::uint8_t {
    Released = 0,
    Left = 1,
    Right = 2,
};

// TBlockEnd::State.
enum class BlockState : std::uint8_t {
    Free = 0,
    ConsentGiven = 1,    // this station has given the neighbour consent to send a train onto the line
    ConsentReceived = 2, // this station has received consent and may send a train
    TrainArrived = 3,    // the neighbour's train has arrived; the arrival notice is due
};

// Index of each button in TBlockEnd::Pressed.
namespace BlockButton {
inline constexpr int Grant = 1;
inline constexpr int Notice = 2;
inline constexpr int Withdraw = 3;
inline constexpr int Extra1 = 4;
inline constexpr int Extra2 = 5;
} // namespace BlockButton

// TPanelSignalLamp::Orientation: where the dispatcher panel's signal symbol extends from its point.
enum class SignalOrientation : std::uint8_t {
    Right = 1,
    Left = 2,
    Up = 3,
    Down = 4,
};

// The state of an indication element and of an indication section.
enum class IndicationState : std::uint8_t {
    Off = 0,
    Route = 1,
    Blinking = 2, // lit while BlinkPhase is 1
    Occupied = 3,
};

// TIndicationElement::LampKind.
enum class ElementKind : std::uint8_t {
    TrackStroke = 0,
    RedLamp = 1,
    GreenLamp = 2,
    WhiteLamp = 3,
};

// The Leg of an indication element or section that shows a switch; it is also the index of the section
// in TSwitch::IndicationSection.
namespace SwitchLeg {
inline constexpr std::uint8_t Common = 0;    // sections only: the switch's common part
inline constexpr std::uint8_t Position0 = 1; // the leg of position 0
inline constexpr std::uint8_t Position1 = 2; // the leg of position 1
} // namespace SwitchLeg

// TPanelLine::Kind; any other value draws nothing.
enum class PanelLineKind : std::uint8_t {
    Line = 1,         // from (X1, Y1) to (X2, Y2)
    Continuation = 2, // from the end of the previous line to (X1, Y1)
};

// Each lamp of a signal-box signal.
enum class SignalLampState : std::uint8_t {
    Absent = 0,
    Dark = 1,
    Lit = 2,
};

// TReleaseLampPair::State.
enum class ReleaseLampState : std::uint8_t {
    Dark = 0,
    Red = 1,
    RedWhite = 2,
};

// TSignal::Orientation: where the signal-box symbol extends from its point; with any other value the
// signal is not drawn.
enum class SignalBoxOrientation : std::uint8_t {
    Right = 2,
    DownRight = 3,
    Down = 4,
    DownLeft = 5,
    Left = 6,
};

// TSignal::Kind.
enum class SignalKind : std::uint8_t {
    Main = 0,
    Shunting = 1,
    SecondMain = 2, // taken as a main signal by the lookups; no built-in signal has it
    Distant = 4,
};

// The signals that routes clear and that hold trains.
inline bool HoldsTrains(SignalKind kind) {
    return kind == SignalKind::Main || kind == SignalKind::SecondMain;
}
