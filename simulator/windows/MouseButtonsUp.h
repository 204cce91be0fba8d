#pragma once

// Returns once no mouse button is held down; the events go on meanwhile, but no new press, key, wheel turn
// or close by a window's frame is taken, as under a box. A box the tick opens waits here: while a button
// is down every click goes to the window it went down in, and a window a box blocks gets no release, so a
// box opened then would take no click of another button and leave the press where it began (a lever
// held, a key down).
void AwaitMouseButtonsUp();

// Whether a box waits for the mouse buttons: the hotkeys rest as under an open box.
bool AwaitingMouseButtonsUp();
