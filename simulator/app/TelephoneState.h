#pragma once

#include "simulator/network/RecordCodes.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The telephone panel beside the timetable list as the telephone logic sets it; the main window shows
// it. Lamps are lit or dark: "Shape" + (2n - 1) and "ShapeHl" + (2n - 1) are red, the even ones green.
struct TelephonePanel {
    std::array<bool, 11> ShapeLit{};     // Shape1..Shape10, the lamps of the line keys
    std::array<bool, 7> ShapeHlLit{};    // ShapeHl1..ShapeHl6, the lamps of the block-post keys
    bool Vyzvaneni1Down = false;         // the ringing key, held while the player's own call lasts
    bool Sluchatko1Down = false;         // the handset is lifted
    bool PageControl1Underlined = false; // the silent ring: the page captions blink underlined
};

// The incoming-call dialog "Telefonát z" as the logic keeps it; the window shows it.
struct IncomingCallForm {
    bool Open = false;
    bool FromPost = false; // a block post calls, not a station
    QString Caption;
    QString Label2; // the caller's words
    QString Button1Caption;
    QString Button2Caption;
    bool Button1Visible = false;
    bool Button2Visible = false;
    bool Button1Enabled = false;
    bool Button2Enabled = false;
    bool Timer1On = false;      // an answer was chosen: the dialog closes once it has been spoken
    bool ReplyAccepted = false; // the first answer was chosen
};

// The outgoing-call dialog "Telefonát do" as the logic keeps it; the window shows it.
struct OutgoingCallForm {
    bool Open = false;
    QString Caption;
    QStringList Kinds;  // ListBox1, the message kinds offered for this call
    int KindIndex = -1; // its selected item
    QStringList Trains; // ListBox2, train numbers
    int TrainIndex = -1;
    int Hour = 0;                // item index of ComboBox1 ("0" .. "24")
    int Minute = 0;              // item index of ComboBox2 ("00" .. "59")
    QString Label4;              // the message text
    QString Label6;              // the answer
    bool BitBtn1Enabled = false; // "Za&volat"
    bool BitBtn2Enabled = true;  // "&Zrušit"
    bool ListsEnabled = true;    // ListBox1 and ListBox2
    bool TimeEnabled = true;     // Label7, ComboBox1, Label8, ComboBox2, Label9
    bool Timer1On = false;       // the message goes out once it has been spoken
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
