/*
 * Places the telephone calls of simulated stations. The caller's outgoing link and the callee's
 * matching link are looked up first, and only when both exist are the link states changed, the
 * message fields filled and CallActive set. LineEndLock gives the direction lock flag that a
 * caller checks before offering a train over a telephone-only line.
 */
#include "simulator/traffic/SimulatedCalls.h"

#include "simulator/app/SimState.h"

std::uint8_t* LineEndLock(SimState& state, int station, int exit) {
    if (!state.StationRecords.valid(station))
        return nullptr;
    const TStation& s = state.StationRecords[station];
    if (exit < 1 || exit > s.ExitCount || exit > ExitCapacity)
        return nullptr;
    const int line = s.ExitLine[std::size_t(exit)];
    if (!state.LineRecords.valid(line))
        return nullptr;
    // ExitSide picks the line end, and (side + 1) % 2 selects the DirectionLock entry of the other
    // end. For example, side 0 reads entry 1 and side 1 reads entry 0.
    return &state.LineRecords[line].DirectionLock[std::size_t((s.ExitSide[std::size_t(exit)] + 1) % 2)];
}

bool RingStation(SimState& state, int caller, int callee, TMessageKind kind, int train,
                 std::optional<double> messageTime) {
    if (!state.StationRecords.valid(caller) || !state.StationRecords.valid(callee))
        return false;
    TStation& s = state.StationRecords[caller];
    TStation& t = state.StationRecords[callee];
    const int back = FindPhoneLink(t.PhoneLinks, t.PhoneLinkCount, caller);
    const int out = FindPhoneLink(s.PhoneLinks, s.PhoneLinkCount, callee);
    // Both links are checked before anything is written, so a failed ring leaves both stations as
    // they were.
    if (back == 0 || out == 0)
        return false;
    t.PhoneLinks[std::size_t(back)].State = TLinkState::Ringing;
    // The message is held on the caller's record, not the callee's. The callee's link only changes
    // state.
    s.MsgTrain = std::uint8_t(train);
    if (messageTime)
        s.MsgTime = *messageTime;
    s.MsgKind = kind;
    s.PhoneLinks[std::size_t(out)].State = TLinkState::Calling;
    s.ActiveLink = std::uint8_t(out);
    s.CallActive = 1;
    return true;
}

bool RingBlockPost(SimState& state, int caller, int post, TMessageKind kind, int train) {
    if (!state.StationRecords.valid(caller) || !state.BlockPostRecords.valid(post))
        return false;
    TStation& s = state.StationRecords[caller];
    TBlockPost& p = state.BlockPostRecords[post];
    const int back = FindPhoneLink(p.PhoneLinks, p.PhoneLinkCount, caller);
    const int out = FindPhoneLink(s.PostLinks, s.PostLinkCount, post);
    if (back == 0 || out == 0)
        return false;
    // The steps are those of RingStation, but no message time is set, so the caller's MsgTime
    // keeps its earlier value.
    p.PhoneLinks[std::size_t(back)].State = TLinkState::Ringing;
    s.MsgTrain = std::uint8_t(train);
    s.MsgKind = kind;
    s.PostLinks[std::size_t(out)].State = TLinkState::Calling;
    s.ActivePostLink = std::uint8_t(out);
    s.CallActive = 1;
    return true;
}
