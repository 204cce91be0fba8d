/*
 * Pins the number of every record code used by the network and station model to the number the
 * timetable file, the running day and the built-in tables use, so a changed enumerator fails here
 * by name. CODE_ROW turns each enumerator into a row holding its spelled name, its value read
 * through CodeValue and the expected number. One test walks both tables, another checks which
 * signal kinds hold trains, and a third checks the captions shown for message kinds and creation
 * types.
 */
#include "simulator/network/RecordCodes.h"
#include "simulator/station/StationCodes.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// Each name with the number that the timetable file, the running day or the built-in tables give it.
struct CodeRow {
    // The enumerator spelled as in the source, printed when its row fails.
    const char* name;
    // The enumerator's value read through CodeValue and widened to int.
    int code;
    // The number the enumerator is expected to hold.
    int number;
};

// #code spells out the qualified enumerator, so a failure names, for example,
// StationEventCode::ClearExitSignal; int() makes every row comparable whatever type CodeValue
// returns.
#define CODE_ROW(code, number)                                                                               \
    CodeRow {                                                                                                \
#code, int(CodeValue(code)), number                                                                  \
    }

// The gaps are part of the numbering: StationEventCode has no 9, TEngaged has no 1, and
// TPostReplyState and TPostAckKind start at 1.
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
    CODE_ROW(TRowState::Departed, 4),
};

// Several station codes do not start at 0 or run without gaps: SignalOrientation and PanelLineKind
// start at 1, SignalBoxOrientation starts at 2, and SignalKind jumps from 2 to 4.
const CodeRow StationCodeRows[] = {
    CODE_ROW(StationPanel::Dispatcher, 1),
    CODE_ROW(StationPanel::SignalBox, 2),
    CODE_ROW(RouteState::Free, 0),
    CODE_ROW(RouteState::Chosen, 1),
    CODE_ROW(RouteState::Locked, 2),
    CODE_ROW(RouteState::Set, 3),
    CODE_ROW(RouteState::Entered, 4),
    CODE_ROW(RouteState::Released, 5),
    CODE_ROW(SectionInitialState::None, 0),
    CODE_ROW(SectionInitialState::Occupied, 1),
    CODE_ROW(SectionInitialState::RouteLocked, 2),
    CODE_ROW(SectionInitialState::LeverLocked, 3),
    CODE_ROW(ButtonState::Dark, 0),
    CODE_ROW(ButtonState::Steady, 1),
    CODE_ROW(ButtonState::Blinking, 2),
    CODE_ROW(GroupCancelState::Dark, 0),
    CODE_ROW(GroupCancelState::Blinking, 1),
    CODE_ROW(PressVariant::Released, 0),
    CODE_ROW(PressVariant::Left, 1),
    CODE_ROW(PressVariant::Right, 2),
    CODE_ROW(BlockState::Free, 0),
    CODE_ROW(BlockState::ConsentGiven, 1),
    CODE_ROW(BlockState::ConsentReceived, 2),
    CODE_ROW(BlockState::TrainArrived, 3),
    CODE_ROW(SignalOrientation::Right, 1),
    CODE_ROW(SignalOrientation::Left, 2),
    CODE_ROW(SignalOrientation::Up, 3),
    CODE_ROW(SignalOrientation::Down, 4),
    CODE_ROW(IndicationState::Off, 0),
    CODE_ROW(IndicationState::Route, 1),
    CODE_ROW(IndicationState::Blinking, 2),
    CODE_ROW(IndicationState::Occupied, 3),
    CODE_ROW(ElementKind::TrackStroke, 0),
    CODE_ROW(ElementKind::RedLamp, 1),
    CODE_ROW(ElementKind::GreenLamp, 2),
    CODE_ROW(ElementKind::WhiteLamp, 3),
    CODE_ROW(PanelLineKind::Line, 1),
    CODE_ROW(PanelLineKind::Continuation, 2),
    CODE_ROW(SignalLampState::Absent, 0),
    CODE_ROW(SignalLampState::Dark, 1),
    CODE_ROW(SignalLampState::Lit, 2),
    CODE_ROW(ReleaseLampState::Dark, 0),
    CODE_ROW(ReleaseLampState::Red, 1),
    CODE_ROW(ReleaseLampState::RedWhite, 2),
    CODE_ROW(SignalBoxOrientation::Right, 2),
    CODE_ROW(SignalBoxOrientation::DownRight, 3),
    CODE_ROW(SignalBoxOrientation::Down, 4),
    CODE_ROW(SignalBoxOrientation::DownLeft, 5),
    CODE_ROW(SignalBoxOrientation::Left, 6),
    CODE_ROW(SignalKind::Main, 0),
    CODE_ROW(SignalKind::Shunting, 1),
    CODE_ROW(SignalKind::SecondMain, 2),
    CODE_ROW(SignalKind::Distant, 4),
};

// Every row of both tables is checked, and a failing row prints its name. SwitchLeg and
// BlockButton are compared as arrays, so their members must be plain constants of uint8_t and int
// type holding 0, 1, 2 and 1 to 5.
TEST(RecordCodes, EachNameHoldsItsNumber) {
    for (const CodeRow& row : NetworkCodeRows)
        EXPECT_EQ(row.code, row.number) << row.name;
    for (const CodeRow& row : StationCodeRows)
        EXPECT_EQ(row.code, row.number) << row.name;
    EXPECT_EQ(StationCallLink, 100)
        << "a block post's link number for the call of the station that engaged it";
    EXPECT_EQ((std::array{SwitchLeg::Common, SwitchLeg::Position0, SwitchLeg::Position1}),
              (std::array<std::uint8_t, 3>{0, 1, 2}));
    EXPECT_EQ((std::array{BlockButton::Grant, BlockButton::Notice, BlockButton::Withdraw, BlockButton::Extra1,
                          BlockButton::Extra2}),
              (std::array{1, 2, 3, 4, 5}));
}

// Main and SecondMain hold trains; Shunting and Distant do not.
TEST(RecordCodes, OnlyMainSignalsHoldTrains) {
    EXPECT_TRUE(HoldsTrains(SignalKind::Main));
    EXPECT_TRUE(HoldsTrains(SignalKind::SecondMain));
    EXPECT_FALSE(HoldsTrains(SignalKind::Shunting));
    EXPECT_FALSE(HoldsTrains(SignalKind::Distant));
}

// Each caption is compared as UTF-8 text, and TMessageKind::None has an empty caption. A failing
// row prints its numeric code.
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
