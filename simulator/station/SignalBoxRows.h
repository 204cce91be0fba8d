/*
 * Plain aggregate rows for the signal box's built-in tables, filled by positional brace
 * initialisers. The builders copy each field to the record by name, casting the byte fields into
 * their enumerations.
 */
#pragma once

#include <cstdint>

// Row shapes of the signal box's built-in tables; the tables themselves are in SignalBoxLeverData.h and
// SignalBoxLayoutData.h.

struct SwitchLeverRow {
    int X, Y;
    // Tables list values in this order, which differs from TSwitchLever's (it starts with
    // TwoEnded). Because switchLever matches fields by name, reordering this struct would change
    // what every table row means.
    std::uint8_t BaseDirection, TurnSense, TwoEnded, Turned, SwitchA, SwitchB, InvertA, InvertB;
    std::uint8_t Element1, Element2, Element3, OutOfUse;
};

struct SignalLeverRow {
    int X, Y;
    std::uint8_t StartSection, StartSwitch, Direction, Signal;
};

struct RouteLockLeverRow {
    int X, Y;
    std::uint8_t EndButton, State;
};

struct ReleaseLeverRow {
    int X, Y;
    // State comes first here, although TReleaseLever takes it after LampPair.
    std::uint8_t State, StartButton, RouteSetLever, LampPair;
};

struct RouteSetLeverRow {
    int X, Y;
    std::uint8_t State;
};

struct SignalClearLeverRow {
    int X, Y;
    std::uint8_t ReleaseLever, Element;
};

struct ReleaseLampPairRow {
    int X1, Y1, X2, Y2;
    std::uint8_t State;
};

struct PanelDotRow {
    int X, Y;
};

struct SignalRow {
    // A null-terminated UTF-16 string.
    const char16_t* Name;
    int X, Y;
    std::uint8_t Orientation, YellowLamp, GreenLamp, RedLamp, WhiteLamp, GreenStripe, Kind, Section, Switch,
        Direction;
    int StopDistance;
    std::uint8_t PanelLamp;
};

struct IndicationElementRow {
    int X1, Y1, X2, Y2;
    std::uint8_t State, LampKind, Switch, Leg;
};

struct IndicationSectionRow {
    std::uint8_t State;
    // Seven slots, stored at indexes 1..7 of the section's Elements.
    int Elements[7];
    int ElementCount;
    std::uint8_t TrackSection, Switch, Leg;
};

struct PanelLabelRow {
    int X, Y;
    std::uint8_t FontSize;
    const char16_t* Text;
};

struct PanelLineRow {
    std::uint8_t Kind;
    int X1, Y1, X2, Y2;
};
