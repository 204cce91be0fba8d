#include "simulator/traffic/Tick.h"

#include "simulator/model/SimState.h"

void AdvanceClock(SimState& state) {
    state.SimTenths += state.SpeedFactor;
    state.SimTime = state.SimStartTime + double(state.SimTenths) / 864000.0;
}

void Timer1Timer(SimState& state, TickHost& host) {
    if (state.AppClosing || state.TickBusy || !state.StationBuilt)
        return;
    if (state.FirstTick) {
        if (state.PanelBitmap.isNull())
            return;
        state.FirstTick = false;
        host.PostFirstTickWork();
        return;
    }
    state.TickBusy = true;
    struct Release {
        SimState& s;
        ~Release() { s.TickBusy = false; }
    } release{state};
    AdvanceClock(state);
}
