#include "simulator/network/RecordCodes.h"

#include <gtest/gtest.h>

namespace {

// Each name with the number that the timetable file and the running day give it.
struct CodeRow {
    const char* name;
    int code;
    int number;
};

#define CODE_ROW(code, number)                                                                               \
    CodeRow {                                                                                                \
#code, int(CodeValue(code)), number                                                                  \
    }

const CodeRow NetworkCodeRows[] = {
    CODE_ROW(StationEventCode::PickUpStationPhone, 1),
    CODE_ROW(StationEventCode::GrantLineBlockConsent, 2),
    CODE_ROW(StationEventCode::ReturnLineBlockConsent, 3),
    CODE_ROW(StationEventCode::ClearExitSignal, 4),
    CODE_ROW(StationEventCode::AllowOnwardDeparture, 5),
    CODE_ROW(StationEventCode::BoxSignalBackToStop, 6),
    CODE_ROW(StationEventCode::PanelSignalBackToStop, 7),
    CODE_ROW(StationEventCode::StartStandingTrain, 8),
    CODE_ROW(StationEventCode::ReportArrivalByLineBlock, 10),
    CODE_ROW(StationEventCode::GiveArrivalNoticeByPhone, 11),
    CODE_ROW(StationEventCode::DispatchFromPlatform, 12),
    CODE_ROW(StationEventCode::PickUpPostPhone, 13),
    CODE_ROW(StationEventCode::GiveDepartureNotice, 14),
    CODE_ROW(StationEventCode::TakeOutEndedTrain, 15),
    CODE_ROW(BlockPostEventCode::PickUpPhone, 1),
    CODE_ROW(BlockPostEventCode::ReportPassedTrain, 2),
    CODE_ROW(TMessageKind::None, 0),
    CODE_ROW(TMessageKind::Offer, 1),
    CODE_ROW(TMessageKind::ArrivalNotice, 2),
    CODE_ROW(TMessageKind::PredictedDeparture, 3),
    CODE_ROW(TMessageKind::DepartureNotice, 4),
    CODE_ROW(TReplyState::None, 0),
    CODE_ROW(TReplyState::Accepted, 1),
    CODE_ROW(TReplyState::Refused, 2),
    CODE_ROW(TReplyState::AlreadyAnnounced, 3),
    CODE_ROW(TLinkState::Idle, 0),
    CODE_ROW(TLinkState::Calling, 1),
    CODE_ROW(TLinkState::Ringing, 2),
    CODE_ROW(TPostReplyState::Understood, 1),
    CODE_ROW(TPostReplyState::HoldTrains, 2),
    CODE_ROW(TPostAckKind::PickedUp, 1),
    CODE_ROW(TListening::Idle, 0),
    CODE_ROW(TListening::Understood, 1),
    CODE_ROW(TListening::OfferAccepted, 2),
    CODE_ROW(TEngaged::Free, 0),
    CODE_ROW(TEngaged::StationCall, 2),
    CODE_ROW(TCallClosing::None, 0),
    CODE_ROW(TCallClosing::WaitingForPosts, 1),
    CODE_ROW(TCallClosing::PostsConfirmed, 2),
    CODE_ROW(TStationKind::Simulated, 0),
    CODE_ROW(TStationKind::Neighbour, 1),
    CODE_ROW(TBlockKind::TelephoneOnly, 0),
    CODE_ROW(TBlockKind::LineBlock, 1),
    CODE_ROW(TCreationType::Normal, 0),
    CODE_ROW(TCreationType::Placed, 1),
    CODE_ROW(TCreationType::Continuing, 2),
    CODE_ROW(TRowState::None, 0),
    CODE_ROW(TRowState::Due, 1),
    CODE_ROW(TRowState::Standing, 2),
    CODE_ROW(TRowState::Moving, 3),
    CODE_ROW(TRowState::Left, 4),
};

TEST(RecordCodes, EachNameHoldsItsNumber) {
    for (const CodeRow& row : NetworkCodeRows)
        EXPECT_EQ(row.code, row.number) << row.name;
    EXPECT_EQ(StationCallLink, 100)
        << "a block post's link number for the call of the station that engaged it";
}

TEST(RecordCodes, MessageKindsAndCreationTypesAreListedByTheirCaptions) {
    const std::pair<TMessageKind, const char*> kinds[] = {
        {TMessageKind::None, ""},
        {TMessageKind::Offer, "Nabídka vlaku"},
        {TMessageKind::ArrivalNotice, "Odhláška vlaku"},
        {TMessageKind::PredictedDeparture, "Předvídaný odjezd"},
        {TMessageKind::DepartureNotice, "Oznámení odjezdu"},
    };
    for (const auto& [kind, caption] : kinds)
        EXPECT_EQ(MessageKindName(kind), QString::fromUtf8(caption)) << int(CodeValue(kind));
    const std::pair<TCreationType, const char*> types[] = {
        {TCreationType::Normal, "Norm."},
        {TCreationType::Placed, "S poč. poz."},
        {TCreationType::Continuing, "Pokrač."},
    };
    for (const auto& [type, caption] : types)
        EXPECT_EQ(CreationTypeName(type), QString::fromUtf8(caption)) << int(CodeValue(type));
}

} // namespace
