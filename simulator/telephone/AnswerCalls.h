#pragma once

struct SimState;
class TelephoneHost;

// Answering a call that rings at the player's station. Answering opens the incoming dialog (its content
// in state.IncomingCall): the window shows it, the tick's telephone display writes the caller's words
// into it, and once the chosen answer has been spoken the window closes it and calls
// IncomingCallClosed, which applies the answer.

// The ringing station link `link` / block-post link `link` of the player's station is picked up.
bool AnswerStationCall(SimState& state, int link);
bool AnswerPostCall(SimState& state, int link);

// The dialog's answer buttons: the caption is spoken by the player's station and the dialog closes
// when the speech has ended. The upper button accepts or confirms ("Ano, přijímám vlak ...",
// "... Rozumím ...", "Rozuměl ..."); the lower one, shown with an offer or a forecast departure,
// refuses ("Nikoliv, čekejte.").
void AcceptIncomingMessage(SimState& state);
void RefuseIncomingMessage(SimState& state);
// The dialog's two 100 ms timers. The closing timer asks whether the chosen answer has been spoken, so
// that the dialog closes now; the other enables the answers once the caller's words have been spoken.
bool IncomingAnswerSpoken(SimState& state);
void EnableIncomingAnswers(SimState& state);

// The dialog has closed: an accepted message is recorded in the player's timetable and the reply left
// for the caller; the handset goes down. Nothing is touched once the main window is closing.
void IncomingCallClosed(SimState& state, TelephoneHost& host);
