/*
 * Drives one tick of the player's telephone. UpdateTelephone records the station's active link,
 * makes the outgoing dialog closable when no answer can come, then runs the first matching case of
 * a priority chain and refreshes the panel. The cases show a caller's words in state.IncomingCall,
 * lift the handset once the far side answers, count block-post acknowledgements, and write the far
 * side's reply into state.OutgoingCall. An accepted reply also updates the timetable entry and the
 * line's lock flag. The reply cases wait while SpeechText is non-empty, which defers them to a
 * later tick.
 */
#include "simulator/telephone/TelephoneUpdate.h"

#include "simulator/reports/RecordLists.h"
#include "simulator/telephone/CallRecords.h"
#include "simulator/telephone/OutgoingCall.h"
#include "simulator/telephone/Speech.h"
#include "simulator/telephone/TelephoneHost.h"
#include "simulator/telephone/TelephoneTexts.h"

namespace {

TStation& own(SimState& state) {
    return state.StationRecords[state.CurrentStation];
}

// The start of a neighbour's offer over a line with block posts: the last train that went that way
// and where it is now.
QString callerOfferPrefix(const SimState& state, int caller) {
    // The exit of the player's station towards the caller picks the line. Without such an exit, a
    // valid line or any block posts, the offer has no prefix.
    const TStation& s = state.StationRecords[state.CurrentStation];
    const int k = ExitTowards(s, caller);
    if (k == 0 || !state.LineRecords.valid(s.ExitLine[std::size_t(k)]))
        return {};
    const TLine& line = state.LineRecords[s.ExitLine[std::size_t(k)]];
    if (line.BlockPostCount == 0)
        return {};
    // ExitSide selects one of the line's two LastTrain slots and the nearest end post. Side 0
    // takes the last post; any other side takes the first.
    const bool sideZero = s.ExitSide[std::size_t(k)] == 0;
    const int last = line.LastTrain[sideZero ? 0 : 1];
    // No train has gone this way on this side yet, so "Vlak " is followed by the fixed
    // NoLastTrainPrefix.
    if (last == 0)
        return QStringLiteral("Vlak ") + NoLastTrainPrefix;
    const int entry = FindEntryOfTrain(last, s.EntryCount(), s.Entries);
    const TBlockPost& nearest =
        PostOrEmpty(state, sideZero ? line.Posts[std::size_t(line.BlockPostCount)] : line.Posts[1]);
    // The last train is placed at the nearest post only when the player's timetable lists it as
    // coming from the caller. Otherwise, including when it has no entry, it is said to have
    // arrived.
    const bool fromCaller = entry != 0 && s.Entries[entry].FromStation == caller;
    return QStringLiteral("Vlak ") + TrainNumberText(state, last) +
           (fromCaller ? u' ' + InPlace(nearest.UseVe, nearest.NazevV) + QStringLiteral(". ")
                       : QStringLiteral(" dojel. "));
}

// Both answers start disabled and the first is always shown. FirstAnswerShown therefore doubles as
// the marker that the words are already on show, and the two callers below return early on later
// ticks.
void showCallerWords(SimState& state, const QString& caption, const CallerWords& words, int speaker,
                     int voice) {
    IncomingCallForm& form = state.IncomingCall;
    form.Caption = caption;
    form.CallerWords = words.words;
    form.FirstAnswer = words.answer1;
    form.SecondAnswer = words.answer2;
    Speak(state, words.words, speaker, voice);
    form.FirstAnswerShown = true;
    form.SecondAnswerShown = words.answer2Shown;
    form.FirstAnswerEnabled = false;
    form.SecondAnswerEnabled = false;
}

void stationCallsPlayer(SimState& state) {
    TStation& s = own(state);
    if (s.MsgKind == TMessageKind::None || state.IncomingCall.FirstAnswerShown)
        return;
    // IncomingLink was copied from ActiveLink at the start of UpdateTelephone, so this is the
    // ringing link's far station.
    const int callerIndex = s.PhoneLinks[std::size_t(state.IncomingLink)].Other;
    const TStation& caller = StationOrEmpty(state, callerIndex);
    const QString prefix =
        s.MsgKind == TMessageKind::Offer ? callerOfferPrefix(state, callerIndex) : QString();
    showCallerWords(state, QStringLiteral("Telefonát ze stanice ") + caller.Nazev,
                    StationCallerWords(caller, s, s.MsgKind, TrainNumberText(state, s.MsgTrain),
                                       SaidTime(s.MsgTime), prefix),
                    callerIndex, caller.SpeakerVoice);
}

void postCallsPlayer(SimState& state) {
    TStation& s = own(state);
    // A block post calls only with an arrival notice; any other message kind shows nothing.
    if (s.MsgKind != TMessageKind::ArrivalNotice || state.IncomingCall.FirstAnswerShown)
        return;
    const int postIndex = s.PostLinks[std::size_t(s.ActivePostLink)].Other;
    const TBlockPost& post = PostOrEmpty(state, postIndex);
    // The speaker is the negated post index, which is how Speak tells a block post from a station.
    showCallerWords(state, QStringLiteral("Telefonát z hlásky ") + post.Nazev,
                    PostCallerWords(post, s, TrainNumberText(state, s.MsgTrain)), -postIndex,
                    post.SpeakerVoice);
}

// Slows the simulation before marking the handset lifted. The panel update in the same tick then
// sees HandsetLifted and keeps the reduced speed.
void liftHandset(SimState& state, TelephoneHost& host) {
    SlowDownForCall(state, host);
    state.Phone.HandsetLifted = true;
}

// Block posts joining the call: one acknowledgement is taken per pass.
void takeAcknowledgements(SimState& state, TelephoneHost& host) {
    TStation& s = own(state);
    while (s.PostAcksUnseen > 0) {
        --s.PostAcksUnseen;
        // On a block-post link any acknowledgement means the post has answered, so the handset
        // lifts and PartnerAnswered is set.
        if (s.ActivePostLink != 0) {
            liftHandset(state, host);
            s.PartnerAnswered = 1;
            continue;
        }
        OutgoingCallForm& form = state.OutgoingCall;
        // Only a dialog still being composed can send; after sending the message goes out once.
        if (!form.Open || !form.ListsEnabled)
            continue;
        const int lineIndex =
            CallLineTowards(state, state.CurrentStation, s.PhoneLinks[std::size_t(state.IncomingLink)].Other);
        const int posts = lineIndex != 0 ? state.LineRecords[lineIndex].BlockPostCount : 0;
        // The call button is enabled only when every post of the line has acknowledged and a train
        // is chosen. With 3 posts, PostAckCount 3 and none unseen give 3 - 0 == 3. A line without
        // posts, or no line at all, needs 0.
        if (s.PostAckCount - s.PostAcksUnseen == posts && form.TrainIndex >= 0)
            form.CallButtonEnabled = true;
    }
}

void answerShown(SimState& state, const QString& text, int speaker) {
    state.OutgoingCall.AnswerText = text;
    Speak(state, text, speaker, StationOrEmpty(state, speaker).SpeakerVoice);
}

// Moves only posts in state `from` to `to` and skips invalid post indices.
void setListening(SimState& state, const TLine& line, TListening from, TListening to) {
    for (int p = 1; p <= line.BlockPostCount; ++p)
        if (state.BlockPostRecords.valid(line.Posts[std::size_t(p)])) {
            TBlockPost& post = state.BlockPostRecords[line.Posts[std::size_t(p)]];
            if (post.Listening == from)
                post.Listening = to;
        }
}

// True while any post of the line is not Idle; a missing post reads as the empty record returned
// by PostOrEmpty.
bool postsListening(const SimState& state, const TLine& line) {
    for (int p = 1; p <= line.BlockPostCount; ++p)
        if (PostOrEmpty(state, line.Posts[std::size_t(p)]).Listening != TListening::Idle)
            return true;
    return false;
}

void offerAnswered(SimState& state, TelephoneHost& host) {
    TStation& s = own(state);
    OutgoingCallForm& form = state.OutgoingCall;
    // The reply is redrawn only when the answer still shows the waiting text "Čeká se", a post
    // reply has changed, or the call is waiting for posts. Otherwise the text already on show
    // stands.
    if (!form.AnswerText.contains(QStringLiteral("Čeká se")) && s.PostRepliesChanged == 0 &&
        s.CallClosing != TCallClosing::WaitingForPosts)
        return;
    const int entry = MessageEntry(state);
    const int answering = entry != 0 ? s.Entries[entry].ToStation : 0;
    const TStation& a = StationOrEmpty(state, answering);
    const ExitLineRef exit = ExitLineTowards(state, state.CurrentStation, answering);
    static const TLine noLine;
    const TLine& line = exit.line ? *exit.line : noLine;
    // Second stage of an accepted offer over block posts. Cancel stays disabled until no post is
    // listening and the answering station has finished closing its side.
    if (s.ReplyState == TReplyState::Accepted && s.CallClosing == TCallClosing::WaitingForPosts) {
        if (postsListening(state, line) || a.CallClosing != TCallClosing::None)
            return;
        s.CallClosing = TCallClosing::None;
        form.CancelButtonEnabled = true;
        return;
    }
    // Any reply other than Accepted is a refusal, shown with the answering station's reason.
    if (s.ReplyState != TReplyState::Accepted) {
        s.PostRepliesChanged = 0;
        answerShown(state, RefusedText(a, s.ReplyText), answering);
        form.CancelButtonEnabled = true;
        return;
    }
    QString text = OfferAcceptedText(s, a, TrainNumberText(state, s.MsgTrain), SaidTime(s.MsgTime));
    s.PostRepliesChanged = 0;
    bool void_ = false;
    if (line.BlockPostCount > 0) {
        // Each recorded post reply appends its sentence, and a single HoldTrains reply voids the
        // acceptance.
        for (int r = 1; r <= s.PostReplyCount && r <= PostReplyCapacity; ++r) {
            const TPostReply& reply = s.PostReplies[std::size_t(r)];
            text += PostReplyText(PostOrEmpty(state, reply.Post), reply.State);
            void_ = void_ || reply.State == TPostReplyState::HoldTrains;
        }
    } else {
        form.CancelButtonEnabled = true;
    }
    answerShown(state, text, answering);
    // Until every post of the line has replied, only the partial text is shown. The next tick with
    // a changed post reply redraws it.
    if (s.PostReplyCount != line.BlockPostCount)
        return;
    TStation* accepting = state.StationRecords.valid(answering) ? &state.StationRecords[answering] : nullptr;
    // A voided acceptance returns Understood posts to Idle and ends the waiting on both stations.
    // It sets no lock and changes no timetable entry.
    if (void_) {
        setListening(state, line, TListening::Understood, TListening::Idle);
        if (accepting && accepting->CallClosing == TCallClosing::WaitingForPosts)
            accepting->CallClosing = TCallClosing::None;
        s.CallClosing = TCallClosing::None;
        form.CancelButtonEnabled = true;
        return;
    }
    // The posts that understood now listen for the accepted offer, the answering station moves to
    // PostsConfirmed, and the player's call waits for posts. The WaitingForPosts branch above
    // later enables Cancel.
    if (line.BlockPostCount > 0) {
        setListening(state, line, TListening::Understood, TListening::OfferAccepted);
        if (accepting && accepting->CallClosing == TCallClosing::WaitingForPosts)
            accepting->CallClosing = TCallClosing::PostsConfirmed;
        s.CallClosing = TCallClosing::WaitingForPosts;
    } else {
        form.CancelButtonEnabled = true;
    }
    // An acceptance locks the exit; arrivalNoticeAnswered clears the same flag.
    if (exit.lockFlag)
        *exit.lockFlag = 1;
    if (entry == 0)
        return;
    TTimetableEntry& e = s.Entries[entry];
    // The entry takes the current simulation time as its acceptance and the offered time as its
    // own predicted departure, and the change is logged.
    e.AcceptanceReceived = state.SimTime;
    e.OwnPredictedDeparture = s.MsgTime;
    e.Accepted = 1;
    LogTimetableEntry(state, host.TrafficLog(), entry);
}

void arrivalNoticeAnswered(SimState& state) {
    TStation& s = own(state);
    const int entry = MessageEntry(state);
    // The answering station is the entry's FromStation. An accepted notice clears that exit's lock
    // flag and stamps ArrivalNoticeGiven.
    const int answering = entry != 0 ? s.Entries[entry].FromStation : 0;
    const TStation& a = StationOrEmpty(state, answering);
    QString text;
    if (s.ReplyState == TReplyState::Accepted) {
        text = ArrivalAcceptedText(s, a.VypravciMale, a.Vypravci, TrainNumberText(state, s.MsgTrain));
        const ExitLineRef exit = ExitLineTowards(state, state.CurrentStation, answering);
        if (exit.lockFlag)
            *exit.lockFlag = 0;
        if (entry != 0) {
            s.Entries[entry].ArrivalNoticeGiven = state.SimTime;
            s.Entries[entry].Accepted = 1;
        }
    } else {
        text = ArrivalRefusedText(a.Vypravci, s.ReplyText);
    }
    answerShown(state, text, answering);
    state.OutgoingCall.CancelButtonEnabled = true;
}

void departureNoticeAnswered(SimState& state) {
    TStation& s = own(state);
    // A departure notice has no refusal: the confirmation is always shown and no timetable field
    // changes.
    const int answering = s.PhoneLinks[std::size_t(s.ActiveLink)].Other;
    answerShown(state,
                DepartureConfirmedText(s, StationOrEmpty(state, answering),
                                       TrainNumberText(state, s.MsgTrain), SaidTime(s.MsgTime)),
                answering);
    state.OutgoingCall.CancelButtonEnabled = true;
}

void predictedDepartureAnswered(SimState& state, TelephoneHost& host) {
    TStation& s = own(state);
    const int entry = MessageEntry(state);
    const int answering = entry != 0 ? s.Entries[entry].ToStation : 0;
    const TStation& a = StationOrEmpty(state, answering);
    QString text;
    // Three replies are told apart. Accepted stamps the entry with AcceptanceReceivedHidden set
    // and logs it; AlreadyAnnounced omits the waiting phrase; any other reply is a refusal.
    if (s.ReplyState == TReplyState::Accepted) {
        text = PredictedAcceptedText(s, a, TrainNumberText(state, s.MsgTrain), SaidTime(s.MsgTime));
        if (entry != 0) {
            TTimetableEntry& e = s.Entries[entry];
            e.AcceptanceReceived = state.SimTime;
            e.AcceptanceReceivedHidden = 1;
            e.OwnPredictedDeparture = s.MsgTime;
            e.Accepted = 1;
            LogTimetableEntry(state, host.TrafficLog(), entry);
        }
    } else if (s.ReplyState == TReplyState::AlreadyAnnounced) {
        text = AlreadyAnnouncedText(a, s.ReplyText);
    } else {
        text = RefusedText(a, s.ReplyText);
    }
    answerShown(state, text, answering);
    state.OutgoingCall.CancelButtonEnabled = true;
}

void stationAnswered(SimState& state, TelephoneHost& host) {
    // CancelButtonEnabled marks an answer already shown. It gates the notices and the predicted
    // departure so each is answered once, while an offer may be redrawn as post replies arrive.
    const bool once = !state.OutgoingCall.CancelButtonEnabled;
    switch (own(state).MsgKind) {
    case TMessageKind::Offer:
        offerAnswered(state, host);
        break;
    case TMessageKind::ArrivalNotice:
        if (once)
            arrivalNoticeAnswered(state);
        break;
    case TMessageKind::PredictedDeparture:
        if (once)
            predictedDepartureAnswered(state, host);
        break;
    case TMessageKind::DepartureNotice:
        if (once)
            departureNoticeAnswered(state);
        break;
    default:
        break;
    }
}

void postAnswered(SimState& state) {
    TStation& s = own(state);
    const int postIndex = s.PostLinks[std::size_t(s.ActivePostLink)].Other;
    const TBlockPost& post = PostOrEmpty(state, postIndex);
    const int entry = MessageEntry(state);
    QString text;
    if (s.ReplyState == TReplyState::Accepted) {
        text = ArrivalAcceptedText(s, post.HlaskarMale, post.Hlaskar, TrainNumberText(state, s.MsgTrain));
        if (entry != 0) {
            TTimetableEntry& e = s.Entries[entry];
            const ExitLineRef exit = ExitLineTowards(state, state.CurrentStation, e.FromStation);
            // The lock is cleared only when the line's AcceptedTrain is this message's train, so a
            // notice for another train leaves the line locked.
            if (exit.line && exit.line->AcceptedTrain == s.MsgTrain)
                *exit.lockFlag = 0;
            e.ArrivalNoticeGiven = state.SimTime;
        }
    } else {
        text = ArrivalRefusedText(post.Hlaskar, s.ReplyText);
    }
    state.OutgoingCall.AnswerText = text;
    // The speech uses the post's own voice under the negated index rather than a station's voice.
    Speak(state, text, -postIndex, post.SpeakerVoice);
    state.OutgoingCall.CancelButtonEnabled = true;
}

// The cases of one run; false when it ends at once because speech is still pending.
bool runCases(SimState& state, TelephoneHost& host) {
    TStation& s = own(state);
    // The first matching case wins. In order: a call not yet answered shows the caller's words, a
    // far side that answered lifts the handset, pending acknowledgements are counted, then replies
    // are shown. A reply case returns false while speech is pending, which also skips the panel
    // update for this tick.
    if (s.ActiveLink != 0 && s.CallActive == 0) {
        stationCallsPlayer(state);
    } else if (s.ActivePostLink != 0 && s.CallActive == 0) {
        postCallsPlayer(state);
    } else if (s.PartnerAnswered != 0 && s.ActiveLink != 0 && !state.Phone.HandsetLifted) {
        liftHandset(state, host);
    } else if (s.PostAcksUnseen > 0) {
        takeAcknowledgements(state, host);
    } else if ((s.ActiveLink != 0 && s.CallActive != 0 && s.ReplyState != TReplyState::None) ||
               s.CallClosing == TCallClosing::WaitingForPosts) {
        if (!state.SpeechText.isEmpty())
            return false;
        stationAnswered(state, host);
    } else if (s.ActivePostLink != 0 && s.CallActive != 0 && s.ReplyState != TReplyState::None &&
               s.MsgKind == TMessageKind::ArrivalNotice && !state.OutgoingCall.CancelButtonEnabled) {
        if (!state.SpeechText.isEmpty())
            return false;
        postAnswered(state);
    } else if (s.ActiveLink == 0 && s.CallActive == 0 && state.Phone.HandsetLifted) {
        state.Phone.HandsetLifted = false;
    }
    return true;
}

} // namespace

void UpdateTelephone(SimState& state, TelephoneHost& host) {
    if (!state.HasCurrentStation())
        return;
    // IncomingLink is refreshed every tick from the station's ActiveLink before any case reads it.
    state.IncomingLink = own(state).ActiveLink;
    // Runs before the cases, so a call whose answer can never come clears the waiting text and
    // lets the dialog close in the same tick.
    if (AnswerNeverComes(state)) {
        state.OutgoingCall.AnswerText.clear();
        state.OutgoingCall.CancelButtonEnabled = true;
    }
    if (runCases(state, host))
        UpdateTelephonePanel(state, host);
}
