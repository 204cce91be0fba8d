#pragma once

#include "simulator/base/RecordArray.h"
#include "simulator/station/PanelElements.h"

#include <QString>
#include <array>
#include <cstdint>

// The operating elements, signals and drawing tables of the lever panel of signal box No. 3.
// Positions are pixels of the panel image; references are 1-based indexes, 0 meaning none.

// A rotary switch lever: a knob with a pointer wedge that throws one or two switches.
struct TSwitchLever {
    int X = 0;
    int Y = 0;
    std::uint8_t TwoEnded = 0;
    std::uint8_t BaseDirection = 0; // 0 up, clockwise in 45-degree steps
    std::uint8_t TurnSense = 0;     // 0: turned is one step clockwise, else anticlockwise
    std::uint8_t Turned = 0;
    std::uint8_t SwitchA = 0;
    std::uint8_t SwitchB = 0;
    std::uint8_t InvertA = 0;
    std::uint8_t InvertB = 0;
    std::array<std::uint8_t, 4> Elements{}; // 1..3: strokes crossing the knob's square
    std::uint8_t OutOfUse = 0;
};

// Lights a signal's white lamp after walking and locking the track up to the next signal.
struct TSignalLever {
    int X = 0;
    int Y = 0;
    std::uint8_t StartSection = 0;
    std::uint8_t StartSwitch = 0;
    std::uint8_t Direction = 0;
    std::uint8_t Signal = 0;
    PressVariant Pressed = PressVariant::Released;
};

// Locks, at its end, a route chosen on the dispatcher panel.
struct TRouteLockLever {
    int X = 0;
    int Y = 0;
    std::uint8_t EndButton = 0;
    ButtonState State = ButtonState::Dark;
    PressVariant Pressed = PressVariant::Released;
};

// Releases the route of its start button once the train has entered it.
struct TReleaseLever {
    int X = 0;
    int Y = 0;
    std::uint8_t StartButton = 0;
    std::uint8_t RouteSetLever = 0;
    std::uint8_t LampPair = 0;
    ButtonState State = ButtonState::Dark;
    PressVariant Pressed = PressVariant::Released;
};

struct TRouteSetLever {
    int X = 0;
    int Y = 0;
    ButtonState State = ButtonState::Dark; // never Blinking
    PressVariant Pressed = PressVariant::Released;
};

// Clears the main signal of a set route; Element is the red lamp it lights.
struct TSignalClearLever {
    int X = 0;
    int Y = 0;
    std::uint8_t ReleaseLever = 0;
    std::uint8_t Element = 0;
    PressVariant Pressed = PressVariant::Released;
};

struct TReleaseLampPair {
    int X1 = 0; // red lamp
    int Y1 = 0;
    int X2 = 0; // white lamp
    int Y2 = 0;
    ReleaseLampState State = ReleaseLampState::Dark;
};

struct TPanelDot {
    int X = 0;
    int Y = 0;
};

struct TLampTestButton {
    int X = 0;
    int Y = 0;
    PressVariant Pressed = PressVariant::Released;
};

inline constexpr int SignalNameCapacity = 15;

// A light signal of the station.
struct TSignal {
    int X = 0;
    int Y = 0;
    SignalBoxOrientation Orientation{};
    SignalLampState YellowLamp = SignalLampState::Absent;
    SignalLampState GreenLamp = SignalLampState::Absent;
    SignalLampState RedLamp = SignalLampState::Absent;
    SignalLampState WhiteLamp = SignalLampState::Absent;
    SignalLampState GreenStripe = SignalLampState::Absent;
    std::uint8_t Section = 0;
    std::uint8_t Direction = 0; // at a switch: 0 direction 0, 1/2 direction 1 with position 0/1
    std::uint8_t Switch = 0;
    int StopDistance = 0;
    std::uint8_t PanelLamp = 0;
    SignalKind Kind = SignalKind::Main;
    QString Name;
};

// A lit lamp goes dark; an absent or dark one stays as it is.
inline void DarkenIfLit(SignalLampState& lamp) {
    if (lamp == SignalLampState::Lit)
        lamp = SignalLampState::Dark;
}

// A signal shows proceed exactly when its yellow or green lamp is lit.
inline bool SignalShowsProceed(const TSignal& signal) {
    return signal.YellowLamp == SignalLampState::Lit || signal.GreenLamp == SignalLampState::Lit;
}

inline constexpr int SwitchLeverCapacity = 100;
inline constexpr int SignalLeverCapacity = 100;
inline constexpr int RouteLockLeverCapacity = 20;
inline constexpr int ReleaseLeverCapacity = 20;
inline constexpr int RouteSetLeverCapacity = 10;
inline constexpr int SignalClearLeverCapacity = 20;
inline constexpr int ReleaseLampPairCapacity = 10;
inline constexpr int PanelDotCapacity = 10;
inline constexpr int SignalCapacity = 100;
inline constexpr int SignalBoxElementCapacity = 200;
inline constexpr int SignalBoxSectionCapacity = 100;
inline constexpr int SignalBoxLabelCapacity = 255;

// Element tables of signal box No. 3 (the built-in station's only signal box).
struct SignalBoxModel {
    RecordArray<TSwitchLever> SwitchLevers;
    RecordArray<TSignalLever> SignalLevers;
    RecordArray<TRouteLockLever> RouteLockLevers;
    RecordArray<TReleaseLever> ReleaseLevers;
    RecordArray<TRouteSetLever> RouteSetLevers;
    RecordArray<TSignalClearLever> SignalClearLevers;
    RecordArray<TReleaseLampPair> ReleaseLampPairs;
    RecordArray<TPanelDot> PanelDots;
    TLampTestButton LampTestButton;
    RecordArray<TSignal> Signals;
    RecordArray<TIndicationElement> SignalBoxElements;
    RecordArray<TIndicationSection> SignalBoxSections;
    RecordArray<TPanelLabel> SignalBoxLabels;
    PanelLineList SignalBoxLines;
};
