#include "simulator/panel/PanelSwitching.h"

#include "common/CodePage1250.h"
#include "common/RegularFile.h"
#include "simulator/app/SimState.h"
#include "simulator/app/Sounds.h"
#include "simulator/station/Derivations.h"

namespace {

void reloadAbbreviations(SimState& state, PanelSwitchHost& host, const QString& fileName) {
    host.ReloadPanelAbbreviations(ReadAbbreviationFile(state.StartDirectory + u'/' + fileName));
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
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

bool ShowDispatcherPanel(SimState& state, PanelSwitchHost& host) {
    if (state.ActivePanel == StationPanel::Dispatcher)
        return false;
    host.CheckPanelMenuItem(StationPanel::Dispatcher);
    state.ActivePanel = StationPanel::Dispatcher;
    reloadAbbreviations(state, host, DispatcherAbbreviationFile);
    RefreshSectionIndications(state);
    InitSwitchWorkingFields(state);
    return true;
}

bool ShowSignalBox(SimState& state, PanelSwitchHost& host) {
    if (state.ActivePanel == StationPanel::SignalBox)
        return false;
    host.CheckPanelMenuItem(StationPanel::SignalBox);
    state.ActivePanel = StationPanel::SignalBox;
    // Its blinking group cancel buttons are not on this panel; the blink refresh starts it again once the
    // dispatcher panel is back.
    // Stopped where it is, not rewound.
    if (state.Settings.SoundsOn && state.RouteCancelSound && state.RouteCancelSound->isPlaying())
        StopSound(state, state.RouteCancelSound);
    RefreshSectionIndications(state);
    InitSwitchWorkingFields(state);
    MirrorDispatcherStates(state);
    reloadAbbreviations(state, host, SignalBoxAbbreviationFile);
    return true;
}
