#pragma once

struct SimState;
struct Ports;
class TelephoneHost;

// The outgoing-call dialog "Telefonát do" (its content in state.OutgoingCall). The window turns the
// user's choices into these calls and shows the dialog's fields after each of them and after every tick.

// The lifted handset's part: the kinds offered for the call, the called side and the caption, then the
// dialog's showing. False when there is no call to speak in.
bool PrepareOutgoingCall(SimState& state);

// The window's selection changed: a kind (KindIndex), a train (TrainIndex), the hour or minute.
void OutgoingKindChosen(SimState& state);
void OutgoingTrainChosen(SimState& state);
void OutgoingTimeChanged(SimState& state);

// "Za&volat": the message is spoken, and sent once the speech has ended. Hour 24 is no time of day: it
// is refused with a message and the dialog stays as it was.
void OutgoingCallPressed(SimState& state, Ports& ports);
// The dialog's 100 ms timer: sends the message once its speech has ended.
void SendSpokenMessage(SimState& state);

// The message has gone out, but the far side has left the call or has taken the message without
// answering the player: no answer will come, so the dialog must be closable.
bool AnswerNeverComes(const SimState& state);

// Whether "&Zrušit" (or the window's own close) may close the dialog now.
bool OutgoingCloseAllowed(const SimState& state);
// The dialog has closed: the timetable rows of the message's train, the tear-down of the call at both
// ends, the handset and the ringing key. Nothing is touched once the main window is closing.
void OutgoingCallClosed(SimState& state, TelephoneHost& host);

// The text refusing hour 24.
inline const char* const Hour24Refusal =
    "Hodina 24 není platný čas. Zvolte prosím hodinu 0 až 23 (půlnoc je 0:00).";
