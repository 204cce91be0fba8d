// Station events of the line block: consent granted and returned, exit signals cleared, the arrival
// reported by the block. Only a station with a dispatcher panel has block ends; the others are skipped.

#include "simulator/app/SimState.h"
#include "simulator/app/Sounds.h"
#include "simulator/interlocking/SignalBoxLeverOperations.h"
#include "simulator/station/SectionIndication.h"
#include "simulator/traffic/StationEventHandlers.h"

namespace {

// A station's block end of a line, when it has one.
struct BlockEndRef {
    // Null means the station has no block end here; the bool conversion tests only this pointer.
    TBlockEnd* end = nullptr;
    int station = 0;
    int index = 0;

    explicit operator bool() const { return end != nullptr; }
};

// Gives an empty ref for a bad station, for index 0, for a station without a dispatcher panel or
// block ends, or for an index outside them. The handlers skip the checks and writes of an empty
// end.
BlockEndRef blockEndOf(SimState& state, int station, int index) {
    if (!state.StationRecords.valid(station) || index == 0)
        return {};
    const TDispatcherPanel* panel = state.StationRecords[station].DispatcherPanel;
    if (panel == nullptr || panel->BlockEnds == nullptr || !panel->BlockEnds->valid(index))
        return {};
    return {&(*panel->BlockEnds)[index], station, index};
}

// The line of S's exit k towards R, with the block ends of both ends of it.
struct ExitLine {
    int k = 0;
    int R = 0;
    TLine* line = nullptr;
    BlockEndRef own;
    BlockEndRef other;
};

// Returns false, so the handler drops the event, when Param1 is not an exit of S within
// ExitCapacity or its line is out of range. A true result can still come with either block end
// empty.
bool exitLine(StationEventCall& call, ExitLine& x) {
    SimState& state = call.state;
    const TStation& S = state.StationRecords[call.station];
    x.k = call.event.Param1;
    x.R = call.event.Param2;
    if (x.k < 1 || x.k > S.ExitCount || x.k > ExitCapacity)
        return false;
    const int L = S.ExitLine[std::size_t(x.k)];
    if (!state.LineRecords.valid(L))
        return false;
    x.line = &state.LineRecords[L];
    // Side 1 (ExitSide 1 or 3) gives R BlockEndIndex[1] and this station BlockEndIndex[0]; side 0
    // gives the reverse.
    const int side = S.ExitSide[std::size_t(x.k)] % 2;
    x.other = blockEndOf(state, x.R, x.line->BlockEndIndex[std::size_t(side)]);
    x.own = blockEndOf(state, call.station, x.line->BlockEndIndex[std::size_t((side + 1) % 2)]);
    return true;
}

} // namespace

// All checks of both ends return before either end is written, so a wait leaves the block
// untouched: a line not clear waits 30 seconds, and a consent still held waits 5.
EventOutcome GrantLineBlockConsent(StationEventCall& call) {
    SimState& state = call.state;
    ExitLine x;
    if (!exitLine(call, x))
        return EventOutcome::remove();
    if (x.other) {
        if (x.other.end->LineClear == 0)
            return EventOutcome::waitSeconds(30);
        // A consent still held for an earlier train is used up by that train first; granted over it,
        // this one would be lost and its train left at the exit signal for good.
        if (x.other.end->State == BlockState::ConsentGiven ||
            x.other.end->State == BlockState::ConsentReceived)
            return EventOutcome::waitSeconds(5);
    }
    if (x.own) {
        if (x.own.end->LineClear == 0)
            return EventOutcome::waitSeconds(30);
        if (x.own.end->State == BlockState::ConsentReceived)
            return EventOutcome::waitSeconds(5);
        x.own.end->State = BlockState::ConsentGiven;
    }
    if (x.other) {
        x.other.end->State = BlockState::ConsentReceived;
    }
    ShowBlockEndStates(state);
    // With the signal box panel showing either station, ClearSignalForRoute is called for the held
    // signal lever now that consent is in place.
    const bool onPanel2 = state.ActivePanel == StationPanel::SignalBox &&
                          (StationShown(state, call.station) || StationShown(state, x.R));
    if (onPanel2 && state.HeldSignalClearLever != 0)
        ClearSignalForRoute(state, state.HeldSignalClearLever);
    return EventOutcome::remove();
}

// Any state other than ConsentReceived at R's end and ConsentGiven here drops the event. Otherwise
// a line not clear waits 20 seconds, and then both ends go Free.
EventOutcome ReturnLineBlockConsent(StationEventCall& call) {
    ExitLine x;
    if (!exitLine(call, x))
        return EventOutcome::remove();
    if (x.other) {
        if (x.other.end->State != BlockState::ConsentReceived)
            return EventOutcome::remove();
        if (x.other.end->LineClear == 0)
            return EventOutcome::waitSeconds(20);
    }
    if (x.own) {
        if (x.own.end->State != BlockState::ConsentGiven)
            return EventOutcome::remove();
        if (x.own.end->LineClear == 0)
            return EventOutcome::waitSeconds(20);
        x.own.end->State = BlockState::Free;
    }
    if (x.other) {
        x.other.end->State = BlockState::Free;
    }
    ShowBlockEndStates(call.state);
    return EventOutcome::remove();
}

EventOutcome ClearExitSignal(StationEventCall& call) {
    SimState& state = call.state;
    ExitLine x;
    if (!exitLine(call, x))
        return EventOutcome::remove();
    TStation& S = state.StationRecords[call.station];
    // A telephone-only line clears the exit signal at once; any other kind but LineBlock drops the
    // event without clearing it.
    if (x.line->BlockKind == TBlockKind::TelephoneOnly) {
        S.ExitSignalClear[std::size_t(x.k)] = 1;
        return EventOutcome::remove();
    }
    if (x.line->BlockKind != TBlockKind::LineBlock)
        return EventOutcome::remove();
    // R's end must have given consent and this end received it (else a 10-second wait), with the
    // line clear at both ends (else 20).
    if (x.other) {
        if (x.other.end->State != BlockState::ConsentGiven)
            return EventOutcome::waitSeconds(10);
        if (x.other.end->LineClear == 0)
            return EventOutcome::waitSeconds(20);
    }
    if (x.own) {
        if (x.own.end->State != BlockState::ConsentReceived)
            return EventOutcome::waitSeconds(10);
        if (x.own.end->LineClear == 0)
            return EventOutcome::waitSeconds(20);
        // Clearing the signal marks the line taken at each end and sounds for whichever station is
        // shown; the consent states stay as they are.
        x.own.end->LineClear = 0;
        if (StationShown(state, call.station))
            PlayOneShotSound(state, state.LineFreeOffSound);
    }
    if (x.other) {
        x.other.end->LineClear = 0;
        if (StationShown(state, x.R))
            PlayOneShotSound(state, state.LineFreeOffSound);
    }
    ShowBlockEndStates(state);
    S.ExitSignalClear[std::size_t(x.k)] = 1;
    return EventOutcome::remove();
}

// Param2 is this station's end of line Param1: d = 0 gives this station BlockEndIndex[0] and R =
// EndStation[1] with BlockEndIndex[1]. The event is kept and retried on every run until R's end
// shows ConsentReceived and this end TrainArrived.
EventOutcome ReportArrivalByLineBlock(StationEventCall& call) {
    SimState& state = call.state;
    const int L = call.event.Param1;
    const int d = call.event.Param2;
    if (!state.LineRecords.valid(L) || d < 0 || d > 1)
        return EventOutcome::remove();
    const TLine& line = state.LineRecords[L];
    const int R = line.EndStation[std::size_t(1 - d)];
    const BlockEndRef other = blockEndOf(state, R, line.BlockEndIndex[std::size_t(1 - d)]);
    const BlockEndRef own = blockEndOf(state, call.station, line.BlockEndIndex[std::size_t(d)]);
    // Both ends are looked at before either changes, so a wait never finds one end already freed.
    if ((other && other.end->State != BlockState::ConsentReceived) ||
        (own && own.end->State != BlockState::TrainArrived))
        return EventOutcome::keep();
    // A missing end is skipped, so a line with only one panelled end is freed there alone.
    for (const BlockEndRef& ref : {other, own}) {
        if (!ref)
            continue;
        ref.end->State = BlockState::Free;
        ref.end->LineClear = 1;
    }
    ShowBlockEndStates(state);
    if (other && StationShown(state, R))
        PlayOneShotSound(state, state.BlockNoticeSound);
    return EventOutcome::remove();
}
