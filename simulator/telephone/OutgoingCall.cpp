/*
 * Runs the dialog for a call the player places. PrepareOutgoingCall picks the called station or
 * block post from the lifted link and the message kinds its line allows, then OutgoingKindChosen
 * fills the train list, the preset hour and minute and the message text; OutgoingTrainChosen and
 * OutgoingTimeChanged rebuild the text as the user edits. OutgoingCallPressed speaks the text and
 * the polled SendSpokenMessage writes the message into the called party's records once speech is
 * idle; OutgoingCallClosed tears the call down. The steps share state.OutgoingCall with
 * CalledStation, CalledPost, CallLine, CallLinePost and OutMessageKind.
 */
#include "simulator/telephone/OutgoingCall.h"

#include "simulator/app/Ports.h"
#include "simulator/telephone/CallRecords.h"
#include "simulator/telephone/CallTearDown.h"
#include "simulator/telephone/Speech.h"
#include "simulator/telephone/TelephoneTexts.h"

#include <cmath>

namespace {

TStation& own(SimState& state) {
    return state.StationRecords[state.CurrentStation];
}

bool isSet(double time) {
    return time != NoTime;
}

// Hour and minute of a time of day, as its clock shows it.
void setTimeLists(OutgoingCallForm& form, double t) {
    // Times are fractions of a day; the whole-day part is dropped.
    const double day = t - std::floor(t);
    // Rounding to whole milliseconds keeps a value just under a minute boundary from reading a
    // minute early: 0.75 of a day gives 64,800,000 ms, hour 18, minute 0.
    const long long ms = static_cast<long long>(std::nearbyint(day * 86400000.0));
    // The modulo turns a fraction that rounds to a full day, 86,400,000 ms, into 0:00.
    form.Hour = int(ms / 3600000 % 24);
    form.Minute = int(ms / 60000 % 60);
}

TMessageKind selectedMessageKind(const OutgoingCallForm& form) {
    // An index outside the list, or a name matching none of the four kinds, falls back to Offer.
    if (form.KindIndex < 0 || form.KindIndex >= form.Kinds.size())
        return TMessageKind::Offer;
    for (TMessageKind kind : {TMessageKind::Offer, TMessageKind::ArrivalNotice,
                              TMessageKind::PredictedDeparture, TMessageKind::DepartureNotice})
        if (form.Kinds[form.KindIndex] == MessageKindName(kind))
            return kind;
    return TMessageKind::Offer;
}

int selectedTrainEntry(const SimState& state) {
    const OutgoingCallForm& form = state.OutgoingCall;
    if (form.TrainIndex < 0 || form.TrainIndex >= form.Trains.size())
        return 0;
    const TStation& s = state.StationRecords[state.CurrentStation];
    // Entries are matched by the decimal train number shown in the list; the first match wins.
    for (int e = 1; e <= s.EntryCount(); ++e)
        if (QString::number(s.Entries[e].TrainNumber) == form.Trains[form.TrainIndex])
            return e;
    return 0;
}

bool fitsKind(const SimState& state, const TTimetableEntry& e, TMessageKind kind) {
    const int called = state.CalledStation;
    switch (kind) {
    case TMessageKind::Offer:
        // An offer fits a train heading to the called station that is not finished or whose
        // acceptance has not come back.
        return e.ToStation == called && (e.Finished == 0 || !isSet(e.AcceptanceReceived));
    case TMessageKind::ArrivalNotice:
        // An arrival notice fits a train from the called station when the player has not yet given
        // the notice or the train has neither arrived nor departed here.
        return e.FromStation == called &&
               (!isSet(e.ArrivalNoticeGiven) || (!isSet(e.ActualArrival) && !isSet(e.ActualDeparture)));
    case TMessageKind::PredictedDeparture:
        return e.ToStation == called && e.Finished == 0;
    case TMessageKind::DepartureNotice: {
        // A departure notice needs a train that has left here towards the called station and whose
        // arrival there is not yet reported.
        if (e.ToStation != called || !isSet(e.ActualDeparture) || isSet(e.ArrivalNoticeReceived))
            return false;
        const int there = FindStationEntry(state, e.Train, called);
        // With no entry for the train at the called station, the notice is not offered.
        if (there == 0)
            return false;
        const TTimetableEntry& far = state.StationRecords[called].Entries[there];
        return !isSet(far.DepartureNoticeReceived) && !isSet(far.ActualArrival) &&
               !isSet(far.ActualDeparture);
    }
    default:
        return false;
    }
}

// Whether the preset time comes with the train list's filling or with a train the user chose.
enum class PresetBy { ListFilled, TrainChosen };

// The time preset for entry e: the planned departure (delayed when the train starts here) unless the
// clock, a minute on, is later; the actual departure for a departure notice; none for an arrival notice.
// A predicted departure preset by the list's filling takes the clock itself.
double presetTime(const SimState& state, const TTimetableEntry& e, TMessageKind kind, PresetBy by) {
    switch (kind) {
    case TMessageKind::Offer:
    case TMessageKind::PredictedDeparture: {
        // An offer always adds a minute; a predicted departure adds it only when the user picked
        // the train.
        const bool minuteOn = kind == TMessageKind::Offer || by == PresetBy::TrainChosen;
        double t = state.SimTime + (minuteOn ? OneMinute : 0.0);
        double planned = e.PlanDeparture;
        // A train starting here (FromStation 0) adds its delay in minutes. Example for an offer at
        // clock 10:00: planned 10:05 gives 10:05; planned 9:58 gives 10:01.
        if (e.FromStation == 0 && state.LiveTrains.valid(e.Train))
            planned += state.LiveTrains[e.Train].Delay * OneMinute;
        return std::max(t, planned);
    }
    case TMessageKind::DepartureNotice:
        return e.ActualDeparture;
    default:
        // Arrival notices carry no time, so the lists show 0:00.
        return 0.0;
    }
}

// "Vlak 66123 v Pilínkově. " and its kin before an offer over a line with block posts.
QString offerPrefix(const SimState& state) {
    if (state.CallLinePost == 0 || !state.LineRecords.valid(state.CallLine))
        return {};
    const TBlockPost& post = PostOrEmpty(state, state.CallLinePost);
    // The last train comes from the line's side picked by whether the post's first side station is
    // the called one; 0 means none.
    const int side = post.SideStation[0] == state.CalledStation ? 1 : 0;
    const int last = state.LineRecords[state.CallLine].LastTrain[std::size_t(side)];
    if (last == 0)
        return QStringLiteral("Vlak ") + NoLastTrainPrefix;
    const TStation& s = state.StationRecords[state.CurrentStation];
    const int entry = FindEntryOfTrain(last, s.EntryCount(), s.Entries);
    // The last train counts as still on its way when its entry here heads to the called station;
    // otherwise the prefix reports it as arrived.
    const bool towardsCalled = entry != 0 && s.Entries[entry].ToStation == state.CalledStation;
    return QStringLiteral("Vlak ") + TrainNumberText(state, last) +
           (towardsCalled ? u' ' + InPlace(post.UseVe, post.NazevV) + QStringLiteral(". ")
                          : QStringLiteral(" dojel. "));
}

QString timeText(const OutgoingCallForm& form) {
    // The minute is padded to two digits and the hour is not: hour 9, minute 5 gives "9:05".
    return QString::number(form.Hour) + u':' + QStringLiteral("%1").arg(form.Minute, 2, 10, QChar(u'0'));
}

void buildOutgoingMessage(SimState& state, bool refill) {
    OutgoingCallForm& form = state.OutgoingCall;
    const TMessageKind kind = state.OutMessageKind;
    if (refill) {
        form.Trains.clear();
        form.TrainIndex = -1;
        double preset = 0.0;
        const TStation& s = state.StationRecords[state.CurrentStation];
        for (int k = 1; k <= s.EntryCount(); ++k) {
            const TTimetableEntry& e = s.Entries[k];
            if (!fitsKind(state, e, kind))
                continue;
            // The preset comes from the first fitting entry, the one selected below; with no
            // fitting entry it stays 0 and the lists show 0:00.
            if (form.Trains.isEmpty())
                preset = presetTime(state, e, kind, PresetBy::ListFilled);
            form.Trains << QString::number(e.TrainNumber);
        }
        setTimeLists(form, preset);
        if (!form.Trains.isEmpty())
            form.TrainIndex = 0;
    }
    // Arrival notices say no time, so the time lists are disabled for them.
    form.TimeEnabled = kind != TMessageKind::ArrivalNotice;
    if (form.TrainIndex < 0) {
        form.MessageText.clear();
        return;
    }
    const QString z = form.Trains[form.TrainIndex];
    form.MessageText =
        OutgoingMessageText(state.StationRecords[state.CurrentStation], kind, z, timeText(form),
                            kind == TMessageKind::Offer ? offerPrefix(state) : QString());
}

bool postsStillJoining(SimState& state) {
    if (state.OutMessageKind != TMessageKind::Offer || state.CallLinePost == 0 ||
        !state.LineRecords.valid(state.CallLine))
        return false;
    // While fewer posts have acknowledged than the line holds, the offer cannot be sent, and
    // OutgoingKindChosen leaves the call button disabled.
    return state.LineRecords[state.CallLine].BlockPostCount != own(state).PostAckCount;
}

void sendMessage(SimState& state) {
    const int entry = selectedTrainEntry(state);
    if (entry == 0)
        return;
    TStation& s = own(state);
    const OutgoingCallForm& form = state.OutgoingCall;
    const int train = s.Entries[entry].Train;
    // The said time is a time of day with no day part.
    const double said = form.Hour * OneHour + form.Minute * OneMinute;
    const TMessageKind kind = state.OutMessageKind;
    if (s.ActiveLink != 0) {
        if (!state.StationRecords.valid(state.CalledStation))
            return;
        TStation& far = state.StationRecords[state.CalledStation];
        far.MsgKind = kind;
        far.MsgTrain = std::uint8_t(train);
        // An arrival notice keeps the far station's previous message time, which the player's
        // record then copies along with the other fields.
        if (kind != TMessageKind::ArrivalNotice)
            far.MsgTime = said;
        s.MsgTrain = far.MsgTrain;
        s.MsgTime = far.MsgTime;
        s.MsgKind = far.MsgKind;
        s.CallCoolDown = far.CallCoolDown;
        s.MessageDelivered = 1;
        // Offers and departure notices on a line with block posts are written into every post too.
        if ((kind == TMessageKind::Offer || kind == TMessageKind::DepartureNotice) &&
            state.CallLinePost != 0 && state.LineRecords.valid(state.CallLine)) {
            const TLine& line = state.LineRecords[state.CallLine];
            for (int p = 1; p <= line.BlockPostCount; ++p) {
                if (!state.BlockPostRecords.valid(line.Posts[std::size_t(p)]))
                    continue;
                TBlockPost& post = state.BlockPostRecords[line.Posts[std::size_t(p)]];
                post.MsgKind = far.MsgKind;
                post.MsgTrain = far.MsgTrain;
                post.MsgTime = far.MsgTime;
            }
        }
    } else {
        if (!state.BlockPostRecords.valid(state.CalledPost))
            return;
        TBlockPost& post = state.BlockPostRecords[state.CalledPost];
        // A post call always carries an arrival notice; the post's delivered flag is cleared while
        // the player's is set.
        post.MsgKind = TMessageKind::ArrivalNotice;
        post.MsgTrain = std::uint8_t(train);
        post.MessageDelivered = 0;
        s.MsgKind = TMessageKind::ArrivalNotice;
        s.MsgTrain = std::uint8_t(train);
        s.MessageDelivered = 1;
    }
}

} // namespace

bool PrepareOutgoingCall(SimState& state) {
    TStation& s = own(state);
    OutgoingCallForm& form = state.OutgoingCall;
    form = OutgoingCallForm{};
    // ActiveLink 0 means a block-post link was lifted; the called station is then the far end of
    // the post's line.
    if (s.ActiveLink == 0) {
        const int postIndex = s.PostLinks[std::size_t(s.ActivePostLink)].Other;
        if (!state.BlockPostRecords.valid(postIndex))
            return false;
        const TBlockPost& post = state.BlockPostRecords[postIndex];
        if (!state.LineRecords.valid(post.Line))
            return false;
        form.Kinds = {MessageKindName(TMessageKind::ArrivalNotice)};
        const TLine& line = state.LineRecords[post.Line];
        state.CalledStation =
            line.EndStation[0] == state.CurrentStation ? line.EndStation[1] : line.EndStation[0];
        state.CalledPost = postIndex;
        state.CallLine = 0;
        state.CallLinePost = 0;
        form.Caption = QStringLiteral("Telefonát do hlásky ") + post.Nazev;
    } else {
        const int farIndex = s.PhoneLinks[std::size_t(s.ActiveLink)].Other;
        if (!state.StationRecords.valid(farIndex))
            return false;
        state.CallLine = 0;
        state.CallLinePost = 0;
        const int lineIndex = CallLineTowards(state, state.CurrentStation, farIndex);
        const TLine* line = lineIndex != 0 ? &state.LineRecords[lineIndex] : nullptr;
        // A line with a block other than telephone-only offers forecast and departure notices; a
        // telephone-only line with posts offers offer and departure notice and records its line
        // and post; any other line, or none, offers all three station kinds.
        if (line && line->BlockKind != TBlockKind::TelephoneOnly) {
            form.Kinds = {MessageKindName(TMessageKind::PredictedDeparture),
                          MessageKindName(TMessageKind::DepartureNotice)};
        } else if (line && line->BlockPostCount > 0) {
            state.CallLine = lineIndex;
            // The last post when the player's station is the line's end 0, the first otherwise;
            // offerPrefix and postsStillJoining read it.
            state.CallLinePost = line->EndStation[0] == state.CurrentStation
                                     ? line->Posts[std::size_t(line->BlockPostCount)]
                                     : line->Posts[1];
            form.Kinds = {MessageKindName(TMessageKind::Offer),
                          MessageKindName(TMessageKind::DepartureNotice)};
        } else {
            form.Kinds = {MessageKindName(TMessageKind::Offer), MessageKindName(TMessageKind::ArrivalNotice),
                          MessageKindName(TMessageKind::DepartureNotice)};
        }
        state.CalledStation = farIndex;
        form.Caption = QStringLiteral("Telefonát do stanice ") + state.StationRecords[farIndex].Nazev;
    }
    // The dialog's showing.
    form.Open = true;
    form.KindIndex = 0;
    // -1 matches no list index, so the following call always rebuilds the lists for kind 0.
    state.LastKindIndex = -1;
    OutgoingKindChosen(state);
    return true;
}

void OutgoingKindChosen(SimState& state) {
    OutgoingCallForm& form = state.OutgoingCall;
    // Choosing the same kind again leaves the chosen train and time alone.
    if (form.KindIndex == state.LastKindIndex)
        return;
    state.LastKindIndex = form.KindIndex;
    form.Trains.clear();
    form.TrainIndex = -1;
    state.OutMessageKind = selectedMessageKind(form);
    buildOutgoingMessage(state, true);
    form.CallButtonEnabled = form.TrainIndex >= 0 && !postsStillJoining(state);
}

void OutgoingTrainChosen(SimState& state) {
    OutgoingCallForm& form = state.OutgoingCall;
    if (form.KindIndex < 0 || form.TrainIndex < 0)
        return;
    // A chosen train resets the time lists to its own preset before the text is rebuilt.
    if (const int entry = selectedTrainEntry(state))
        setTimeLists(
            form, presetTime(state, own(state).Entries[entry], state.OutMessageKind, PresetBy::TrainChosen));
    buildOutgoingMessage(state, false);
}

void OutgoingTimeChanged(SimState& state) {
    if (!state.OutgoingCall.Trains.isEmpty())
        buildOutgoingMessage(state, false);
}

void OutgoingCallPressed(SimState& state, Ports& ports) {
    OutgoingCallForm& form = state.OutgoingCall;
    if (!form.CallButtonEnabled)
        return;
    // The lists offer hour 24, which is no time of day (and 24:00 reads as "no time" in the records).
    if (state.OutMessageKind != TMessageKind::ArrivalNotice && form.Hour >= 24) {
        ports.dialogs.showError(QString::fromUtf8(Hour24Refusal));
        return;
    }
    // Every control is locked while the reply is awaited, so OutgoingCloseAllowed refuses to
    // close.
    form.CallButtonEnabled = false;
    form.CancelButtonEnabled = false;
    form.ListsEnabled = false;
    form.TimeEnabled = false;
    form.AnswerText = QStringLiteral("Čeká se na odpověď");
    // With nothing being spoken, the message is spoken first and sent by SendSpokenMessage
    // afterwards; otherwise it is sent at once.
    if (state.SpeechText.isEmpty()) {
        Speak(state, form.MessageText, state.CurrentStation, own(state).SpeakerVoice);
        form.SendsWhenSpoken = true;
        return;
    }
    sendMessage(state);
}

void SendSpokenMessage(SimState& state) {
    OutgoingCallForm& form = state.OutgoingCall;
    if (!form.SendsWhenSpoken || !SpeechIdle(state))
        return;
    // Clearing the flag first makes each spoken message send only once.
    form.SendsWhenSpoken = false;
    sendMessage(state);
}

bool AnswerNeverComes(const SimState& state) {
    const OutgoingCallForm& form = state.OutgoingCall;
    // Only a sent call counts: the dialog open, its controls locked and the message no longer
    // waiting to be spoken.
    if (!state.HasCurrentStation() || !form.Open || form.CancelButtonEnabled || form.ListsEnabled ||
        form.SendsWhenSpoken)
        return false;
    const TStation& s = state.StationRecords[state.CurrentStation];
    if (s.MessageDelivered == 0 || s.ReplyState != TReplyState::None)
        return false;
    if (s.ActiveLink != 0) {
        if (!state.StationRecords.valid(state.CalledStation))
            return true;
        const TStation& far = state.StationRecords[state.CalledStation];
        // The reply is taken as never coming when the far station has hung up or its delivered
        // flag is set.
        return far.ActiveLink == 0 || far.MessageDelivered != 0;
    }
    if (s.ActivePostLink != 0 && s.ActivePostLink <= PhoneLinkCapacity) {
        const int post = s.PostLinks[std::size_t(s.ActivePostLink)].Other;
        if (!state.BlockPostRecords.valid(post))
            return true;
        const TBlockPost& p = state.BlockPostRecords[post];
        return p.ActiveLink == 0 || p.MessageDelivered != 0;
    }
    // With neither link active there is no one to reply.
    return true;
}

bool OutgoingCloseAllowed(const SimState& state) {
    return state.OutgoingCall.CancelButtonEnabled;
}

void OutgoingCallClosed(SimState& state, TelephoneHost& host) {
    if (state.AppClosing || !state.HasCurrentStation())
        return;
    state.OutgoingCall.Open = false;
    // The pending send is dropped so a speech ending after the close sends nothing.
    state.OutgoingCall.SendsWhenSpoken = false;
    // The call is torn down before the handset and ring key are released.
    TearDownOwnCall(state, host);
    state.Phone.HandsetLifted = false;
    state.Phone.RingKeyDown = false;
}
