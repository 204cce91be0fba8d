#include "simulator/app/MainCaption.h"
#include "simulator/app/SimState.h"
#include "simulator/telephone/TelephoneHost.h"
#include "simulator/telephone/TelephoneUpdate.h"

namespace {

void setSpeedFactor(SimState& state, int factor) {
    state.SpeedFactor = factor;
    state.BlinkOffset = Byte(state.SimTenths % (5 * factor));
}

// The ring of a ringing link: it sounds (or, silent, blinks in the page captions) only while no call of
// the player's station is in progress.
void ring(SimState& state, bool callInProgress, bool captions) {
    if (state.Settings.SoundsOn) {
        if (!callInProgress)
            StartLoopedSound(state, state.RingSound);
        else if (state.RingSound && state.RingSound->isPlaying())
            StopAndRewindSound(state, state.RingSound);
    } else if (captions) {
        state.Phone.PageCaptionsUnderlined = !callInProgress && state.BlinkPhase == 1;
    }
}

// The lamps of links 1..count (those with lamps) and their ring; true when one of them rings.
bool lampsAndRing(SimState& state, const PhoneLinkList& links, int count, bool* lamps, int lampCount,
                  bool captions) {
    const TStation& s = state.StationRecords[state.CurrentStation];
    const bool callInProgress = s.ActiveLink != 0 || s.ActivePostLink != 0 || s.CallActive != 0;
    bool ringing = false;
    for (int i = 1; i <= count && i <= PhoneLinkCapacity; ++i) {
        const int red = 2 * i - 1;
        const TLinkState linkState = links[std::size_t(i)].State;
        if (red + 1 <= lampCount) {
            lamps[red] = linkState == TLinkState::Calling || linkState == TLinkState::Ringing;
            lamps[red + 1] = linkState == TLinkState::Ringing && state.BlinkPhase == 1;
        }
        if (linkState == TLinkState::Ringing) {
            ringing = true;
            ring(state, callInProgress, captions);
        }
    }
    return ringing;
}

} // namespace

void SlowDownForCall(SimState& state, TelephoneHost& host) {
    if (!state.Settings.SlowDownWhilePhoning || state.SelectedSpeed != state.SpeedFactor ||
        state.SpeedFactor == 1)
        return;
    state.SelectedSpeed = state.SpeedFactor;
    setSpeedFactor(state, 1);
    host.SetCaption(MainCaption(state));
}

void UpdateTelephonePanel(SimState& state, TelephoneHost& host) {
    TStation& s = state.StationRecords[state.CurrentStation];
    TelephonePanel& phone = state.Phone;
    phone.RingKeyDown = s.CallActive != 0;
    bool ringing = lampsAndRing(state, s.PhoneLinks, s.PhoneLinkCount, phone.LineKeyLamps.data(), 10, true);
    // The silent ring's captions go plain once no station line rings any more.
    if (!ringing)
        phone.PageCaptionsUnderlined = false;
    ringing =
        lampsAndRing(state, s.PostLinks, s.PostLinkCount, phone.PostKeyLamps.data(), 6, false) || ringing;
    ringing = ringing || phone.HandsetLifted;
    if (ringing) {
        SlowDownForCall(state, host);
    } else if (state.SelectedSpeed != state.SpeedFactor) {
        setSpeedFactor(state, state.SelectedSpeed);
        host.SetCaption(MainCaption(state));
    }
}
