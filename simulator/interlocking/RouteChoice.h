#pragma once

struct SimState;

// The route choice on the dispatcher panel: a start button, then one end from each of its end lists
// (SelectingStart, AwaitingEnd1, AwaitingEnd2, FirstChosenEnd). Each call handles one button hit by a
// click, redraws it and shows the panel.

// Left click on start button k: pressed; chosen (blinking) when it and its partner are dark, its group
// cancel button is not armed and no other choice is open.
void ChooseRouteStart(SimState& state, int k);

// Left click on end button k: pressed; taken as an end of the open choice when an awaited list of the
// chosen start holds it and it may be taken. The last end awaited sets the route (SetRoute) and closes the
// choice.
void ChooseRouteEnd(SimState& state, int k);

// Right click on start button k: pressed; when k is the start of the open choice, the choice is cancelled:
// the start and a first chosen end go dark, that end's route is free again and its reserved section freed.
void CancelRouteChoice(SimState& state, int k);
