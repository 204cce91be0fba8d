/*
 * Picks up a call ringing at the player's station and carries it through the incoming dialog.
 * AnswerStationCall or AnswerPostCall records which link was lifted and resets the dialog form;
 * EnableIncomingAnswers unlocks the buttons, Accept or Refuse speaks a reply, IncomingAnswerSpoken
 * tells the closing timer when that speech has ended, and IncomingCallClosed applies the outcome.
 * The link stored at pick-up (IncomingLink for stations, ActivePostLink for posts) is what the
 * closing step reads to find the caller again. Only an accepted reply writes into the player's
 * timetable entries and the lines' direction locks.
 */
#include "simulator/telephone/AnswerCalls.h"

#include "simulator/network/ClockCompare.h"
#include "simulator/reports/RecordLists.h"
#include "simulator/telephone/CallRecords.h"
#include "simulator/telephone/Speech.h"
#include "simulator/telephone/TelephoneHost.h"

namespace {

void showIncomingDialog(SimState& state, const QString& caption, bool fromPost) {
    IncomingCallForm& form = state.IncomingCall;
    // The form is reset before opening, so no answer flag or text from an earlier call carries
    // over.
    form = IncomingCallForm{};
    form.Open = true;
    form.FromPost = fromPost;
    form.Caption = caption;
    form.CallerWords = QStringLiteral("Čeká se na zprávu.");
}

void answer(SimState& state, const QString& caption) {
    TStation& s = state.StationRecords[state.CurrentStation];
    Speak(state, caption, state.CurrentStation, s.SpeakerVoice);
    // The dialog stays open until IncomingAnswerSpoken sees this flag with speech idle.
    state.IncomingCall.ClosesWhenSpoken = true;
}

// The delay in whole minutes, a minute fraction above 0.999 counting as the next minute.
void recordDelay(TTimetableEntry& e, double said) {
    e.DelayMinutes = int(MinuteNumber(said) - MinuteNumber(e.PrevDeparture));
}

void applyStationAnswer(SimState& state, TelephoneHost& host) {
    TStation& s = state.StationRecords[state.CurrentStation];
    // IncomingLink is the link stored by AnswerStationCall.
    const int callerIndex = s.PhoneLinks[std::size_t(state.IncomingLink)].Other;
    if (!state.StationRecords.valid(callerIndex))
        return;
    TStation& caller = state.StationRecords[callerIndex];
    const int entry = MessageEntry(state);
    const TMessageKind kind = s.MsgKind;
    // A refusal arrives here with ReplyAccepted as the form reset left it; only offers and
    // forecast departures report a refusal to the caller, other kinds leave its reply state
    // untouched.
    if (!state.IncomingCall.ReplyAccepted) {
        if (kind == TMessageKind::Offer || kind == TMessageKind::PredictedDeparture) {
            caller.ReplyState = TReplyState::Refused;
            caller.ReplyText.clear();
        }
        return;
    }
    caller.ReplyState = TReplyState::Accepted;
    caller.ReplyText.clear();
    // With no timetable entry for the message train, only the caller's reply is set.
    if (entry == 0)
        return;
    TTimetableEntry& e = s.Entries[entry];
    const ExitLineRef exit = ExitLineTowards(state, state.CurrentStation, callerIndex);
    switch (kind) {
    case TMessageKind::Offer:
        e.AcceptanceGiven = state.SimTime;
        e.NeighbourPredictedDeparture = s.MsgTime;
        e.Accepted = 1;
        recordDelay(e, s.MsgTime);
        host.RepaintTimetableLists();
        // Accepting an offer sets the exit line's direction lock in the entry ExitLineTowards
        // picks; on a line with block posts the accepted train is noted so that a post's arrival
        // notice can later release the lock.
        if (exit.line) {
            *exit.lockFlag = 1;
            if (exit.line->BlockPostCount > 0)
                exit.line->AcceptedTrain = s.MsgTrain;
        }
        LogTimetableEntry(state, host.TrafficLog(), entry);
        break;
    case TMessageKind::ArrivalNotice:
        e.ArrivalNoticeReceived = state.SimTime;
        // The rows leave the list when the train started here or the player has already given its
        // own arrival notice.
        if (e.FromStation == 0 || e.ArrivalNoticeGiven != NoTime)
            host.RemoveListRows(entry);
        // The arrival notice ends the acceptance, so the direction lock is released.
        if (exit.line)
            *exit.lockFlag = 0;
        break;
    case TMessageKind::PredictedDeparture:
        e.AcceptanceGiven = state.SimTime;
        e.AcceptanceGivenHidden = 1;
        e.NeighbourPredictedDeparture = s.MsgTime;
        e.Accepted = 1;
        recordDelay(e, s.MsgTime);
        host.RepaintTimetableLists();
        LogTimetableEntry(state, host.TrafficLog(), entry);
        break;
    case TMessageKind::DepartureNotice:
        // The notice keeps the time said in the message, not the clock.
        e.DepartureNoticeReceived = s.MsgTime;
        recordDelay(e, s.MsgTime);
        host.RepaintTimetableLists();
        break;
    default:
        break;
    }
}

void applyPostAnswer(SimState& state, TelephoneHost& host) {
    TStation& s = state.StationRecords[state.CurrentStation];
    const int postIndex = s.PostLinks[std::size_t(s.ActivePostLink)].Other;
    // A post's call is acted on only when it was accepted and carried an arrival notice.
    if (!state.IncomingCall.ReplyAccepted || s.MsgKind != TMessageKind::ArrivalNotice ||
        !state.BlockPostRecords.valid(postIndex))
        return;
    TBlockPost& post = state.BlockPostRecords[postIndex];
    post.ReplyState = TReplyState::Accepted;
    post.ReplyText.clear();
    const int entry = MessageEntry(state);
    if (entry == 0)
        return;
    TTimetableEntry& e = s.Entries[entry];
    e.ArrivalNoticeReceived = state.SimTime;
    if (e.FromStation == 0 || e.ArrivalNoticeGiven != NoTime)
        host.RemoveListRows(entry);
    const ExitLineRef exit = ExitLineTowards(state, state.CurrentStation, e.ToStation);
    // The lock is released only when the arriving train is the one the line recorded as accepted;
    // another train's notice leaves it set.
    if (exit.line && exit.line->AcceptedTrain == s.MsgTrain)
        *exit.lockFlag = 0;
}

} // namespace

bool AnswerStationCall(SimState& state, int link) {
    TStation& s = state.StationRecords[state.CurrentStation];
    const int callerIndex = s.PhoneLinks[std::size_t(link)].Other;
    if (!state.StationRecords.valid(callerIndex))
        return false;
    TStation& caller = state.StationRecords[callerIndex];
    caller.PartnerAnswered = 1;
    s.ActiveLink = std::uint8_t(link);
    state.IncomingLink = std::uint8_t(link);
    state.Phone.HandsetLifted = true;
    showIncomingDialog(state, QStringLiteral("Telefonát ze stanice ") + caller.Nazev, false);
    return true;
}

bool AnswerPostCall(SimState& state, int link) {
    TStation& s = state.StationRecords[state.CurrentStation];
    const int postIndex = s.PostLinks[std::size_t(link)].Other;
    if (!state.BlockPostRecords.valid(postIndex))
        return false;
    TBlockPost& post = state.BlockPostRecords[postIndex];
    post.PartnerAnswered = 1;
    s.ActivePostLink = std::uint8_t(link);
    state.Phone.HandsetLifted = true;
    showIncomingDialog(state, QStringLiteral("Telefonát z hlásky ") + post.Nazev, true);
    return true;
}

void AcceptIncomingMessage(SimState& state) {
    // Both visibility and enabling are required, so a press before the answers are enabled does
    // nothing.
    if (!state.IncomingCall.FirstAnswerShown || !state.IncomingCall.FirstAnswerEnabled)
        return;
    state.IncomingCall.ReplyAccepted = true;
    answer(state, state.IncomingCall.FirstAnswer);
}

void RefuseIncomingMessage(SimState& state) {
    if (!state.IncomingCall.SecondAnswerShown || !state.IncomingCall.SecondAnswerEnabled)
        return;
    // ReplyAccepted is not set here, so the closing step treats the answer as a refusal.
    answer(state, state.IncomingCall.SecondAnswer);
}

bool IncomingAnswerSpoken(SimState& state) {
    if (!state.IncomingCall.ClosesWhenSpoken || !SpeechIdle(state))
        return false;
    // Clearing the flag makes the true result come only once per answer.
    state.IncomingCall.ClosesWhenSpoken = false;
    return true;
}

void EnableIncomingAnswers(SimState& state) {
    // Both buttons are enabled together, once speech state is 0, and only the first time.
    if (state.SpeechState == 0 && !state.IncomingCall.FirstAnswerEnabled) {
        state.IncomingCall.FirstAnswerEnabled = true;
        state.IncomingCall.SecondAnswerEnabled = true;
    }
}

void IncomingCallClosed(SimState& state, TelephoneHost& host) {
    // No record changes while the application is closing or with no current station.
    if (state.AppClosing || !state.HasCurrentStation())
        return;
    if (state.IncomingCall.FromPost)
        applyPostAnswer(state, host);
    else
        applyStationAnswer(state, host);
    state.IncomingCall.Open = false;
    state.Phone.HandsetLifted = false;
}
