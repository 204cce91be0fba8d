/*
 * Handles the settings questions and the help command. Each question goes through the dialogs
 * port, and its answer is kept both in the settings and through StoreSetting. The initial-delay
 * answer can restart the day by reloading the default timetable and setting up the switches again.
 * The sounds answer shuts the sound device and may start it again. Help opens a page under the
 * start directory and reports a failure in an error box.
 */
#include "simulator/timetable/SettingsCommands.h"

#include "simulator/app/HoldTicks.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/app/Sounds.h"
#include "simulator/station/Derivations.h"
#include "simulator/timetable/TimetableLoad.h"

bool AskInitialDelays(SimState& state, Ports& ports, TimetableWindowsHost* host) {
    const QuestionAnswer answer =
        ports.dialogs.askSettingQuestion(InitialDelayCaption, InitialDelayQuestion, true);
    state.InitialDelayWanted = answer.yes;
    state.Settings.InitialDelays = answer.yes;
    // The answer is stored before the restart check, so declining the restart still keeps the new
    // setting.
    StoreSetting(state, ports, InitialDelaysKey, answer.yes);
    // A tick may have closed the main window while the question was open.
    if (!answer.restart || state.AppClosing)
        return false;
    // Stays alive until the return, so both the reload and the switch setup run under it.
    HoldTicks hold(state);
    LoadTimetable(state, ports, false, host);
    // Runs after LoadTimetable, so the switches are set up on the freshly loaded stations.
    InitSwitchWorkingFields(state);
    return true;
}

void AskSounds(SimState& state, Ports& ports) {
    const QuestionAnswer answer = ports.dialogs.askSettingQuestion(SoundsCaption, SoundsQuestion, false);
    state.InitialDelayWanted = answer.yes;
    if (state.AppClosing)
        return;
    if (answer.yes && !state.Settings.SoundsOn) {
        StoreSetting(state, ports, SoundsKey, true);
        state.Settings.SoundsOn = true;
        // The device is shut before InitSounds, so the old device is closed before a new start.
        ShutSoundDevice(state, ports);
        InitSounds(state, ports);
    } else if (!answer.yes && state.Settings.SoundsOn) {
        state.Settings.SoundsOn = false;
        StoreSetting(state, ports, SoundsKey, false);
        ShutSoundDevice(state, ports);
    }
}

QString HelpPagePath(const SimState& state) {
    return state.StartDirectory + QStringLiteral("/Help/obsah.html");
}

QString HelpNotOpenedText(const QString& path) {
    return QStringLiteral("Nápovědu nelze zobrazit: v systému není program pro prohlížení stránek HTML. "
                          "Nápověda je v souboru %1.")
        .arg(path);
}

void OpenHelp(const SimState& state, Ports& ports) {
    const QString path = HelpPagePath(state);
    // The error box appears only when the help port reports it could not open the page.
    if (!ports.help.openHelp(path))
        ports.dialogs.showError(HelpNotOpenedText(path));
}
