#pragma once

#include "common/FileDialogOptions.h"
#include "simulator/app/JoystickPort.h"
#include "simulator/network/RandomPort.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The outside world as the simulator's logic sees it. The program plugs in the Qt versions
// (QtPorts.h); tests plug in fakes that script answers and record what was shown.

// The answer of the question window QuestionWindow.
struct QuestionAnswer {
    bool yes = false;    // "Ano"; "Ne" and closing the window answer no
    bool restart = true; // "Restartovat" chosen (it is preselected) when the choice was offered
};

// The answer of the occupied-track question ("Dotaz").
struct OccupiedTrackAnswer {
    bool useOtherTrack = false; // "Postavit na jinou kolej ..." chosen; waiting and closing answer false
    int trackIndex = -1;        // the track chosen in its list, -1 none
};

class DialogPort {
public:
    virtual ~DialogPort() = default;
    // Error box with an OK button.
    virtual void showError(const QString& text) = 0;
    // Error box with OK and a help button.
    virtual void showErrorWithHelp(const QString& text) = 0;
    // Plain message box without an icon.
    virtual void showMessage(const QString& text) = 0;
    // Information box.
    virtual void showInformation(const QString& text) = 0;
    // Error box with Yes and No; true for Yes.
    virtual bool askErrorYesNo(const QString& text) = 0;
    // The small yes/no question window (QuestionWindow) with its own button captions; closing it answers no.
    virtual bool askQuestion(const QString& text, const QString& yesCaption, const QString& noCaption) = 0;
    // The same window with its caption set and, when offerRestart, the choice "Restartovat" /
    // "Nerestartovat (...)" shown. Without a window of its own a port asks the plain question.
    virtual QuestionAnswer askSettingQuestion(const QString& caption, const QString& text,
                                              bool offerRestart) {
        Q_UNUSED(caption);
        Q_UNUSED(offerRestart);
        return {askQuestion(text, QStringLiteral("Ano"), QStringLiteral("Ne")), true};
    }
    // The occupied-track question: wait two minutes, or put the train on one of `tracks`. Without tracks
    // only waiting is offered. Without a window of its own a port waits.
    virtual OccupiedTrackAnswer askOccupiedTrack(const QString& text, const QStringList& tracks) {
        Q_UNUSED(text);
        Q_UNUSED(tracks);
        return {};
    }
};

class FileChooserPort {
public:
    virtual ~FileChooserPort() = default;
    virtual std::optional<QString> chooseOpenFile(const FileDialogOptions& options) = 0;
    virtual std::optional<QString> chooseSaveFile(const FileDialogOptions& options) = 0;
};

class RealClockPort {
public:
    virtual ~RealClockPort() = default;
    // Real time of day as a fraction of a day.
    virtual double timeOfDay() = 0;
    // A steadily increasing millisecond counter for rate meters.
    virtual qint64 elapsedMs() = 0;
};

// One loaded effect sound. Playback never throws; loading reports failure by returning nullptr.
class SoundStream {
public:
    virtual ~SoundStream() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void rewind() = 0;
    virtual bool isPlaying() const = 0;
};

class SoundPort {
public:
    virtual ~SoundPort() = default;
    // Opens the sound device; false when there is none.
    virtual bool initialize() = 0;
    virtual void finalize() = 0;
    // Loads a wave file; looped streams repeat until stopped. nullptr when the file cannot be used.
    virtual std::unique_ptr<SoundStream> load(const QString& path, bool looped) = 0;
    // Whom to tell when the device or a stream fails after `initialize` and `load` had accepted them (a
    // backend that loads on a thread of its own finds some faults late); told from the event loop, never
    // inside `initialize` or `load`. An empty handler tells nobody.
    virtual void setLateFailureHandler(std::function<void()> handler) = 0;
};

class HelpPort {
public:
    virtual ~HelpPort() = default;
    // Opens the page with the desktop's viewer; false when no viewer could be started.
    virtual bool openHelp(const QString& path) = 0;
};

// Everything the logic needs from outside, handed around as one bundle.
struct Ports {
    DialogPort& dialogs;
    FileChooserPort& files;
    RandomPort& random;
    RealClockPort& clock;
    SoundPort& sound;
    HelpPort& help;
    JoystickPort* joystick = nullptr; // none: the hotkeys come from the keyboard only
};
