/*
 * Finds and reads the signals that hold trains. A station's signal boxes are reached through their
 * panels, and each panel holds a 1-based list of signals. A train's holding signal is either a box
 * signal (StopSignal in box StopSignalBox) or, failing that, a dispatcher lamp (StopLamp).
 * FindHoldingSignal sets these fields when the head enters a section, and the other queries read
 * them. The queries look the signal up among the boxes of CurrentStation, not the train's station,
 * and give 0 or false when an index no longer resolves.
 */
#include "simulator/traffic/TrainSignals.h"

#include "simulator/app/SimState.h"

namespace {

// Without a valid station only box 1 resolves, to the built-in panel; box numbers are 1-based and
// bounded by both the station's count and the capacity.
const TSignalBoxPanel* boxPanel(const SimState& state, int station, int box) {
    if (!state.StationRecords.valid(station))
        return box == 1 ? &state.BuiltinSignalBoxPanel : nullptr;
    const TStation& st = state.StationRecords[station];
    if (box < 1 || box > st.SignalBoxCount || box > SignalBoxCapacity)
        return nullptr;
    return st.SignalBoxPanels[std::size_t(box)];
}

const TSignal* boxSignal(const SimState& state, int station, int box, int signal) {
    const TSignalBoxPanel* panel = boxPanel(state, station, box);
    if (panel == nullptr || panel->Signals == nullptr || !panel->Signals->valid(signal))
        return nullptr;
    return &(*panel->Signals)[signal];
}

const TPanelSignalLamp* panelLamp(const SimState& state, int lamp) {
    return state.PanelSignalLamps.valid(lamp) ? &state.PanelSignalLamps[lamp] : nullptr;
}

} // namespace

int FindSignalInBox(const SimState& state, int station, int box, int section, int direction) {
    const TSignalBoxPanel* panel = boxPanel(state, station, box);
    if (panel == nullptr || panel->Signals == nullptr)
        return 0;
    const RecordArray<TSignal>& list = *panel->Signals;
    // The first match in list order wins; 0 can mean "none" because indices start at 1.
    for (int k = 1; k <= list.count(); ++k) {
        const TSignal& s = list[k];
        if (s.Section == section && s.Direction == direction && HoldsTrains(s.Kind))
            return k;
    }
    return 0;
}

int FindBoxSignal(const SimState& state, int section, int direction, std::uint8_t& box) {
    box = 0;
    const int station = state.CurrentStation;
    // An invalid current station still searches its single built-in box.
    const int boxes = state.StationRecords.valid(station) ? state.StationRecords[station].SignalBoxCount : 1;
    for (int k = 1; k <= boxes; ++k)
        if (const int signal = FindSignalInBox(state, station, k, section, direction); signal != 0) {
            box = std::uint8_t(k);
            return signal;
        }
    return 0;
}

bool HasHoldingSignal(const SimState& state, const TTrain& t) {
    // A nonzero StopSignal alone decides, so a stale StopLamp is never consulted then.
    if (t.StopSignal != 0)
        return boxSignal(state, state.CurrentStation, t.StopSignalBox, t.StopSignal) != nullptr;
    return panelLamp(state, t.StopLamp) != nullptr;
}

bool HoldingSignalShowsProceed(const SimState& state, const TTrain& t) {
    if (t.StopSignal != 0) {
        const TSignal* s = boxSignal(state, state.CurrentStation, t.StopSignalBox, t.StopSignal);
        return s != nullptr && SignalShowsProceed(*s);
    }
    const TPanelSignalLamp* lamp = panelLamp(state, t.StopLamp);
    return lamp != nullptr && lamp->Lit != 0;
}

int HoldingSignalStopDistance(const SimState& state, const TTrain& t) {
    if (t.StopSignal != 0) {
        const TSignal* s = boxSignal(state, state.CurrentStation, t.StopSignalBox, t.StopSignal);
        // Missing signal or lamp gives 0, so the stop point is the section's end.
        return s != nullptr ? s->StopDistance : 0;
    }
    const TPanelSignalLamp* lamp = panelLamp(state, t.StopLamp);
    return lamp != nullptr ? lamp->StopDistance : 0;
}

void FindHoldingSignal(SimState& state, TTrain& t, int section) {
    // StopLamp is only rewritten when no box signal is found.
    t.StopSignal = FindBoxSignal(state, section, t.HeadDir, t.StopSignalBox);
    if (t.StopSignal == 0)
        t.StopLamp =
            std::uint8_t(FindPanelSignalLamp(state.PanelSignalLamps, std::uint8_t(section), t.HeadDir));
}
