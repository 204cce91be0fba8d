#pragma once

#include "simulator/base/RecordArray.h"
#include "simulator/network/EventQueues.h"
#include "simulator/network/PhoneLinks.h"
#include "simulator/network/RecordCodes.h"

#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

inline constexpr int LineStopCapacity = 15;
inline constexpr int LinePostCapacity = 5;
inline constexpr int LineItemCapacity = 5;
inline constexpr int PostMatrixSize = 10;
inline constexpr int BlockPostNameCapacity = 40;
inline constexpr int BlockPostAbbreviationCapacity = 5;

// A stopping point on a line, kept for the network editor and the timetable file.
struct TLineStop {
    int Umisteni = 0;
    QString Nazev;   // at most 40 characters
    QString Zkratka; // at most 5
    int DelkaNast = 0;
};

// Carried in the timetable file and written back unchanged.
struct TLineItem {
    int Value1 = 0;
    std::uint8_t Flag = 0;
    int Value2 = 0;
};

using PostMatrix = std::array<std::array<std::uint8_t, PostMatrixSize>, PostMatrixSize>;

// A line between two stations. A train of direction d runs towards EndStation[d]; positions count
// metres from end 0.
struct TLine {
    std::array<TLineStop, LineStopCapacity + 1> Stops{}; // 1..StopCount
    std::array<int, LinePostCapacity + 1> Posts{};       // 1..BlockPostCount
    std::array<TLineItem, LineItemCapacity + 1> Items{}; // 1..ItemCount
    std::array<int, 2> EndStation{};
    std::uint8_t StopCount = 0;
    std::uint8_t BlockPostCount = 0;
    std::uint8_t ItemCount = 0;
    TBlockKind BlockKind = TBlockKind::TelephoneOnly;
    std::array<std::uint8_t, 2> BlockEndIndex{};
    int Length = 0;
    std::array<std::uint8_t, 2> DirectionLock{};
    std::array<int, 2> EntrySection{};
    int AcceptedTrain = 0;
    std::array<std::uint8_t, 2> LastTrain{};
    std::array<std::uint8_t, 2> RunMinutes{};
    std::array<PostMatrix, 3> PostMatrices{}; // carried in the timetable file, not interpreted
};

// A block post on a line, with its signalman, signals, telephone and event queue.
struct TBlockPost {
    int Line = 0; // 0: not assigned to a line
    std::array<std::uint8_t, 2> SegmentOccupied{};
    std::array<std::uint8_t, 2> SideStation{};
    std::array<std::uint8_t, 2> SideSpare{}; // carried in the timetable file, written 0 for new posts
    QString Nazev;
    QString NazevV;
    QString NazevZ;
    QString ZkracenyNazev;
    QString Hlaskar;
    std::uint8_t UseVe = 0;
    std::uint8_t UseZe = 0;
    std::uint8_t HlaskarMale = 0;
    QString Zkratka;
    int Location = 0;
    std::array<std::uint8_t, 2> SignalClear{};
    PhoneLinkList PhoneLinks{};
    TListening Listening = TListening::Idle;
    TEngaged Engaged = TEngaged::Free;
    int EngagedBy = 0;
    std::uint8_t PhoneLinkCount = 0;
    // The current message, the same group as in TStation.
    std::uint8_t MsgTrain = 0;
    double MsgTime = 0;
    TMessageKind MsgKind = TMessageKind::None;
    std::uint8_t CallCoolDown = 0;
    TReplyState ReplyState = TReplyState::None;
    QString ReplyText;
    std::uint8_t InCall = 0;
    std::uint8_t MessageDelivered = 0;
    std::uint8_t PartnerAnswered = 0;
    std::uint8_t AnswerPending = 0;
    std::uint8_t ActiveLink = 0; // StationCallLink: the call of EngagedBy
    BlockPostEventQueue Events;
    std::uint8_t SpeakerVoice = 0;
    QPoint MapPos;
    QPoint MapPos2;

    int EventCount() const { return Events.count(); }
};

// The arguments of AddLine: each list fills its own field; an item takes Value1 and Flag.
struct NewLine {
    std::vector<TLineStop> Stops;
    std::vector<TLineItem> Items;
    std::vector<int> Posts;
    TBlockKind BlockKind = TBlockKind::TelephoneOnly;
    int Length = 0;
    std::array<std::uint8_t, 2> BlockEndIndex{};
    std::array<int, 2> EndStation{};
};

// The arguments of AddBlockPost.
struct NewBlockPost {
    int Line = 0;
    std::array<std::uint8_t, 2> SegmentOccupied{};
    std::array<std::uint8_t, 2> SideStation{};
    QString Nazev;
    QString NazevV;
    QString NazevZ;
    QString ZkracenyNazev;
    QString Zkratka;
    QString Hlaskar;
    int Location = 0;
    std::array<std::uint8_t, 2> SignalClear{};
    std::uint8_t UseVe = 0;
    std::uint8_t UseZe = 0;
    std::uint8_t HlaskarMale = 0;
    std::vector<TPhoneLink> PhoneLinks;
    std::uint8_t SpeakerVoice = 0;
    QPoint MapPos;
};

// Fill record count + 1 and return the new count; a full array or overlong lists raise
// RecordIndexError.
int AddLine(RecordArray<TLine>& lines, const NewLine& line);
int AddBlockPost(RecordArray<TBlockPost>& posts, const NewBlockPost& post);
