#include "day/ScriptedTelephone.h"

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/interlocking/TrainRoutes.h"
#include "simulator/telephone/AnswerCalls.h"
#include "simulator/telephone/OutgoingCall.h"
#include "simulator/telephone/TelephoneKeys.h"

#include <algorithm>

namespace {

constexpr int Tarnovec = 1;

const TTimetableEntry* entryAt(const SimState& s, int train, int station) {
    if (!s.StationRecords.valid(station))
        return nullptr;
    const TStation& st = s.StationRecords[station];
    const int k = FindEntryOfTrain(train, st.EntryCount(), st.Entries);
    return k != 0 ? &st.Entries[k] : nullptr;
}

const TLine* lineTowards(const SimState& s, int station) {
    const TStation& st = s.StationRecords[Tarnovec];
    const int k = ExitTowards(st, station);
    return k != 0 && s.LineRecords.valid(st.ExitLine[k]) ? &s.LineRecords[st.ExitLine[k]] : nullptr;
}

// Whether train k, come in over line `line`, has passed the line's entry signal at Tarnovec: no part of it
// stands on the sections from the line's end up to that signal, where the next train from the line would
// run up behind it.
bool pastEntrySignal(const SimState& s, int k, int line) {
    const TLine& l = s.LineRecords[line];
    int section = l.EntrySection[l.EndStation[0] == Tarnovec ? 0 : 1];
    if (!s.TrackSections.valid(section))
        return true;
    const int direction = s.TrackSections[section].Line[0] == line ? 1 : 0;
    const TTrain& t = s.LiveTrains[k];
    for (int n = 0; n < 10 && s.TrackSections.valid(section); ++n) {
        if (t.HeadSection == section || t.RearSection == section)
            return false;
        if (FindStartButtonAt(s, section, 0, direction) != 0)
            return true;
        section = s.TrackSections[section].NextSection[std::size_t(direction)];
    }
    return true;
}

// Whether train k has a track to go to at Tarnovec: it stands on a track of its group, or one of them is
// free. A train offered onward with every track of its group taken would hold the single line while it
// cannot get to where it leaves from, and the trains on those tracks waiting for that line could not go.
bool trackOfItsGroup(const SimState& s, int k, const TTimetableEntry& e) {
    const TStation& st = s.StationRecords[Tarnovec];
    if (e.TrackGroup < 1 || e.TrackGroup > st.TrackGroupCount)
        return true;
    const TTrain& t = s.LiveTrains[k];
    for (const int track : st.TrackGroups[e.TrackGroup])
        if (track != 0 && s.TrackSections.valid(track) &&
            (track == t.HeadSection || s.TrackSections[track].Occupied == 0))
            return true;
    return false;
}

// The block post of a line nearest to Tarnovec.
int nearestPost(const TLine& line) {
    return line.EndStation[0] == Tarnovec ? line.Posts[1] : line.Posts[line.BlockPostCount];
}

} // namespace

ScriptedTelephone::ScriptedTelephone(SimState& state, Ports& ports, TelephoneHost& host, std::set<int> trains,
                                     const DayBehaviour& behaviour, RandomPort& choices)
    : s_(state), ports_(ports), host_(host), trains_(std::move(trains)),
      atTarnovec_(state, Tarnovec, trains_), behaviour_(behaviour), choices_(choices) {}

void ScriptedTelephone::act() {
    if (s_.IncomingCall.Open) {
        goOnWithIncoming();
        return;
    }
    if (s_.OutgoingCall.Open) {
        goOnWithOutgoing();
        return;
    }
    const TStation& me = s_.StationRecords[Tarnovec];
    if (me.CallActive != 0) {
        // The far side has picked up: the handset opens the dialog.
        if (me.PartnerAnswered != 0)
            LiftHandset(s_);
        return;
    }
    // A caller's call stays up until the caller hangs up.
    if (me.ActiveLink != 0 || me.ActivePostLink != 0)
        return;
    if (!answerRinging())
        placeNextCall();
}

// A ringing line is answered with its key: the keys in turn, starting after the one answered last, so
// that a line calling again at once does not keep the others ringing.
bool ScriptedTelephone::answerRinging() {
    const TStation& me = s_.StationRecords[Tarnovec];
    const int stations = std::min<int>(me.PhoneLinkCount, PhoneLinkCapacity);
    const int keys = stations + std::min<int>(me.PostLinkCount, PhoneLinkCapacity);
    for (int n = 1; n <= keys; ++n) {
        const int key = (lastKeyAnswered_ + n - 1) % keys + 1;
        const bool answered = key <= stations
                                  ? me.PhoneLinks[key].State == TLinkState::Ringing && PressLineKey(s_, key)
                                  : me.PostLinks[key - stations].State == TLinkState::Ringing &&
                                        PressPostKey(s_, key - stations);
        if (answered) {
            lastKeyAnswered_ = key;
            ++callsAnswered;
            return true;
        }
    }
    return false;
}

// The incoming dialog, as its two timers and its buttons run it: the first answer once the caller's words
// are in (the second, a refusal, now and then when the behaviour says so), and the dialog closes once the
// answer has been spoken.
void ScriptedTelephone::goOnWithIncoming() {
    EnableIncomingAnswers(s_);
    if (IncomingAnswerSpoken(s_)) {
        IncomingCallClosed(s_, host_);
        return;
    }
    const IncomingCallForm& form = s_.IncomingCall;
    if (form.ClosesWhenSpoken || !form.FirstAnswerShown || !form.FirstAnswerEnabled)
        return;
    const TStation& me = s_.StationRecords[Tarnovec];
    const bool offer = me.MsgKind == TMessageKind::Offer || me.MsgKind == TMessageKind::PredictedDeparture;
    const TTimetableEntry* offered = offer ? atTarnovec_.of(s_, me.MsgTrain) : nullptr;
    const Refusal forced =
        offered != nullptr ? forcedRefusal(me.MsgTrain, me.MsgTime, *offered) : Refusal::None;
    if (form.SecondAnswerShown && (forced != Refusal::None || Chance(choices_, behaviour_.refusedOffers))) {
        RefuseIncomingMessage(s_);
        if (offer) {
            const Refusal why = forced != Refusal::None ? forced : Refusal::AtRandom;
            lastAnswers_[me.MsgTrain] = {why, me.MsgTime};
            refusedOnce_.insert(me.MsgTrain);
            ++(why == Refusal::AtRandom    ? offersRefused.atRandom
               : why == Refusal::LineTaken ? offersRefused.lineTaken
                                           : offersRefused.noWayIn);
            lastRefused = me.MsgTrain;
        }
    } else {
        AcceptIncomingMessage(s_);
        if (offer)
            lastAnswers_[me.MsgTrain] = {Refusal::None, me.MsgTime};
    }
}

// A train offered over the single line that a train of Tarnovec, accepted by the same neighbour, is about
// to leave on is refused: accepted, it would take the line from the train that has it (over a line block
// the neighbour takes back its consent), and neither could go. A second train from the same neighbour
// waits until the first has come in: the single line is the first one's. So is a train with no way in to
// a free track of its group, or whose way in a train is to be placed on before it is in: it would stand at
// the entry signal, holding the line behind it.
ScriptedTelephone::Refusal ScriptedTelephone::forcedRefusal(int train, double departs,
                                                            const TTimetableEntry& e) const {
    if (e.FromStation != 0 && (ownTrainLeavingFor(e.FromStation) || trainComingFrom(e.FromStation, train)))
        return Refusal::LineTaken;
    if (!trackOfItsGroup(s_, train, e) || (wayIn && !wayIn(train, departs)))
        return Refusal::NoWayIn;
    return Refusal::None;
}

// A train that passes records no arrival: it has come in once it stands wholly in the station, past the
// entry signal (standing in front of it, the next train from the line would run up behind it).
bool ScriptedTelephone::cameIn(int k, const TTimetableEntry& e) const {
    if (e.ActualArrival != NoTime || e.ActualDeparture != NoTime)
        return true;
    const TStation& me = s_.StationRecords[Tarnovec];
    const int x = e.FromStation != 0 ? ExitTowards(me, e.FromStation) : 0;
    const TTrain& t = s_.LiveTrains[k];
    return t.HeadStation == Tarnovec && t.RearStation == Tarnovec &&
           (x == 0 || pastEntrySignal(s_, k, me.ExitLine[std::size_t(x)]));
}

bool ScriptedTelephone::trainComingFrom(int station, int except) const {
    for (const int k : trains_) {
        if (k == except)
            continue;
        const TTimetableEntry* e = atTarnovec_.of(s_, k);
        if (e != nullptr && e->FromStation == station && e->AcceptanceGiven != NoTime && e->Finished == 0 &&
            !cameIn(k, *e))
            return true;
    }
    return false;
}

bool ScriptedTelephone::ownTrainLeavingFor(int station) const {
    for (const int k : trains_) {
        const TTimetableEntry* e = atTarnovec_.of(s_, k);
        if (e != nullptr && e->ToStation == station && e->AcceptanceReceived != NoTime && e->Finished == 0 &&
            s_.LiveTrains[k].HeadStation == Tarnovec)
            return true;
    }
    return false;
}

bool ScriptedTelephone::hasATrack(int k) const {
    const TTimetableEntry* e = atTarnovec_.of(s_, k);
    return e == nullptr || trackOfItsGroup(s_, k, *e);
}

bool ScriptedTelephone::refusedOnce(int train) const {
    return refusedOnce_.count(train) != 0;
}

ScriptedTelephone::Answer ScriptedTelephone::lastAnswer(int train) const {
    const auto it = lastAnswers_.find(train);
    return it != lastAnswers_.end() ? it->second : Answer{};
}

// The outgoing dialog: the message chosen and said once every post has joined, the answer read, the
// dialog closed; given up at any step where it may be closed, when the behaviour says so.
void ScriptedTelephone::goOnWithOutgoing() {
    SendSpokenMessage(s_);
    const OutgoingCallForm& form = s_.OutgoingCall;
    if (OutgoingCloseAllowed(s_) && Chance(choices_, behaviour_.droppedCalls)) {
        ++callsDropped;
        hangUp();
        return;
    }
    if (form.ListsEnabled) {
        if (!call_.chosen) {
            chooseMessage();
            return;
        }
        if (form.CallButtonEnabled)
            OutgoingCallPressed(s_, ports_);
        return;
    }
    if (form.CancelButtonEnabled) {
        recordAnswer();
        hangUp();
    }
}

// The planned kind and train in the dialog's lists; a train no longer listed ends the call unsaid.
void ScriptedTelephone::chooseMessage() {
    OutgoingCallForm& form = s_.OutgoingCall;
    call_.chosen = true;
    form.KindIndex = int(form.Kinds.indexOf(MessageKindName(call_.kind)));
    if (form.KindIndex < 0) {
        hangUp();
        return;
    }
    OutgoingKindChosen(s_);
    // The list shows the numbers of Tarnovec's timetable rows: a train renumbered in the editor keeps
    // its rows' number, which is the one to choose.
    const TTimetableEntry* e = atTarnovec_.of(s_, call_.train);
    const int number = e != nullptr ? e->TrainNumber : s_.LiveTrains[call_.train].TrainNumber;
    form.TrainIndex = int(form.Trains.indexOf(QString::number(number)));
    if (form.TrainIndex < 0) {
        // Not said now, tried again a minute later: the other calls go on meanwhile.
        notBefore_[call_.train] = s_.SimTime + OneMinute;
        hangUp();
        return;
    }
    OutgoingTrainChosen(s_);
}

// A refused offer is offered again a minute later.
void ScriptedTelephone::recordAnswer() {
    const TStation& me = s_.StationRecords[Tarnovec];
    bool held = false;
    for (int n = 1; n <= me.PostReplyCount && n <= PostReplyCapacity; ++n)
        held = held || me.PostReplies[n].State == TPostReplyState::HoldTrains;
    if (me.ReplyState == TReplyState::Accepted && !held)
        return;
    ++refusals;
    notBefore_[call_.train] = s_.SimTime + OneMinute;
}

bool ScriptedTelephone::waits(int train) const {
    const auto it = notBefore_.find(train);
    return it != notBefore_.end() && s_.SimTime < it->second;
}

void ScriptedTelephone::hangUp() {
    if (call_.kind == TMessageKind::DepartureNotice && call_.chosen)
        ++noticesGiven;
    OutgoingCallClosed(s_, host_);
    call_ = Placed{};
}

// Selects the line or the block post with its key and rings; the key is let go again when the ringing
// key cannot ring (the far side busy).
bool ScriptedTelephone::ring(int station, int post, TMessageKind kind, int train) {
    TStation& me = s_.StationRecords[Tarnovec];
    const bool toPost = post != 0;
    PhoneLinkList& links = toPost ? me.PostLinks : me.PhoneLinks;
    const int count = toPost ? me.PostLinkCount : me.PhoneLinkCount;
    const int j = FindPhoneLink(links, count, toPost ? post : station);
    if (j == 0 || links[j].State != TLinkState::Idle)
        return false;
    const auto key = [&] { toPost ? PressPostKey(s_, j) : PressLineKey(s_, j); };
    key();
    if (!PressRingKey(s_)) {
        if (links[j].State == TLinkState::Calling)
            key();
        return false;
    }
    call_ = Placed{station, post, kind, train};
    ++callsPlaced;
    return true;
}

// The next thing to say: an arrival notice of a train that has come in, else an offer of a train that
// leaves within five minutes, else the departure notice of a train that has left.
void ScriptedTelephone::placeNextCall() {
    for (const int k : trains_) {
        const TTimetableEntry* e = atTarnovec_.of(s_, k);
        const TTrain& t = s_.LiveTrains[k];
        if (e == nullptr || e->FromStation == 0 || e->ArrivalNoticeGiven != NoTime || waits(k))
            continue;
        const TLine* line = lineTowards(s_, e->FromStation);
        const bool rearIn = t.RearLine == 0 || &s_.LineRecords[t.RearLine] != line;
        if (line == nullptr || line->BlockKind != TBlockKind::TelephoneOnly || !cameIn(k, *e) || !rearIn)
            continue;
        const int post = line->BlockPostCount == 0 ? 0 : nearestPost(*line);
        if (ring(e->FromStation, post, TMessageKind::ArrivalNotice, k))
            return;
    }
    for (const int k : trains_) {
        const TTimetableEntry* e = atTarnovec_.of(s_, k);
        if (e == nullptr || e->ToStation == 0 || e->AcceptanceReceived != NoTime || e->Finished != 0)
            continue;
        const TTrain& t = s_.LiveTrains[k];
        // A train the timetable starts here created "Norm." has no track to stand on: nobody sees it
        // ready, and nobody offers it.
        const bool onNoTrack =
            t.HeadStation == Tarnovec && t.HeadSection == 0 && t.HeadSwitch == 0 && t.HeadLine == 0;
        // A train that starts here is ready once placed; one that comes from a neighbour (an edited
        // timetable may give it no arrival here) once it is here.
        const bool startsHere = e->FromStation == 0 && e->PlanArrival == NoTime && t.Placed != 0;
        const bool here =
            (t.HeadStation == Tarnovec || startsHere || e->ActualArrival != NoTime) && !onNoTrack;
        if (!here || s_.SimTime < e->PlanDeparture - 5 * OneMinute || !trackOfItsGroup(s_, k, *e) ||
            trainComingFrom(e->ToStation))
            continue;
        if (waits(k))
            continue;
        const TLine* line = lineTowards(s_, e->ToStation);
        if (line == nullptr)
            continue;
        const TMessageKind kind = line->BlockKind != TBlockKind::TelephoneOnly
                                      ? TMessageKind::PredictedDeparture
                                      : TMessageKind::Offer;
        if (ring(e->ToStation, 0, kind, k))
            return;
    }
    for (const int k : trains_) {
        const TTimetableEntry* e = atTarnovec_.of(s_, k);
        if (e == nullptr || e->ToStation == 0 || e->ActualDeparture == NoTime || noticeTried_.count(k) != 0)
            continue;
        const TTimetableEntry* far = entryAt(s_, k, e->ToStation);
        if (far == nullptr || far->DepartureNoticeReceived != NoTime || far->ActualArrival != NoTime)
            continue;
        if (ring(e->ToStation, 0, TMessageKind::DepartureNotice, k)) {
            noticeTried_.insert(k);
            return;
        }
    }
}
