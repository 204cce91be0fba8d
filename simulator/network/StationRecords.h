#pragma once

#include "common/TimeOfDay.h"
#include "simulator/base/RecordArray.h"
#include "simulator/network/EventQueues.h"
#include "simulator/network/PhoneLinks.h"
#include "simulator/network/RecordCodes.h"
#include "simulator/network/TimetableEntries.h"

#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct TTrackSection;
struct TSwitch;
struct TRoute;
struct TDispatcherPanel;
struct TSignalBoxPanel;

inline constexpr int StationNameCapacity = 40;
inline constexpr int DispatcherNameCapacity = 20;
inline constexpr int AbbreviationCapacity = 5;
inline constexpr int ReplyTextCapacity = 40;
inline constexpr int ExitCapacity = 10;
inline constexpr int SignalBoxCapacity = 10;
inline constexpr int TrackGroupCapacity = 10;
inline constexpr int TrackGroupRowLength = 20;
inline constexpr int PostReplyCapacity = 10;
inline constexpr int PostAckCapacity = 10;

// Positions 1..20 of a track group: track-section numbers, a shorter row ended by 0.
using TrackGroupRow = std::array<int, TrackGroupRowLength + 1>;

// One station of the loaded network: the simulated station (bound to the built-in panels and track) or a
// neighbour modelled as a point with a length.
struct TStation {
    QString Nazev;
    QString NazevV;
    QString NazevZ;
    QString ZkracenyNazev;
    QString Vypravci;
    std::uint8_t VypravciMale = 0;
    std::uint8_t UseVe = 0;
    std::uint8_t UseZe = 0;
    QString Zkratka;
    std::array<int, ExitCapacity + 1> ExitStation{}; // exits 1..ExitCount
    std::array<int, ExitCapacity + 1> ExitLine{};
    std::array<std::uint8_t, ExitCapacity + 1> ExitSide{};
    std::uint8_t ExitCount = 0;
    std::uint8_t PostLinkCount = 0;
    TStationKind StationKind = TStationKind::Simulated;
    TDispatcherPanel* DispatcherPanel = nullptr;
    std::array<TSignalBoxPanel*, SignalBoxCapacity + 1> SignalBoxPanels{}; // 1..SignalBoxCount
    std::array<std::uint8_t, ExitCapacity + 1> ExitSignalClear{};
    RecordArray<TRoute>* Routes = nullptr;
    std::uint8_t SignalBoxCount = 0;
    std::uint8_t PhoneLinkCount = 0;
    std::uint8_t TrackGroupCount = 0;
    int TrackSectionCount = 0;
    int SwitchCount = 0;
    int RouteCount = 0;
    RecordArray<TTrackSection>* TrackSections = nullptr;
    RecordArray<TSwitch>* Switches = nullptr;
    EntryList Entries;     // live list of the running day; its count is EntryCount()
    EntryList PlanEntries; // as read, edited and written; its count is PlanEntryCount()
    // The live entries a neighbour dispatcher's timetable scan has not yet found done with, in list
    // order, gathered under the live list's revision ScanRevision.
    std::vector<int> ScanEntries;
    std::uint64_t ScanRevision = 0;
    PhoneLinkList PhoneLinks{};
    PhoneLinkList PostLinks{};
    std::array<TrackGroupRow, TrackGroupCapacity + 1> TrackGroups{}; // rows 1..TrackGroupCount
    std::uint8_t PartnerAnswered = 0;
    std::uint8_t CallActive = 0;
    std::uint8_t MessageDelivered = 0;
    std::uint8_t AnswerPending = 0;
    // The current message, one group that the call dialog copies whole.
    std::uint8_t MsgTrain = 0;
    double MsgTime = NoTime;
    TMessageKind MsgKind = TMessageKind::None;
    std::uint8_t CallCoolDown = 0;
    std::array<TPostReply, PostReplyCapacity + 1> PostReplies{};
    TReplyState ReplyState = TReplyState::None;
    QString ReplyText;
    std::uint8_t PostReplyCount = 0;
    std::uint8_t PostRepliesChanged = 0;
    std::uint8_t ActiveLink = 0;
    std::uint8_t ActivePostLink = 0;
    TCallClosing CallClosing = TCallClosing::None;
    StationEventQueue Events;
    int Length = 0;
    std::array<TPostAck, PostAckCapacity + 1> PostAcks{};
    std::uint8_t PostAckCount = 0;
    std::uint8_t PostAcksUnseen = 0;
    std::uint8_t SpeakerVoice = 0;
    QPoint MapPos;
    QPoint MapPos2;

    int EntryCount() const { return Entries.count(); }
    int PlanEntryCount() const { return PlanEntries.count(); }
    int EventCount() const { return Events.count(); }
};

// The arguments of AddStation.
struct NewStation {
    QString Nazev;
    QString NazevV;
    QString NazevZ;
    QString ZkracenyNazev;
    QString Zkratka;
    QString Vypravci;
    std::uint8_t UseVe = 0;
    std::uint8_t UseZe = 0;
    std::uint8_t VypravciMale = 0;
    std::vector<int> ExitStations; // entry j for exit j + 1; each list fills its own field
    std::vector<int> ExitLines;
    std::vector<std::uint8_t> ExitSides;
    std::vector<TSignalBoxPanel*> SignalBoxPanels;
    std::uint8_t ExitCount = 0;
    TStationKind StationKind = TStationKind::Neighbour;
    TDispatcherPanel* DispatcherPanel = nullptr;
    RecordArray<TRoute>* Routes = nullptr;
    std::array<TrackGroupRow, TrackGroupCapacity + 1> TrackGroups{};
    std::uint8_t SignalBoxCount = 0;
    RecordArray<TTrackSection>* TrackSections = nullptr;
    RecordArray<TSwitch>* Switches = nullptr;
    std::vector<TTimetableEntry> Entries; // the first entries of both the live and the plan list
    std::vector<TPhoneLink> PhoneLinks;
    std::vector<TPhoneLink> PostLinks;
    int TrackSectionCount = 0;
    int SwitchCount = 0;
    int RouteCount = 0;
    std::uint8_t TrackGroupCount = 0;
    std::uint8_t SpeakerVoice = 0;
    int Length = 0;
    QPoint MapPos;
};

// Fills station record count + 1 (texts cut to their capacities, MapPos2 three pixels right and down
// of MapPos) and returns the new count. A full array or overlong lists raise RecordIndexError.
int AddStation(RecordArray<TStation>& stations, const NewStation& station);

// The lowest exit of `station` leading to `other`; 0 when there is none.
std::uint8_t ExitTowards(const TStation& station, int other);
