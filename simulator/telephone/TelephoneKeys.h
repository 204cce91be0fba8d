#pragma once

struct SimState;

// The keys of the telephone panel. Each returns whether the window now opens a call dialog; the dialog's
// content is already in state.IncomingCall or state.OutgoingCall.

// Line key n (1..5, "Vt" .. "Cha"): selects or deselects the line, or answers it when it rings.
bool PressLineKey(SimState& state, int n);
// Block-post key n ("Pi ", "ČO"): the same over the station's block-post links.
bool PressPostKey(SimState& state, int n);
// "Vyzvánění": rings the one selected line; true when the call was placed.
bool PressRingKey(SimState& state);
// The handset beside the keys: lifted once the far side has answered, which opens the outgoing dialog;
// otherwise it springs back.
bool LiftHandset(SimState& state);
