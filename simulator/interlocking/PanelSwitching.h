#pragma once

#include "simulator/station/StationCodes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct SimState;

// What a switch between the two panels asks of the main window.
class PanelSwitchHost {
public:
    virtual ~PanelSwitchHost() = default;
    // Checks the menu item of the panel ("Dispoziční výpravčí", "Stavědlo č. 3"); the other one of the
    // radio group unchecks.
    virtual void CheckPanelMenuItem(StationPanel panel) = 0;
    // The list of the panel's abbreviations holds these lines instead of its old ones.
    virtual void ReloadPanelAbbreviations(const QStringList& lines) = 0;
    // Sorts both abbreviation lists as "Řadit podle" chooses (see SortAbbreviations).
    virtual void ResortAbbreviations() = 0;
};

// The abbreviation files of the panels, in the start directory.
inline const QString DispatcherAbbreviationFile = QStringLiteral("ZkrP1_1.txt");
inline const QString SignalBoxAbbreviationFile = QStringLiteral("ZkrP2_1.txt");

// The abbreviation files hold a few dozen lines (under 1 kB); a file beyond this is no list of a panel,
// and every panel switch would spend seconds on its lines.
inline constexpr qint64 MaxAbbreviationFileSize = 64 * 1024;

// The lines of an abbreviation file (code page 1250); none when it is missing or cannot be read, is no
// regular file or is larger than MaxAbbreviationFileSize.
QStringList ReadAbbreviationFile(const QString& path);
// The lines of an abbreviation file's contents; a final line break starts no line, a carriage return
// before a line break is dropped.
QStringList AbbreviationLines(const QByteArray& bytes);

// The panel shown becomes `panel`, both panels showing one interlocking state: the indications of the
// panel are derived afresh from the track's flags (on the signal box its release and route-lock levers
// repeat the dispatcher panel's buttons, and the route-cancellation sound, whose blinking buttons are not
// on it, stops). The window's next frame repaints it in full. Choosing the panel already shown does
// nothing; false then. Every change of the panel shown goes through here.
bool ChangeShownPanel(SimState& state, StationPanel panel);

// "Dispoziční výpravčí" and "Stavědlo č. 3" (and the panel hotkeys): ChangeShownPanel, the panel's menu
// item checked and its abbreviation list loaded. False when the panel was shown already.
bool ShowDispatcherPanel(SimState& state, PanelSwitchHost& host);
bool ShowSignalBox(SimState& state, PanelSwitchHost& host);
