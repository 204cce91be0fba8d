/*
 * Plays Tarnovec's telephone by writing the station, block post and line records directly. Each
 * act() does one thing for the call in progress, in this order of preference: it carries on its
 * own call, replies to a caller, or answers a ringing key. When the station is then free, it
 * places the next call. An own call lives in call_: ring or ringPost set it up. goOnWithOwnCall
 * and goOnWithPostCall say the message, wait for the reply, record it and tear down, after which
 * call_ is reset. Refused offers wait at least a minute in notBefore_. Accepted offers set the
 * line-end lock towards the neighbour, and arrival notices clear it.
 */
#include "traffic/ScriptedTelephone.h"

#include "simulator/app/SimState.h"
#include "simulator/network/CallRest.h"
#include "simulator/network/ClockCompare.h"
#include "simulator/traffic/SimulatedCalls.h"

namespace {

// Same station index as in the dispatcher; only Tarnovec's side is scripted.
constexpr int Tarnovec = 1;

// Searches Tarnovec's entries by train number; 0 from FindEntryOfTrain means none.
TTimetableEntry* entryOf(SimState& s, int train) {
    TStation& st = s.StationRecords[Tarnovec];
    const int k = FindEntryOfTrain(train, st.EntryCount(), st.Entries);
    return k != 0 ? &st.Entries[k] : nullptr;
}

// The line of Tarnovec's exit towards `station`; null when there is no such exit or its line index
// is not valid.
const TLine* lineTowards(SimState& s, int station) {
    const TStation& st = s.StationRecords[Tarnovec];
    const int k = ExitTowards(st, station);
    return k != 0 && s.LineRecords.valid(st.ExitLine[k]) ? &s.LineRecords[st.ExitLine[k]] : nullptr;
}

// Writes nothing when LineEndLock gives no lock for that exit.
void setOwnLock(SimState& s, int station, std::uint8_t value) {
    if (std::uint8_t* lock = LineEndLock(s, Tarnovec, ExitTowards(s.StationRecords[Tarnovec], station)))
        *lock = value;
}

// The block post of a line nearest to Tarnovec.
int nearestPost(const TLine& line) {
    // Posts are 1-based. With Tarnovec at end 0, the first post is nearest; otherwise the last one
    // is. On a line of three posts ending at Tarnovec on side 1, that is Posts[3].
    return line.EndStation[0] == Tarnovec ? line.Posts[1] : line.Posts[line.BlockPostCount];
}

// Tarnovec's side of a call that has ended, as the dialog's close leaves it.
void restOwnSide(TStation& me) {
    me.MsgKind = TMessageKind::None;
    me.ActiveLink = 0;
    me.ActivePostLink = 0;
    me.CallActive = 0;
    me.MessageDelivered = 0;
    me.ReplyState = TReplyState::None;
    me.PartnerAnswered = 0;
    me.PostAcksUnseen = 0;
    me.PostAckCount = 0;
    me.PostReplyCount = 0;
}

// Difference of the two times' MinuteNumber values: said 10:07 and previous 10:00 give 7.
int delayMinutes(double said, double previous) {
    return int(MinuteNumber(said) - MinuteNumber(previous));
}

} // namespace

ScriptedTelephone::ScriptedTelephone(SimState& state, std::set<int> trains)
    : s_(state), trains_(std::move(trains)) {}

// A call that has just been torn down leaves all three fields clear, so the next call can be
// placed in the same tick.
void ScriptedTelephone::act() {
    TStation& me = s_.StationRecords[Tarnovec];
    if (me.CallActive != 0)
        goOnWithOwnCall();
    else if (me.ActiveLink != 0 || me.ActivePostLink != 0)
        replyToCaller();
    else
        answerRinging();
    if (me.CallActive == 0 && me.ActiveLink == 0 && me.ActivePostLink == 0)
        placeNextCall();
}

// A ringing line is answered with its key (the first that rings).
void ScriptedTelephone::answerRinging() {
    TStation& me = s_.StationRecords[Tarnovec];
    for (int j = 1; j <= me.PhoneLinkCount; ++j) {
        if (me.PhoneLinks[j].State != TLinkState::Ringing)
            continue;
        // Setting the caller's PartnerAnswered stands for lifting the handset. Station links are
        // scanned before post links, so a ringing station goes first.
        s_.StationRecords[me.PhoneLinks[j].Other].PartnerAnswered = 1;
        me.ActiveLink = std::uint8_t(j);
        ++callsAnswered;
        return;
    }
    for (int j = 1; j <= me.PostLinkCount; ++j) {
        if (me.PostLinks[j].State != TLinkState::Ringing)
            continue;
        s_.BlockPostRecords[me.PostLinks[j].Other].PartnerAnswered = 1;
        me.ActivePostLink = std::uint8_t(j);
        ++callsAnswered;
        return;
    }
}

// The caller's message has come: it is accepted, once, as the first answer of the incoming dialog does.
void ScriptedTelephone::replyToCaller() {
    TStation& me = s_.StationRecords[Tarnovec];
    // The caller has not spoken yet; try again on a later tick.
    if (me.MsgKind == TMessageKind::None)
        return;
    TReplyState* reply = nullptr;
    int caller = 0;
    if (me.ActiveLink != 0) {
        caller = me.PhoneLinks[me.ActiveLink].Other;
        reply = &s_.StationRecords[caller].ReplyState;
    } else {
        // For a block post caller, `caller` stays 0, which later skips the lock, the
        // accepted-train record and the reply-text steps.
        reply = &s_.BlockPostRecords[me.PostLinks[me.ActivePostLink].Other].ReplyState;
    }
    if (*reply != TReplyState::None)
        return; // answered; the caller hangs up
    TTimetableEntry* e = entryOf(s_, me.MsgTrain);
    if (e == nullptr)
        return;
    switch (me.MsgKind) {
    case TMessageKind::Offer:
    case TMessageKind::PredictedDeparture:
        // The acceptance is recorded as given now. It is marked hidden for a predicted departure
        // and carries the neighbour's stated time and the delay against the previous departure.
        e->AcceptanceGiven = s_.SimTime;
        e->AcceptanceGivenHidden = me.MsgKind == TMessageKind::PredictedDeparture ? 1 : 0;
        e->NeighbourPredictedDeparture = me.MsgTime;
        e->Accepted = 1;
        e->DelayMinutes = delayMinutes(me.MsgTime, e->PrevDeparture);
        // Only a station's offer sets the lock towards the caller. On a line with block posts, it
        // also records the train as accepted on the line; later arrival notices are matched
        // against that record.
        if (me.MsgKind == TMessageKind::Offer && caller != 0) {
            setOwnLock(s_, caller, 1);
            if (const TLine* line = lineTowards(s_, caller); line != nullptr && line->BlockPostCount != 0)
                const_cast<TLine*>(line)->AcceptedTrain = me.MsgTrain;
        }
        break;
    case TMessageKind::ArrivalNotice:
        e->ArrivalNoticeReceived = s_.SimTime;
        // A station's notice clears the lock towards that station. A post's notice clears the lock
        // towards the train's next station only when that line holds this train as accepted.
        if (caller != 0) {
            setOwnLock(s_, caller, 0);
        } else if (const TLine* line = lineTowards(s_, e->ToStation);
                   line != nullptr && line->AcceptedTrain == me.MsgTrain) {
            setOwnLock(s_, e->ToStation, 0);
        }
        break;
    case TMessageKind::DepartureNotice:
        // A departure notice only updates the time heard and the delay.
        e->DepartureNoticeReceived = me.MsgTime;
        e->DelayMinutes = delayMinutes(me.MsgTime, e->PrevDeparture);
        break;
    // Any other message kind leaves the reply unset, so the call stays unanswered.
    default:
        return;
    }
    *reply = TReplyState::Accepted;
    // Only a calling station has reply text to clear.
    if (me.ActiveLink != 0)
        s_.StationRecords[caller].ReplyText.clear();
}

// The user's own call: wait for the far side, say the message, read the answer, hang up.
void ScriptedTelephone::goOnWithOwnCall() {
    if (call_.post != 0) {
        goOnWithPostCall();
        return;
    }
    TStation& me = s_.StationRecords[Tarnovec];
    TStation& far = s_.StationRecords[call_.station];
    const TLine* line = lineTowards(s_, call_.station);
    const int posts = line != nullptr ? line->BlockPostCount : 0;
    // Waits until the far station has answered and every block post on the line has acknowledged.
    if (me.PartnerAnswered == 0 || me.PostAckCount < posts)
        return;
    // The message is said once. An arrival notice carries no time, so far.MsgTime keeps its
    // earlier value, and that value is copied to Tarnovec's side.
    if (!call_.said) {
        far.MsgKind = call_.kind;
        far.MsgTrain = std::uint8_t(call_.train);
        if (call_.kind != TMessageKind::ArrivalNotice)
            far.MsgTime = call_.time;
        me.MsgKind = far.MsgKind;
        me.MsgTrain = far.MsgTrain;
        me.MsgTime = far.MsgTime;
        me.MessageDelivered = 1;
        // Block posts hear only offers and departure notices.
        for (int n = 1;
             n <= posts && (call_.kind == TMessageKind::Offer || call_.kind == TMessageKind::DepartureNotice);
             ++n) {
            TBlockPost& p = s_.BlockPostRecords[line->Posts[n]];
            p.MsgKind = far.MsgKind;
            p.MsgTrain = far.MsgTrain;
            p.MsgTime = far.MsgTime;
        }
        // Returns so that the reply is looked at on a later tick at the earliest.
        call_.said = true;
        return;
    }
    // Set by recordAnswer for an offer over posts: the call ends only when every post is idle
    // again and the far station has finished its own closing.
    if (me.CallClosing == TCallClosing::WaitingForPosts) {
        // The closing handshake of an offer over block posts.
        for (int n = 1; n <= posts; ++n)
            if (s_.BlockPostRecords[line->Posts[n]].Listening != TListening::Idle)
                return;
        if (far.CallClosing != TCallClosing::None)
            return;
        me.CallClosing = TCallClosing::None;
        tearDown();
        return;
    }
    // Waits for the far station's reply and, for an offer, for a reply from every post.
    if (me.ReplyState == TReplyState::None ||
        (call_.kind == TMessageKind::Offer && me.PostReplyCount < posts))
        return;
    // Over block posts the telephone's display takes an accepted offer itself (it records it and runs
    // the closing handshake with the posts); once it has, the call is only hung up.
    if (const TTimetableEntry* e = entryOf(s_, call_.train);
        call_.kind == TMessageKind::Offer && posts != 0 && e != nullptr && e->AcceptanceReceived != NoTime) {
        tearDown();
        return;
    }
    // recordAnswer may start the post handshake, in which case tear-down waits for the
    // WaitingForPosts branch above.
    recordAnswer();
    if (me.CallClosing != TCallClosing::WaitingForPosts)
        tearDown();
}

// What the outgoing dialog's answer records on the user's side.
void ScriptedTelephone::recordAnswer() {
    TStation& me = s_.StationRecords[Tarnovec];
    TTimetableEntry* e = entryOf(s_, call_.train);
    const TLine* line = lineTowards(s_, call_.station);
    const int posts = line != nullptr ? line->BlockPostCount : 0;
    // Any reply other than Accepted counts as a refusal, and the train's next offer waits a
    // minute.
    if (me.ReplyState != TReplyState::Accepted) {
        ++refusals;
        notBefore_[call_.train] = s_.SimTime + OneMinute;
        return;
    }
    if (e == nullptr)
        return;
    if (call_.kind == TMessageKind::Offer) {
        bool held = false;
        for (int n = 1; n <= me.PostReplyCount; ++n)
            held = held || me.PostReplies[n].State == TPostReplyState::HoldTrains;
        if (held) {
            ++refusals;
            notBefore_[call_.train] = s_.SimTime + OneMinute;
            return;
        }
        // Posts that understood the offer move to OfferAccepted, and a far side waiting for posts
        // is marked PostsConfirmed. Tarnovec then waits for the posts before hanging up.
        if (posts != 0) {
            for (int n = 1; n <= posts; ++n) {
                TBlockPost& p = s_.BlockPostRecords[line->Posts[n]];
                if (p.Listening == TListening::Understood)
                    p.Listening = TListening::OfferAccepted;
            }
            TStation& far = s_.StationRecords[call_.station];
            if (far.CallClosing == TCallClosing::WaitingForPosts)
                far.CallClosing = TCallClosing::PostsConfirmed;
            me.CallClosing = TCallClosing::WaitingForPosts;
        }
        setOwnLock(s_, call_.station, 1);
    }
    // AcceptanceReceived is what setExitRoute waits for before it sets an exit route.
    if (call_.kind == TMessageKind::Offer || call_.kind == TMessageKind::PredictedDeparture) {
        e->AcceptanceReceived = s_.SimTime;
        e->AcceptanceReceivedHidden = call_.kind == TMessageKind::PredictedDeparture ? 1 : 0;
        e->OwnPredictedDeparture = me.MsgTime;
        e->Accepted = 1;
    } else if (call_.kind == TMessageKind::ArrivalNotice) {
        // Giving the arrival notice frees the line towards that station.
        setOwnLock(s_, call_.station, 0);
        e->ArrivalNoticeGiven = s_.SimTime;
        e->Accepted = 1;
    }
}

// The tear-down of a station call when the dialog closes.
void ScriptedTelephone::tearDown() {
    TStation& me = s_.StationRecords[Tarnovec];
    TStation& far = s_.StationRecords[call_.station];
    // Both ends go back to idle. The far side gets a cool-down, and posts engaged for this station
    // call are freed.
    if (far.ActiveLink != 0)
        far.PhoneLinks[far.ActiveLink].State = TLinkState::Idle;
    far.MsgKind = TMessageKind::None;
    far.CallCoolDown = CallCoolDownTicks;
    far.ActiveLink = 0;
    far.CallActive = 0;
    far.MessageDelivered = 0;
    far.ReplyState = TReplyState::None;
    // This must come before restOwnSide, which zeroes ActiveLink.
    me.PhoneLinks[me.ActiveLink].State = TLinkState::Idle;
    restOwnSide(me);
    if (const TLine* line = lineTowards(s_, call_.station)) {
        for (int n = 1; n <= line->BlockPostCount; ++n) {
            TBlockPost& p = s_.BlockPostRecords[line->Posts[n]];
            if (p.ActiveLink != StationCallLink)
                continue;
            p.Engaged = TEngaged::Free;
            EndPostCall(p);
        }
    }
    call_ = Placed{};
}

// The arrival notice told to a block post: it answers by joining the call, hears the notice and replies.
void ScriptedTelephone::goOnWithPostCall() {
    TStation& me = s_.StationRecords[Tarnovec];
    TBlockPost& post = s_.BlockPostRecords[call_.post];
    // Waits for the block post's acknowledgement before speaking.
    if (me.PostAckCount == 0)
        return;
    if (!call_.said) {
        post.MsgKind = TMessageKind::ArrivalNotice;
        post.MsgTrain = std::uint8_t(call_.train);
        me.MsgKind = TMessageKind::ArrivalNotice;
        me.MsgTrain = std::uint8_t(call_.train);
        me.MessageDelivered = 1;
        // A post call has no separate answer step, so PartnerAnswered is set here when the notice
        // is said.
        me.PartnerAnswered = 1;
        call_.said = true;
        return;
    }
    if (me.ReplyState == TReplyState::None)
        return;
    if (me.ReplyState == TReplyState::Accepted) {
        if (TTimetableEntry* e = entryOf(s_, call_.train)) {
            // The lock towards the train's origin is cleared only when that line holds this train
            // as accepted.
            if (const TLine* line = lineTowards(s_, e->FromStation);
                line != nullptr && line->AcceptedTrain == me.MsgTrain)
                setOwnLock(s_, e->FromStation, 0);
            e->ArrivalNoticeGiven = s_.SimTime;
        }
    } else {
        ++refusals;
    }
    // The post's link index is checked to be in range before it is used.
    if (post.ActiveLink >= 1 && post.ActiveLink <= post.PhoneLinkCount)
        post.PhoneLinks[post.ActiveLink].State = TLinkState::Idle;
    EndPostCall(post);
    me.PostLinks[me.ActivePostLink].State = TLinkState::Idle;
    restOwnSide(me);
    call_ = Placed{};
}

bool ScriptedTelephone::ringPost(int p, int train) {
    TStation& me = s_.StationRecords[Tarnovec];
    TBlockPost& post = s_.BlockPostRecords[p];
    const int j = FindPhoneLink(me.PostLinks, me.PostLinkCount, p);
    const int i = FindPhoneLink(post.PhoneLinks, post.PhoneLinkCount, Tarnovec);
    // Fails, changing nothing, when a link is missing on either side, when either end is not idle,
    // or when the post is engaged.
    if (j == 0 || i == 0 || post.PhoneLinks[i].State != TLinkState::Idle || post.Engaged != TEngaged::Free ||
        me.PostLinks[j].State != TLinkState::Idle)
        return false;
    me.PostLinks[j].State = TLinkState::Calling;
    post.PhoneLinks[i].State = TLinkState::Ringing;
    me.ActivePostLink = std::uint8_t(j);
    me.CallActive = 1;
    me.MessageDelivered = 0;
    me.PartnerAnswered = 0;
    call_ = Placed{};
    call_.post = p;
    call_.kind = TMessageKind::ArrivalNotice;
    call_.train = train;
    ++callsPlaced;
    return true;
}

// Selects the line to `station`, rings and waits; false when the far side's line is busy.
bool ScriptedTelephone::ring(int station, TMessageKind kind, int train, double time) {
    TStation& me = s_.StationRecords[Tarnovec];
    TStation& far = s_.StationRecords[station];
    const int j = FindPhoneLink(me.PhoneLinks, me.PhoneLinkCount, station);
    const int i = FindPhoneLink(far.PhoneLinks, far.PhoneLinkCount, Tarnovec);
    // Either link being busy refuses the call before anything is touched.
    if (j == 0 || i == 0 || far.PhoneLinks[i].State != TLinkState::Idle ||
        me.PhoneLinks[j].State != TLinkState::Idle)
        return false;
    if (const TLine* line = lineTowards(s_, station)) {
        // Every post is checked before any is marked, so a busy post leaves the whole line
        // untouched. Only the first two links of each post are looked at.
        for (int n = 1; n <= line->BlockPostCount; ++n) {
            const TBlockPost& p = s_.BlockPostRecords[line->Posts[n]];
            if (p.Engaged != TEngaged::Free || p.PhoneLinks[1].State != TLinkState::Idle ||
                p.PhoneLinks[2].State != TLinkState::Idle)
                return false;
        }
        for (int n = 1; n <= line->BlockPostCount; ++n) {
            s_.BlockPostRecords[line->Posts[n]].Engaged = TEngaged::StationCall;
            s_.BlockPostRecords[line->Posts[n]].EngagedBy = Tarnovec;
        }
    }
    me.PhoneLinks[j].State = TLinkState::Calling;
    far.PhoneLinks[i].State = TLinkState::Ringing;
    me.ActiveLink = std::uint8_t(j);
    me.CallActive = 1;
    me.MessageDelivered = 0;
    me.PartnerAnswered = 0;
    // The call starts unsaid, on Tarnovec's link j.
    call_ = Placed{station, 0, j, kind, train, time, false};
    ++callsPlaced;
    return true;
}

// The next thing to say: an arrival notice of a train that has come in, else an offer of a train that
// leaves within five minutes.
void ScriptedTelephone::placeNextCall() {
    // Arrival notices come first. Their ArrivalNoticeGiven stays NoTime until a notice is
    // accepted, so a refused notice is tried again on the next free tick, without the one-minute
    // wait.
    for (const int k : trains_) {
        const TTimetableEntry* e = entryOf(s_, k);
        const TTrain& t = s_.LiveTrains[k];
        if (e == nullptr || e->FromStation == 0 || e->ArrivalNoticeGiven != NoTime)
            continue;
        const TLine* line = lineTowards(s_, e->FromStation);
        // A train counts as in once it has an actual arrival or departure and its rear is no
        // longer on the line it came by. Only telephone-only lines get notices, to the station
        // itself or, over posts, to the nearest post.
        const bool arrived = e->ActualArrival != NoTime || e->ActualDeparture != NoTime;
        const bool rearIn = t.RearLine == 0 || &s_.LineRecords[t.RearLine] != line;
        if (line == nullptr || line->BlockKind != TBlockKind::TelephoneOnly || !arrived || !rearIn)
            continue;
        if (line->BlockPostCount == 0 ? ring(e->FromStation, TMessageKind::ArrivalNotice, k, NoTime)
                                      : ringPost(nearestPost(*line), k))
            return;
    }
    for (const int k : trains_) {
        const TTimetableEntry* e = entryOf(s_, k);
        if (e == nullptr || e->ToStation == 0 || e->AcceptanceReceived != NoTime || e->Finished != 0)
            continue;
        const TTrain& t = s_.LiveTrains[k];
        // A train counts as here when its head is at Tarnovec, when it starts here and is placed,
        // or when it has arrived. It is offered from five minutes before planned departure: a
        // 10:00 departure is offered from 9:55.
        const bool here = t.HeadStation == Tarnovec || (e->PlanArrival == NoTime && t.Placed != 0) ||
                          e->ActualArrival != NoTime;
        if (!here || s_.SimTime < e->PlanDeparture - 5 * OneMinute)
            continue;
        if (auto it = notBefore_.find(k); it != notBefore_.end() && s_.SimTime < it->second)
            continue;
        const TLine* line = lineTowards(s_, e->ToStation);
        if (line == nullptr)
            continue;
        // Lines with any other block kind get a predicted departure instead of an offer.
        const TMessageKind kind = line->BlockKind != TBlockKind::TelephoneOnly
                                      ? TMessageKind::PredictedDeparture
                                      : TMessageKind::Offer;
        // The time said is never earlier than now: a train still here at 10:03 for a 10:00
        // departure is announced for 10:03.
        const double said = std::max(e->PlanDeparture, s_.SimTime);
        if (ring(e->ToStation, kind, k, said))
            return;
    }
}
