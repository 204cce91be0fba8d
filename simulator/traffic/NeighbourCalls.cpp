// The calls a neighbour dispatcher places: ringing, the steps of a call in progress, what the answer
// records, and hanging up.

#include "simulator/traffic/NeighbourCalls.h"

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/network/CallRest.h"
#include "simulator/network/TrainRecords.h"
#include "simulator/station/DispatcherPanelModel.h"
#include "simulator/traffic/NeighbourSteps.h"
#include "simulator/traffic/NeighbourSupport.h"
#include "simulator/traffic/SimulatedCalls.h"
#include "simulator/traffic/Tick.h"
#include "simulator/traffic/TrainStep.h"

namespace {

// Links are numbered from 1, so an index of 0 (no active link), one past the count or one past the
// capacity gives null, which callers read as no link.
TPhoneLink* linkAt(PhoneLinkList& links, int count, int index) {
    if (index < 1 || index > count || index > PhoneLinkCapacity)
        return nullptr;
    return &links[std::size_t(index)];
}

// The posts of a line that joined a station's call on it leave it.
void releaseListeningPosts(SimState& state, const TLine* line) {
    if (line == nullptr)
        return;
    // Post slots are numbered from 1. The loop stops at the smaller of the line's post count and
    // the capacity, and skips numbers with no record.
    for (int n = 1; n <= line->BlockPostCount && n <= LinePostCapacity; ++n) {
        const int p = line->Posts[std::size_t(n)];
        if (!state.BlockPostRecords.valid(p))
            continue;
        TBlockPost& post = state.BlockPostRecords[p];
        if (post.ActiveLink == StationCallLink)
            LeaveStationCall(post);
    }
}

// The posts that listened to an offer or a departure notice learn its outcome; the callee then closes.
void closeOverPosts(SimState& state, const TLine& line, TStation& callee, TStation& caller,
                    TListening listeningBecomes) {
    for (int n = 1; n <= line.BlockPostCount && n <= LinePostCapacity; ++n) {
        const int p = line.Posts[std::size_t(n)];
        if (state.BlockPostRecords.valid(p) && state.BlockPostRecords[p].Listening == TListening::Understood)
            state.BlockPostRecords[p].Listening = listeningBecomes;
    }
    // Only a callee that waits for the posts moves on: an accepted offer lets it finish the
    // acceptance through PostsConfirmed, and any other outcome ends its wait with None. The caller
    // is then set to wait until the callee reaches None, which stationCallStep checks before it
    // hangs up.
    if (callee.CallClosing == TCallClosing::WaitingForPosts)
        callee.CallClosing =
            listeningBecomes == TListening::OfferAccepted ? TCallClosing::PostsConfirmed : TCallClosing::None;
    caller.CallClosing = TCallClosing::WaitingForPosts;
}

// The onward departure of a train S's neighbour has just accepted.
void queueOnwardDeparture(SimState& state, int S, int entry, int k) {
    const TTimetableEntry& e = state.StationRecords[S].Entries[entry];
    double due = NoTime;
    // The due time is chosen by case. A row with no FromStation is due at S's message time. A row
    // with StopHere 0 is due now. A row that has arrived is due after its dwell, but for a
    // stopping kind never before its planned departure. Example: arrival at 10:00 with a 60 s
    // dwell and a plan of 10:05 gives 10:05 for a stopping kind and 10:01 otherwise.
    if (e.FromStation == 0) {
        due = state.StationRecords[S].MsgTime;
    } else if (e.StopHere == 0) {
        due = state.SimTime;
    } else if (e.ActualArrival != NoTime) {
        due = e.ActualArrival + e.DwellSeconds * OneSecond;
        const int kind = state.LiveTrains.valid(e.Train) ? state.LiveTrains[e.Train].Kind : 0;
        if (ByteInList(kind, StoppingKinds) && due < e.PlanDeparture)
            due = e.PlanDeparture;
    } else {
        return; // the train queues it when it arrives
    }
    AddStationEvent(state, StationEventCode::AllowOnwardDeparture, entry, k, S, due);
}

// The line-block steps after S's predicted departure was accepted: the consent that C holds is returned
// once S has one of its own to go with.
void queueConsentReturn(SimState& state, int S, int C, int k, const TLine& line) {
    // ExitSide modulo 2 picks the direction. S's own block end is the line's end of the other side
    // index, and C's is the end of this side. With S's end present, the return is queued only when
    // S has given consent. Without it, the return is queued only when C's end has received
    // consent.
    const int side = state.StationRecords[S].ExitSide[std::size_t(k)] % 2;
    const TBlockEnd* own = StationBlockEnd(state, S, line.BlockEndIndex[std::size_t((side + 1) % 2)]);
    const TBlockEnd* theirs = StationBlockEnd(state, C, line.BlockEndIndex[std::size_t(side)]);
    const bool queue = own == nullptr ? theirs != nullptr && theirs->State == BlockState::ConsentReceived
                                      : own->State == BlockState::ConsentGiven;
    if (queue)
        AddStationEvent(state, StationEventCode::ReturnLineBlockConsent, k, C, S,
                        state.SimTime + 2 * OneSecond);
}

// What the answer to S's call records, by its kind and the message's.
void recordAnswer(SimState& state, TickHost& host, int S, int C, int k, TLine* line) {
    TStation& station = state.StationRecords[S];
    const int entry = FindEntryOfTrain(station.MsgTrain, station.EntryCount(), station.Entries);
    // An answer about a train that S has no entry for records nothing; stationCallStep still hangs
    // up afterwards.
    if (entry == 0)
        return;
    TTimetableEntry& e = station.Entries[entry];
    const TMessageKind kind = station.MsgKind;
    const bool posts = line != nullptr && line->BlockPostCount != 0;
    TStation& callee = state.StationRecords[C];
    const double now = state.SimTime;
    // Both accepted kinds stamp the acceptance and S's own predicted departure. An offer then sets
    // S's lock on that exit. A predicted departure instead marks the acceptance hidden, logs its
    // row and may return the line-block consent.
    if (station.ReplyState == TReplyState::Accepted) {
        if (kind == TMessageKind::Offer || kind == TMessageKind::PredictedDeparture) {
            e.AcceptanceReceived = now;
            e.OwnPredictedDeparture = station.MsgTime;
            if (kind == TMessageKind::Offer) {
                if (std::uint8_t* lock = LineEndLock(state, S, k))
                    *lock = 1;
            } else {
                e.AcceptanceReceivedHidden = 1;
                LogEntryRow(state, host, S, entry);
                if (line != nullptr)
                    queueConsentReturn(state, S, C, k, *line);
            }
            // Both accepted kinds clear the exit signal four seconds later, and both queue the
            // onward departure before the waiting rows are looked at again.
            AddStationEvent(state, StationEventCode::ClearExitSignal, k, C, S, now + 4 * OneSecond);
            if (kind == TMessageKind::Offer && posts)
                closeOverPosts(state, *line, callee, station, TListening::OfferAccepted);
            queueOnwardDeparture(state, S, entry, k);
            ReexamineWaitingRows(station, now);
            // An offer logs its row here. A predicted departure was logged above, so instead, if
            // it runs on to another station, its row is checked again at once.
            if (kind == TMessageKind::Offer)
                LogEntryRow(state, host, S, entry);
            else if (e.ToStation != 0)
                e.NextCheckTime = now;
        } else if (kind == TMessageKind::ArrivalNotice) {
            e.ArrivalNoticeGiven = now;
            // An accepted arrival notice clears S's lock flag on the exit towards the station the
            // train came from.
            if (std::uint8_t* lock = LineEndLock(state, S, ExitTowards(station, e.FromStation)))
                *lock = 0;
            ReexamineWaitingRows(station, now);
        } else if (kind == TMessageKind::DepartureNotice && posts) {
            closeOverPosts(state, *line, callee, station, TListening::OfferAccepted);
        }
    } else if (station.ReplyState == TReplyState::Refused ||
               station.ReplyState == TReplyState::AlreadyAnnounced) {
        // The refused train is offered again two minutes later. A refusal frees nothing that the other
        // waiting rows wait for, and it leaves them their own times: re-examined now, the other refused
        // trains would each bring the next offer forward and S would call without end.
        if (kind == TMessageKind::Offer || kind == TMessageKind::PredictedDeparture)
            e.NextCheckTime = now + 2 * OneMinute;
        if (kind == TMessageKind::Offer && posts)
            closeOverPosts(state, *line, callee, station, TListening::Idle);
    }
}

// Moves S's own station call on by one step each time it is called. It first waits for the partner
// to answer and for every post of the line to acknowledge. It then hands the message once to the
// callee and each post, and waits for the reply and, over posts, every post's reply, before
// recording it. Done keeps the call for the next step, and GoOnIdle means it has ended.
OwnCallStep stationCallStep(SimState& state, TickHost& host, int S) {
    TStation& station = state.StationRecords[S];
    const TPhoneLink* link = linkAt(station.PhoneLinks, station.PhoneLinkCount, station.ActiveLink);
    const int C = link != nullptr ? link->Other : 0;
    // A call whose link or partner station is gone is hung up at once.
    if (!state.StationRecords.valid(C)) {
        HangUpStationCall(state, S);
        return OwnCallStep::GoOnIdle;
    }
    TStation& callee = state.StationRecords[C];
    const int k = ExitTowards(station, C);
    TLine* line = ExitLineOf(state, S, k);
    const int postCount = line != nullptr ? line->BlockPostCount : 0;
    if (station.PartnerAnswered == 0)
        return OwnCallStep::Done;
    if (postCount != 0 && station.PostAckCount != postCount)
        return OwnCallStep::Done;
    if (station.MessageDelivered == 0) {
        const TMessageKind kind = station.MsgKind;
        // Only offers and predicted departures are moved forward. An arrival or departure notice
        // keeps its own time.
        if (station.MsgTime < state.SimTime &&
            (kind == TMessageKind::Offer || kind == TMessageKind::PredictedDeparture))
            station.MsgTime = state.SimTime; // a departure already past is said as now
        callee.MsgTrain = station.MsgTrain;
        callee.MsgTime = station.MsgTime;
        callee.MsgKind = kind;
        station.MessageDelivered = 1;
        for (int n = 1; n <= postCount && n <= LinePostCapacity; ++n) {
            const int p = line->Posts[std::size_t(n)];
            if (!state.BlockPostRecords.valid(p))
                continue;
            TBlockPost& post = state.BlockPostRecords[p];
            post.MsgKind = kind;
            post.MsgTime = station.MsgTime;
            post.MsgTrain = station.MsgTrain;
        }
        return OwnCallStep::Done;
    }
    // After an offer accepted over posts, S stays in WaitingForPosts until the callee's closing
    // falls to None. Only then is the call hung up and the listening posts released.
    if (station.CallClosing == TCallClosing::WaitingForPosts) {
        if (callee.CallClosing == TCallClosing::None) {
            station.CallClosing = TCallClosing::None;
            HangUpStationCall(state, S);
            releaseListeningPosts(state, line);
        }
        return OwnCallStep::Done;
    }
    if (station.ReplyState == TReplyState::None || (postCount != 0 && station.PostReplyCount != postCount))
        return OwnCallStep::Done;
    recordAnswer(state, host, S, C, k, line);
    // recordAnswer sets WaitingForPosts through closeOverPosts, so such a call stays up for the
    // step above.
    if (station.CallClosing == TCallClosing::WaitingForPosts)
        return OwnCallStep::Done;
    HangUpStationCall(state, S);
    return OwnCallStep::GoOnIdle;
}

// The post's own link and state are idled first, then S's post link, and S's post call is ended
// and its tallies cleared.
void hangUpPostCall(SimState& state, int S, TBlockPost* post) {
    TStation& station = state.StationRecords[S];
    if (post != nullptr) {
        if (TPhoneLink* l = linkAt(post->PhoneLinks, post->PhoneLinkCount, post->ActiveLink))
            l->State = TLinkState::Idle;
        HangUpPost(*post);
    }
    if (TPhoneLink* l = linkAt(station.PostLinks, station.PostLinkCount, station.ActivePostLink))
        l->State = TLinkState::Idle;
    EndStationPostCall(station);
    ClearPostTallies(station);
}

// Runs a call from S to one block post: it waits for the post's acknowledgement, delivers the
// message once, and on any reply records an accepted arrival notice and hangs up.
OwnCallStep postCallStep(SimState& state, int S) {
    TStation& station = state.StationRecords[S];
    const TPhoneLink* link = linkAt(station.PostLinks, station.PostLinkCount, station.ActivePostLink);
    const int P = link != nullptr ? link->Other : 0;
    TBlockPost* post = state.BlockPostRecords.valid(P) ? &state.BlockPostRecords[P] : nullptr;
    if (post == nullptr) {
        hangUpPostCall(state, S, nullptr);
        return OwnCallStep::GoOnIdle;
    }
    if (station.PostAckCount == 0)
        return OwnCallStep::Done;
    if (station.MessageDelivered == 0) {
        post->MsgTrain = station.MsgTrain;
        post->MsgTime = station.MsgTime;
        post->MsgKind = station.MsgKind;
        station.MessageDelivered = 1;
        return OwnCallStep::Done;
    }
    // With no reply yet, the step still lets the idle work run; the call itself stays up.
    if (station.ReplyState == TReplyState::None)
        return OwnCallStep::GoOnIdle;
    const int entry = FindEntryOfTrain(station.MsgTrain, station.EntryCount(), station.Entries);
    if (station.ReplyState == TReplyState::Accepted && station.MsgKind == TMessageKind::ArrivalNotice &&
        entry != 0) {
        TTimetableEntry& e = station.Entries[entry];
        e.ArrivalNoticeGiven = state.SimTime;
        const int k2 = ExitTowards(station, e.FromStation);
        const TLine* line2 = ExitLineOf(state, S, k2);
        // S's lock is cleared only when the notified train is the one the line holds as accepted.
        if (line2 != nullptr && station.MsgTrain == line2->AcceptedTrain)
            *LineEndLock(state, S, k2) = 0;
        ReexamineWaitingRows(station, state.SimTime);
    }
    hangUpPostCall(state, S, post);
    return OwnCallStep::GoOnIdle;
}

} // namespace

// Idles the active links of both sides and ends both calls. The callee side is skipped when the
// partner is not a valid station or is S itself. Only S's post tallies are cleared.
void HangUpStationCall(SimState& state, int S) {
    TStation& station = state.StationRecords[S];
    TPhoneLink* link = linkAt(station.PhoneLinks, station.PhoneLinkCount, station.ActiveLink);
    const int C = link != nullptr ? link->Other : 0;
    if (state.StationRecords.valid(C) && C != S) {
        TStation& callee = state.StationRecords[C];
        if (TPhoneLink* l = linkAt(callee.PhoneLinks, callee.PhoneLinkCount, callee.ActiveLink))
            l->State = TLinkState::Idle;
        EndStationCall(callee);
    }
    if (link != nullptr)
        link->State = TLinkState::Idle;
    EndStationCall(station);
    ClearPostTallies(station);
}

OwnCallStep RunOwnCall(SimState& state, Ports&, TickHost& host, int S) {
    TStation& station = state.StationRecords[S];
    // A station call takes precedence over a post call when both links are set.
    if (station.ActiveLink != 0)
        return stationCallStep(state, host, S);
    if (station.ActivePostLink != 0)
        return postCallStep(state, S);
    // A call with neither link: nothing to go on with.
    EndStationCall(station);
    return OwnCallStep::GoOnIdle;
}
