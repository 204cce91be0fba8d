// Station events of the telephone: picking up a ringing telephone, the arrival notice and the departure
// notice that a neighbour gives after a train has arrived or left.

#include "common/TimeOfDay.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/traffic/DayBoxes.h"
#include "simulator/traffic/SimulatedCalls.h"
#include "simulator/traffic/StationEventHandlers.h"
#include "simulator/traffic/TrainStep.h"

#include <optional>

namespace {

// Shown in a message box when a train's arrival notice is given although this station never gave
// its acceptance.
inline const QString DepartedWithoutAcceptanceText =
    QStringLiteral("Vlak odjel bez přijetí. Tak a teď si pár měsíců ani neškrtneš!");

// Same test as InCall: a station answering or placing any call counts as busy.
bool busy(const TStation& s) {
    return s.ActiveLink != 0 || s.ActivePostLink != 0;
}

// The state of `from`'s link to `to`; nothing when there is no such link.
std::optional<TLinkState> linkState(const PhoneLinkList& links, int count, int to) {
    const int k = FindPhoneLink(links, count, to);
    if (k == 0)
        return std::nullopt;
    return links[std::size_t(k)].State;
}

// A post is busy when it is engaged or either of its first two links is not idle. Links beyond the
// post's PhoneLinkCount are not read.
bool postBusy(const TBlockPost& p) {
    return p.Engaged != TEngaged::Free ||
           (p.PhoneLinkCount >= 1 && p.PhoneLinks[1].State != TLinkState::Idle) ||
           (p.PhoneLinkCount >= 2 && p.PhoneLinks[2].State != TLinkState::Idle);
}

// A pick-up whose link is gone answers nobody: the pending flag goes and the event with it.
EventOutcome pickUp(StationEventCall& call, bool post) {
    SimState& state = call.state;
    TStation& S = state.StationRecords[call.station];
    // A station already in a call answers later. The event retries in ten seconds with
    // AnswerPending still set, so answerRinging queues no second pick-up meanwhile.
    if (busy(S))
        return EventOutcome::waitSeconds(10);
    const int link = call.event.Param1;
    const int count = post ? S.PostLinkCount : S.PhoneLinkCount;
    S.AnswerPending = 0;
    if (link < 1 || link > count || link > PhoneLinkCapacity)
        return EventOutcome::remove();
    // Other names the station or post at the far end of the link. That side gets PartnerAnswered,
    // and the answered link becomes this station's active link of its kind.
    const int other = (post ? S.PostLinks : S.PhoneLinks)[std::size_t(link)].Other;
    if (post) {
        if (!state.BlockPostRecords.valid(other))
            return EventOutcome::remove();
        state.BlockPostRecords[other].PartnerAnswered = 1;
        S.ActivePostLink = std::uint8_t(link);
    } else {
        if (!state.StationRecords.valid(other))
            return EventOutcome::remove();
        state.StationRecords[other].PartnerAnswered = 1;
        S.ActiveLink = std::uint8_t(link);
    }
    return EventOutcome::remove();
}

} // namespace

EventOutcome PickUpStationPhone(StationEventCall& call) {
    return pickUp(call, false);
}

EventOutcome PickUpPostPhone(StationEventCall& call) {
    return pickUp(call, true);
}

EventOutcome GiveArrivalNoticeByPhone(StationEventCall& call) {
    SimState& state = call.state;
    const int S = call.station;
    TStation& station = state.StationRecords[S];
    if (busy(station))
        return EventOutcome::waitSeconds(10);
    // Param1 is the line and Param2 the live train. EntryIndexAt turns the train into this
    // station's entry, and a k of 0 means no entry, which drops the event.
    const int L = call.event.Param1;
    const int i = call.event.Param2;
    const int k = EntryIndexAt(state, i, S);
    if (k == 0 || !state.LineRecords.valid(L))
        return EventOutcome::remove();
    const TTimetableEntry& e = station.Entries[k];
    const TLine& line = state.LineRecords[L];
    const int F = e.FromStation;
    // Every wait is decided before the call is placed, so that the message below is shown once.
    int post = 0;
    // Without block posts, the notice goes straight to the station the train came from. The link
    // must exist in both directions, or the event is dropped. Both ends must be idle, or it waits
    // ten seconds.
    if (line.BlockPostCount == 0) {
        if (!state.StationRecords.valid(F))
            return EventOutcome::remove();
        const TStation& from = state.StationRecords[F];
        const auto back = linkState(from.PhoneLinks, from.PhoneLinkCount, S);
        const auto out = linkState(station.PhoneLinks, station.PhoneLinkCount, F);
        if (!back || !out)
            return EventOutcome::remove();
        if (*back != TLinkState::Idle || *out != TLinkState::Idle)
            return EventOutcome::waitSeconds(10);
    } else {
        // With block posts, the notice goes to one post: the last one (capped at LinePostCapacity)
        // when the train came from EndStation[0], otherwise the first. For example, three posts
        // and F at end 0 pick Posts[3].
        const int nearest =
            F == line.EndStation[0] ? std::min<int>(line.BlockPostCount, LinePostCapacity) : 1;
        post = line.Posts[std::size_t(nearest)];
        if (!state.BlockPostRecords.valid(post))
            return EventOutcome::remove();
        const TBlockPost& p = state.BlockPostRecords[post];
        const auto back = linkState(p.PhoneLinks, p.PhoneLinkCount, S);
        const auto out = linkState(station.PostLinks, station.PostLinkCount, post);
        if (!back || !out)
            return EventOutcome::remove();
        if (*back != TLinkState::Idle || p.Engaged != TEngaged::Free || *out != TLinkState::Idle)
            return EventOutcome::waitSeconds(10);
    }
    if (e.AcceptanceGiven == NoTime) {
        // The train came without this station's acceptance: told, and the simulation goes on.
        LeaveMessageBox(state, DepartedWithoutAcceptanceText);
    }
    // post stays 0 only on a line without block posts, which selects the station call. No message
    // time is given, so the caller's MsgTime is kept.
    if (post == 0)
        RingStation(state, S, F, TMessageKind::ArrivalNotice, i, std::nullopt);
    else
        RingBlockPost(state, S, post, TMessageKind::ArrivalNotice, i);
    return EventOutcome::remove();
}

EventOutcome GiveDepartureNotice(StationEventCall& call) {
    SimState& state = call.state;
    const int S = call.station;
    TStation& station = state.StationRecords[S];
    if (busy(station))
        return EventOutcome::waitSeconds(10);
    const int L = call.event.Param1;
    const int i = call.event.Param2;
    const int k = EntryIndexAt(state, i, S);
    if (k == 0 || !state.LineRecords.valid(L))
        return EventOutcome::remove();
    const TTimetableEntry& e = station.Entries[k];
    TLine& line = state.LineRecords[L];
    // Every post of the line, up to LinePostCapacity, must be free. A single busy post holds the
    // notice back ten seconds.
    const int posts = std::min<int>(line.BlockPostCount, LinePostCapacity);
    for (int j = 1; j <= posts; ++j)
        if (state.BlockPostRecords.valid(line.Posts[std::size_t(j)]) &&
            postBusy(state.BlockPostRecords[line.Posts[std::size_t(j)]]))
            return EventOutcome::waitSeconds(10);
    // The notice goes to the entry's next station. A missing link in either direction drops the
    // event, but only the callee's end must be idle to ring.
    const int T = e.ToStation;
    if (!state.StationRecords.valid(T))
        return EventOutcome::remove();
    const TStation& to = state.StationRecords[T];
    const auto back = linkState(to.PhoneLinks, to.PhoneLinkCount, S);
    if (!back || !linkState(station.PhoneLinks, station.PhoneLinkCount, T))
        return EventOutcome::remove();
    if (*back != TLinkState::Idle)
        return EventOutcome::waitSeconds(10);
    // Each valid post of the line is marked engaged by this station before ringing. postBusy then
    // holds back other notices that would use these posts during this call.
    for (int j = 1; j <= posts; ++j)
        if (state.BlockPostRecords.valid(line.Posts[std::size_t(j)])) {
            TBlockPost& p = state.BlockPostRecords[line.Posts[std::size_t(j)]];
            p.Engaged = TEngaged::StationCall;
            p.EngagedBy = S;
        }
    // The notice carries the entry's actual departure as its message time.
    RingStation(state, S, T, TMessageKind::DepartureNotice, i, e.ActualDeparture);
    return EventOutcome::remove();
}
