#pragma once

#include <QString>

struct SimState;
struct Ports;
class TimetableWindowsHost;

inline const QString InitialDelayCaption = QStringLiteral("Zpoždění");
inline const QString InitialDelayQuestion = QStringLiteral(
    "Chcete mít počáteční zpoždění vlaků. Upozornění: Pokud jste začátečník a používáte nápovědu Jízda "
    "prvního vlaku, nenastavujte si počáteční zpoždění.");
inline const QString SoundsCaption = QStringLiteral("Zvuky");
inline const QString SoundsQuestion = QStringLiteral("Chcete přehrávat zvuky?");

// "Počáteční zpoždění ...": stores the answer at once; with "Restartovat" chosen the default timetable
// is read again (host refills the lists and the caption) and the switches set up anew. Returns true when the
// day was restarted (the window then shows the new panel). The menu's check mark follows
// TSettings.InitialDelays.
bool AskInitialDelays(SimState& state, Ports& ports, TimetableWindowsHost* host = nullptr);

// "Zvuky": "Ano" while off turns the sounds on and starts them (InitSounds may turn them off again),
// "Ne" while on turns them off; the other answers change nothing. The check mark follows
// TSettings.SoundsOn.
void AskSounds(SimState& state, Ports& ports);

// "Obsah" / F1: the help page in the start directory. Where the desktop has no viewer for it, an error
// box names the page's file, so that the user can open it by hand.
QString HelpPagePath(const SimState& state);
QString HelpNotOpenedText(const QString& path);
void OpenHelp(const SimState& state, Ports& ports);
