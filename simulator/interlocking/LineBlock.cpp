/*
 * Works the consent, withdrawal and arrival-notice buttons of a block end of the simulated
 * station, and copies each change onto the neighbour's block ends that face this station. Each
 * operation checks our end's state, changes it, updates the mirrors that mirrorsOf finds, then
 * redraws the block ends with ShowBlockEndStates.
 */
#include "simulator/interlocking/LineBlock.h"

#include "simulator/app/DispatcherLookups.h"
#include "simulator/app/SimState.h"
#include "simulator/station/SectionIndication.h"

#include <vector>

namespace {

// The neighbour's block ends for the line of our block end k, in the neighbour's order. Our own record is
// never its own mirror, whatever the loaded network links.
std::vector<TBlockEnd*> mirrorsOf(SimState& state, int k) {
    std::vector<TBlockEnd*> mirrors;
    const int neighbour = BlockEndNeighbourStation(state, k);
    // A block end with no neighbour station (0) has no mirrors; the press then changes only our
    // own end.
    if (neighbour == 0)
        return mirrors;
    const TDispatcherPanel* panel = state.StationRecords[neighbour].DispatcherPanel;
    if (panel == nullptr || panel->BlockEnds == nullptr)
        return mirrors;
    RecordArray<TBlockEnd>& ends = *panel->BlockEnds;
    // Only ends both counted by BlockEndCount and present in the array are scanned, so a count
    // larger than the loaded records reads nothing past them.
    const int count = std::min<int>(panel->BlockEndCount, ends.count());
    for (int j = 1; j <= count; ++j)
        if (ends[j].NeighbourStation == state.CurrentStation && &ends[j] != &state.BlockEnds[k])
            mirrors.push_back(&ends[j]);
    return mirrors;
}

} // namespace

void GrantBlockConsent(SimState& state, int k) {
    if (!state.BlockEnds.valid(k) || state.BlockEnds[k].State != BlockState::Free)
        return;
    state.BlockEnds[k].State = BlockState::ConsentGiven;
    // Consent goes only to the first mirror, while an arrival notice frees every mirror.
    if (const auto mirrors = mirrorsOf(state, k); !mirrors.empty())
        mirrors.front()->State = BlockState::ConsentReceived;
    ShowBlockEndStates(state);
}

void WithdrawBlockConsent(SimState& state, int k) {
    if (!state.BlockEnds.valid(k))
        return;
    TBlockEnd& end = state.BlockEnds[k];
    // Consent can be taken back only while it is given and LineClear is nonzero; otherwise nothing
    // changes and nothing is redrawn.
    if (end.State != BlockState::ConsentGiven || end.LineClear == 0)
        return;
    end.State = BlockState::Free;
    if (const auto mirrors = mirrorsOf(state, k); !mirrors.empty())
        mirrors.front()->State = BlockState::Free;
    ShowBlockEndStates(state);
}

void GiveArrivalNotice(SimState& state, int k) {
    if (!state.BlockEnds.valid(k))
        return;
    TBlockEnd& end = state.BlockEnds[k];
    if (end.State != BlockState::TrainArrived)
        return;
    end.State = BlockState::Free;
    end.LineClear = 1;
    for (TBlockEnd* mirror : mirrorsOf(state, k)) {
        mirror->State = BlockState::Free;
        mirror->LineClear = 1;
    }
    ShowBlockEndStates(state);
}

int OwnLineSide(const SimState& state, const TLine& line, int side) {
    const std::size_t here = side == 0 ? 0 : 1;
    // Example: side 1, where EndStation[1] is another station and EndStation[0] the current one,
    // gives 0; when both ends or neither end name the current station, the side stays as given.
    if (line.EndStation[here] != state.CurrentStation && line.EndStation[1 - here] == state.CurrentStation)
        return int(1 - here);
    return int(here);
}
