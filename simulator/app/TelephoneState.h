#pragma once

#include "simulator/network/RecordCodes.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The telephone panel beside the timetable list as the telephone logic sets it; the main window shows
// it. Each key has two lamps, lit or dark: lamp 2n - 1 of key n is red, lamp 2n green (element 0 unused).
struct TelephonePanel {
    std::array<bool, 11> LineKeyLamps{}; // the lamps of the five line keys
    std::array<bool, 7> PostKeyLamps{};  // the lamps of the block-post keys
    bool RingKeyDown = false;            // the ringing key, held while the player's own call lasts
    bool HandsetLifted = false;
    bool PageCaptionsUnderlined = false; // the silent ring: the page captions blink underlined
};

// The incoming-call dialog "Telefonát z" as the logic keeps it; the window shows it.
struct IncomingCallForm {
    bool Open = false;
    bool FromPost = false; // a block post calls, not a station
    QString Caption;
    QString CallerWords;
    QString FirstAnswer;  // acceptance or confirmation
    QString SecondAnswer; // refusal
    bool FirstAnswerShown = false;
    bool SecondAnswerShown = false;
    bool FirstAnswerEnabled = false;
    bool SecondAnswerEnabled = false;
    bool ClosesWhenSpoken = false; // an answer was chosen: the dialog closes once it has been spoken
    bool ReplyAccepted = false;    // the first answer was chosen
};

// The outgoing-call dialog "Telefonát do" as the logic keeps it; the window shows it.
struct OutgoingCallForm {
    bool Open = false;
    QString Caption;
    QStringList Kinds;  // the message kinds offered for this call
    int KindIndex = -1; // the kind chosen
    QStringList Trains; // train numbers
    int TrainIndex = -1;
    int Hour = 0;   // item index of the hours "0" .. "24"
    int Minute = 0; // item index of the minutes "00" .. "59"
    QString MessageText;
    QString AnswerText;
    bool CallButtonEnabled = false;  // "Za&volat"
    bool CancelButtonEnabled = true; // "&Zrušit"
    bool ListsEnabled = true;        // the kinds and the trains
    bool TimeEnabled = true;         // the hours and minutes with their captions
    bool SendsWhenSpoken = false;    // the message goes out once it has been spoken
};

// The player's telephone: the call variables, the speech stage and the two dialogs.
struct TelephoneState {
    std::uint8_t IncomingLink = 0; // the link of the station call being answered
    int CalledStation = 0;         // the station at the far end of the player's call
    int CalledPost = 0;            // the block post called
    int CallLine = 0;              // the line of a station call over block posts, else 0
    int CallLinePost = 0;          // the block post named in an offer over that line, else 0
    TMessageKind OutMessageKind = TMessageKind::Offer; // the kind chosen in the outgoing dialog
    int LastKindIndex = -1;
    // The speech stage. Recorded speech is never switched on, so the stage is idle after every call.
    QString SpeechText;
    int SpeechState = 0;
    int SpeechVoice = 0;
    int SpeechSpeaker = 0; // a station, or a block post's index negated
    int SpeechParam = 0;
    QString SpeechNumber;
    bool SpeechEnabled = false;
    TelephonePanel Phone;
    IncomingCallForm IncomingCall;
    OutgoingCallForm OutgoingCall;
};
