#pragma once

#include "simulator/app/Ports.h"

#include <QString>
#include <memory>

struct SimState;

// The four effect sounds. A stream is touched only while TSettings.SoundsOn is on; while it is on after
// InitSounds the four streams exist.
struct SoundEffects {
    std::unique_ptr<SoundStream> RingSound;        // looped: a call ringing at the player's station
    std::unique_ptr<SoundStream> RouteCancelSound; // looped: a group cancellation running
    std::unique_ptr<SoundStream> LineFreeOffSound; // once: a line-clear lamp going out
    std::unique_ptr<SoundStream> BlockNoticeSound; // once: a block arrival notice arriving
};

// Files of the streams, relative to the start directory.
inline const QString RingSoundFile = QStringLiteral("/Wav/Zvoneni telefonu.wav");
inline const QString RouteCancelSoundFile = QStringLiteral("/Wav/Ruseni vlakove cesty.wav");
inline const QString LineFreeOffSoundFile = QStringLiteral("/Wav/Zhasnuti volnosti trati.wav");
inline const QString BlockNoticeSoundFile = QStringLiteral("/Wav/Odhlaska poloautoblok.wav");

inline const QString SoundStartFailedText = QStringLiteral(
    "Chyba při aktivaci zvukové karty nebo načítání zvukových souborů. Pokud máte zvukovou kartu, "
    "zkontrolujte, jestli ji nepoužívá jiný program. Zkontrolujte také, jestli nechybí zvukové soubory - "
    "čtyři ve složce Wav. Chcete při dalším spuštění simulátoru aktivovat zvuky?");

// Opens the sound device and loads the four streams. On any failure the sounds are switched off and the
// user is asked whether to try again at the next start; "No" writes "Zvuky" = 0. TickBusy is held
// throughout, the question included, and cleared on every path.
void InitSounds(SimState& state, Ports& ports);

// Stops whatever plays and closes the sound device. The streams stay in their variables.
void ShutSoundDevice(SimState& state, Ports& ports);

// The device or a stream failed after InitSounds had accepted them (the backend reports some errors
// late): as for a start that fails at once, the sounds are switched off and the user is asked whether to
// try again at the next start; "No" writes "Zvuky" = 0. Once for a start: nothing happens while the
// sounds are off. Ticks are held while the question is open.
void SoundsFailedLate(SimState& state, Ports& ports);

// What the panel, telephone and traffic code do with the streams; each does nothing while sounds are off.
// A looped sound is started only when it is not playing already.
void StartLoopedSound(const SimState& state, const std::unique_ptr<SoundStream>& stream);
// The telephone display and the blink refresh: stop and go back to the start.
void StopAndRewindSound(const SimState& state, const std::unique_ptr<SoundStream>& stream);
// The pause command and the switch to the signal-box panel: stop only.
void StopSound(const SimState& state, const std::unique_ptr<SoundStream>& stream);
// A one-shot sound is rewound and played, so a repeated event starts it from the beginning.
void PlayOneShotSound(const SimState& state, const std::unique_ptr<SoundStream>& stream);
