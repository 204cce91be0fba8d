/*
 * Switches the shown panel between the dispatcher panel and the signal box and loads that panel's
 * abbreviation list. ChangeShownPanel changes only the simulation state; ShowDispatcherPanel and
 * ShowSignalBox call it first and, only when the panel changed, have the host check the menu item,
 * replace the abbreviation lines and sort them again. Abbreviation files are read with a size cap
 * and decoded from code page 1250 into lines.
 */
#include "simulator/interlocking/PanelSwitching.h"

#include "common/CodePage1250.h"
#include "common/RegularFile.h"
#include "simulator/app/SimState.h"
#include "simulator/app/Sounds.h"
#include "simulator/station/Derivations.h"

namespace {

void reloadAbbreviations(SimState& state, PanelSwitchHost& host, const QString& fileName) {
    host.ReloadPanelAbbreviations(ReadAbbreviationFile(state.StartDirectory + u'/' + fileName));
    // The sort key goes back to 0 before the host sorts, so every reload sorts by key 0 whatever
    // order was chosen before.
    state.AbbreviationSortKey = 0;
    host.ResortAbbreviations();
}

} // namespace

QStringList ReadAbbreviationFile(const QString& path) {
    const RegularFileContents file = ReadRegularFile(path, MaxAbbreviationFileSize);
    if (file.status != RegularFileStatus::Read)
        return {};
    return AbbreviationLines(file.bytes);
}

QStringList AbbreviationLines(const QByteArray& bytes) {
    QStringList lines = fromCp1250(bytes).split(u'\n');
    // A line break at the end closes the last line and starts none.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    // Example: bytes "ab\r\ncd\r\n" split into "ab\r", "cd\r" and ""; the empty last entry is
    // dropped and the carriage returns chopped, leaving "ab" and "cd".
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

bool ChangeShownPanel(SimState& state, StationPanel panel) {
    if (state.ActivePanel == panel)
        return false;
    state.ActivePanel = panel;
    // Stopped where it is, not rewound: the blink of the dispatcher panel starts it again once that panel
    // is back.
    if (panel != StationPanel::Dispatcher && state.Settings.SoundsOn && state.RouteCancelSound &&
        state.RouteCancelSound->isPlaying())
        StopSound(state, state.RouteCancelSound);
    // Indications and the switch working fields are derived afresh on every change; only a change
    // to the signal box then copies the dispatcher panel's states onto it.
    RefreshSectionIndications(state);
    InitSwitchWorkingFields(state);
    if (panel == StationPanel::SignalBox)
        MirrorDispatcherStates(state);
    return true;
}

bool ShowDispatcherPanel(SimState& state, PanelSwitchHost& host) {
    if (!ChangeShownPanel(state, StationPanel::Dispatcher))
        return false;
    host.CheckPanelMenuItem(StationPanel::Dispatcher);
    reloadAbbreviations(state, host, DispatcherAbbreviationFile);
    return true;
}

bool ShowSignalBox(SimState& state, PanelSwitchHost& host) {
    if (!ChangeShownPanel(state, StationPanel::SignalBox))
        return false;
    host.CheckPanelMenuItem(StationPanel::SignalBox);
    reloadAbbreviations(state, host, SignalBoxAbbreviationFile);
    return true;
}
