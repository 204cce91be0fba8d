#pragma once

#include "simulator/base/CodeValue.h"

#include <QString>
#include <cstdint>

// The coded values that the network's records hold: what a station's or a block post's queued event is
// to do, the telephone's state in the call records, and the kinds and states of stations, lines, trains
// and timetable rows. Each enumeration is stored in its record as one byte; the numbers are the ones
// the timetable file and the running day give them.

// TStationEvent::Code: what a station's dispatcher does when the event falls due. Code 9 is never used.
enum class StationEventCode : std::uint8_t {
    PickUpStationPhone = 1,        // Param1: the ringing link of PhoneLinks
    GrantLineBlockConsent = 2,     // Param1: the exit, Param2: the other station
    ReturnLineBlockConsent = 3,    // Param1: the exit, Param2: the other station
    ClearExitSignal = 4,           // Param1: the exit, Param2: the other station
    AllowOnwardDeparture = 5,      // Param1: the entry, Param2: the exit
    BoxSignalBackToStop = 6,       // Param1: the signal box, Param2: its signal
    PanelSignalBackToStop = 7,     // Param1: the dispatcher panel's signal lamp
    StartStandingTrain = 8,        // Param1: the live train
    ReportArrivalByLineBlock = 10, // Param1: the line, Param2: the train's direction on it
    GiveArrivalNoticeByPhone = 11, // Param1: the line, Param2: the live train
    DispatchFromPlatform = 12,     // Param1: the entry
    PickUpPostPhone = 13,          // Param1: the ringing link of PostLinks
    GiveDepartureNotice = 14,      // Param1: the line, Param2: the live train
    TakeOutEndedTrain = 15,        // Param1: the live train, Param2: the entry
};

// TBlockPostEvent::Code: what a block post's signalman does when the event falls due.
enum class BlockPostEventCode : std::uint8_t {
    PickUpPhone = 1,       // Param1: the ringing link, or StationCallLink
    ReportPassedTrain = 2, // Param1: the station the train came from, Param2: the live train
};

// MsgKind of a station's or a block post's current message.
enum class TMessageKind : std::uint8_t {
    None = 0,
    Offer = 1,
    ArrivalNotice = 2,
    PredictedDeparture = 3,
    DepartureNotice = 4,
};

// The text by which the telephone's lists name a message kind; empty for None.
inline QString MessageKindName(TMessageKind kind) {
    switch (kind) {
    case TMessageKind::Offer:
        return QStringLiteral("Nabídka vlaku");
    case TMessageKind::ArrivalNotice:
        return QStringLiteral("Odhláška vlaku");
    case TMessageKind::PredictedDeparture:
        return QStringLiteral("Předvídaný odjezd");
    case TMessageKind::DepartureNotice:
        return QStringLiteral("Oznámení odjezdu");
    case TMessageKind::None:
        break;
    }
    return {};
}

// ReplyState: the answer to the message a station or a block post has sent.
enum class TReplyState : std::uint8_t {
    None = 0, // no answer yet
    Accepted = 1,
    Refused = 2,          // the reason in ReplyText
    AlreadyAnnounced = 3, // a predicted departure announced a second time
};

// TPhoneLink::State.
enum class TLinkState : std::uint8_t {
    Idle = 0,
    Calling = 1, // this side calls (the player has selected the key of this link)
    Ringing = 2, // the other side calls; the telephone rings here
};

// TPostReply::State: a block post's reply to a station's offer or departure notice.
enum class TPostReplyState : std::uint8_t {
    None = 0,
    Understood = 1, // "Rozumím"
    HoldTrains = 2, // "Zadržte vlaky, trať obsazena!"
};

// TPostAck::Kind.
enum class TPostAckKind : std::uint8_t {
    None = 0,
    PickedUp = 1, // the post has picked up and joined the station's call
};

// TBlockPost::Listening: the post's part in an offer it overheard on its line.
enum class TListening : std::uint8_t {
    Idle = 0,
    Understood = 1,    // it answered "Rozumím" and waits for the outcome
    OfferAccepted = 2, // the offer was accepted: the post takes its segments and clears its signal
};

// TBlockPost::Engaged.
enum class TEngaged : std::uint8_t {
    Free = 0,
    StationCall = 2, // a station's call over the post's line is being made; the telephone is busy
};

// TBlockPost::ActiveLink (and Param1 of its pick-up) for the call of the station EngagedBy, which is no
// link of the post's own.
inline constexpr std::uint8_t StationCallLink = 100;

// TStation::CallClosing: the closing handshake of a call over a line with block posts.
enum class TCallClosing : std::uint8_t {
    None = 0,
    WaitingForPosts = 1, // the answer is given; the posts of the line have not all confirmed yet
    PostsConfirmed = 2,  // set by the caller on the callee once every post has confirmed
};

// TStation::StationKind.
enum class TStationKind : std::uint8_t {
    Simulated = 0, // the built-in station with its panels and tracks
    Neighbour = 1, // a point with a length
};

// TLine::BlockKind.
enum class TBlockKind : std::uint8_t {
    TelephoneOnly = 0, // telephone dispatching only
    LineBlock = 1,     // a line block with block ends at both stations
};

// TTrain::CreationType: which creator makes the live train.
enum class TCreationType : std::uint8_t {
    Normal = 0,     // CreateTrainNormal
    Placed = 1,     // CreateTrainPlaced
    Continuing = 2, // CreateTrainContinuing
};

// The text by which the timetable editor's list names a creation type.
inline QString CreationTypeName(TCreationType type) {
    switch (type) {
    case TCreationType::Normal:
        return QStringLiteral("Norm.");
    case TCreationType::Placed:
        return QStringLiteral("S poč. poz.");
    case TCreationType::Continuing:
        return QStringLiteral("Pokrač.");
    }
    return {};
}

// TTimetableEntry::RowState: the state of the row, shown by the coloured mark of the timetable list.
enum class TRowState : std::uint8_t {
    None = 0,
    Due = 1,      // the train is due here within five minutes
    Standing = 2, // the train stands in the station
    Moving = 3,   // the train moves in the station (entering, or dispatched and starting)
    Departed = 4, // the train has left
};
