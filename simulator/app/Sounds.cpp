/*
 * Loads the four effect streams through SoundPort in the order of one table, and gates every
 * playback call on SoundsOn and on the stream existing. InitSounds and SoundsFailedLate both end
 * in soundsCannotStart, which stops and closes the device, switches the sounds off for this run
 * and asks about the next start.
 */
#include "simulator/app/Sounds.h"

#include "simulator/app/HoldTicks.h"
#include "simulator/app/SimState.h"

namespace {

// The member pointer lets one table drive both loading and stopping. `file` refers to the header's
// inline constants.
struct SoundSlot {
    std::unique_ptr<SoundStream> SoundEffects::*stream;
    const QString& file;
    bool looped;
};

// Load order of the streams.
const SoundSlot SoundSlots[] = {
    {&SoundEffects::RingSound, RingSoundFile, true},
    {&SoundEffects::RouteCancelSound, RouteCancelSoundFile, true},
    {&SoundEffects::LineFreeOffSound, LineFreeOffSoundFile, false},
    {&SoundEffects::BlockNoticeSound, BlockNoticeSoundFile, false},
};

bool loadStreams(SimState& state, Ports& ports) {
    if (!ports.sound.initialize())
        return false;
    for (const SoundSlot& slot : SoundSlots) {
        // The first stream that fails to load ends the loop. Streams loaded before it stay in
        // place, and later ones keep what they held.
        std::unique_ptr<SoundStream>& stream = state.*slot.stream;
        stream = ports.sound.load(state.StartDirectory + slot.file, slot.looped);
        if (!stream)
            return false;
    }
    return true;
}

void stopAll(SimState& state) {
    for (const SoundSlot& slot : SoundSlots)
        if (const auto& stream = state.*slot.stream)
            stream->stop();
}

// The sounds cannot start: off, and the question whether to try again at the next start.
void soundsCannotStart(SimState& state, Ports& ports) {
    ShutSoundDevice(state, ports);
    state.Settings.SoundsOn = false;
    // Yes leaves the stored setting untouched, so the sounds are tried again next start. Only No
    // writes 0, and the sounds are off for this run either way.
    if (!ports.dialogs.askErrorYesNo(SoundStartFailedText))
        StoreSetting(state, ports, SoundsKey, false);
}

} // namespace

void InitSounds(SimState& state, Ports& ports) {
    // The local guard clears TickBusy on every exit, including one by an exception from a port
    // call.
    state.TickBusy = true;
    struct Release {
        SimState& s;
        ~Release() { s.TickBusy = false; }
    } release{state};

    if (!loadStreams(state, ports))
        soundsCannotStart(state, ports);
}

void ShutSoundDevice(SimState& state, Ports& ports) {
    stopAll(state);
    ports.sound.finalize();
}

void SoundsFailedLate(SimState& state, Ports& ports) {
    // soundsCannotStart switches SoundsOn off, so repeated late reports ask only once.
    if (!state.Settings.SoundsOn)
        return;
    // The report comes from the event loop, perhaps while a box of a tick is open: the flag is given back
    // as it was found.
    HoldTicks hold(state);
    soundsCannotStart(state, ports);
}

void StartLoopedSound(const SimState& state, const std::unique_ptr<SoundStream>& stream) {
    if (state.Settings.SoundsOn && stream && !stream->isPlaying())
        stream->play();
}

void StopAndRewindSound(const SimState& state, const std::unique_ptr<SoundStream>& stream) {
    if (!state.Settings.SoundsOn || !stream)
        return;
    if (stream->isPlaying())
        stream->stop();
    // Rewinds even a stream that was not playing, so its next play starts from the beginning.
    stream->rewind();
}

void StopSound(const SimState& state, const std::unique_ptr<SoundStream>& stream) {
    if (state.Settings.SoundsOn && stream)
        stream->stop();
}

void PlayOneShotSound(const SimState& state, const std::unique_ptr<SoundStream>& stream) {
    if (!state.Settings.SoundsOn || !stream)
        return;
    stream->rewind();
    stream->play();
}
